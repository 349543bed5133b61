#pragma once

#include <string>

namespace tolvo {

/// The deployment's settings, from the optional and uncommitted "service.json". A setting that the file
/// leaves out is empty. The keys and the prefix are secrets: never log them.
struct ServiceSettings {
    std::string baseURL;  ///< An HTTPS address that ends in "/". Without one nothing is sent.
    std::string apiKey;
    std::string digestPrefix;
    std::string caFile;  ///< Certificates to trust in place of the system's; a path on this machine.
    std::string securityKey;
    std::string storeURL;

    /// The settings among the resources; all empty when there is no such file.
    static ServiceSettings fromResources();

    /// The settings in a file anywhere on this machine; a relative "caFile" lies beside it. Throws an Error
    /// that names the file when it is missing or wrong.
    static ServiceSettings fromFile(const std::string& systemPath);
};

}  // namespace tolvo
