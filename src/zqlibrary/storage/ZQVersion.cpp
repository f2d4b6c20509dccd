/*
 * Runs the functions that bring stored settings to the configured version. init() takes one of two
 * ways: with a stored version number it goes forward fixture by fixture, and without one it runs
 * the initial setup and stores the configured number directly. Both find their functions through
 * resolve(), which accepts a function itself or a name to look up in a loader module.
 */
#include "zqlibrary/storage/ZQVersion.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr std::string_view kVersionModule = "ZQVersion";

} // namespace

ZQVersion::ZQVersion(const Runtime& runtime, ZQRequire& loader, ZQSettingsFile& settings,
                     const std::optional<ZQVersionConfig>& config)
    : runtime_(runtime), loader_(loader), settings_(settings) {
    if (!config)
        fail(kVersionModule, "init", "configZQVersion not found!");
    config_ = *config;
    init();
}

void ZQVersion::init() {
    if (settings_.read<int>(kZQVersionNumber))
        return forwardToVersion(config_.version);

    for (const Fixture& entry : config_.initialSetup) {
        // An entry whose name cannot be resolved is skipped here, whereas loadFixture() treats it
        // as an error.
        if (const FixtureFunction* const setUp = resolve(entry))
            (*setUp)(settings_);
    }
    // Written last, so that a setup which was interrupted runs again at the next start.
    settings_.write(kZQVersionNumber, config_.version);
}

void ZQVersion::forwardToVersion(int target) {
    // No data is older than version 0, and a damaged number must not mean a save for each of millions.
    int current = std::max(settings_.read<int>(kZQVersionNumber).value_or(0), 0);
    if (target < current)
        return warn(runtime_, kVersionModule, "forwardToVersion",
                    "update version is older that current version!");

    // From 2 to 4, this runs fixture 3, stores 3, runs fixture 4 and stores 4. A version without a
    // fixture is only stored.
    while (current < target) {
        const auto fixture = config_.fixtures.find(current + 1);
        if (fixture != config_.fixtures.end() && !loadFixture(fixture->second)) {
            return warn(runtime_, kVersionModule, "forwardToVersion",
                        fmt::format("failed when running fixture #{0}! (current version: {0})", current));
        }
        // A stop between the fixture and this write makes the same fixture run again, so fixtures
        // must bear repetition.
        settings_.write(kZQVersionNumber, ++current);
    }
}

bool ZQVersion::loadFixture(const Fixture& fixture) {
    const FixtureFunction* const function = resolve(fixture);
    if (!function)
        fail(kVersionModule, "loadFixture",
             fmt::format("load method {} not found!", std::get<FixtureName>(fixture).function));
    return (*function)(settings_);
}

// The pointer leads into the fixture or the loader's module, so it is good only while these live.
const FixtureFunction* ZQVersion::resolve(const Fixture& fixture) {
    const auto* const name = std::get_if<FixtureName>(&fixture);
    if (!name)
        return &std::get<FixtureFunction>(fixture);
    const auto* const module = loader_.require<FixtureModule>(name->module);
    return module && module->contains(name->function) ? &module->at(name->function) : nullptr;
}

} // namespace zq
