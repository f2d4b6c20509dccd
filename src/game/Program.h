#pragma once

#include "game/Context.h"

namespace engine {
struct KeyEvent;
}

namespace game {

class Application;
struct BuildValues;
struct ZQConfig;

/// The whole game on an engine. Making it is the start-up, which ends with the scenery moving and the home
/// scene on its way; the host then sends the start event and steps. It must end before the engine does.
class Program : private zq::Owner {
public:
    Program(engine::Engine& engine, const engine::Services& services, const BuildValues& build);

    const Context& context() const { return context_; }
    Application& application() const { return *application_; }

private:
    Context makeContext(engine::Engine& engine, const engine::Services& services, ZQConfig config);
    void renewReminder() const;

    zq::ModuleStack modules_;
    Context context_;
    Application* application_ = nullptr;
};

/// A key listener that swallows the back key. The game leaves that key to the library's listeners instead.
bool captureBackKey(const engine::KeyEvent& event);

} // namespace game
