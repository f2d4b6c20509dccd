#pragma once

#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct Received {
    std::string method;
    std::string path;                              ///< unescaped, without the query
    std::string target;                            ///< path and query as they were sent
    std::map<std::string, std::string> parameters; ///< of the query and of a form body, unescaped
    std::map<std::string, std::string> headers;
    std::string body;
};

/// How a server takes its connections.
struct ServerOptions {
    /// Connections that the system holds for the server until it accepts them; past those a client's attempt
    /// is dropped, and tried again a second later. The default is the most that the system allows.
    int backlog = SOMAXCONN;
    /// What the server spends on taking each connection on, during which it accepts no other, as a slower
    /// server would.
    std::chrono::microseconds acceptTime{0};
};

/// What a server has seen of its clients' connections.
struct Connections {
    int accepted = 0;
    int mostAtOnce = 0; ///< open together, idle ones included
};

struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;
};

/// A web server on a free loopback port. It answers 404 until told otherwise, and records every request.
/// `Rig::settle` waits for its answers. It keeps connections alive as web servers do, serves each on a
/// thread of its own, and closes them when it ends, idle ones too.
class Server {
public:
    /// Runs on a thread of the server.
    using Handler = std::function<Answer(const Received&)>;

    explicit Server(ServerOptions options = {});
    ~Server();

    /// The address of `path` on this server; without one, the base address, with no slash at its end.
    std::string url(std::string_view path = "") const;

    /// What a path answers from now on, whatever the method.
    void answer(const std::string& path, Answer answer);
    void handle(const std::string& path, Handler handler);
    /// The path takes requests and leaves them unanswered for as long as the server lives.
    void stall(const std::string& path);
    /// Answers the other paths with the files of a folder. Where they speak of http://127.0.0.1:8000, they
    /// are made to speak of this server.
    void serve(std::filesystem::path folder);

    std::vector<Received> requests() const;
    Connections connections() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The folder examples/site.
std::filesystem::path exampleSite();

} // namespace support
