#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

// How a reply is sent: all at once by default, or a few bytes at a time
// with a pause between (a peer that trickles).
struct LoopbackPace {
    std::size_t bytes = 0;  // 0: everything at once
    std::chrono::milliseconds interval{0};
};

// An HTTP server on 127.0.0.1 (ephemeral port) for tests of web requests.
// Each connection, once its request head is read, gets the next scripted
// reply (raw bytes; the last one repeats) and the server then stops
// writing to it. With no reply, or an empty one, the connection is kept
// open and never answered, as a server that hangs.
class LoopbackServer {
public:
    using Pace = LoopbackPace;

    explicit LoopbackServer(std::vector<std::string> replies = {}, Pace pace = {})
        : _replies(std::move(replies)), _pace(pace) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_listener, 8) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (_listener >= 0) ::close(_listener);
            throw std::runtime_error("cannot open a loopback listener");
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        _stopping = true;
        _thread.join();
        for (int client : _clients) ::close(client);
        ::close(_listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // A reply whose length is announced.
    static std::string Reply(int status, const std::string& body) {
        return Head(status) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    // A reply of unknown length: the body ends when the connection does.
    static std::string ReplyWithoutLength(int status, const std::string& body) {
        return Head(status) + "\r\n" + body;
    }

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    // Requests whose head has been read.
    int Requests() const { return _requests; }

private:
    static std::string Head(int status) {
        return "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nContent-Type: application/json\r\nConnection: close\r\n";
    }

    void Serve() {
        while (!_stopping) {
            if (!WaitReadable(_listener)) continue;
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) continue;
            // Kept open until the server goes, so an unanswered client stays unanswered.
            _clients.push_back(client);
            if (!ReadRequestHead(client)) continue;
            const std::string& reply = _replies.empty() ? std::string() : _replies[std::min<std::size_t>(
                                                                              _requests, _replies.size() - 1)];
            ++_requests;
            if (reply.empty()) continue;
            std::size_t sent = 0;
            while (sent < reply.size() && !_stopping) {
                const std::size_t chunk = _pace.bytes == 0 ? reply.size() - sent : std::min(_pace.bytes, reply.size() - sent);
                const ssize_t n = ::send(client, reply.data() + sent, chunk, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
                if (_pace.bytes != 0) Sleep(_pace.interval);
            }
            ::shutdown(client, SHUT_WR);
        }
    }

    // In short steps, so the server notices when it is asked to stop.
    void Sleep(std::chrono::milliseconds duration) const {
        const auto until = std::chrono::steady_clock::now() + duration;
        while (!_stopping && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // Polls briefly so the server notices when it is asked to stop.
    bool WaitReadable(int fd) const {
        pollfd waiting{fd, POLLIN, 0};
        return ::poll(&waiting, 1, 20) > 0;
    }

    bool ReadRequestHead(int client) const {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (_stopping) return false;
            if (!WaitReadable(client)) continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

    std::vector<std::string> _replies;
    Pace _pace;
    std::vector<int> _clients;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _requests{0};
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

}  // namespace TestSupport
