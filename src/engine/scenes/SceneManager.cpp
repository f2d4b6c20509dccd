/*
 * Turns each public call into a closure in one queue and runs them one at a time. Serving one
 * first ends the transition that is running, then swaps the scene or overlay handles and gives
 * startTransition the views with a closure for the closing events. finishTransition runs that
 * closure: at once without an effect, when the tween completes, or when a later request cuts in.
 */
#include "engine/scenes/SceneManager.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/ScopedValue.h"

namespace engine {
namespace {

void setAlpha(const Handle<Scene>& scene, double alpha) {
    if (scene)
        scene->alpha = std::clamp(alpha, 0.0, 1.0);
}

} // namespace

Group& SceneManager::stage() {
    if (!stage_)
        stage_ = display_.stage().insert(1, std::make_unique<Group>(display_));
    return *stage_;
}

void SceneManager::gotoScene(std::string sceneName, SceneOptions options) {
    request([this, sceneName = std::move(sceneName), options = std::move(options)] {
        // With a fade to "menu" half done, a second gotoScene("menu") is dropped, its options and
        // params included. The test of current_ matters while an overlay closes with no scene
        // behind it, when both handles compared are null.
        const bool isUnderWay = transition_ && current_ && transition_->incoming == current_ &&
                                current_->sceneName() == sceneName;
        if (!isUnderWay)
            changeScene(sceneName, options);
    });
}

void SceneManager::showOverlay(std::string sceneName, SceneOptions options) {
    request([this, sceneName = std::move(sceneName), options = std::move(options)] {
        openOverlay(sceneName, options);
    });
}

void SceneManager::hideOverlay(SceneEffect effect, Millis time) {
    request([this, effect, time] {
        // An overlay already on its way out keeps the effect and time it started with.
        if (!overlay_ || (transition_ && transition_->outgoing == overlay_))
            return;
        finishTransition();
        closeOverlay(effect, time);
    });
}

void SceneManager::loadScene(std::string sceneName, bool doNotLoadView, std::any params) {
    request([this, doNotLoadView, event = SceneEvent{std::move(sceneName), std::move(params)}] {
        // Looked up before the flag is tested, so an unknown identifier throws even when nothing
        // is to be built.
        const SceneFactory factory = factoryFor(event.sceneName);
        if (!doNotLoadView && !scenes_[event.sceneName])
            scenes_[event.sceneName] = build(factory, event);
    });
}

void SceneManager::purgeScene(std::string sceneName) {
    request([this, sceneName = std::move(sceneName)] {
        const Handle<Scene> scene = scenes_[sceneName];
        // An outgoing scene is still due its onDidExit, so it is spared until its transition has
        // ended.
        if (scene != current_ && !(transition_ && transition_->outgoing == scene))
            destroy(scene);
    });
}

void SceneManager::request(std::function<void()> change) {
    requests_.push_back(std::move(change));
    if (isServing_)
        return;
    const ScopedValue serving(isServing_, true);
    while (!requests_.empty()) {
        // Taken off the queue before it runs, so a request that throws is not run a second time.
        const auto next = std::move(requests_.front());
        requests_.pop_front();
        next();
    }
}

void SceneManager::changeScene(const std::string& sceneName, const SceneOptions& options) {
    // Looked up first, so that an unknown identifier changes nothing.
    const SceneFactory factory = factoryFor(sceneName);
    // The interrupted change sends its closing events first; then the overlay closes completely
    // within this call, before the current scene hears onExit.
    finishTransition();
    closeOverlay(SceneEffect::none, 0ms);

    Handle<Scene> outgoing = current_;
    send(outgoing, &Scene::onExit);
    // Going from "menu" to "menu" sends onExit, onDidExit, onWillEnter and onEnter to one object.
    // Clearing `outgoing` keeps that object from being hidden or purged as the scene left behind.
    if (outgoing && outgoing->sceneName() == sceneName)
        send(std::exchange(outgoing, nullptr), &Scene::onDidExit);

    const SceneEvent event{sceneName, options.params};
    // std::map keeps its elements in place, so this reference survives whatever onCreate does to
    // the map.
    Handle<Scene>& kept = scenes_[sceneName];
    if (kept)
        kept->showing_ = event;
    else
        kept = build(factory, event);
    current_ = kept;
    send(current_, &Scene::onWillEnter);

    // current_ is read only when this runs, which is safe because the next change finishes this
    // transition before it assigns current_.
    const auto finish = [this, outgoing] {
        send(outgoing, &Scene::onDidExit);
        if (purgeOnSceneChange)
            destroy(outgoing);
        enter(current_, "scene");
    };
    startTransition({outgoing, current_, finish}, options.effect, options.time);
}

void SceneManager::openOverlay(const std::string& sceneName, const SceneOptions& options) {
    const SceneFactory factory = factoryFor(sceneName);
    finishTransition();
    closeOverlay(SceneEffect::none, 0ms);

    const SceneEvent event{sceneName, options.params};
    // Called directly because send() would pass the scene's own name and params instead of the
    // overlay's.
    if (current_)
        current_->onOverlayBegan(event);
    overlay_ = build(factory, event);
    send(overlay_, &Scene::onWillEnter);
    if (options.isModal && overlay_)
        blockTouchesBehind(*overlay_);
    startTransition({nullptr, overlay_, [this] { enter(overlay_, "overlay"); }}, options.effect,
                    options.time);
}

void SceneManager::closeOverlay(SceneEffect effect, Millis time) {
    if (!overlay_)
        return;
    // The event is copied because the overlay is destroyed before onOverlayEnded needs its name
    // and params.
    const auto finish = [this, event = overlay_->showing_] {
        send(overlay_, &Scene::onDidExit);
        destroy(overlay_);
        if (modalShield_)
            modalShield_->removeSelf();
        if (current_)
            current_->onOverlayEnded(event);
    };
    send(overlay_, &Scene::onExit);
    startTransition({overlay_, nullptr, finish}, effect, time);
}

SceneFactory SceneManager::factoryFor(const std::string& sceneName) const {
    SceneFactory factory = loader ? loader(sceneName) : nullptr;
    if (!factory)
        throw Error("SceneManager: there is no scene \"" + sceneName + "\"");
    return factory;
}

Handle<Scene> SceneManager::build(const SceneFactory& factory, const SceneEvent& event) {
    Handle<Scene> scene = stage().insert(factory());
    // Set before onCreate, since send() passes showing_ on. The scene then stays hidden until
    // startTransition shows it.
    scene->showing_ = event;
    scene->isVisible = false;
    send(scene, &Scene::onCreate);
    return scene;
}

void SceneManager::destroy(const Handle<Scene>& scene) {
    send(scene, &Scene::onDestroy);
    if (scene)
        scene->removeSelf();
}

void SceneManager::blockTouchesBehind(Scene& scene) {
    Group& parent = *scene.parent();
    // Takes the overlay's own position, which puts the shield directly behind it and in front of
    // the scenes.
    auto& shield = parent.insert(*parent.positionOf(scene),
                                 std::make_unique<Rect>(display_, display_.metrics().visibleArea));
    shield.isVisible = false;
    shield.isHitTestable = true;
    // The listeners are the overlay's, so the shield lets go however the overlay ends.
    shield.addEventListener(kTouchEvent, scene, [](const TouchEvent&) { return true; });
    shield.addEventListener(kTapEvent, scene, [](const TapEvent&) { return true; });
    modalShield_ = shield;
}

void SceneManager::enter(const Handle<Scene>& scene, std::string_view traceKind) {
    if (scene)
        display_.runtime().trace(traceKind, scene->sceneName());
    send(scene, &Scene::onEnter);
}

void SceneManager::send(const Handle<Scene>& scene, Hook hook) {
    if (scene)
        ((*scene).*hook)(scene->showing_);
}

void SceneManager::startTransition(Transition transition, SceneEffect effect, Millis time) {
    display_.touches().cancelTouches();
    if (transition.incoming)
        transition.incoming->isVisible = true;
    // Stored even when there is no effect, because finishTransition takes the closing closure from
    // here.
    transition_ = std::move(transition);
    if (effect == SceneEffect::none || time <= 0ms) {
        finishTransition();
        return;
    }

    const bool isOneAfterTheOther =
        effect == SceneEffect::fade && transition_->outgoing && transition_->incoming;
    // At pace 2 and progress 0.25 the outgoing scene has alpha 0.5 and the incoming one -0.5,
    // clamped to 0; at 0.5 both are 0. At pace 1 and progress 0.25 they have 0.75 and 0.25.
    const auto blend = [this, pace = isOneAfterTheOther ? 2.0 : 1.0](double progress) {
        setAlpha(transition_->outgoing, 1 - progress * pace);
        setAlpha(transition_->incoming, 1 - (1 - progress) * pace);
    };
    // Without this the incoming view, just made visible, could show at full alpha before the
    // tween's first step.
    blend(0);
    display_.touches().isStageTouchable = false;
    // The tween is the manager's own: it ends, and frees the stage, whatever becomes of the scenes.
    const auto onComplete = [this] { request([this] { finishTransition(); }); };
    transition_->tween = display_.tweens().animate(*this, {.time = time, .onComplete = onComplete}, blend);
}

void SceneManager::finishTransition() {
    if (!transition_)
        return;
    // Emptied before the closure runs, so isInTransition() is already false in the closing events;
    // the local copy keeps the closure alive meanwhile.
    Transition finished = *std::exchange(transition_, std::nullopt);
    finished.tween.cancel();
    display_.touches().isStageTouchable = true;

    if (finished.outgoing)
        finished.outgoing->isVisible = false;
    // Both return to full alpha wherever the tween stopped, so a kept scene is not still faded at
    // its next turn.
    setAlpha(finished.outgoing, 1);
    setAlpha(finished.incoming, 1);
    finished.finish();
}

} // namespace engine
