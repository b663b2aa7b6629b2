/*
 * Parses an http address that must name this machine, then fetches it over a plain POSIX socket.
 * ParseLoopbackUrl splits the text into host, port and path and refuses hosts that are not
 * loopback; LoopbackGet relies on that check and does not repeat it for IPv4. The GET runs in
 * order through connecting, sending, reading until the server closes, and picking the reply apart.
 * Its socket is non-blocking, and WaitFor supplies the time limit before each step that could
 * stall. Failures come back as text in the error field, with ok left false.
 */
#include "services/remote_settings/LoopbackHttp.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace Corvane::Services {

namespace {

bool IsLoopbackV4(const std::string& host) {
    in_addr addr{};
    if (inet_pton(AF_INET, host.c_str(), &addr) != 1) return false;
    return (ntohl(addr.s_addr) >> 24) == 127;
}

// Closes the socket on every path.
class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) close(fd_);
    }
    // A copy would close the same descriptor twice, and by then the number could belong to another
    // open file.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

bool WaitFor(int fd, short events, double seconds) {
    pollfd p{fd, events, 0};
    // poll returns at once for 0 and waits without limit for a negative value, so the wait is at
    // least 1 ms; 0.0005 s becomes 0 and then 1. A hang-up counts as ready, which lets the
    // following call on the socket report the end or the error.
    const int ms = static_cast<int>(seconds * 1000.0);
    return poll(&p, 1, ms > 0 ? ms : 1) == 1 && (p.revents & (events | POLLHUP)) != 0;
}

}  // namespace

std::optional<LoopbackUrl> ParseLoopbackUrl(std::string_view url, std::string& error) {
    constexpr std::string_view kScheme = "http://";
    if (url.substr(0, kScheme.size()) != kScheme) {
        error = "only http:// addresses are read";
        return std::nullopt;
    }
    std::string_view rest = url.substr(kScheme.size());
    const auto slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    LoopbackUrl out;
    out.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (authority.find('@') != std::string_view::npos) {
        error = "an address with a user name is refused";
        return std::nullopt;
    }
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "an IPv6 address must be closed with ]";
            return std::nullopt;
        }
        // In "[::1]:8080" the bracket closes at index 4, so the host is the 3 characters from
        // index 1 and the port text starts at index 6.
        out.host = std::string(authority.substr(1, close - 1));
        out.ipv6 = true;
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                error = "unexpected text after the address";
                return std::nullopt;
            }
            portText = authority.substr(close + 2);
        }
    } else {
        const auto colon = authority.find(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    // An empty port text, from no colon or a trailing one, keeps the default of 80.
    if (!portText.empty()) {
        int port = 0;
        const auto [ptr, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // from_chars stops at the first character that is not a digit, so the ptr test is what
        // refuses "80x".
        if (ec != std::errc() || ptr != portText.data() + portText.size() || port < 1 || port > 65535) {
            error = "the port must be a number from 1 to 65535";
            return std::nullopt;
        }
        out.port = port;
    }
    // IPv6 is compared as text, so a longer spelling of the same address, such as
    // "0:0:0:0:0:0:0:1", is refused.
    const bool loopback = out.ipv6 ? out.host == "::1" : (out.host == "localhost" || IsLoopbackV4(out.host));
    if (!loopback) {
        error = "only loopback addresses are allowed (127.0.0.1, ::1, localhost), not '" + out.host + "'";
        return std::nullopt;
    }
    return out;
}

HttpReply LoopbackGet(const LoopbackUrl& url, double timeoutSeconds, std::size_t maxBytes) {
    HttpReply reply;
    Socket sock(socket(url.ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (sock.Get() < 0) {
        reply.error = std::string("no socket: ") + std::strerror(errno);
        return reply;
    }
    // Non-blocking mode makes connect return at once, usually with EINPROGRESS, so that WaitFor
    // can put a limit on the wait.
    fcntl(sock.Get(), F_SETFL, fcntl(sock.Get(), F_GETFL) | O_NONBLOCK);
    int rc = 0;
    // The address is always a loopback literal: a name is never looked up.
    if (url.ipv6) {
        sockaddr_in6 addr{};
        addr.sin6_family = AF_INET6;
        addr.sin6_port = htons(static_cast<std::uint16_t>(url.port));
        addr.sin6_addr = in6addr_loopback;
        rc = connect(sock.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } else {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(url.port));
        inet_pton(AF_INET, url.host == "localhost" ? "127.0.0.1" : url.host.c_str(), &addr.sin_addr);
        rc = connect(sock.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    }
    if (rc != 0 && errno != EINPROGRESS) {
        reply.error = std::string("cannot connect: ") + std::strerror(errno);
        return reply;
    }
    // A socket turns writable when connecting ends, whether it worked or not; SO_ERROR tells
    // which. If soError is still 0 here, the wait itself ran out and the message says so.
    if (rc != 0) {
        int soError = 0;
        socklen_t len = sizeof soError;
        if (!WaitFor(sock.Get(), POLLOUT, timeoutSeconds) ||
            getsockopt(sock.Get(), SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
            reply.error = soError != 0 ? std::string("cannot connect: ") + std::strerror(soError)
                                       : std::string("no answer in time");
            return reply;
        }
    }
    // HTTP/1.0 with Connection: close makes the server mark the end of the reply by closing, so
    // the read loop needs no length or chunk handling.
    const std::string request = "GET " + url.path + " HTTP/1.0\r\nHost: " + url.host + ":" +
                                std::to_string(url.port) + "\r\nConnection: close\r\n\r\n";
    std::size_t sent = 0;
    while (sent < request.size()) {
        if (!WaitFor(sock.Get(), POLLOUT, timeoutSeconds)) {
            reply.error = "the request could not be sent in time";
            return reply;
        }
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, which by
        // default ends the process. send may take part of the request, hence the loop.
        const ssize_t n = send(sock.Get(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            reply.error = "the request could not be sent";
            return reply;
        }
        sent += static_cast<std::size_t>(n);
    }
    std::string data;
    char buffer[4096];
    for (;;) {
        if (!WaitFor(sock.Get(), POLLIN, timeoutSeconds)) {
            reply.error = "no reply in time";
            return reply;
        }
        const ssize_t n = recv(sock.Get(), buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            reply.error = "the reply could not be read";
            return reply;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
        // The test follows the append, so data can pass maxBytes by at most one 4096-byte buffer
        // before the reply is dropped.
        if (data.size() > maxBytes) {
            reply.error = "the reply is larger than " + std::to_string(maxBytes) + " bytes";
            return reply;
        }
    }
    const auto headerEnd = data.find("\r\n\r\n");
    const auto space = data.find(' ');
    if (headerEnd == std::string::npos || space == std::string::npos || data.compare(0, 5, "HTTP/") != 0) {
        reply.error = "the reply is not HTTP";
        return reply;
    }
    // In "HTTP/1.0 200 OK" the first space is at index 8, so parsing starts at the 2 and stops at
    // the next space. If no number follows, status stays 0 and the reply is refused below.
    std::from_chars(data.data() + space + 1, data.data() + data.size(), reply.status);
    if (reply.status != 200) {
        reply.error = "the server answered " + std::to_string(reply.status);
        return reply;
    }
    reply.body = data.substr(headerEnd + 4);
    reply.ok = true;
    return reply;
}

}  // namespace Corvane::Services
