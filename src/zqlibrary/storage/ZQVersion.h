#pragma once

#include "zqlibrary/core/Types.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

class ZQRequire;
class ZQSettingsFile;

inline constexpr const char* kZQVersionNumber = "ZQVersionNumber";

/// Changes stored data and says whether it succeeded.
using FixtureFunction = std::function<bool(ZQSettingsFile& settings)>;

/// A module of the loader that holds such functions by name.
using FixtureModule = std::map<std::string, FixtureFunction>;

struct FixtureName {
    std::string module;
    std::string function;
};

using Fixture = std::variant<FixtureFunction, FixtureName>;

struct ZQVersionConfig {
    int version = 1;                   ///< of the data that this build reads and writes
    std::map<int, Fixture> fixtures;   ///< entry n brings data from version n - 1 to n
    std::vector<Fixture> initialSetup; ///< run in their place on a first run; the results are ignored
};

/// Brings stored data up to the build's version, one stored step at a time, so that a migration that fails
/// or is interrupted goes on from there at the next start.
class ZQVersion {
public:
    /// Runs init(). A missing configuration is an error.
    ZQVersion(const Runtime& runtime, ZQRequire& loader, ZQSettingsFile& settings,
              const std::optional<ZQVersionConfig>& config);

    void init();
    void forwardToVersion(int target);
    bool loadFixture(const Fixture& fixture);

private:
    /// Null when a named function does not exist.
    const FixtureFunction* resolve(const Fixture& fixture);

    const Runtime& runtime_;
    ZQRequire& loader_;
    ZQSettingsFile& settings_;
    ZQVersionConfig config_;
};

} // namespace zq
