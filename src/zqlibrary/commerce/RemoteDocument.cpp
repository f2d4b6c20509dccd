#include "zqlibrary/commerce/RemoteDocument.h"

#include "engine/net/Network.h"
#include "zqlibrary/core/Diagnostics.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zq {

void fetchDocument(engine::Network& network, const Owner& owner, std::string url,
                   std::function<void(const Json&)> onDocument) {
    network.request(owner, {.url = std::move(url)},
                    [onDocument = std::move(onDocument)](const engine::WebResponse& response) {
                        if (!response.isSuccess() || response.body.empty())
                            return;
                        auto document = engine::parseJson(response.body);
                        if (!document || !document->is_object())
                            document = Json::object();
                        onDocument(*document);
                    });
}

void warnOfEntry(const Runtime& runtime, std::string_view module, const std::string& key) {
    warn(runtime, module, "download",
         fmt::format("entry {} has the wrong shape and is skipped", engine::dumpJson(key)));
}

} // namespace zq
