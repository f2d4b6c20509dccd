/*
 * Derives the platform flags once from the engine's device description.
 */
#include "zqlibrary/core/ZQDevices.h"

#include "engine/runtime/Device.h"
#include "zqlibrary/core/Strings.h"

#include <cmath>

namespace zq {
namespace {

constexpr double kSmallestTabletInches = 7;

double diagonalInInches(const engine::Device& device) {
    // A missing side counts as 1 inch; with both missing the diagonal is about 1.41, so an Android
    // device is no tablet.
    return std::hypot(device.widthInInches.value_or(1), device.heightInInches.value_or(1));
}

} // namespace

// Members initialise in declaration order: `name` must precede the flags, and `android` and `iPad`
// must precede `tablet`.
ZQDevices::ZQDevices(const engine::Device& device)
    : name(lowerCase(device.platformName)),
      android(name == "android"),
      ios(name == "iphone os"),
      win(name == "win"),
      mac(name == "mac os x"),
      iPad(device.model == "iPad" || device.model == "iPad Simulator"),
      tablet(android ? diagonalInInches(device) >= kSmallestTabletInches : iPad) {}

} // namespace zq
