#pragma once

#include <string>

namespace engine {
struct Device;
}

namespace zq {

/// The facts about the device on which the library's modules branch; `platform` of the library.
struct ZQDevices {
    explicit ZQDevices(const engine::Device& device);

    std::string name; ///< the platform's, in lower case
    bool android;
    bool ios;
    bool win;
    bool mac;
    bool iPad;
    bool tablet;
};

} // namespace zq
