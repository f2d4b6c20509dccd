#pragma once

#include "engine/display/Font.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "engine/physics/Body.h"
#include "zqlibrary/core/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

struct SheetInfo;
struct SpriteSet;

/// Where around the emission point a particle is born.
enum class EmissionShape {
    point,
    line, ///< across the emitter's direction
    ring,
    disc ///< even in distance, so denser towards the centre
};

enum class RandomMotion { none, sudden, smooth };

/// Channel values a second.
struct ColorChange {
    double r = 0, g = 0, b = 0;

    bool operator==(const ColorChange&) const = default;
};

/// What a particle looks like and how it moves. Rates are per second, and directions in degrees clockwise
/// from straight up. A "variation" is the most that chance adds to its value, drawn for each particle.
struct ParticleType {
    // The picture comes from the first of these that is set: a sheet, a text, a sprite set, image files.
    std::shared_ptr<const engine::ImageSheet> ImageSheet;
    const zq::SheetInfo* SheetInfo = nullptr;
    std::vector<std::variant<std::string, int>> frames; ///< names or positions; each particle draws one
    std::vector<engine::SpriteSequence> AnimationInfo;  ///< in place of `frames`: particles play the first
    std::optional<std::string> text;
    std::string font = engine::kSystemFont;
    double fontSize = 12;
    Color textColor;
    std::shared_ptr<const zq::SpriteSet> SpriteSet; ///< needs ZQParticles::UseSpriteAPI()
    std::string animSequence;
    std::vector<std::string> imagePath; ///< each particle draws one
    double imageWidth = 16;
    double imageHeight = 16;
    double xReference = 0; ///< the point of the picture that stands at the particle's position
    double yReference = 0;

    double velocityStart = 0;
    double velocityVariation = 0; ///< drawn apart for the two axes
    double velocityChange = 0;    ///< as a share of the speed: -0.05 slows by about 5 % a second
    double weight = 0;            ///< 1 falls with 980 units a second squared
    double weightVariation = 0;
    double directionStart = 0; ///< added to the emitter's angle
    double directionVariation = 0;
    RandomMotion randomMotionMode = RandomMotion::none;
    Millis randomMotionInterval{0};
    double randomMotionAmount = 0; ///< a turn goes up to half of this either way

    double rotationStart = 0;
    double rotationVariation = 0;
    double rotationChange = 0;

    double alphaStart = 1;
    double alphaVariation = 0;
    double alphaMax = 1;
    double alphaMaxVariation = 0;
    double alphaMin = 0;
    double alphaMinVariation = 0;
    double fadeInSpeed = 0;
    double fadeOutSpeed = 0; ///< takes over after `fadeOutDelay`, unless it is 0; fading away kills
    Millis fadeOutDelay{0};

    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleInSpeed = 0;
    double scaleMax = 0;      ///< 0 for no limit
    double scaleOutSpeed = 0; ///< takes over after `scaleOutDelay`, unless it is 0; shrinking away kills
    Millis scaleOutDelay{0};

    bool bounceX = false; ///< off the screen's left and right edges
    bool bounceY = false;
    double bounciness = 1; ///< what is left of the speed after an edge or a repelling field

    // Lengths of the birth place grow with the emitter's scale.
    EmissionShape emissionShape = EmissionShape::point;
    double emissionRadius = 0;
    double xOffset = 0;
    double yOffset = 0;

    bool autoOrientation = false;   ///< turns the picture to where it moves
    bool useEmitterRotation = true; ///< adds the emitter's angle to the picture's rotation
    bool faceEmitter = false;       ///< turns and sends the particle towards the emission point
    bool killOutsideScreen = true;
    Millis lifeTime{1000};
    int fxID = 0; ///< only fields with the same one act on it

    engine::BlendMode blendMode = engine::BlendMode::normal;
    Color colorStart; ///< a text keeps its `textColor`
    ColorChange colorChange;

    std::optional<engine::Fixture> PhysicsMaterial; ///< makes each particle a body
    std::optional<engine::BodyOptions>
        PhysicsProperties; ///< for that body; the material replaces its fixtures
    engine::Callback<bool(const engine::TapEvent&)> TapListener;
};

/// A type as the system keeps it. Its live particles share it, so they follow changes and outlast its
/// deletion.
struct NamedParticleType : ParticleType {
    std::string name;
};

} // namespace zq
