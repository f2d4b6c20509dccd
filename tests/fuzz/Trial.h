#pragma once

#include "desktop/Directories.h"
#include "fuzz/Bundle.h"
#include "game/ZQConfig.h"
#include "support/GameRig.h"

#include <nlohmann/json.hpp>

namespace fuzz {

using namespace std::chrono_literals;

/// One run of the program on a bundle. The files named "saved/..." are in the data directory at the start.
/// The others answer the web requests whose path ends in their name, whatever the host, and nothing is sent.
///
/// The file "setup" chooses the `device`, the `store`, a `debug` build, the `productsDB`, the `seed` of
/// chance and the button that is the `answer` to alerts. With `wholeGame` the game is played; otherwise only
/// the library starts, which is many times faster.
class Trial {
public:
    explicit Trial(Bundle bundle);

    bool isWholeGame() const;
    /// From the home scene through the menus, buying on the way, to the end of a game.
    void playGame();

    /// The game's, until a target changes it.
    game::ZQConfig& config() { return config_; }
    zq::ZQLibrary& startLibrary();

    /// Makes a module that ends with the trial.
    template <class Module, class... Args>
    Module& make(Args&&... args) {
        return modules_.make<Module>(std::forward<Args>(args)...);
    }

    const Bundle& bundle() const { return bundle_; }
    support::Rig& rig() { return rig_; }

    /// Lets the web's answers arrive and answers the alerts that come up.
    void settle();
    /// Taps the first shown object whose id begins so, if there is one, and settles.
    void press(std::string_view idPrefix);

    /// Ends the program and checks what it leaves behind.
    void finish();

private:
    Bundle writeSavedFiles() const;
    support::RigOptions prepareRig() const;
    game::BuildValues buildValues() const;
    engine::WebResponse answer(const engine::WebRequest& request) const;
    std::vector<engine::Point> placesOf(std::string_view idPrefix);
    void expectNothingLost() const;

    Bundle bundle_;
    engine::Json setup_;
    desktop::TemporaryDirectory data_;
    Bundle saved_ = writeSavedFiles();
    support::GameRig rig_{prepareRig()};
    game::ZQConfig config_{buildValues()};
    zq::ModuleStack modules_{rig_.display()};
};

} // namespace fuzz
