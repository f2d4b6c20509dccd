#pragma once

#include "zqlibrary/commerce/Product.h"

#include <map>
#include <string>

namespace zq {

/// Each credit's starting balance.
using ZQCreditsConfig = std::map<std::string, double, std::less<>>;

/// The catalogue that the build comes with, by product name. The records need not repeat the name.
using ZQProductsConfig = std::map<std::string, Product, std::less<>>;

struct ZQRemoteIAPConfig {
    std::string url; ///< of the catalogue document
};

struct ZQPromoConfig {
    std::string url; ///< of the promotions document
};

} // namespace zq
