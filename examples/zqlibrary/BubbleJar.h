#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/lifecycle/ZQGameObject.h"

namespace engine {
class Text;
}

namespace zq {
class ZQLibrary;
}

namespace example {

/// A jar of bubbles. A touch blows a bubble where it lands; the bubble rises, wobbles and pops by itself. The
/// jar counts what has popped, in this run and in all of them, and keeps the total in the settings file.
///
/// It lives as long as the stage holds it, and it is started once it is there.
class BubbleJar : public engine::Group, public zq::ZQGameObject {
public:
    static constexpr const char* kPoppedSetting = "poppedBubbles";

    explicit BubbleJar(zq::ZQLibrary& library);

    /// Blows one bubble at a point of the jar.
    void blow(engine::Point at);

    int popped() const { return popped_; }

private:
    void onStart() override;
    void pop(engine::DisplayObject& bubble);
    void showCount();

    zq::ZQLibrary& library_;
    engine::Text* count_ = nullptr;
    int popped_ = 0;
};

} // namespace example
