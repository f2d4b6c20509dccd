#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdDocument.h"
#include "zqlibrary/ads/AdNetwork.h"

// Which module stands behind each network key of the document, and in which roles.
namespace zq {

enum class AdRole { banner, bannerPlugin, interstitial, moreGames, incentivized };

inline constexpr const char* kDummyBannerKey = "dummyBanner";
inline constexpr const char* kDummyInterstitialKey = "dummyInterstitial";

/// Registers the library's adapters and plug-ins with the loader, each as an AdNetwork. A path that the
/// program has taken for an adapter of its own is left to it.
void provideAdNetworks(const AdContext& context);

bool servesRole(std::string_view key, AdRole role);

/// The path under which the loader holds a network; empty for an unknown key.
std::string adNetworkPath(const ZQBaseConfig& base, std::string_view key);

/// Loads a network and initialises it. Null, after a console line, when it refuses its parameters.
AdNetwork* startAdNetwork(const AdContext& context, std::string_view key, const AdFields& params,
                          const AdCallbacks& callbacks = {});

/// The same for an entry of the document; silently null when it is disabled or has no such role.
template <class Role>
Role* startAdNetwork(const AdContext& context, const NetworkEntry& entry, AdRole role,
                     const AdCallbacks& callbacks = {}) {
    if (!entry.enabled || !servesRole(entry.name, role))
        return nullptr;
    return dynamic_cast<Role*>(startAdNetwork(context, entry.name, entry.networkParams, callbacks));
}

/// The same for a placeholder, which has no parameters.
AdNetwork* startPlaceholder(const AdContext& context, std::string_view key,
                            const AdCallbacks& callbacks = {});

/// The rank of a placeholder in debug mode.
inline constexpr AdRank kPlaceholderRank{.weight = 100, .backfillPriority = 1};

} // namespace zq
