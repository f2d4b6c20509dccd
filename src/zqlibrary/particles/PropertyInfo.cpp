/*
 * Tells which field of a particle type an address belongs to, so that a change made through a
 * member can be reported by name. It lists the address of each known field of the given object and
 * returns the entry that matches.
 */
#include "zqlibrary/particles/PropertyInfo.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/particles/ParticleType.h"

namespace zq {

// The address must come from this very object; the same field in a copy lies elsewhere and would
// not be found. The table is built anew on each call for that reason. The returned views point to
// string literals, so they outlive it.
PropertyInfo describeProperty(const ParticleType& type, const void* field) {
    // clang-format off
#define FIELD(name, kind) {&type.name, {#name, #kind, true}}
    // FIELD is for members that always have a value, and turns the member's name into its text.
    // The rows written out below it are for members that can be empty, so they look at the present
    // content: a type without a text gives "text", "string" and false. A new member of
    // ParticleType needs a row here.
    const std::pair<const void*, PropertyInfo> fields[] = {
        FIELD(fontSize, number), FIELD(imageWidth, number), FIELD(imageHeight, number),
        FIELD(xReference, number), FIELD(yReference, number), FIELD(velocityStart, number),
        FIELD(velocityVariation, number), FIELD(velocityChange, number), FIELD(weight, number),
        FIELD(weightVariation, number), FIELD(directionStart, number), FIELD(directionVariation, number),
        FIELD(randomMotionMode, number), FIELD(randomMotionInterval, number),
        FIELD(randomMotionAmount, number), FIELD(rotationStart, number), FIELD(rotationVariation, number),
        FIELD(rotationChange, number), FIELD(alphaStart, number), FIELD(alphaVariation, number),
        FIELD(alphaMax, number), FIELD(alphaMaxVariation, number), FIELD(alphaMin, number),
        FIELD(alphaMinVariation, number), FIELD(fadeInSpeed, number), FIELD(fadeOutSpeed, number),
        FIELD(fadeOutDelay, number), FIELD(scaleStart, number), FIELD(scaleVariation, number),
        FIELD(scaleInSpeed, number), FIELD(scaleMax, number), FIELD(scaleOutSpeed, number),
        FIELD(scaleOutDelay, number), FIELD(bounciness, number), FIELD(emissionShape, number),
        FIELD(emissionRadius, number), FIELD(xOffset, number), FIELD(yOffset, number),
        FIELD(lifeTime, number), FIELD(fxID, number),
        FIELD(bounceX, boolean), FIELD(bounceY, boolean), FIELD(autoOrientation, boolean),
        FIELD(useEmitterRotation, boolean), FIELD(faceEmitter, boolean), FIELD(killOutsideScreen, boolean),
        FIELD(font, string), FIELD(animSequence, string), FIELD(blendMode, string),
        FIELD(textColor, table), FIELD(imagePath, table), FIELD(colorStart, table),
        FIELD(colorChange, table),
        {&type.ImageSheet, {"ImageSheet", "table", type.ImageSheet != nullptr}},
        {&type.SheetInfo, {"SheetInfo", "table", type.SheetInfo != nullptr}},
        {&type.frames, {"frames", "table", !type.frames.empty()}},
        {&type.AnimationInfo, {"AnimationInfo", "table", !type.AnimationInfo.empty()}},
        {&type.text, {"text", "string", type.text.has_value()}},
        {&type.SpriteSet, {"SpriteSet", "table", type.SpriteSet != nullptr}},
        {&type.PhysicsMaterial, {"PhysicsMaterial", "table", type.PhysicsMaterial.has_value()}},
        {&type.PhysicsProperties, {"PhysicsProperties", "table", type.PhysicsProperties.has_value()}},
        {&type.TapListener, {"TapListener", "function", static_cast<bool>(type.TapListener)}},
    };
#undef FIELD
    // clang-format on
    for (const auto& [address, info] : fields)
        if (address == field)
            return info;
    // Reached when no row matches. Nothing is returned after it, so the function relies on fail()
    // not coming back.
    fail("ZQParticles", "SetParticleProperty", "a field of ParticleType is missing from describeProperty()");
}

} // namespace zq
