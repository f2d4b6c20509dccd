/*
 * Keeps one emitter's place, shape, sound and emissions, and works out how many particles are due
 * and where each is born. A caller starts it with the current time, then runs followTarget,
 * playSoundWhenDue, takeDueParticles and drawEmissionPoint in each step. Those steps share the
 * start time, the sound channel and the fractions held in the emissions. The display group can
 * vanish from outside, so a caller must check group() before followTarget or drawEmissionPoint,
 * which use it unchecked.
 */
#include "zqlibrary/particles/Emitter.h"

#include "engine/display/Display.h"

#include <algorithm>

namespace zq {
namespace {

constexpr Color kShapeColor{255, 255, 0};
/// Keeps rounding from holding back a particle that is due exactly now.
constexpr double kCountTolerance = 1e-9;

} // namespace

Emitter::Emitter(Display& display, std::string emitterName, const EmitterOptions& options, Color arrowColor)
    : name(std::move(emitterName)),
      loop(options.loop),
      autoDestroy(options.autoDestroy),
      group_(display.stage().add<Group>(display)) {
    group_->setPosition({options.x, options.y});
    group_->rotation = options.rotation;
    group_->isVisible = options.visible;

    // A triangle with its tip at y = -24, so it points up at rotation 0.
    arrow_ = group_->add<engine::Line>(display, Point{-8, 0}, Point{8, 0});
    arrow_->append({0, -24});
    arrow_->append({-8, 0});
    setArrowColor(arrowColor);
}

void Emitter::setArrowColor(Color color) {
    if (arrow_)
        arrow_->fillColor = color;
}

// A null target ends the following and leaves the group where it is.
void Emitter::setTarget(DisplayObject* target, const FollowOptions& options) {
    target_ = target;
    follow_ = options;
}

bool Emitter::setShape(CustomEmissionShape shape) {
    const bool hadShape = !std::exchange(shape_, std::move(shape)).segments.empty();
    // There is always one corner more than segments, starting at the group's origin. Two segments
    // of length 10 at angles 0 and 90 give (0, 0), (10, 0) and (10, 10).
    corners_.assign(1, Point());
    for (const auto& segment : shape_.segments)
        corners_.push_back(corners_.back() + unitVector(segment.angle + 90) * segment.length);

    if (shapeLines_)
        shapeLines_->removeSelf();
    if (group_ && shape_.showLines && corners_.size() > 1) {
        shapeLines_ = group_->add<engine::Line>(group_->display(), corners_[0], corners_[1]);
        shapeLines_->fillColor = kShapeColor;
        for (std::size_t i = 2; i < corners_.size(); ++i)
            shapeLines_->append(corners_[i]);
    }
    return hadShape;
}

// The pointer leads into `emissions` and must not be kept once that vector grows or shrinks.
Emission* Emitter::emissionOf(std::string_view typeName) {
    const auto found = std::ranges::find(emissions, typeName, [](const Emission& e) { return e.type->name; });
    return found == emissions.end() ? nullptr : &*found;
}

std::size_t Emitter::detach(std::string_view typeName) {
    return std::erase_if(emissions, [&](const Emission& e) { return e.type->name == typeName; });
}

// Also true when no type is attached.
bool Emitter::hasFinished() const {
    return std::ranges::none_of(emissions, &Emission::active);
}

void Emitter::start(Millis now, bool oneShot) {
    isActive_ = true;
    isOneShot_ = oneShot;
    startTime_ = now;
    // Zero means that the sound has not played since this start; playSoundWhenDue relies on it to
    // play just once.
    soundChannel_ = 0;
    for (Emission& emission : emissions) {
        emission.active = true;
        emission.particlesToEmit = 0;
    }
}

void Emitter::stop(engine::Audio& audio) {
    if (sound.autoStop && soundChannel_ > 0)
        audio.stop(std::exchange(soundChannel_, 0));
    isActive_ = false;
    for (Emission& emission : emissions)
        emission.active = false;
}

void Emitter::followTarget() {
    if (!target_)
        return;
    // The offset belongs to the target's parent, so it is added before the point passes through
    // content coordinates into those of this group's parent.
    Point point = target_->position() + Point{follow_.xOffset, follow_.yOffset};
    if (const Group* from = target_->parent())
        point = from->localToContent(point);
    if (const Group* to = group_->parent())
        point = to->contentToLocal(point);
    group_->setPosition(point);
    if (follow_.followRotation)
        group_->rotation = target_->rotation + follow_.rotationOffset;
}

void Emitter::playSoundWhenDue(engine::Audio& audio, const ParticleFrame& frame) {
    if (!sound.sound || soundChannel_ != 0 || !frame.hasPassed(startTime_ + sound.delay))
        return;
    if (sound.properties.channel > 0)
        audio.stop(sound.properties.channel);
    soundChannel_ = audio.play(sound.sound, sound.properties);
}

int Emitter::takeDueParticles(Emission& emission, const ParticleFrame& frame) const {
    const Millis begin = startTime_ + emission.delay;
    if (!emission.active || !frame.hasPassed(begin))
        return 0;
    // Adds this frame's share, so call it once a frame for each emission. At 25 a second and
    // frames of 0.05 s, the sum is 1.25: one is born and 0.25 waits, and the fourth frame reaches
    // 2. A one-shot emits its whole rate at once.
    emission.particlesToEmit += emission.particlesPerSecond * (isOneShot_ ? 1 : frame.seconds());
    const double due = std::max(std::floor(emission.particlesToEmit + kCountTolerance), 0.0);
    emission.particlesToEmit -= due;
    // Decided after counting, so the frame that passes the end still emits its share.
    emission.active = !isOneShot_ && !frame.hasPassed(begin + emission.duration);
    return static_cast<int>(due);
}

EmissionPoint Emitter::drawEmissionPoint(engine::Random& random) const {
    if (shape_.segments.empty())
        return {group_->position(), group_->rotation};
    const int index = random.between(0, static_cast<int>(shape_.segments.size()) - 1);
    const double along = shape_.cornersOnly ? 0 : random.uniform();
    const Point local = corners_[index] + (corners_[index + 1] - corners_[index]) * along;
    // A segment at angle 0 runs to the right, while a particle's angle 0 is up; the plain segment
    // angle therefore gives the right angle between them.
    return {group_->toParent().apply(local),
            group_->rotation + (shape_.useEmitterRotation ? 0 : shape_.segments[index].angle)};
}

} // namespace zq
