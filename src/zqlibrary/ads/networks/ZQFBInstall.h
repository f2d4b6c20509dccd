#pragma once

#include "zqlibrary/core/Types.h"

#include <string>

namespace zq {

class ZQRequire;

struct ZQNFacebook {
    static constexpr const char* kPath = "ZQNFacebook";

    virtual ~ZQNFacebook() = default;
    virtual void registerInstall(const std::string& appId) = 0;
};

/// Reports the install to the social network through its native extension, if the build has that.
class ZQFBInstall {
public:
    /// `appId` is the program's identifier at the network.
    ZQFBInstall(const Runtime& runtime, ZQRequire& loader, std::string appId);

    void registerInstall() const;

private:
    ZQNFacebook* native_;
    std::string appId_;
};

} // namespace zq
