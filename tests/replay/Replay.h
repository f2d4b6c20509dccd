#pragma once

#include "support/GameRig.h"
#include "support/Monkey.h"

#include <fstream>

namespace replay {

class Arguments;

struct ReplayOptions {
    support::RigOptions rig;
    game::BuildValues build;
    std::filesystem::path traceFile; ///< empty: the trace is not written
};

/// One run of the game under a script, whose commands README.md describes. The game's console goes to the
/// standard output.
class Replay {
public:
    explicit Replay(const ReplayOptions& options);

    /// Starts the game, runs the script and ends the game as closing its window would. The first command that
    /// fails is an engine::Error that quotes its line.
    void run(const std::filesystem::path& script);

private:
    /// What becomes of a command once the back key has quit the game.
    enum class AfterQuit { isDropped, fails, runs };

    struct Command {
        std::function<void(Arguments&)> run;
        AfterQuit afterQuit = AfterQuit::isDropped;
    };

    std::map<std::string, Command> commands();
    void execute(const std::string& line);
    void expectRunning();
    void see(const std::string& text);
    void until(const std::string& kind, const std::string& name);
    bool findInTrace(const std::string& kind, const std::string& name);
    void flush();

    support::GameRig rig_;
    support::Monkey monkey_;
    const std::map<std::string, Command> commands_ = commands();
    std::ofstream traceFile_;
    std::size_t written_ = 0;  ///< lines of the rig's trace
    std::size_t searched_ = 0; ///< likewise
};

} // namespace replay
