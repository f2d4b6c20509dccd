#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zq {

struct ZQFBConfig {
    std::string appId;
    std::vector<std::string> permission;          ///< for a program that passes its own to login()
    std::map<std::string, std::string> shareInfo; ///< the program's feed post about itself
    /// What scores and achievements need. They go by plain web requests to the social network's graph.
    std::optional<std::string> appToken;
};

} // namespace zq
