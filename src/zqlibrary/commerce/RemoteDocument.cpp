#include "zqlibrary/commerce/RemoteDocument.h"

#include "engine/net/Network.h"
#include "zqlibrary/core/Diagnostics.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

namespace zq {
namespace {

/// JSON allows numbers beyond the range of a double, such as 1e999, which the parser refuses along with the
/// whole document. Each becomes a text, so that only the entry that holds one has the wrong shape.
std::string quoteOverflowingNumbers(std::string_view body) {
    std::string quoted;
    std::size_t copied = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (isInString) {
            i += c == '\\' ? 1 : 0;
            isInString = c != '"';
        } else if (c == '"') {
            isInString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end = std::min(body.find_first_not_of("+-.0123456789Ee", i), body.size());
            const std::string number(body.substr(i, end - i));
            char* parsed = nullptr;
            if (std::isinf(std::strtod(number.c_str(), &parsed)) && *parsed == '\0') {
                quoted.append(body.substr(copied, i - copied)).append('"' + number + '"');
                copied = end;
            }
            i = end - 1;
        }
    }
    return quoted.append(body.substr(copied));
}

} // namespace

void fetchDocument(engine::Network& network, const Owner& owner, std::string url,
                   std::function<void(const Json&)> onDocument) {
    network.request(owner, {.url = std::move(url)},
                    [onDocument = std::move(onDocument)](const engine::WebResponse& response) {
                        if (response.isError || response.body.empty())
                            return;
                        // An error page is no document, whatever it holds.
                        auto document = response.isSuccess()
                                            ? engine::parseJson(quoteOverflowingNumbers(response.body))
                                            : std::nullopt;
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
