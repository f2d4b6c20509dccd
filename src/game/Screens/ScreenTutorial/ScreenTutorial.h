#pragma once

#include "engine/runtime/Callback.h"
#include "game/Screens/Screen.h"

namespace game {

struct TutorialParams {
    int initialPage = 1;
    engine::Callback<void()> callback; ///< called once, when the last page has been turned
};

/// The picture tutorial, of which every touch turns a page. Takes TutorialParams. It neither closes itself
/// nor hears the back key: the callback replaces or hides it.
class ScreenTutorial : public Screen {
public:
    using Screen::Screen;

private:
    void onCreate(const engine::SceneEvent& event) override;
    void onEnter(const engine::SceneEvent& event) override;
    void onExit(const engine::SceneEvent& event) override;

    void turnPage();
    void enterPage(int page);

    engine::Callback<void()> callback_;
    Group* box_ = nullptr;
    int page_ = 0;
    Handle<DisplayObject> currentTutorial_; ///< null after the last page
};

} // namespace game
