// The operations on emitters.
#include "engine/Engine.h"
#include "zqlibrary/particles/Emitter.h"
#include "zqlibrary/particles/ZQParticles.h"

#include <fmt/core.h>

namespace zq {
namespace {

// Three wordings of one refusal; each operation has its own.
constexpr std::string_view kCouldNotFind = "COULD NOT FIND EMITTER '{}'";
constexpr std::string_view kNotFound = "EMITTER '{}' NOT FOUND.";
constexpr std::string_view kNotFoundLoud = "EMITTER '{}' NOT FOUND!";

// `loops` counts the repeats after the first pass, so 1 lets the sound be heard twice.
constexpr engine::PlayOptions kDefaultSoundProperties{.channel = 1, .loops = 1, .fadeIn = 1000ms};

} // namespace

void ZQParticles::CreateEmitter(std::string_view name, const EmitterOptions& options) {
    if (emitters_.find(name))
        return refuse("CreateEmitter",
                      fmt::format("EMITTER '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.", name));
    // The idle time since a clean-up must not count as one long step.
    if (std::exchange(wasCleanedUp_, false))
        lastTime_ = now();
    // The name is copied into a string of the emitter's own, because the caller's view need not
    // outlive the call. Passing `emitterColor_` gives an emitter made after SetEmitterColor the
    // same arrow colour as the older ones.
    emitters_.add(std::make_shared<Emitter>(engine_.display, std::string(name), options, emitterColor_));
    note("CreateEmitter", fmt::format("ADDED EMITTER '{}'", name));
}

void ZQParticles::DeleteEmitter(std::string_view name) {
    // The pointer held here keeps the emitter alive after the registry has let go of it.
    // runEmitter passes the emitter's own `name` string, and the last note still reads it.
    const auto emitter = findEmitter(name, "DeleteEmitter", "COULD NOT DELETE EMITTER '{}' (NOT FOUND)");
    if (!emitter)
        return;
    // This looks the emitter up by name again, so it has to come before the removal from the
    // registry.
    DeleteEmissionShape(name);
    emitters_.remove(emitter);
    // Particles already born live on and may still report their deaths; the emitter's listener
    // hears none of them from here on.
    emitter->killListener.disconnect();
    if (Group* group = emitter->group())
        group->removeSelf();
    note("DeleteEmitter", fmt::format("DELETED EMITTER '{}'", name));
}

// An emitter that has lost its group gives null as well, so null does not prove that the name is
// free.
Group* ZQParticles::GetEmitter(std::string_view name) const {
    const auto emitter = emitters_.find(name);
    return emitter ? emitter->group() : nullptr;
}

// Empty means an unknown name, false a known emitter that is idle. Test the optional itself before
// its value.
std::optional<bool> ZQParticles::EmitterIsActive(std::string_view name) const {
    const auto emitter = findEmitter(name, "EmitterIsActive", kCouldNotFind);
    return emitter ? std::optional(emitter->isActive()) : std::nullopt;
}

void ZQParticles::SetEmitterScale(std::string_view name, double scale) {
    const auto emitter = findEmitter(name, "SetEmitterScale", kCouldNotFind);
    if (!emitter)
        return;
    // The number is kept on the emitter as well as set on the group, so GetEmitterScale can answer
    // even when the group is gone.
    emitter->scale = scale;
    if (Group* group = emitter->group())
        group->setScale(scale);
}

std::optional<double> ZQParticles::GetEmitterScale(std::string_view name) const {
    const auto emitter = findEmitter(name, "GetEmitterScale", kCouldNotFind);
    return emitter ? std::optional(emitter->scale) : std::nullopt;
}

void ZQParticles::SetEmitterColor(Color color) {
    // Kept for emitters created later; the loop recolours those that exist now.
    emitterColor_ = color;
    for (const auto& emitter : emitters_.inOrder())
        emitter->setArrowColor(color);
}

void ZQParticles::SetEmitterListener(std::string_view name, const Owner& owner,
                                     std::function<void(const ParticleKilledEvent&)> listener) {
    const auto emitter = findEmitter(name, "SetEmitterListener", kCouldNotFind);
    if (!emitter)
        return;
    // The former listener goes before the new one is looked at, so an empty function simply takes
    // it off. The overload with only a name relies on this, and the owner it passes is then not
    // used. The bus is given no emitter to filter by: the emitter name in the event tells whose
    // particle died.
    emitter->killListener.disconnect();
    if (listener)
        emitter->killListener =
            engine_.runtime.bus.addEventListener(kParticleKilledEvent, owner, std::move(listener));
}

void ZQParticles::SetEmitterSound(std::string_view name, const engine::SoundHandle& sound, Millis delay,
                                  std::optional<bool> autoStop,
                                  std::optional<engine::PlayOptions> properties) {
    const auto emitter = emitters_.find(name);
    // A null sound is a request to remove only if neither `autoStop` nor `properties` was given;
    // with one of them it counts as a forgotten sound. `delay` has no say: a null sound with a
    // delay of 500 ms still removes.
    if (!emitter || (!sound && (autoStop || properties)))
        return refuse("SetEmitterSound",
                      fmt::format("COULD NOT FIND EMITTER '{}' OR MISSING SOUND ID.", name));
    emitter->sound = {sound, properties.value_or(kDefaultSoundProperties), delay, autoStop.value_or(false)};
    note("SetEmitterSound",
         fmt::format("{} EMITTER '{}'.", sound ? "ATTACHED SOUND TO" : "REMOVED SOUND FROM", name));
}

void ZQParticles::SetEmitterTarget(std::string_view name, DisplayObject* target,
                                   const FollowOptions& options) {
    // The messages name the operation FollowTarget. The methods that define a shape, attach,
    // detach and change a rate also use names other than their own, which matters when tracing a
    // printed line back to its method.
    if (const auto emitter = findEmitter(name, "FollowTarget", kNotFound))
        emitter->setTarget(target, options);
}

void ZQParticles::DefineEmissionShape(std::string_view name, CustomEmissionShape shape) {
    if (const auto emitter = findEmitter(name, "AddCustomEmissionShape", kNotFoundLoud)) {
        emitter->setShape(std::move(shape));
        note("AddCustomEmissionShape", fmt::format("ADDED EMISSION SHAPE TO EMITTER '{}'", name));
    }
}

void ZQParticles::DeleteEmissionShape(std::string_view name) {
    const auto emitter = findEmitter(name, "DeleteEmissionShape", kNotFoundLoud);
    // removeShape() tells whether there was a shape to remove. Without one nothing is noted, so
    // DeleteEmitter can call this for any emitter.
    if (emitter && emitter->removeShape())
        note("DeleteEmissionShape", fmt::format("REMOVED EMISSION SHAPE FROM EMITTER '{}'", name));
}

void ZQParticles::AttachParticleType(std::string_view emitterName, std::string_view typeName,
                                     double particlesPerSecond, Millis duration, Millis delay) {
    const auto emitter = findEmitter(emitterName, "AddParticleType", kNotFound);
    // The type is looked up only once the emitter is found, so a call prints at most one refusal,
    // and the single null test below covers both failures.
    const auto type =
        emitter ? findType(typeName, "AddParticleType", "PARTICLE TYPE '{}' NOT FOUND.") : nullptr;
    if (!type)
        return;
    // A type is attached to an emitter at most once, which lets ChangeEmissionRate and
    // DetachParticleTypes pick out an emission by the type's name alone.
    if (emitter->emissionOf(typeName))
        return refuse("AddParticleType", fmt::format("PARTICLE TYPE '{}' ALREADY ATTACHED TO EMITTER '{}'.",
                                                     typeName, emitterName));
    emitter->emissions.push_back({type, particlesPerSecond, duration, delay});
    note("AddParticleType", fmt::format("ADDED PARTICLE TYPE '{}' TO EMITTER '{}'.", typeName, emitterName));
}

void ZQParticles::DetachParticleTypes(std::string_view emitterName, std::string_view typeName,
                                      bool keepSound) {
    const auto emitter = findEmitter(emitterName, "RemoveParticleType", kNotFound);
    if (!emitter)
        return;
    // The stop comes before the sound settings are wiped, so stop() still finds them. Both happen
    // even if the named type turns out not to be attached.
    StopEmitter(emitterName);
    if (!keepSound)
        emitter->sound = {};
    // Without a name the whole list is swapped for an empty one and the old one counted: three
    // attached types give 3. An emitter that had none still gets its note, with a 0.
    const std::size_t count =
        typeName.empty() ? std::exchange(emitter->emissions, {}).size() : emitter->detach(typeName);
    if (count == 0 && !typeName.empty())
        return;
    note("RemoveParticleType",
         fmt::format("REMOVED {} PARTICLE TYPE(S) FROM EMITTER '{}'.", count, emitterName));
}

void ZQParticles::ChangeEmissionRate(std::string_view emitterName, std::string_view typeName,
                                     double particlesPerSecond) {
    const auto emitter = findEmitter(emitterName, "SetEmissionRate", kNotFound);
    if (!emitter)
        return;
    // A type that is not attached is reported only while debugging, whereas a missing emitter is
    // reported in either case.
    if (Emission* emission = emitter->emissionOf(typeName))
        emission->particlesPerSecond = particlesPerSecond;
    else if (debug_)
        refuse("SetEmissionRate",
               fmt::format("PARTICLE TYPE '{}' NOT ATTACHED TO EMITTER '{}'.", typeName, emitterName));
}

void ZQParticles::StartEmitter(std::string_view name, bool oneShot) {
    // Asked before the name is looked up, so an unknown name goes unreported while the system is
    // frozen.
    if (isFrozen())
        return refuse("StartEmitter", "CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!");
    if (const auto emitter = findEmitter(name, "StartEmitter", kNotFoundLoud)) {
        // The start is stamped with the system's own clock, the same one that Update puts in its
        // frames, so frozen spans do not eat into delays and durations.
        emitter->start(now(), oneShot);
        note("StartEmitter", fmt::format("EMITTER '{}' STARTED.", name));
    }
}

// Unlike a start, a stop is accepted while the system is frozen. It is also noted for an emitter
// that was not running.
void ZQParticles::StopEmitter(std::string_view name) {
    if (const auto emitter = findEmitter(name, "StopEmitter", kNotFoundLoud)) {
        emitter->stop(engine_.audio);
        note("StopEmitter", fmt::format("EMITTER '{}' STOPPED.", name));
    }
}

} // namespace zq
