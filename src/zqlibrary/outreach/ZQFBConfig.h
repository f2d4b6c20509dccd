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
    // What scores and achievements need; they go by plain web requests.
    std::optional<std::string> appToken;
    std::string graphURL; ///< without a slash at its end
};

} // namespace zq
