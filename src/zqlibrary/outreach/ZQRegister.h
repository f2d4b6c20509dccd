#pragma once

#include "zqlibrary/core/BaseConfig.h"
#include "zqlibrary/core/Types.h"

namespace engine {
class Network;
class SocialNetwork;
} // namespace engine

namespace zq {

class ZQNativeInfo;
class ZQSettingsFile;

/// The registration address for each store; empty for none.
using ZQRegisterConfig = PerStore<std::string>;

/// Tells the maker of each installation, at every start until a request gets any answer at all.
class ZQRegister : public Owner {
public:
    struct Options {
        std::optional<ZQRegisterConfig> addresses; ///< required while the installation is not registered
        ZQStore store;
        std::string socialAppId;
    };

    /// Runs register_().
    ZQRegister(const Runtime& runtime, engine::Network& network, engine::SocialNetwork& social,
               ZQSettingsFile& settings, const ZQNativeInfo& nativeInfo, Options options);

    /// Also reports the install to the social network, registered or not.
    void register_();

private:
    void sendRequest();

    const Runtime& runtime_;
    engine::Network& network_;
    engine::SocialNetwork& social_;
    ZQSettingsFile& settings_;
    const ZQNativeInfo& nativeInfo_;
    Options options_;
};

} // namespace zq
