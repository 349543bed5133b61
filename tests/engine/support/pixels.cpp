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

}  // namespace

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
