/*
 * Runs an HTTPS server on the loopback address, with a P-256 key and a certificate that the
 * constructor makes. `start` binds the port before it builds `baseURL_`, so the address holds the
 * real port, then listens on a separate thread. The destructor stops the server and joins that
 * thread.
 */
#include "tools/service/tls_server.h"

#include <random>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/core/error.h"

namespace tolvo {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr const char* kAddress = "127.0.0.1";
constexpr long kDaySeconds = 24L * 60 * 60;
constexpr long kValidDays = 30;

Certificate selfSigned(const Key& key) {
    Certificate certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a day ago, so that a client whose clock is a little behind still accepts it,
    // until 30 days from now.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(x509), kValidDays * kDaySeconds);
    X509_set_pubkey(x509, key.get());

    X509_NAME* name = X509_get_subject_name(x509);
    // Of two trusted certificates with one name, a client would only ever try the first.
    const std::string commonName = fmt::format("Tolvo on loopback {:08x}", std::random_device()());
    const auto* letters = reinterpret_cast<const unsigned char*>(commonName.c_str());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, letters, -1, -1, 0);
    // Issuer and subject are the same, as self-signing needs. The name is copied, so it must be
    // complete by now.
    X509_set_issuer_name(x509, name);

    const std::string hosts = fmt::format("IP:{}", kAddress);
    // Clients match the address they connect to against this extension. `X509_add_ext` stores a
    // copy, which is why the extension is freed here.
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, hosts.c_str());
    X509_add_ext(x509, extension, -1);
    X509_EXTENSION_free(extension);

    // Signing comes last because the signature covers every field set above.
    require(X509_sign(x509, key.get(), EVP_sha256()) > 0, "Cannot sign the server's certificate");
    return certificate;
}

std::string toPem(const Certificate& certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    const std::size_t size = BIO_get_mem_data(memory.get(), &text);
    // `text` points into the BIO's own memory, so it is copied before `memory` frees it.
    return {text, size};
}

}  // namespace

TlsServer::TlsServer() {
    const Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    require(key != nullptr, "Cannot make the server's key");
    const Certificate certificate = selfSigned(key);
    certificate_ = toPem(certificate);
    server_ = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());

    // An idle connection would hold one of the server's threads, and hold up its end.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
}

TlsServer::~TlsServer() {
    // No thread exists when `start` was never called or threw while binding, and then there is
    // nothing to stop.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

void TlsServer::start(int port) {
    const int bound = port == 0 ? server_->bind_to_any_port(kAddress) : port;
    // Port 0 was bound by the line above and only its result is checked; a given port is bound
    // here, within the condition.
    require(port == 0 ? bound > 0 : server_->bind_to_port(kAddress, port), "Cannot listen on port {}", port);
    baseURL_ = fmt::format("https://{}:{}/", kAddress, bound);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

}  // namespace tolvo
