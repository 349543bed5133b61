#pragma once

#include "sharing/network_module.h"

namespace tolvo::sharing {

/// The game's own client. A car travels as its document and its picture, with its building record and its body
/// picture where it has them, and never with a "custom.zip".
class NetworkManager : public NetworkModule {
public:
    using NetworkModule::NetworkModule;

    void upload(const std::string& name, std::vector<std::string> unused, const OnReply& onDone,
                const Callback& onFail) override;

private:
    std::string newFolderName(const std::string&) const override { return newDownloadName(); }
    void fetchParts(const Download& download, const std::string& baseURL, const SharedCarItem& item) override;
};

}  // namespace tolvo::sharing
