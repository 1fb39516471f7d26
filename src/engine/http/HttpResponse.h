#pragma once

#include <string>

namespace Engine {

// Outcome of a finished request. `error` is empty only when the transfer
// worked and the server answered with a status below 400.
struct HttpResponse {
    long statusCode = 0;  // 0 when no answer arrived
    std::string body;
    std::string error;
    bool bodyTruncated = false;  // the transfer was ended at the body limit (HttpOptions::keepBodyPrefix)

    bool IsSuccess() const { return error.empty(); }
};

}  // namespace Engine
