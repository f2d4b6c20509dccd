#pragma once

#include "zqlibrary/commerce/CommerceConfig.h"
#include "zqlibrary/core/Types.h"

#include <optional>

namespace engine {
class Network;
}

namespace zq {

class ZQProducts;

/// Downloads the catalogue document once, at the start, so that products can change without a new build. Each
/// of its records replaces the local one of that name whole. A failed download changes nothing.
class ZQRemoteIAP : public Owner {
public:
    ZQRemoteIAP(const Runtime& runtime, engine::Network& network, ZQProducts& products,
                const std::optional<ZQRemoteIAPConfig>& config);
};

} // namespace zq
