#pragma once

#include "engine/scenes/Scene.h"
#include "zqlibrary/core/Types.h"

namespace engine {
class SceneManager;
}

namespace zq {

class ZQAds;
class ZQNotification;
class ZQProducts;
class ZQShop;
struct Product;

/// An overlay scene with a web page ad, a close button and, until the ad-free product is owned, a button that
/// buys it. It closes when that purchase ends, whatever the outcome.
class ZQAdsOverlay : public engine::Scene {
public:
    /// The scene's name, after the library's prefix.
    static constexpr const char* kPath = "ZQAdsOverlay";

    ZQAdsOverlay(engine::SceneManager& scenes, ZQAds& ads, const ZQProducts& products, ZQShop& shop,
                 ZQNotification& notification);

    void closeOverlay();

private:
    void onCreate(const engine::SceneEvent& event) override;
    void onEnter(const engine::SceneEvent& event) override;
    void onExit(const engine::SceneEvent& event) override;

    void addCloseButton();
    void addRemoveAdsButton(const Product& product);
    void buy(const Product& product);

    engine::SceneManager& scenes_;
    ZQAds& ads_;
    const ZQProducts& products_;
    ZQShop& shop_;
    ZQNotification& notification_;
    std::optional<Owner> purchase_; ///< listens for the outcome
};

} // namespace zq
