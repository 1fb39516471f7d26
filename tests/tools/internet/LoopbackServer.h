/*
 * Plays scripted HTTP replies to a client on the same machine. The constructor opens the listener
 * and starts a thread, which takes one connection at a time, reads the request head, sends the
 * reply chosen by the request count and closes. The test's thread reads the port and the count,
 * and the destructor stops and joins the server thread. The count and the stop flag are atomic
 * because both threads use them.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace InternetTests {

// An HTTP server on 127.0.0.1 (ephemeral port) that answers each request
// with the next scripted reply, the last one repeating, and closes.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };

    // Needs at least one reply, because the last one is repeated when the script runs out.
    explicit LoopbackServer(std::vector<Reply> replies) : _replies(std::move(replies)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port was left at 0, so bind lets the system pick a free one and getsockname writes
        // it back into address.
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_listener, 8) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot open a loopback listener");
        }
        _port = ntohs(address.sin_port);
        // Started last, once the listener and port that the thread and its clients depend on are
        // ready.
        _thread = std::thread([this] { Serve(); });
    }
    // The thread must end before the descriptor it polls is closed. When idle, it notices the flag
    // within about 20 ms.
    ~LoopbackServer() {
        _stopping = true;
        _thread.join();
        ::close(_listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/json"; }
    int Requests() const { return _requests; }

private:
    void Serve() {
        while (!_stopping) {
            pollfd waiting{_listener, POLLIN, 0};
            // The short wait lets the loop look at _stopping regularly; a blocking accept could
            // hold up the destructor for good.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) continue;
            ReadRequest(client);
            // With two replies, requests 0, 1 and 2 use indexes 0, 1 and 1.
            const Reply& reply = _replies[std::min<std::size_t>(_requests, _replies.size() - 1)];
            // Counted before sending, so a client that has its answer already finds it in
            // Requests().
            ++_requests;
            const std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                                         " Scripted\r\nContent-Type: application/json\r\nContent-Length: " +
                                         std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                                         reply.body;
            std::size_t sent = 0;
            while (sent < response.size()) {
                // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a
                // vanished client into an error return instead of a signal that ends the process.
                const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    static void ReadRequest(int client) {
        std::string request;
        char buffer[1024];
        // The whole text is searched after each read, so a blank line split between two reads is
        // still found.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
    }

    std::vector<Reply> _replies;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _requests{0};
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

}  // namespace InternetTests
