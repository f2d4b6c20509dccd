#pragma once

#include "zqlibrary/commerce/CommerceConfig.h"
#include "zqlibrary/core/Types.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Alerts;
class Network;
} // namespace engine

namespace zq {

class ZQProducts;
class ZQShop;

/// Special offers that need no new build. It downloads the promotions at the start and at every resume, and
/// then offers the one called "InitPromotion". "ZQPromo.json" keeps how often each was shown.
class ZQPromo : public Owner {
public:
    ZQPromo(Runtime& runtime, engine::Network& network, engine::Alerts& alerts, ZQProducts& products,
            ZQShop& shop, const std::optional<ZQPromoConfig>& config);

    /// Offers the promotion if it is known, active and under its limit.
    void displayPromo(std::string_view key);

private:
    struct Promotion {
        std::string id; ///< promotions of one id share their count
        /// A record of its own, or the catalogue's record of the named product as it was when the
        /// promotion arrived; none when the catalogue lacked it then.
        std::optional<Product> product;
        std::string text;
        std::string acceptButton = "Yes!";
        std::string refuseButton = "No, thanks.";
        double limit = 1; ///< of showings; negative for none
        bool active = true;
    };

    std::optional<Promotion> parsePromotion(const Json& entry) const;
    void takeIn(const Json& document);
    /// False when the promotion has reached its limit.
    bool countShowing(const Promotion& promotion) const;
    void accept(const Promotion& promotion);

    const Runtime& runtime_;
    engine::Alerts& alerts_;
    ZQProducts& products_;
    ZQShop& shop_;
    std::map<std::string, Promotion, std::less<>> promotions_;
};

} // namespace zq
