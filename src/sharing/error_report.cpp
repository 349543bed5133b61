/*
 * Turns an error into a form post for the service, after taking folder paths and secrets out of
 * its text. `registerCrashReporter` hooks `report` to the event loop's unhandled errors and adds
 * the current scene's name. The log gets the same cleaned text as the service.
 */
#include "sharing/error_report.h"

#include <cstdlib>

#include "engine/core/event_loop.h"
#include "engine/files/files.h"
#include "engine/http/http.h"
#include "engine/screens/scene_manager.h"
#include "foundation/config/app.h"
#include "foundation/text/string_ext.h"
#include "sharing/protocol.h"

namespace tolvo::sharing {
namespace {

/// A library's error message may hold a whole path, and with it the user's name.
std::string withoutFolders(std::string text) {
    // The order of the aliases matters, as the other folders may lie inside the home folder.
    // "/home/u/docs/a" becomes "<documents>/a" when "/home/u/docs" is replaced first; with home
    // first it would become "<home>/docs/a", and the longer path would no longer match.
    const Folders& folders = files().folders();
    const char* home = std::getenv("HOME");
    const std::pair<std::string, const char*> aliases[] = {
        {folders.documents, "<documents>"}, {folders.temporary, "<temporary>"}, {folders.caches, "<caches>"},
        {folders.pictures, "<pictures>"},   {folders.resources, "<resources>"}, {home ? home : "", "<home>"}};
    for (const auto& [folder, alias] : aliases) {
        // Skips an empty folder, as when HOME is not set, and a bare "/", which would put an alias
        // in place of every slash.
        if (folder.size() > 1) text = string_ext::replace(text, folder, alias);
    }
    return text;
}

}  // namespace

RequestId report(const NetworkSettings& config, std::string_view type, std::string_view content) {
    const std::string told = withoutSecrets(withoutFolders(std::string(content)));
    logExchange("REPORT", fmt::format("{} {}", type, told));
    HttpRequest request = newRequest(config, HttpMethod::Post, config.report);
    request.headers.set("Content-Type", "application/x-www-form-urlencoded");
    // Both values are encoded, so an "&" or "=" in an error text cannot start another field.
    request.body = fmt::format("type={}&content={}", formEncode(type), formEncode(told));
    return http().request(APP(), std::move(request), {});
}

void registerCrashReporter(const NetworkSettings& config) {
    // The settings are captured by value, because the listener outlives this call and the
    // reference it was given.
    eventLoop().unhandledError.listen(APP(), [config](const UnhandledError& error) {
        const std::string& scene = scenes().currentName();
        report(config, "error",
               fmt::format("SceneName: {}\n{}{}", scene.empty() ? "main" : scene, error.message, error.stackTrace));
    });
}

}  // namespace tolvo::sharing
