/*
 * Runs a small HTTP server inside the test process and answers from a table of handlers or,
 * failing that, from the files of a folder. A request passes through `State::respond`, which
 * records it and picks its handler under the mutex, then runs that handler outside it. The
 * listening thread hands accepted connections to `ConnectionThreads`, whose callback keeps the
 * counts. Handlers, folder, log and counts are shared by the test's thread and the server's, hence
 * the one mutex. Teardown depends on its order, given at the destructor.
 */
#include "support/Server.h"

#include "engine/runtime/Files.h"
#include "support/Rig.h"

#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <future>
#include <mutex>
#include <thread>

namespace support {
namespace {

/// Where the sample site's documents expect it to be served.
constexpr std::string_view kSampleBase = "http://127.0.0.1:8000";
/// As common web servers allow, before they close a connection kept alive.
constexpr std::size_t kRequestsPerConnection = 100;

std::string rebased(std::string content, const std::string& base) {
    // Searching on from `at + 1` ends the loop even if `base` equals the sample address, where a
    // search from `at` would find the same place forever.
    for (auto at = content.find(kSampleBase); at != content.npos; at = content.find(kSampleBase, at + 1))
        content.replace(at, kSampleBase.size(), base);
    return content;
}

Answer answerWithFile(const std::filesystem::path& folder, const std::string& path, const std::string& base) {
    const engine::Files files({.resource = folder});
    // A path that ends in a slash names a folder's index: "/" gives "index.html" and "/docs/"
    // gives "docs/index.html". The path must hold at least its leading slash.
    const std::string name = path.substr(1) + (path.ends_with('/') ? "index.html" : "");
    // Until `serve` has named a folder there is nothing to read, so the answer is 404.
    const auto content = folder.empty() ? std::nullopt : files.read(name, engine::Directory::resource);
    if (!content)
        return {.status = 404, .body = "Not found", .contentType = "text/plain"};
    const std::map<std::string, std::string> types{
        {".html", "text/html"}, {".json", "application/json"}, {".png", "image/png"}, {".css", "text/css"}};
    const auto type = types.find(std::filesystem::path(name).extension());
    return {.body = rebased(*content, base),
            .contentType = type == types.end() ? "application/octet-stream" : type->second};
}

/// Serves each connection on a thread of its own, from its acceptance to its end. Threads of a pool would
/// hold up whatever connection came after those kept alive.
class ConnectionThreads : public httplib::TaskQueue {
public:
    /// Told of each connection as it opens (1) and as it closes (-1).
    using Count = std::function<void(int change)>;

    ConnectionThreads(Count count, std::chrono::microseconds acceptTime)
        : count_(std::move(count)), acceptTime_(acceptTime) {}

    // Counted here, on the accepting thread, so a connection is included before its own thread
    // starts.
    void enqueue(std::function<void()> serve) override {
        count_(1);
        threads_.emplace_back([this, serve = std::move(serve)] {
            serve();
            count_(-1);
        });
        // The accept loop calls this function, so sleeping here delays the next acceptance.
        std::this_thread::sleep_for(acceptTime_);
    }

    // Clearing joins the threads, so this returns after the last connection has ended.
    void shutdown() override { threads_.clear(); }

private:
    Count count_;
    std::chrono::microseconds acceptTime_;
    // Declared last and so destroyed first: the threads are joined while `count_`, which they
    // still call, exists. Finished threads stay here until then.
    std::vector<std::jthread> threads_;
};

/// Shuts down the connections that the server on `port` accepted, so that those waiting for their next
/// request end. The library offers no way to reach them.
void shutDownConnections(int port) {
    // Accepted sockets have the server's port as their local one. A client's socket in this
    // process has it as its peer's, so `getsockname` tells them apart, and SO_ACCEPTCONN rules out
    // the listening socket. They are shut down but not closed, since the descriptors belong to the
    // library.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const std::string name = entry.path().filename();
        int socket = -1;
        std::from_chars(name.data(), name.data() + name.size(), socket);
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int isListening = 1;
        socklen_t size = sizeof isListening;
        if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
            ::getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &isListening, &size) == 0 && !isListening)
            ::shutdown(socket, SHUT_RDWR);
    }
}

} // namespace

