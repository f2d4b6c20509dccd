#pragma once

#include "engine/display/Group.h"
#include "game/Context.h"
#include "game/Particles/ParticleCaustic.h"
#include "game/Screens/ScreenGame/BackgroundObject.h"
#include "zqlibrary/media/Images.h"

namespace game {

/// The sea behind every scene: its gradient, corals and specks that sink towards this group's origin, and
/// flickering light near the surface. It does not pause with the game.
class Background : public Group, public zq::ZQGameObject {
public:
    explicit Background(const Context& context);

    const Group& corals() const { return *corals_; }
    const Group& specks() const { return *specks_; }

private:
    void onStart() override;
    void onStop() override;

    void startChain(Millis base, Millis spread, std::function<void()> spawn);
    void spawnCoral(int sector);
    void spawnSpeck();
    BackgroundObject& obtain(Group& layer, BackgroundObjectType type, const char* frame);

    zq::ZQLibrary& library_;
    zq::LoadedSheet sheet_;
    BackgroundPools pools_;
    ParticleCaustic caustics_;
    std::vector<std::string> causticEmitters_;
    Group* corals_ = nullptr;
    Group* specks_ = nullptr;
};

} // namespace game
