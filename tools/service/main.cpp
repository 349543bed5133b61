/*
 * Runs the sharing service on a folder until SIGINT or SIGTERM arrives. The exit status is 0 after
 * such a stop, 1 after an exception and 2 for wrong usage.
 */
#include <csignal>
#include <exception>
#include <span>

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/files/numbers.h"
#include "tools/service/sharing_service.h"

namespace {

void serveUntilStopped(const std::string& folder, int port) {
    // Blocked before the server's threads are made, so that only this thread hears them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM}) sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    tolvo::SharingService service(folder);
    service.start(port);
    tolvo::printLine(
        fmt::format("Serving {}; play with --service {}", service.settings().baseURL, service.settingsFile()));
    int heard = 0;
    // Returning from here destroys `service`, which stops its server and joins the thread.
    sigwait(&stops, &heard);
}

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv + 1, argc - 1);
    // No second argument gives port 0, which takes any free one; text that is no integer leaves
    // this empty and leads to the usage line.
    const std::optional<int> port = arguments.size() == 2 ? tolvo::parseInteger(arguments[1]) : 0;
    if (arguments.empty() || arguments.size() > 2 || arguments[0][0] == '-' || !port) {
        tolvo::printLine("usage: tolvo-service FOLDER [PORT]");
        return 2;
    }
    try {
        serveUntilStopped(arguments[0], *port);
    } catch (const std::exception& error) {
        tolvo::printLine(error.what());
        return 1;
    }
}
