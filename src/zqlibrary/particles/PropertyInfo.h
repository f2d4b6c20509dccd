#pragma once

#include <string_view>

namespace zq {

struct ParticleType;

/// What the console says about one field of a particle type.
struct PropertyInfo {
    std::string_view name;
    std::string_view kind; ///< such as "number"
    bool holdsValue;       ///< false for a field without a default that the type was not given
};

/// `field` is the address of a member of `type`.
PropertyInfo describeProperty(const ParticleType& type, const void* field);

} // namespace zq
