/*
 * Paints pictures, writes them as PNG files, damages them on purpose and compares pixels with a
 * tolerance. The damaged PNG is built by cutting up an encoded one and sealing it again, so that
 * only the pixel data is at fault.
 */
#include "tests/engine/support/pixels.h"

#include <cstdlib>

#include "engine/files/files.h"
#include "engine/texture/png.h"

namespace tolvo {

namespace {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

// The CRC-32 that PNG uses, taken bit by bit from the low end. `0 - (sum & 1)` is all ones or
// zero, so the polynomial goes in only when the bit shifted out was set.
std::uint32_t checksumOf(std::string_view bytes) {
    std::uint32_t sum = 0xffffffff;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (0xedb88320 & (0 - (sum & 1)));
    }
    return ~sum;
}

std::string bigEndian(std::uint32_t word) {
    return {static_cast<char>(word >> 24), static_cast<char>(word >> 16), static_cast<char>(word >> 8),
            static_cast<char>(word)};
}

}  // namespace

std::string pngWithTornPixels(const Bitmap& bitmap) {
    const std::string png = encodePng(bitmap);
    const std::size_t type = png.find("IDAT");
    std::uint32_t length = 0;
    for (const char byte : png.substr(type - 4, 4)) length = length << 8 | static_cast<unsigned char>(byte);
    // A chunk's checksum covers its type and data but not its length. With 100 bytes of data, this
    // keeps 4 + 50.
    const std::string kept = png.substr(type, 4 + length / 2);
    const std::string chunk = bigEndian(length / 2) + kept + bigEndian(checksumOf(kept));
    // Skips the old type, data and four bytes of checksum, so the chunks that follow stay as they
    // were.
    return png.substr(0, type - 4) + chunk + png.substr(type + 4 + length + 4);
}

testing::Matcher<Pixel> looksLike(Pixel expected, int tolerance) {
    return IsWithin(tolerance, expected);
}

Bitmap paintBitmap(int width, int height, const std::function<Pixel(int x, int y)>& pixelAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = pixelAt(x, y);
    }
    return bitmap;
}

FilePath writePicture(const std::string& name, const Bitmap& bitmap) {
    const FilePath file{name, BaseDir::Documents};
    const Status written = files().write(file, encodePng(bitmap));
    EXPECT_TRUE(written) << written.reason();
    return file;
}

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace tolvo
