#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/service.h"
#include "engine/files/json.h"

namespace tolvo {

struct LoggerOptions {
    std::string name;
    bool debugMode = true;
};

/// Writes lines such as "[INFO][name]message" to the console.
class Logger {
public:
    explicit Logger(LoggerOptions options = {}) : options_(std::move(options)) {}

    void setDebugMode(bool isOn) { options_.debugMode = isOn; }
    bool getDebugMode() const { return options_.debugMode; }
    /// Puts the name of the caller's source file into each line.
    void setShowPath(bool isOn) { showPath_ = isOn; }

    void info(std::string_view message, const char* source = __builtin_FILE()) const;
    void error(std::string_view message, const char* source = __builtin_FILE()) const;
    /// These two write in debug mode only.
    void debug(std::string_view message, const char* source = __builtin_FILE()) const;
    void dump(std::string_view message, const Json& value, const char* source = __builtin_FILE()) const;

private:
    void write(std::string_view level, std::string_view message, std::string_view source) const;

    LoggerOptions options_;
    bool showPath_ = false;
};

/// The game's own logger, which has no name.
class GlobalLogger : public Logger, public Service<GlobalLogger> {};

inline Logger& Log() {
    return GlobalLogger::get();
}

/// A debug line of `Log` that never appears on a device, whatever the logger's mode. Outside a run, as
/// in a tool that uses the geometry, it goes nowhere.
void debugLine(std::string_view message, const char* source = __builtin_FILE());

}  // namespace tolvo
