/*
 * Turns the command line into ReplayOptions, plays one script and reports through the exit status:
 * success if the script ran to its end, failure with a message on the standard error otherwise.
 */
#include "replay/Replay.h"

#include <CLI/CLI.hpp>

#include <iostream>

// What escapes the catches below is a programming mistake, for which ending at once is right.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app("Plays Fizoglub from a script, off screen and as fast as it can.", "fizoglub-replay");
    replay::ReplayOptions options;
    std::string dataDirectory;
    std::optional<std::string> config;
    std::string trace;
    std::string script;
    app.add_option("--data-dir", dataDirectory, "Where the game is saved")->type_name("DIR")->required();
    app.add_option("--device", options.rig.device, "The device to play as")->type_name("NAME");
    app.add_option("--config", config, "The build's own values, as JSON")->type_name("FILE");
    app.add_option("--seed", options.rig.seed, "The seed of all chance (default: 1)")->type_name("N");
    app.add_option("--trace", trace, "Where to write what the game shows and sends")->type_name("FILE");
    app.add_option("SCRIPT", script, "One command a line; see tests/replay/README.md")
        ->type_name("FILE")
        ->required();

    try {
        app.parse(argc, argv);
        // The paths are bound to plain strings while parsing, so they reach the options only here.
        options.rig.dataDirectory = dataDirectory;
        options.traceFile = trace;
        // Loading happens inside the try, so a file that cannot be used ends in a message as a
        // failing script does.
        if (config)
            options.build = game::loadBuildValues(*config);
        replay::Replay(options).run(script);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so it must be caught first. It stands for --help, which
        // exit() prints and answers with 0.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << " (see --help)\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
