#pragma once

#include "engine/display/Group.h"

#include <any>
#include <string>

namespace engine {

struct SceneEvent {
    /// The scene that gets the event; in overlay began and overlay ended, the overlay.
    std::string sceneName;
    /// What the request that showed that scene carried.
    std::any params;

    /// The parameters as the struct that the scene expects, or that struct's defaults when there are none.
    template <class Params>
    Params paramsAs() const {
        if (!params.has_value())
            return {};
        if (const auto* given = std::any_cast<Params>(&params))
            return *given;
        throw Error("Scene: \"" + sceneName + "\" was given parameters of another type");
    }
};

/// One screen of a program, or an overlay over one. The scene is its own view: it lives from the moment that
/// the scene manager builds it until it is purged or, for an overlay, hidden.
class Scene : public Group {
public:
    using Group::Group;

    /// The identifier under which it was loaded. Set from onCreate on.
    const std::string& sceneName() const { return showing_.sceneName; }

protected:
    /// Once, when the scene is on the stage and not yet visible.
    virtual void onCreate(const SceneEvent&) {}
    /// Before and after the transition that shows it.
    virtual void onWillEnter(const SceneEvent&) {}
    virtual void onEnter(const SceneEvent&) {}
    /// Before and after the transition that hides it.
    virtual void onExit(const SceneEvent&) {}
    virtual void onDidExit(const SceneEvent&) {}
    /// Just before it is removed.
    virtual void onDestroy(const SceneEvent&) {}
    /// To the current scene: before an overlay's first event, and after its last.
    virtual void onOverlayBegan(const SceneEvent&) {}
    virtual void onOverlayEnded(const SceneEvent&) {}

private:
    friend class SceneManager;

    SceneEvent showing_;
};

} // namespace engine
