/*
 * Starts the game on a desktop from the command line. The options choose the device, the save
 * directory and a JSON file of build values; play then makes a host, sets the game up on it and
 * runs the window loop. Failures in parsing, loading or playing arrive as exceptions and become a
 * message on the error stream and a failing exit code.
 */
#include "desktop/Devices.h"
#include "desktop/Host.h"
#include "desktop/loop/MainLoop.h"
#include "game/BuildValues.h"
#include "game/Program.h"
#include "game/config.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace {

void play(const std::string& device, const std::optional<std::string>& dataDirectory,
          const game::BuildValues& build) {
    desktop::Host host({
        .title = "Fizoglub",
        .dataDirectory =
            dataDirectory ? std::filesystem::path(*dataDirectory) : desktop::defaultDataDirectory(),
        .device = desktop::deviceNamed(device),
        .content = game::contentSettings(),
    });
    // Not used by name again, but it has to live until the loop returns. Being declared after the
    // host, it is destroyed first, while the engine and the services it was given still exist.
    const game::Program program(host.engine(), host.services(), build);
    desktop::runInWindow(host);
}

} // namespace

// What escapes the catches below is a programming mistake, for which ending at once is right.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app("Fizoglub: lead a small fish with the mouse, and let the others poke it until it puffs up.",
                 "fizoglub");
    std::optional<std::string> dataDirectory;
    std::optional<std::string> configFile;
    std::string device = desktop::deviceNames().front();
    app.set_version_flag("--version", "Fizoglub " FIZOGLUB_VERSION);
    app.add_option("--data-dir", dataDirectory, "Where the game is saved (default: $XDG_DATA_HOME/fizoglub)")
        ->type_name("DIR")
        ->check(
            [](const std::string& value) { return value.empty() ? "an empty name is no directory" : ""; });
    app.add_option("--device", device,
                   fmt::format("The device to play as: {}", fmt::join(desktop::deviceNames(), ", ")))
        ->type_name("NAME");
    app.add_option("--config", configFile, "A JSON file with the build's hosts, store and keys")
        ->type_name("FILE");

    // The catches go from narrow to wide. CLI::Success is itself a CLI::ParseError, so in another
    // order --help and --version would be reported as errors.
    try {
        app.parse(argc, argv);
        play(device, dataDirectory, configFile ? game::loadBuildValues(*configFile) : game::BuildValues());
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << " (see --help)\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
