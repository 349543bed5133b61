/*
 * Checks, unpacks and writes PNG pictures with libspng. Reading starts with the header, whose
 * limits are tested before any pixels are allocated; then the picture is unpacked at once or in
 * strips. The quick check instead goes through the chunks and compares their checksums, leaving
 * the pixel data packed. Damage comes back as an empty or false result, which reading from a file
 * turns into an Error.
 */
#include "engine/texture/png.h"

#include <algorithm>
#include <memory>

#include <spng.h>
#include <zlib.h>

#include "engine/files/files.h"

namespace tolvo {

namespace {

constexpr std::uint32_t kMaxSide = 16384;
/// 128 MB once unpacked, which a few kilobytes from outside could otherwise ask for many times over.
constexpr std::size_t kMaxPixels = std::size_t{1} << 25;
constexpr std::size_t kSignatureSize = 8;
/// A chunk's length, type and checksum each take one word.
constexpr std::size_t kWord = 4;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

Context newContext(int flags) {
    return {spng_ctx_new(flags), spng_ctx_free};
}

// The limits have to be set before the header is read. The context refers to `bytes` without
// copying them, so they must outlive its decoding.
std::optional<spng_ihdr> readHeader(const Context& context, std::string_view bytes) {
    spng_ihdr header{};
    spng_set_image_limits(context.get(), kMaxSide, kMaxSide);
    if (spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) != 0) return std::nullopt;
    if (spng_get_ihdr(context.get(), &header) != 0) return std::nullopt;
    // The side limit alone would admit 16384 x 16384, eight times too many pixels; 8192 x 4096
    // just fits.
    if (std::size_t{header.width} * header.height > kMaxPixels) return std::nullopt;
    return header;
}

std::uint32_t leadingWord(std::string_view bytes) {
    std::uint32_t word = 0;
    // The highest byte comes first: 0, 0, 1, 2 make 258. Without the cast, a byte from 128 up
    // could turn negative and spoil the word.
    for (const char byte : bytes.substr(0, kWord)) word = word << 8 | static_cast<unsigned char>(byte);
    return word;
}

// Succeeds at the end chunk, whatever follows it, and fails if the bytes run out before one.
bool chunksAreWhole(std::string_view chunks) {
    while (chunks.size() >= 3 * kWord) {
        const std::size_t length = leadingWord(chunks);
        // The loop's condition keeps this subtraction from wrapping round, and comparing this way
        // avoids a sum that a huge length could overflow.
        if (length > chunks.size() - 3 * kWord) return false;
        // The checksum covers type and data but not the length. For 13 bytes of data that is 17
        // bytes from offset 4, with the checksum at 21 and the next chunk at 25.
        const std::string_view checked = chunks.substr(kWord, kWord + length);
        const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
        if (sum != leadingWord(chunks.substr(2 * kWord + length))) return false;
        if (checked.starts_with("IEND")) return true;
        chunks.remove_prefix(3 * kWord + length);
    }
    return false;
}

int appendBytes(spng_ctx*, void* output, void* bytes, std::size_t count) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), count);
    return 0;
}

}  // namespace

std::optional<Size> checkPng(std::string_view bytes) {
    const auto header = readHeader(newContext(0), bytes);
    // A header that could be read proves that the signature is there, so the substr cannot throw.
    if (!header || !chunksAreWhole(bytes.substr(kSignatureSize))) return std::nullopt;
    return Size{static_cast<double>(header->width), static_cast<double>(header->height)};
}

std::optional<Size> checkPngPixels(std::string_view bytes) {
    const std::optional<Size> size = checkPng(bytes);
    // The strips are dropped, as only the success of unpacking matters.
    if (!size || !decodePngInStrips(bytes, [](const Bitmap&) {})) return std::nullopt;
    return size;
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    const Context context = newContext(0);
    const auto header = readHeader(context, bytes);
    if (!header) return std::nullopt;
    Bitmap bitmap(static_cast<int>(header->width), static_cast<int>(header->height));
    // A Pixel is four bytes in RGBA order, so the decoder writes straight into the bitmap.
    // SPNG_DECODE_TRNS turns a transparent colour or palette entry into alpha.
    const int error = spng_decode_image(context.get(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Pixel),
                                        SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (error != 0) return std::nullopt;
    return bitmap;
}

bool decodePngInStrips(std::string_view bytes, const std::function<void(Bitmap& strip)>& onStrip) {
    // The chunks' checksums cover the same bytes.
    const Context context = newContext(SPNG_CTX_IGNORE_ADLER32);
    const auto header = readHeader(context, bytes);
    if (!header) return false;
    // An interlaced picture has no finished row before its last pass.
    const bool isInterlaced = header->interlace_method != SPNG_INTERLACE_NONE;
    // Unpacked through a context of its own; the strips are then copied from the whole picture,
    // and this context decodes nothing.
    const std::optional<Bitmap> whole = isInterlaced ? decodePng(bytes) : std::nullopt;
    constexpr int kByRows = SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE;
    // With no buffer, this call only prepares for reading row by row.
    if (isInterlaced ? !whole : spng_decode_image(context.get(), nullptr, 0, SPNG_FMT_RGBA8, kByRows) != 0)
        return false;

    const auto readRow = [&](int y, Pixel* row) {
        if (whole) std::copy_n(&whole->at(0, y), whole->width, row);
        const int result = whole ? 0 : spng_decode_row(context.get(), row, header->width * sizeof(Pixel));
        // The decoder reports SPNG_EOI along with the last row, so it counts as success.
        return result == 0 || result == SPNG_EOI;
    };
    const int height = static_cast<int>(header->height);
    Bitmap strip;
    for (int top = 0; top < height; top += kStripHeight) {
        const int rows = std::min(kStripHeight, height - top);
        // A height of 150 gives strips of 64, 64 and 22 rows, and the second reuses the first
        // one's memory. `onStrip` must therefore leave the strip's size and storage as they are.
        if (strip.height != rows) strip = {static_cast<int>(header->width), rows};
        for (int y = 0; y < rows; ++y) {
            if (!readRow(top + y, &strip.at(0, y))) return false;
        }
        onStrip(strip);
    }
    return true;
}

// The pixels are written as they stand. PNG alpha is straight, so premultiplied pixels need
// unpremultiply() first.
std::string encodePng(const Bitmap& bitmap) {
    constexpr int kQuickCompression = 3;
    std::string bytes;
    const Context context = newContext(SPNG_CTX_ENCODER);
    spng_ihdr header{.width = static_cast<std::uint32_t>(bitmap.width),
                     .height = static_cast<std::uint32_t>(bitmap.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_png_stream(context.get(), appendBytes, &bytes);
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, kQuickCompression);
    // One fixed filter spares the encoder trying several on each row, at the cost of a larger
    // file.
    spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    spng_set_ihdr(context.get(), &header);
    // SPNG_FMT_PNG means that the pixels already have the header's layout; finalizing adds the end
    // chunk, without which chunksAreWhole would refuse the result.
    const int error = spng_encode_image(context.get(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Pixel),
                                        SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    require(error == 0, "cannot make a PNG of {} x {}: {}", bitmap.width, bitmap.height, spng_strerror(error));
    return bytes;
}

Bitmap readPng(const FilePath& file) {
    std::optional<Bitmap> bitmap = decodePng(files().readRequired(file));
    require(bitmap.has_value(), "the picture {} is damaged", file.name);
    return std::move(*bitmap);
}

}  // namespace tolvo
