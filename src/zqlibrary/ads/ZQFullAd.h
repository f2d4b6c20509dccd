#pragma once

#include "zqlibrary/ads/AdContext.h"

#include <chrono>
#include <optional>

namespace engine {
class Analytics;
class Picture;
} // namespace engine

namespace zq {

class AdFields;
class ZQTransition;

struct FullAdEntry {
    std::string img; ///< the picture's file
    std::string url; ///< where a tap leads
};

/// The ads to fall back on, with pictures of the resource directory.
struct ZQFullAdConfig {
    std::optional<FullAdEntry> androidDefault;
    std::optional<FullAdEntry> iosDefault; ///< also serves Android when that has none
};

/// A square picture that slides in over a dimmed screen and advertises another of the maker's programs. Which
/// one comes from a downloaded list; whatever goes wrong, the default ad takes its place.
class ZQFullAd {
public:
    /// How long a downloaded picture is used before it is fetched again.
    static constexpr std::chrono::seconds kImageLifetime{3600};

    ZQFullAd(const AdContext& context, ZQTransition& transition, engine::Analytics& analytics,
             ZQFullAdConfig config = {});

    /// Chooses the ad, in place of a choice that is still under way.
    void init(const std::optional<std::string>& listUrl = std::nullopt);
    void showFullAd();

private:
    void chooseFromList();
    void choose(const std::string& name, const AdFields& entry);
    bool isFresh(const std::string& file) const;
    void takeDownloaded(const FullAdEntry& entry);
    void takeDefault(std::string_view reason);
    /// The configured default of this platform, if there is one.
    const std::optional<FullAdEntry>& defaultAd() const;
    /// Whether the ad is the default one, whose picture is a resource.
    bool showsDefault() const { return isDefault_ && defaultAd(); }
    std::shared_ptr<const engine::Picture> findPicture() const;
    void show(std::shared_ptr<const engine::Picture> picture);

    AdContext context_;
    ZQTransition& transition_;
    engine::Analytics& analytics_;
    ZQFullAdConfig config_;
    std::optional<Owner> downloads_;
    /// Set the first time the default is taken, and kept for the run: from then on every ad set is the
    /// default, where one is configured.
    bool isDefault_ = false;
    std::optional<FullAdEntry> ad_;
};

} // namespace zq
