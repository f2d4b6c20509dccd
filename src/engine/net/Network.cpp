#include "engine/net/Network.h"

#include "engine/net/Transfer.h"
#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <list>

namespace engine {
namespace {

/// As browsers keep to.
constexpr std::size_t kTransfersPerHost = 6;
/// Idle connections kept for the next request: six hosts' worth.
constexpr long kIdleConnections = 6 * kTransfersPerHost;

/// A request from the asking to the delivery of its answer.
struct Exchange {
    Callback<void(const WebResponse&)> listener;
    Liveness owner;
    bool endsWithOwner = false;        ///< a GET whose answer is all it is for
    std::string host;                  ///< and port: what connections are counted by
    std::optional<WebRequest> waiting; ///< until a connection to its host is free
    std::unique_ptr<Transfer> transfer;
    WebResponse response; ///< once neither of the two above is set

    bool hasEnded() const { return !waiting && !transfer; }
};

std::string_view nameOf(HttpMethod method) {
    return method == HttpMethod::get ? "GET" : method == HttpMethod::post ? "POST" : "PUT";
}

/// Why the request must not be sent, if anything is wrong with it.
std::optional<std::string> faultOf(const WebRequest& request) {
    const auto url = parseUrl(request.url);
    if (!url)
        return "The address names no host";
    if (!url->isWeb())
        return "The address is neither http nor https";
    for (const auto& [name, value] : request.headers) {
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            return "A header holds a line break";
    }
    return std::nullopt;
}

/// The outcome of a download whose request got `response`.
WebResponse store(const WebResponse& response, const Files& files, std::string_view name,
                  Directory directory) {
    WebResponse outcome{
        .isError = true, .error = response.error, .status = response.status, .url = response.url};
    if (response.isError)
        return outcome;
    if (!response.isSuccess())
        outcome.error = fmt::format("The server answered {}", response.status);
    else if (const auto error = files.write(name, directory, response.body))
        outcome.error = error.message();
    else
        outcome.isError = false;
    return outcome;
}

} // namespace

struct Network::State {
    /// Made by the first request that is sent: starting TLS is slow, and many runs send nothing.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::list<Exchange> exchanges;
    std::map<std::string, std::size_t> transfersTo; ///< by host, those on the wire

    bool isTransferring() const {
        return std::ranges::any_of(exchanges, [](const Exchange& each) { return !each.hasEnded(); });
    }

    /// Waiting in the game rather than in libcurl, a request starts its time-out when it goes out.
    void send(Exchange& exchange, WebRequest request) {
        const Url url = *parseUrl(request.url);
        exchange.host = fmt::format("{}:{}", url.host, url.port);
        if (transfersTo[exchange.host] < kTransfersPerHost)
            start(exchange, std::move(request));
        else
            exchange.waiting = std::move(request);
    }

    void start(Exchange& exchange, WebRequest request) {
        if (!multi) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi.reset(curl_multi_init());
            // For what the game does not count: a transfer redirected to another host, and a proxy, which is
            // the host of all that goes through it. Such a transfer may wait in libcurl, which counts the
            // wait in its time-out.
            curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS,
                              static_cast<long>(kTransfersPerHost));
            curl_multi_setopt(multi.get(), CURLMOPT_MAXCONNECTS, kIdleConnections);
        }
        exchange.transfer = std::make_unique<Transfer>(multi.get(), std::move(request));
        ++transfersTo[exchange.host];
    }

    void end(Exchange& exchange) {
        if (exchange.transfer && --transfersTo[exchange.host] == 0)
            transfersTo.erase(exchange.host);
        exchange.transfer.reset();
        exchange.waiting.reset();
    }

    /// Those whose hosts have a connection free, in the order asked. Whether any did.
    bool startWaiting() {
        bool hasStarted = false;
        for (Exchange& exchange : exchanges) {
            if (exchange.waiting && transfersTo[exchange.host] < kTransfersPerHost) {
                start(exchange, *std::exchange(exchange.waiting, std::nullopt));
                hasStarted = true;
            }
        }
        return hasStarted;
    }

    /// Ends what nobody would hear of, on the wire or waiting, so that it leaves its connection to others.
    void dropUnheard() {
        for (auto next = exchanges.begin(); next != exchanges.end();) {
            if (const auto exchange = next++; exchange->endsWithOwner && !exchange->owner) {
                end(*exchange);
                exchanges.erase(exchange);
            }
        }
    }

    void moveTransfersOn() {
        dropUnheard();
        do {
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
                const auto ended = std::ranges::find_if(exchanges, [&](const Exchange& each) {
                    return each.transfer && each.transfer->handle() == message->easy_handle;
                });
                ended->response = ended->transfer->takeResponse(message->data.result);
                end(*ended);
            }
            // Those started go out in this step; a connection that one left is taken up at once.
        } while (startWaiting());
    }
};

Network::Network(Runtime& runtime) : runtime_(runtime), state_(std::make_unique<State>()) {}

Network::~Network() = default;

void Network::request(const Owner& owner, WebRequest request, Listener listener) {
    const bool endsWithOwner = request.method == HttpMethod::get && listener;
    Exchange& exchange = state_->exchanges.emplace_back(Exchange{
        .listener = {owner, std::move(listener)}, .owner = owner.liveness(), .endsWithOwner = endsWithOwner});
    if (const auto fault = faultOf(request)) {
        exchange.response = {.isError = true, .error = *fault, .url = request.url};
        return;
    }
    runtime_.trace("request", withoutSecrets(request.url), {{"method", nameOf(request.method)}});
    if (standIn)
        exchange.response = standIn(request);
    else
        state_->send(exchange, std::move(request));
}

void Network::download(const Owner& owner, WebRequest request, std::string name, Directory directory,
                       Listener listener) {
    this->request(
        owner, std::move(request),
        [this, name = std::move(name), directory, listener = std::move(listener)](const auto& response) {
            const WebResponse outcome = store(response, runtime_.files, name, directory);
            if (listener)
                listener(outcome);
        });
}

void Network::deliverAnswers() {
    if (state_->isTransferring())
        state_->moveTransfersOn();

    // Set aside first, so that what a listener asks for waits for a later step.
    std::list<Exchange> ended;
    for (auto next = state_->exchanges.begin(); next != state_->exchanges.end();) {
        if (const auto exchange = next++; exchange->hasEnded())
            ended.splice(ended.end(), state_->exchanges, exchange);
    }
    for (const Exchange& exchange : ended)
        exchange.listener(exchange.response);
}

bool Network::isBusy() const {
    return !state_->exchanges.empty();
}

void Network::waitForTransfers() {
    constexpr int kLongestSleep = 100; // ms; activity or a due time-out ends it sooner
    while (state_->isTransferring()) {
        curl_multi_poll(state_->multi.get(), nullptr, 0, kLongestSleep, nullptr);
        state_->moveTransfersOn();
    }
}

} // namespace engine
