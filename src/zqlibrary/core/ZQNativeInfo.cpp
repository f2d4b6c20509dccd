/*
 * Fetches the optional native extension from the loader once, at construction, and answers user
 * agent queries from it, with fixed strings to fall back on.
 */
#include "zqlibrary/core/ZQNativeInfo.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/core/ZQRequire.h"

namespace zq {
namespace {

constexpr const char* kAndroidUserAgent =
    "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 (KHTML, like Gecko) "
    "Version/4.0 Mobile Safari/533.1";
constexpr const char* kIPhoneUserAgent =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 (KHTML, like Gecko) "
    "Version/5.0.2 Mobile/8F190 Safari/6533.18.5";

} // namespace

ZQNativeInfo::ZQNativeInfo(const Runtime& runtime, ZQRequire& loader, const ZQDevices& platform)
    : isAndroid_(platform.android) {
    // Asks first, so that require() isn't called for a path nobody provided. The pointer is only
    // borrowed, so the extension must outlive this object.
    if (loader.isProvided(ZQNNativeInfo::kPath))
        native_ = loader.require<ZQNNativeInfo>(ZQNNativeInfo::kPath);
    // A missing extension is no error: the object stays usable.
    if (!native_)
        warn(runtime, "ZQNativeInfo", "init", "Needs a build with native extensions. ZQNNativeInfo missing.");
}

std::string ZQNativeInfo::getUserAgent() const {
    if (!native_)
        return kIPhoneUserAgent;
    if (std::string answer = native_->getUserAgent(); !answer.empty())
        return answer;
    // Reached only when the extension is present but its answer is empty.
    return isAndroid_ ? kAndroidUserAgent : kIPhoneUserAgent;
}

} // namespace zq