struct Server::State {
    httplib::Server server;
    int port = 0;
    int socket = -1; ///< the one that listens
    std::thread thread;
    std::promise<void> closing;
    // Initialised from `closing`, which must therefore be declared before it.
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex; ///< guards what follows
    std::map<std::string, Handler> handlers;
    std::filesystem::path folder;
    std::vector<Received> requests;
    Connections connections;
    int openConnections = 0;

    std::string base() const { return fmt::format("http://127.0.0.1:{}", port); }

    // Gives a copy of the handler, to be run after the lock is released. A stalled handler thus
    // holds up no other request, and a handler may call the server's own functions.
    Handler record(const Received& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request);
        if (const auto found = handlers.find(request.path); found != handlers.end())
            return found->second;
        return [root = folder, base = base()](const Received& asked) {
            return answerWithFile(root, asked.path, base);
        };
    }

    void count(int change) {
        const std::lock_guard lock(mutex);
        openConnections += change;
        if (change > 0)
            ++connections.accepted;
        connections.mostAtOnce = std::max(connections.mostAtOnce, openConnections);
    }

    void respond(const httplib::Request& request, httplib::Response& response) {
        const Received received{.method = request.method,
                                .path = request.path,
                                .target = request.target,
                                .parameters = {request.params.begin(), request.params.end()},
                                .headers = {request.headers.begin(), request.headers.end()},
                                .body = request.body};
        // Recorded before it is answered, so a stalled request is already in `requests()`.
        const Answer answer = record(received)(received);
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        response.set_content(answer.body, answer.contentType);
    }
};

Server::Server(ServerOptions options) : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const auto respond = [this](const httplib::Request& request, httplib::Response& response) {
        state_->respond(request, response);
    };
    server.Get(".*", respond).Post(".*", respond).Put(".*", respond);
    server.new_task_queue = [state = state_.get(), options] {
        return new ConnectionThreads([state](int change) { state->count(change); }, options.acceptTime);
    };
    server.set_keep_alive_max_count(kRequestsPerConnection);
    server.set_tcp_nodelay(true);
    // This callback replaces the library's default one, which is therefore called first. The
    // descriptor is kept so that `listen` can be called on it again with another backlog.
    server.set_socket_options([state = state_.get()](int socket) {
        httplib::default_socket_options(socket);
        state->socket = socket;
    });
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0)
        throw std::runtime_error("Server: no loopback port is free");
    // The library asks the system to hold only five connections not yet accepted.
    ::listen(state_->socket, options.backlog);
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Returning once the loop runs means that a server destroyed straight away has a loop to stop.
    while (!server.is_running())
        std::this_thread::yield();
}

Server::~Server() {
    // Stalled handlers are released first, because the listening thread ends after the connection
    // threads are joined. Shutting down the connections then wakes those idle between requests,
    // and the join comes last.
    state_->closing.set_value();
    state_->server.stop();
    shutDownConnections(state_->port);
    state_->thread.join();
}

std::string Server::url(std::string_view path) const {
    return state_->base() + std::string(path);
}

void Server::answer(const std::string& path, Answer answer) {
    handle(path, [answer = std::move(answer)](const Received&) { return answer; });
}

void Server::handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void Server::stall(const std::string& path) {
    // The lambda holds its own copy of the shared future, so several requests can wait at once.
    handle(path, [closed = state_->closed](const Received&) {
        closed.wait();
        return Answer{.status = 503};
    });
}

void Server::serve(std::filesystem::path folder) {
    const std::lock_guard lock(state_->mutex);
    state_->folder = std::move(folder);
}

std::vector<Received> Server::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

Connections Server::connections() const {
    const std::lock_guard lock(state_->mutex);
    return state_->connections;
}

std::filesystem::path exampleSite() {
    return sourceDirectory() / "examples/site";
}

} // namespace support
