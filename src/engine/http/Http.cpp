/*
 * Runs HTTP transfers without blocking, on one shared curl multi handle that the first Send
 * creates. Send configures a transfer, lists it and hands back a request holding its task; the
 * bytes move when Poll drives curl, so Poll has to be called regularly. Poll gathers finished and
 * overdue transfers, takes them off the list through Detach and completes their tasks last, while
 * Cancel uses the same Detach step. Nothing here locks the shared state, so calls must not overlap
 * across threads.
 */
#include "engine/http/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/platform/Platform.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

// One request and what curl points into while it runs. Curl holds raw pointers to this object and
// its error buffer, so it lives on the heap and must not move; the list shifts only the owning
// pointers.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string body;
    std::size_t maxBodyBytes = HttpOptions::DefaultMaxBodyBytes;
    bool keepBodyPrefix = false;
    bool bodyTooLarge = false;
    bool bodyTruncated = false;
    double timeoutSeconds = 0.0;
    Clock::time_point deadline{};
    TaskCompletionSource<HttpResponse> completion;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle must be off the multi handle by now, which Detach sees to. It goes first
    // because it still refers to the header list.
    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

struct HttpState {
    CURLM* multi = nullptr;
    int nextId = 1;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::string userAgent;
};

HttpState& State() {
    static HttpState state;
    return state;
}

// Creates the multi handle on first use and sets the user agent with it, so Send calls this before
// Configure reads either.
CURLM* Multi() {
    HttpState& s = State();
    if (s.multi == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
        s.userAgent = "bistro/" + Platform::ApplicationVersion();
    }
    return s.multi;
}

// Curl may call this many times for one response. A body of exactly the limit passes; beyond it,
// the flag tells MakeResponse whether the abort was a wanted cut. With a limit of 1000 and 900
// bytes held, a 200 byte chunk adds 100 in prefix mode and none otherwise.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked here, after decompression, so a small compressed body can't
    // grow past the limit either.
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        if (transfer->keepBodyPrefix) {
            transfer->body.append(data, transfer->maxBodyBytes - transfer->body.size());
            transfer->bodyTruncated = true;
        } else {
            transfer->bodyTooLarge = true;
        }
        return 0;  // aborts the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

std::string Describe(const Transfer& transfer, CURLcode code) {
    // Curl's message for this transfer is more specific than the general text for the code, which
    // serves when the buffer is empty.
    const std::string detail = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        return fmt::format("Request timed out after {0} s: {1}", transfer.timeoutSeconds, detail);
    }
    if (transfer.bodyTooLarge) return fmt::format("Response body exceeds {0} bytes", transfer.maxBodyBytes);
    return fmt::format("Request failed: {0}", detail);
}

HttpResponse MakeResponse(Transfer& transfer, CURLcode code) {
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.bodyTruncated = transfer.bodyTruncated;
    // A write error after a wanted cut counts as success, so the kept prefix arrives without an
    // error unless the status is 400 or above.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && transfer.bodyTruncated)) {
        response.error = Describe(transfer, code);
    } else if (response.statusCode >= 400) {
        response.error = fmt::format("HTTP error {0}", response.statusCode);
    }
    response.body = std::move(transfer.body);
    return response;
}

HttpResponse TimedOut(const Transfer& transfer) {
    HttpResponse response;
    response.error = fmt::format("Request timed out after {0} s", transfer.timeoutSeconds);
    return response;
}

// Takes a transfer out of the list and the multi handle and gives the caller ownership. An unknown
// or already finished id yields nullptr, which makes a late Cancel do nothing.
std::unique_ptr<Transfer> Detach(int id) {
    auto& transfers = State().transfers;
    const auto it = std::find_if(transfers.begin(), transfers.end(), [id](const auto& t) { return t->id == id; });
    if (it == transfers.end()) return nullptr;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    transfers.erase(it);
    curl_multi_remove_handle(State().multi, transfer->easy);
    return transfer;
}

bool Configure(Transfer& t, const HttpOptions& options, std::string& error) {
    t.easy = curl_easy_init();
    if (t.easy == nullptr) {
        error = "Request failed: cannot create a transfer";
        return false;
    }
    curl_easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500  // 7.85 names protocols by string and deprecates the bit masks
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects need their own limit, so that a server cannot send the transfer on to another
    // scheme such as file.
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(t.easy, CURLOPT_USERAGENT, State().userAgent.c_str());
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
    if (options.timeoutSeconds > 0.0) {
        // Rounded up, since curl reads 0 as no timeout: 0.0004 s becomes 1 ms.
        const auto ms = static_cast<long>(std::ceil(options.timeoutSeconds * 1000.0));
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, std::max(ms, 1L));
    }
    for (const std::string& header : options.headers) t.headers = curl_slist_append(t.headers, header.c_str());
    if (t.headers != nullptr) curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
    if (curl_multi_add_handle(State().multi, t.easy) != CURLM_OK) {
        error = "Request failed: cannot start the transfer";
        return false;
    }
    return true;
}

}  // namespace

HttpRequest Http::Send(const std::string& url, const HttpOptions& options) {
    Multi();
    HttpState& s = State();
    auto transfer = std::make_unique<Transfer>();
    transfer->id = s.nextId++;
    transfer->url = url;
    transfer->maxBodyBytes = options.maxBodyBytes > 0 ? options.maxBodyBytes : HttpOptions::DefaultMaxBodyBytes;
    transfer->keepBodyPrefix = options.keepBodyPrefix;
    transfer->timeoutSeconds = options.timeoutSeconds;
    // Without a positive timeout the deadline is the furthest time point, which the check in Poll
    // does not reach.
    transfer->deadline = options.timeoutSeconds > 0.0
                             ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(options.timeoutSeconds))
                             : Clock::time_point::max();
    HttpRequest request(transfer->id, transfer->completion.GetTask());
    std::string error;
    if (!Configure(*transfer, options, error)) {
        // Completes the task before the caller sees it, so a setup failure arrives as an ordinary
        // response with error text and the transfer never joins the list.
        HttpResponse response;
        response.error = std::move(error);
        transfer->completion.SetResult(std::move(response));
        return request;
    }
    s.transfers.push_back(std::move(transfer));
    return request;
}

void Http::Cancel(int requestId) {
    if (std::unique_ptr<Transfer> transfer = Detach(requestId)) transfer->completion.TrySetCanceled();
}

std::size_t Http::ActiveCount() { return State().transfers.size(); }

void Http::Poll() {
    HttpState& s = State();
    if (s.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);

    std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        const CURLcode code = message->data.result;
        // The result code and response are taken before Detach, because removing the easy handle
        // invalidates the message.
        HttpResponse response = MakeResponse(*raw, code);
        done.emplace_back(Detach(raw->id), std::move(response));
    }
    // Our own deadline as well, in case a transfer stalls where curl does not look.
    const Clock::time_point now = Clock::now();
    for (std::size_t i = 0; i < s.transfers.size();) {
        if (now < s.transfers[i]->deadline) {
            ++i;
            continue;
        }
        HttpResponse response = TimedOut(*s.transfers[i]);
        const int id = s.transfers[i]->id;
        // Detach erases entry i and the next one slides into its place, so the index is not
        // advanced here.
        done.emplace_back(Detach(id), std::move(response));
    }
    // Completion may start new requests, so it happens after the bookkeeping.
    for (auto& [transfer, response] : done) transfer->completion.TrySetResult(std::move(response));
}

// Takes the front entry afresh each round, since Cancel erases it from the list.
void Http::CancelAll() {
    while (!State().transfers.empty()) Cancel(State().transfers.front()->id);
}

}  // namespace Engine
