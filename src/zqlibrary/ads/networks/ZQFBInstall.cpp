/*
 * Looks the extension up once, at construction, and keeps a pointer that stays null without it, so
 * registerInstall() then does nothing.
 */
#include "zqlibrary/ads/networks/ZQFBInstall.h"

#include "zqlibrary/ads/networks/NativeExtension.h"

namespace zq {

ZQFBInstall::ZQFBInstall(const Runtime& runtime, ZQRequire& loader, std::string appId)
    : native_(findNativeExtension<ZQNFacebook>(runtime, loader, ZQNFacebook::kPath)),
      appId_(std::move(appId)) {}

void ZQFBInstall::registerInstall() const {
    if (native_)
        native_->registerInstall(appId_);
}

} // namespace zq
