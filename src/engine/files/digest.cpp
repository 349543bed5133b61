/*
 * Makes hexadecimal digests with OpenSSL, plain or keyed, and throws when the library refuses.
 */
#include "engine/files/digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/core/error.h"

namespace tolvo {
namespace {

std::string hexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    // A refusal can really happen: OpenSSL set up for FIPS, for example, offers no MD5.
    const bool made = EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) == 1;
    require(made, "This system offers no {} digest", EVP_MD_get0_name(algorithm));
    // Only the `size` bytes that were filled: MD5 gives 16, so 32 digits, out of a buffer made for
    // the longest digest.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + size, ""));
}

}  // namespace

std::string md5(std::string_view bytes) {
    return hexDigest(EVP_md5(), bytes);
}

std::string sha512(std::string_view bytes) {
    return hexDigest(EVP_sha512(), bytes);
}

std::string keyedSha512(std::string_view key, std::string_view bytes) {
    // Exactly the length of a SHA-512 result, so the whole array is printed and no length is asked
    // for.
    std::array<unsigned char, 64> digest{};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::string secret(key);  // Never null, even when empty.
    const bool made = HMAC(EVP_sha512(), secret.data(), static_cast<int>(secret.size()), data, bytes.size(),
                           digest.data(), nullptr) != nullptr;
    require(made, "This system offers no keyed SHA-512 digest");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tolvo
