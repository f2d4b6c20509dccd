#pragma once

#include "zqlibrary/core/Types.h"

#include <string>

namespace zq {

class ZQRequire;
struct ZQDevices;

/// An optional native extension; a program that has one provides it to the loader under kPath.
class ZQNNativeInfo {
public:
    static constexpr const char* kPath = "ZQNNativeInfo";

    virtual ~ZQNNativeInfo() = default;
    /// Empty when the device has none.
    virtual std::string getUserAgent() const = 0;
};

/// Knows the device's web user agent, or one that will pass for it.
class ZQNativeInfo {
public:
    ZQNativeInfo(const Runtime& runtime, ZQRequire& loader, const ZQDevices& platform);

    std::string getUserAgent() const;

private:
    const ZQNNativeInfo* native_ = nullptr;
    bool isAndroid_;
};

} // namespace zq
