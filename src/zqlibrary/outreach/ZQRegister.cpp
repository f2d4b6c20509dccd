/*
 * Reports an installation to the address configured for its store and remembers success in the
 * settings. The constructor runs register_, which skips the request once the stored flag is true
 * but reports to the social network each time. The flag is written only in the request's callback,
 * so a failed request leaves the next start to try again.
 */
#include "zqlibrary/outreach/ZQRegister.h"

#include "engine/net/Network.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/SocialNetwork.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQNativeInfo.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr std::string_view kRegisteredKey = "kZQRegistered";

} // namespace

ZQRegister::ZQRegister(const Runtime& runtime, engine::Network& network, engine::SocialNetwork& social,
                       ZQSettingsFile& settings, const ZQNativeInfo& nativeInfo, Options options)
    : runtime_(runtime),
      network_(network),
      social_(social),
      settings_(settings),
      nativeInfo_(nativeInfo),
      options_(std::move(options)) {
    register_();
}

void ZQRegister::register_() {
    if (settings_.read<bool>(kRegisteredKey) != true)
        sendRequest();
    social_.reportInstall(options_.socialAppId);
}

void ZQRegister::sendRequest() {
    // Checked only on the unregistered path. The call to fail must not return, as the next line
    // reads the addresses.
    if (!options_.addresses)
        fail("ZQRegister", "getRegisterURL", "configZQRegister not found!");
    const std::string& address = options_.addresses->forStore(options_.store);
    // The flag stays unset here, so an address configured later is still used.
    if (address.empty())
        return warn(runtime_, "ZQRegister", "register", "no url found!");

    const auto onAnswer = [this](const engine::WebResponse& response) {
        if (response.isError)
            runtime_.console.print("ERROR : ZQRegister : registerListener - Register network request error!");
        else
            settings_.write(kRegisteredKey, true);
    };
    network_.request(*this, {.url = address, .headers = {{"User-Agent", nativeInfo_.getUserAgent()}}},
                     onAnswer);
}

} // namespace zq
