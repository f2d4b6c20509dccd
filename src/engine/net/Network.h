#pragma once

#include "engine/runtime/Files.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Time.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Runtime;

enum class HttpMethod { get, post, put };

struct WebRequest {
    std::string url;
    HttpMethod method = HttpMethod::get;
    std::map<std::string, std::string> headers;
    std::string body;                ///< sent with POST and PUT
    Millis timeout = 30s;            ///< real time, for the whole exchange from when it goes out
    std::size_t maxBytes = 8u << 20; ///< a longer answer is an error
};

struct WebResponse {
    /// No whole answer came. An answer with an HTTP error status is still an answer.
    bool isError = false;
    std::string error; ///< why, fit to print
    int status = 0;
    std::string body;
    std::string url; ///< where the answer came from, after redirects

    /// An answer with a 2xx status.
    bool isSuccess() const { return !isError && status >= 200 && status < 300; }
};

/// Web requests that never block a frame. Only http and https are spoken, redirects included, and
/// certificates are verified. An answer always comes at the start of a later step; an address that is empty
/// or has no host gets an error at the next one, and nothing is sent.
///
/// As in a browser, at most six requests go to one host (a name and a port) at a time, over connections that
/// are kept for the next ones. The others wait their turn in the order asked; their time-out starts when they
/// go out.
///
/// What is sent is traced as kind "request", named by its address without secrets.
class Network {
public:
    using Listener = std::function<void(const WebResponse&)>;

    explicit Network(Runtime& runtime);
    ~Network();

    /// The request goes on when its owner is gone; only the listener is dropped. But a GET with a listener
    /// ends then, waiting or on the wire: its answer is all it is for.
    void request(const Owner& owner, WebRequest request, Listener listener = {});
    /// Puts the body of a successful answer into a file, atomically, and not into the response. Any other
    /// outcome leaves the file as it was and counts as an error.
    void download(const Owner& owner, WebRequest request, std::string name, Directory directory,
                  Listener listener = {});

    /// Moves the transfers on and answers those that have ended, in the order in which they were asked.
    void deliverAnswers();

    /// Whether an answer is still to be delivered.
    bool isBusy() const;
    /// Blocks until every transfer has ended, and delivers nothing. For runs on a virtual clock.
    void waitForTransfers();

    /// When set, it answers what would have been sent, and nothing is. For runs whose addresses nobody chose.
    std::function<WebResponse(const WebRequest&)> standIn;

private:
    struct State;

    Runtime& runtime_;
    std::unique_ptr<State> state_;
};

} // namespace engine
