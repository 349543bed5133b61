/*
 * Turns the command line into `Options`, throwing at the first argument it cannot use.
 * `parseOptions` goes through the arguments once, and an option with a value takes the argument
 * after it. The debug flag and the size are held back until the loop ends, because `--device`
 * replaces the whole device that they change. They may therefore stand anywhere, while `--param`
 * has to follow `--screen`.
 */
#include "tools/simulator/options.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace tolvo::sim {
namespace {

constexpr double kWindowLongSide = 1366;
constexpr int kLargestSide = 8192;

template <typename Integer>
Integer wholeNumber(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // `from_chars` stops at the first character that does not fit, so the end is checked too:
    // "12px" is refused, as are an empty text and a leading blank.
    require(error == std::errc{} && end == text.end(), "\"{}\" is not a whole number", text);
    return value;
}

std::pair<std::string, std::string> splitAt(const std::string& text, char separator) {
    // Only the first separator splits: "level=a=b" gives "level" and "a=b".
    const std::size_t at = text.find(separator);
    require(at != std::string::npos, "\"{}\" has no '{}'", text, separator);
    return {text.substr(0, at), text.substr(at + 1)};
}

Size parseSize(const std::string& text) {
    const auto side = [](const std::string& digits) {
        const int pixels = wholeNumber<int>(digits);
        require(pixels >= 1 && pixels <= kLargestSide, "a side has 1 to {} pixels", kLargestSide);
        return static_cast<double>(pixels);
    };
    // "1024x768" gives 1024 and 768. In "10x20x30" the second part is "20x30", which `wholeNumber`
    // refuses.
    const auto [width, height] = splitAt(text, 'x');
    return {side(width), side(height)};
}

void setParam(ui::SceneInfo& info, const std::string& assignment) {
    const auto [key, value] = splitAt(assignment, '=');
    // The maps hold addresses of fields in `info`, so an assignment through them writes straight
    // into the caller's object.
    const std::map<std::string, std::optional<int>*> numbers{{"pageNo", &info.pageNo}, {"levelID", &info.levelID}};
    const std::map<std::string, std::optional<std::string>*> texts{
        {"courseName", &info.courseName}, {"dataPath", &info.dataPath},         {"level", &info.level},
        {"roleName", &info.roleName},     {"rolePathName", &info.rolePathName}, {"gameName", &info.gameName}};
    if (numbers.contains(key)) {
        *numbers.at(key) = wholeNumber<int>(value);
    } else {
        require(texts.contains(key), "no screen reads a param \"{}\"", key);
        *texts.at(key) = value;
    }
}

/// The desktop's screen takes its window's shape as `tolvo`'s does, any other device is as large as it is told.
void applySize(EngineOptions& options, std::optional<Size> size) {
    // A default `DeviceInfo` has the desktop's platform, so comparing with it tells the desktop
    // from the other profiles.
    const bool isDesktop = options.device.platform == DeviceInfo{}.platform;
    options.screenTakesWindowShape = isDesktop;
    Size& pixels = options.device.pixels;
    // `pixels` refers into `options`, so this must come before the fitting below, which reads the
    // new size.
    if (size && !isDesktop) pixels = *size;
    // Scales the longer side to 1366 and keeps the shape: 2732 x 2048 is halved to 1366 x 1024,
    // and a smaller screen is enlarged.
    const Size fitted = pixels * (kWindowLongSide / std::max(pixels.width, pixels.height));
    // A given size is used for the window unscaled. On the desktop it changes the window alone,
    // elsewhere the device's pixels as well.
    options.windowSize = size.value_or(Size{std::round(fitted.width), std::round(fitted.height)});
}

}  // namespace

Options parseOptions(std::span<const std::string> arguments) {
    Options options{.engine = {.folders = Folders::standard()}};
    std::optional<Size> size;
    bool isDebug = false;
    // The loop has no step of its own: `next` moves past the option here, and past its value when
    // `value` is called.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        const auto value = [&]() -> const std::string& {
            require(next != arguments.end(), "{} needs a value", option);
            return *next++;
        };
        if (option == "--headless") {
            options.engine.headless = true;
            options.engine.audio = AudioOutput::Silent;
        } else if (option == "--debug") {
            isDebug = true;
        } else if (option == "--device") {
            const std::string& name = value();
            const std::optional<DeviceInfo> profile = deviceProfile(name);
            if (!profile) throwError("there is no device \"{}\"", name);
            options.engine.device = *profile;
            // Android loses the game's textures while it is away.
            options.engine.dropCanvasPixelsAtSuspend = name == "android";
        } else if (option == "--size") {
            size = parseSize(value());
        } else if (option == "--seed") {
            options.engine.seed = wholeNumber<std::uint64_t>(value());
        } else if (option == "--home") {
            options.engine.folders = Folders::under(value());
        } else if (option == "--service") {
            options.serviceFile = value();
        } else if (option == "--screen") {
            options.screen = ui::SceneDescriptor{value()};
        } else if (option == "--param") {
            // The params live in the descriptor that `--screen` makes, so a second `--screen`
            // drops those given before it.
            if (!options.screen) throwError("--param comes after --screen");
            setParam(options.screen->params, value());
        } else {
            throwError("unknown option \"{}\"", option);
        }
    }
    options.engine.device.isSimulator = isDebug;
    applySize(options.engine, size);
    return options;
}

}  // namespace tolvo::sim
