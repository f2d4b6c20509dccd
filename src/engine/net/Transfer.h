#pragma once

#include "engine/net/Network.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

/// One request on the wire. Private to the network.
class Transfer {
public:
    /// Joins `multi`, which drives it and must outlive it.
    Transfer(CURLM* multi, WebRequest request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    CURL* handle() const { return easy_.get(); }
    /// What came of the transfer, which ended with `result`. The address of a failure is where the
    /// redirects led, also if that is not on the web.
    WebResponse takeResponse(CURLcode result);

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void setLimits();
    void setMessage();
    std::string lastUrl() const;
    std::string destination(CURLcode failure) const;
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    CURLM* multi_;
    WebRequest request_;
    std::string body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace engine
