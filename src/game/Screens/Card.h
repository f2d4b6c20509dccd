#pragma once

#include "engine/display/Group.h"
#include "game/Constants.h"
#include "game/Context.h"
#include "zqlibrary/media/ImageDescription.h"

namespace engine {
class Button;
}

namespace zq {
class ZQText;
}

namespace game {

/// One thing on sale, centred on its origin: an icon at the left, and beside it a title over a description.
class Card : public Group {
public:
    Card(zq::ZQLibrary& library, const std::string& title);

    /// Each of these replaces what the card showed before.
    void insertDescription(std::string text);
    void insertImage(const zq::ImageDescription& image);

    engine::Button& addBuyButton(const char* id, const char* style, std::function<void()> buy);

protected:
    static constexpr double kTextLeft = -74;
    static constexpr double kTextWidth = 170;

    zq::ZQLibrary& library_;

private:
    zq::ZQText* description_ = nullptr;
    Handle<DisplayObject> image_;
};

} // namespace game
