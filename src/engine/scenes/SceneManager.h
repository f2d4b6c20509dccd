#pragma once

#include "engine/display/Tweens.h"
#include "engine/scenes/Scene.h"

#include <deque>
#include <functional>
#include <map>

namespace engine {

/// Between two scenes, `fade` takes one out and then the other in, and `crossFade` does both at once. An
/// overlay fades in or out under either.
enum class SceneEffect { none, fade, crossFade };

struct SceneOptions {
    SceneEffect effect = SceneEffect::none;
    Millis time = 500ms;  ///< of the whole effect
    bool isModal = false; ///< for an overlay: no touch reaches what lies behind it
    std::any params;      ///< see SceneEvent::paramsAs
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

/// Shows one scene at a time, and at most one overlay over it.
///
/// Requests are served in order. One made from inside a scene's event waits until the running request has
/// sent its events; one made during a transition cuts that transition short, with all of its events, unless
/// it only asks for what is under way. Every change cancels the touches in progress, and the stage takes no
/// new ones until the change is over, so one touch leads to one change.
///
/// Entering is traced under the kinds "scene" and "overlay".
class SceneManager : private Owner {
public:
    explicit SceneManager(Display& display) : display_(display) {}

    /// Finds the factory for an identifier. It may throw for one that it does not know, or answer nothing.
    std::function<SceneFactory(const std::string& sceneName)> loader;
    /// Whether a scene is destroyed when another replaces it, rather than kept hidden for its next turn.
    bool purgeOnSceneChange = false;

    /// Holds the scenes and whatever lies between them, behind everything else on the display's stage.
    Group& stage();

    /// Hides the overlay, if there is one, and changes scene. The current scene exits and enters again.
    void gotoScene(std::string sceneName, SceneOptions options = {});
    /// Replaces the overlay that is shown, which goes at once.
    void showOverlay(std::string sceneName, SceneOptions options = {});
    void hideOverlay(SceneEffect effect = SceneEffect::none, Millis time = 500ms);

    /// Makes sure that a scene exists and, unless told not to, builds it hidden.
    void loadScene(std::string sceneName, bool doNotLoadView = false, std::any params = {});
    /// Destroys a scene that is kept hidden. Any other is left alone.
    void purgeScene(std::string sceneName);

    /// During a transition these give the one that is coming; a leaving overlay counts until it is gone.
    Scene* currentScene() const { return current_.get(); }
    Scene* overlay() const { return overlay_.get(); }
    bool isInTransition() const { return transition_.has_value(); }

private:
    using Hook = void (Scene::*)(const SceneEvent&);

    struct Transition {
        Handle<Scene> outgoing;
        Handle<Scene> incoming;
        std::function<void()> finish;
        Tween tween;
    };

    void request(std::function<void()> change);
    void changeScene(const std::string& sceneName, const SceneOptions& options);
    void openOverlay(const std::string& sceneName, const SceneOptions& options);
    void closeOverlay(SceneEffect effect, Millis time);

    SceneFactory factoryFor(const std::string& sceneName) const;
    Handle<Scene> build(const SceneFactory& factory, const SceneEvent& event);
    void destroy(const Handle<Scene>& scene);
    void blockTouchesBehind(Scene& scene);
    void enter(const Handle<Scene>& scene, std::string_view traceKind);
    static void send(const Handle<Scene>& scene, Hook hook);

    void startTransition(Transition transition, SceneEffect effect, Millis time);
    void finishTransition();

    Display& display_;
    Handle<Group> stage_;
    std::map<std::string, Handle<Scene>> scenes_;
    Handle<Scene> current_;
    Handle<Scene> overlay_;
    Handle<DisplayObject> modalShield_;
    std::optional<Transition> transition_;
    std::deque<std::function<void()>> requests_;
    bool isServing_ = false;
};

} // namespace engine
