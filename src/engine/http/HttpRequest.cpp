// What reads the same in the networked build and in the browser build.
#include "engine/http/Http.h"

namespace Engine {

void HttpRequest::Cancel() const {
    if (_id != 0) Http::Cancel(_id);
}

Task<HttpResponse> Http::Get(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes) {
    HttpOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.maxBodyBytes = maxBodyBytes;
    return Send(url, options).Completion();
}

}  // namespace Engine
