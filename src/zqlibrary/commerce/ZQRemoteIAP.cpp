/*
 * Fetches the remote catalogue once at construction and adds each record that parses to the
 * products; a malformed one is reported and skipped without holding up the rest.
 */
#include "zqlibrary/commerce/ZQRemoteIAP.h"

#include "zqlibrary/commerce/RemoteDocument.h"
#include "zqlibrary/commerce/ZQProducts.h"

#include <nlohmann/json.hpp>

namespace zq {

ZQRemoteIAP::ZQRemoteIAP(const Runtime& runtime, engine::Network& network, ZQProducts& products,
                         const std::optional<ZQRemoteIAPConfig>& config) {
    if (!config)
        return;
    // The callback runs later and holds references, so the runtime and the products must still
    // exist then.
    fetchDocument(network, *this, config->url, [&runtime, &products](const Json& document) {
        for (const auto& [name, record] : document.items()) {
            if (const auto product = parseProduct(name, record))
                products.addNewProduct(*product);
            else
                warnOfEntry(runtime, "ZQRemoteIAP", name);
        }
    });
}

} // namespace zq
