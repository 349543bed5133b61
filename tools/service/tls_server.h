#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tolvo {

/// An HTTPS server on 127.0.0.1 only, with a self-signed certificate made on the spot. The private key
/// never leaves memory. Add routes, then start it; they run on the server's own threads.
class TlsServer {
public:
    TlsServer();
    ~TlsServer();

    httplib::Server& routes() { return *server_; }

    /// Serves until this is destroyed. Port 0 takes any free one. Throws an Error when it cannot listen.
    void start(int port = 0);

    /// "https://127.0.0.1:<port>/", once started.
    const std::string& baseURL() const { return baseURL_; }

    /// In PEM form: what a client's "caFile" must hold for it to trust this server.
    const std::string& certificate() const { return certificate_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string certificate_;
    std::string baseURL_;
    std::thread thread_;
};

}  // namespace tolvo
