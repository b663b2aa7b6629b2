#pragma once
// A minimal HTTP GET for testers' local settings servers. Only loopback addresses are reachable:
// 127.0.0.0/8, ::1 and "localhost" (taken as 127.0.0.1 without a name lookup); any other host is
// refused before a socket is opened. Replies are read up to a size limit and a timeout.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Services {

struct LoopbackUrl {
    std::string host;  ///< as written: "127.0.0.1", "localhost" or "::1"
    bool ipv6 = false;
    int port = 80;
    std::string path = "/";
};

/// "http://127.0.0.1:8080/settings.json" and the like; nullopt with `error` set otherwise.
std::optional<LoopbackUrl> ParseLoopbackUrl(std::string_view url, std::string& error);

struct HttpReply {
    bool ok = false;  ///< a 200 reply was read whole
    int status = 0;   ///< the status code, 0 when none was read
    std::string body;
    std::string error;  ///< why it failed
};

/// GETs the url's path. [timeoutSeconds > 0] for connecting and for each read; [maxBytes] caps the
/// whole reply (a longer one fails).
HttpReply LoopbackGet(const LoopbackUrl& url, double timeoutSeconds, std::size_t maxBytes);

}  // namespace Corvane::Services
