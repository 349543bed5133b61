/*
 * Puts console lines together from a level, the logger's name and, if switched on, the source
 * file. The levels share one writer; debug and dump test the mode before they reach it, so dump
 * builds no JSON text in vain.
 */
#include "foundation/log/logger.h"

#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/device/device.h"

namespace tolvo {

void Logger::info(std::string_view message, const char* source) const {
    write("INFO", message, source);
}

void Logger::error(std::string_view message, const char* source) const {
    write("ERROR", message, source);
}

void Logger::debug(std::string_view message, const char* source) const {
    if (options_.debugMode) write("DEBUG", message, source);
}

void Logger::dump(std::string_view message, const Json& value, const char* source) const {
    if (!options_.debugMode) return;
    constexpr int kIndent = 2;
    // By default nlohmann's dump throws on text that is not valid UTF-8; here the bad bytes are
    // replaced.
    write("DUMP", std::string(message) + value.dump(kIndent, ' ', false, Json::error_handler_t::replace), source);
}

void Logger::write(std::string_view level, std::string_view message, std::string_view source) const {
    std::string line = fmt::format("[{}]", level);
    if (!options_.name.empty()) line += fmt::format("[{}]", options_.name);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
    if (showPath_) line += fmt::format("[{}]", source.substr(source.rfind('/') + 1));
    printLine(line.append(message));
}

void debugLine(std::string_view message, const char* source) {
    // The logger is looked for before the device is asked. Passing `source` on keeps the caller's
    // file, where the default would name this one.
    if (GlobalLogger::find() && device().info().isSimulator) Log().debug(message, source);
}

}  // namespace tolvo
