/*
 * Builds a table of scripted web servers for testing how a request copes with bad replies: none at
 * all, very slow, very large, malformed or redirected. Calling a case's start creates its
 * LoopbackServer objects through Serve, which puts them in the caller's vector and returns the URL
 * to ask. The servers live only as long as that vector holds them, so it must outlast the request.
 */
#pragma once

#include <zlib.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace TestSupport {

// Web peers that misbehave in every way a phone's network can: each case
// starts its servers and gives the URL to ask.
struct HostilePeer {
    // Not owned, so it must point at text that outlives the case; the string literals in All do.
    const char* name;
    // Starts the servers (kept in `servers`) and returns the URL to request.
    std::string (*start)(std::vector<std::unique_ptr<LoopbackServer>>& servers);
};

// GoogleTest finds this through the namespace of HostilePeer and prints the name instead of the
// bytes of the struct.
inline void PrintTo(const HostilePeer& peer, std::ostream* out) { *out << peer.name; }

namespace HostilePeers {

// The head must end with a line break, since Content-Length is added straight after it. The blank
// line that ends the headers is added here.
inline std::string Raw(const std::string& head, const std::string& body) {
    return head + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// A small gzip body that inflates to `bytes` zeros.
inline std::string GzipBomb(std::size_t bytes) {
    z_stream stream{};
    // Window bits of 31 are 15 for the largest window plus 16, which makes zlib write a gzip
    // wrapper.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 31, 9, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("zlib");
    static const std::string zeros(1u << 20, '\0');
    std::string out;
    char buffer[1 << 16];
    std::size_t left = bytes;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t chunk = std::min(left, zeros.size());
        left -= chunk;
        // For 256 << 20 bytes the loop feeds 256 chunks of 1 MiB, and the last brings left to zero
        // and passes Z_FINISH, so the gzip trailer is written. Zero bytes still take one turn with
        // Z_FINISH and give a valid empty body.
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(chunk);
        // A completely filled buffer may mean that more output is waiting, so deflate runs again
        // until it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}

inline std::string Serve(std::vector<std::unique_ptr<LoopbackServer>>& servers, std::vector<std::string> replies,
                         LoopbackServer::Pace pace = {}) {
    servers.push_back(std::make_unique<LoopbackServer>(std::move(replies), pace));
    return servers.back()->Url("/json.gp");
}

inline std::vector<HostilePeer> All() {
    using Servers = std::vector<std::unique_ptr<LoopbackServer>>;
    // The lambdas capture nothing, which lets them convert to the plain function pointer in start.
    // No server runs until a case is started.
    return {
        {"NeverAnswers", [](Servers& s) { return Serve(s, {}); }},
        {"TricklesOneBytePerSecond",
         [](Servers& s) { return Serve(s, {LoopbackServer::Reply(200, std::string(100, ' '))}, {1, std::chrono::seconds(1)}); }},
        {"FiftyMegabytes", [](Servers& s) { return Serve(s, {LoopbackServer::Reply(200, std::string(50u << 20, 'x'))}); }},
        {"FiftyMegabytesOfUnknownLength",
         [](Servers& s) { return Serve(s, {LoopbackServer::ReplyWithoutLength(200, std::string(50u << 20, 'x'))}); }},
        {"GzipBombOf256Megabytes",
         [](Servers& s) {
             // Static, so the compression is done once even if the case is started again.
             static const std::string bomb = GzipBomb(std::size_t{256} << 20);
             return Serve(s, {Raw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Type: application/json\r\n", bomb)});
         }},
        {"InvalidJson", [](Servers& s) { return Serve(s, {LoopbackServer::Reply(200, R"({"geoplugin_countryCode": )")}); }},
        {"Binary",
         [](Servers& s) {
             // The fixed seed gives the same bytes in each run, so a failure can be repeated.
             std::mt19937 random(7);
             std::string bytes(4096, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             return Serve(s, {LoopbackServer::Reply(200, bytes)});
         }},
        {"RedirectToAFile",
         [](Servers& s) { return Serve(s, {Raw("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n", "")}); }},
        {"RedirectToAnotherPort",
         [](Servers& s) {
             // The target is started first because its port has to be known for the Location
             // header. Both servers stay in the vector, and the URL returned is that of the
             // redirecting one.
             const std::string other = Serve(s, {LoopbackServer::Reply(200, R"({"geoplugin_countryCode":"FR"})")});
             return Serve(s, {Raw("HTTP/1.1 302 Found\r\nLocation: " + other + "\r\n", "")});
         }},
        {"MegabyteHeaderLine",
         [](Servers& s) {
             return Serve(s, {Raw("HTTP/1.1 200 OK\r\nX-Padding: " + std::string(1u << 20, 'a') + "\r\n", "{}")});
         }},
    };
}

}  // namespace HostilePeers
}  // namespace TestSupport
