#pragma once

#include "engine/display/Sprite.h"
#include "zqlibrary/core/Types.h"

namespace zq {

/// A sheet with its animations, the unit in which the legacy sprite interface takes them.
struct SpriteSet {
    std::shared_ptr<const engine::ImageSheet> sheet;
    std::vector<engine::SpriteSequence> sequences;
};

class LegacySprite : public engine::Sprite {
public:
    LegacySprite(Display& display, const SpriteSet& set) : Sprite(display, set.sheet, set.sequences) {}

    /// Winds to the start of the sequence; an empty name means the present one.
    void prepare(std::string_view name) { setSequence(name.empty() ? sequence() : name); }
};

/// Makes the particles of types that have a sprite set. A program may derive from it to make them its own
/// way.
class LegacySpriteAPI : public Owner {
public:
    explicit LegacySpriteAPI(Display& display) : display_(display) {}

    virtual std::unique_ptr<LegacySprite> newSprite(const SpriteSet& set) {
        return std::make_unique<LegacySprite>(display_, set);
    }

private:
    Display& display_;
};

} // namespace zq
