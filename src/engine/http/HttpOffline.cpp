// Web requests of the browser build, which has no libcurl: every request
// fails as on a device without a connection. It still completes in the next
// Input phase, as a real transfer would, so callers see the same order of
// events; a request cancelled before then reads as cancelled.
#include "engine/http/Http.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {
namespace {

struct Pending {
    int id = 0;
    TaskCompletionSource<HttpResponse> completion;
};

struct HttpState {
    int nextId = 1;
    std::vector<std::unique_ptr<Pending>> pending;
};

HttpState& State() {
    static HttpState state;
    return state;
}

}  // namespace

HttpRequest Http::Send(const std::string& /*url*/, const HttpOptions& /*options*/) {
    HttpState& s = State();
    auto pending = std::make_unique<Pending>();
    pending->id = s.nextId++;
    HttpRequest request(pending->id, pending->completion.GetTask());
    s.pending.push_back(std::move(pending));
    return request;
}

void Http::Cancel(int requestId) {
    auto& pending = State().pending;
    const auto it = std::find_if(pending.begin(), pending.end(), [requestId](const auto& p) { return p->id == requestId; });
    if (it == pending.end()) return;
    std::unique_ptr<Pending> request = std::move(*it);
    pending.erase(it);
    request->completion.TrySetCanceled();
}

std::size_t Http::ActiveCount() { return State().pending.size(); }

void Http::Poll() {
    // Completion may start new requests; those wait for the next poll.
    std::vector<std::unique_ptr<Pending>> done;
    std::swap(done, State().pending);
    for (auto& request : done) {
        HttpResponse response;
        response.error = "Request failed: this build has no network access";
        request->completion.TrySetResult(std::move(response));
    }
}

void Http::CancelAll() {
    while (!State().pending.empty()) Cancel(State().pending.front()->id);
}

}  // namespace Engine
