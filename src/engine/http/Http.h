#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/http/HttpResponse.h"
#include "engine/routines/Task.h"

namespace Engine {

struct HttpOptions {
    // Every body is outside input: none is kept beyond this, after decompression.
    static constexpr std::size_t DefaultMaxBodyBytes = 8u * 1024u * 1024u;

    double timeoutSeconds = 10.0;  // whole transfer; <= 0: no limit
    std::size_t maxBodyBytes = 0;  // 0: DefaultMaxBodyBytes; a longer body fails the request...
    bool keepBodyPrefix = false;   // ...or, when set, ends it there as an answer with its first maxBodyBytes
    std::vector<std::string> headers;  // "Name: value"
};

// A request in flight.
class HttpRequest {
public:
    HttpRequest() = default;
    HttpRequest(int id, Task<HttpResponse> completion) : _id(id), _completion(std::move(completion)) {}

    int Id() const { return _id; }
    const Task<HttpResponse>& Completion() const { return _completion; }
    bool IsDone() const { return _completion.IsCompleted(); }
    // Ends the request; its task reads as cancelled. Nothing once it is done.
    void Cancel() const;

private:
    int _id = 0;
    Task<HttpResponse> _completion;
};

// HTTP GET over libcurl's multi interface, advanced once per frame in the
// Input phase without ever waiting. The task completes with the response on
// success and also on failure, with `error` telling why (a time-out says
// "timed out"); only a cancelled request ends its task as cancelled.
class Http {
public:
    // maxBodyBytes 0: HttpOptions::DefaultMaxBodyBytes.
    static Task<HttpResponse> Get(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes = 0);
    static HttpRequest Send(const std::string& url, const HttpOptions& options);
    static void Cancel(int requestId);

    static std::size_t ActiveCount();
    // Advances the transfers; the frame loop calls it every frame.
    static void Poll();
    // Cancels everything in flight (tests, shutdown).
    static void CancelAll();
};

}  // namespace Engine
