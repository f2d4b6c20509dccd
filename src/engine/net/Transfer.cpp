#include "engine/net/Transfer.h"

#include "engine/net/Url.h"
#include "engine/runtime/Error.h"

#include <algorithm>

namespace engine {
namespace {

constexpr long kMaxRedirects = 8;
constexpr const char* kProtocols = "http,https";

} // namespace

Transfer::Transfer(CURLM* multi, WebRequest request) : multi_(multi), request_(std::move(request)) {
    if (!easy_)
        throw Error("Network: cannot start a transfer");
    setLimits();
    setMessage();
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, handle());
}

Transfer::~Transfer() {
    curl_multi_remove_handle(multi_, handle());
}

void Transfer::setLimits() {
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout.count())));
    // Without this, giving up on a slow name lookup would wait for its thread.
    set(CURLOPT_QUICK_EXIT, 1L);
}

void Transfer::setMessage() {
    set(CURLOPT_URL, request_.url.c_str());
    const auto url = parseUrl(request_.url);
    // The environment's proxy would look for such a host on its own machine.
    if (url && url->isLoopback())
        set(CURLOPT_PROXY, "");
    // Where HTTP/2 can carry the requests to a host on one connection, those that go out together wait for
    // the first connection to tell, rather than each opening one.
    if (url && url->scheme == "https")
        set(CURLOPT_PIPEWAIT, 1L);
    if (request_.method != HttpMethod::get) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (request_.method == HttpMethod::put) {
        set(CURLOPT_CUSTOMREQUEST, "PUT");
        set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    }
    for (const auto& [name, value] : request_.headers)
        headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
    set(CURLOPT_HTTPHEADER, headers_.get());
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    const std::size_t length = size * count;
    if (self.body_.size() + length > self.request_.maxBytes)
        return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, length);
    return length;
}

WebResponse Transfer::takeResponse(CURLcode result) {
    if (result != CURLE_OK) {
        const char* reason =
            result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
        return {.isError = true, .error = reason, .url = destination(result)};
    }
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body_), .url = lastUrl()};
}

std::string Transfer::lastUrl() const {
    const char* url = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &url);
    return url ? url : request_.url;
}

// A redirect to a scheme that curl does not know never becomes its address.
std::string Transfer::destination(CURLcode failure) const {
    long redirects = 0; // the refused one included
    curl_easy_getinfo(handle(), CURLINFO_REDIRECT_COUNT, &redirects);
    curl_header* location = nullptr;
    if (failure == CURLE_UNSUPPORTED_PROTOCOL && redirects > 0 &&
        curl_easy_header(handle(), "Location", 0, CURLH_HEADER, static_cast<int>(redirects) - 1, &location) ==
            CURLHE_OK)
        return location->value;
    return lastUrl();
}

} // namespace engine
