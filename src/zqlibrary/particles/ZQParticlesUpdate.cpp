// The clock, the update and the clean-up.
#include "engine/Engine.h"
#include "engine/runtime/ScopedValue.h"
#include "zqlibrary/particles/Emitter.h"
#include "zqlibrary/particles/ZQParticles.h"

namespace zq {

Millis ZQParticles::now() const {
    // Frozen at 10 s and woken at 14 s, the system has lost 4 s. During the freeze this stays at
    // 10 s, and at 15 s of the engine's time it gives 11 s.
    return (frozen_ ? frozen_->since : engine_.runtime.now()) - lostTime_;
}

void ZQParticles::Update() {
    // Births only ever happen here, before the particles' turn, so a listener never moves one in memory.
    if (isFrozen() || isUpdating_)
        return;
    // Marks the update as running until the function is left, so an Update() called by a listener
    // returns at once.
    const engine::ScopedValue updating(isUpdating_, true);
    // Only the step is scaled. With 20 ms gone by and a `timeScale` of 0.5 the step is 10 ms, but
    // the frame's `now` has moved on by the full 20 ms, and kill times are compared with that.
    const ParticleFrame frame{now(), (now() - lastTime_) * timeScale, engine_.runtime.random};
    lastTime_ = frame.now;

    walkedEmitters_ = emitters_.inOrder();
    for (const auto& emitter : walkedEmitters_)
        if (emitter->isActive())
            runEmitter(*emitter, frame);
    // Lets go of emitters that were deleted during the walk.
    walkedEmitters_.clear();

    walkedFields_ = fields_.inOrder();
    particlesRendered_ = 0;
    for (int slot = 1; slot <= slots_.highWaterMark(); ++slot)
        runParticle(slot, frame);
    // Deaths may have emptied the topmost slots; with the mark lowered, the next walk need not
    // visit them.
    slots_.lowerHighWaterMark();
}

void ZQParticles::runEmitter(Emitter& emitter, const ParticleFrame& frame) {
    if (emitter.group()) {
        // The emitter moves to its target first, so that this frame's particles are born at the
        // new place.
        emitter.followTarget();
        emitter.playSoundWhenDue(engine_.audio, frame);
        emit(emitter, frame);
        if (!emitter.hasFinished())
            return;
        if (emitter.loop)
            return StartEmitter(emitter.name, emitter.isOneShot());
    }
    // Reached by an emitter that has finished without looping and by one whose group is gone,
    // which does not restart even if it loops.
    StopEmitter(emitter.name);
    // `walkedEmitters_` still owns the emitter, so the reference stays good after the deletion.
    if (emitter.autoDestroy)
        DeleteEmitter(emitter.name);
}

void ZQParticles::emit(Emitter& emitter, const ParticleFrame& frame) {
    // By index, and with a copy of the type: a program's own sprite interface runs in here.
    for (std::size_t i = 0; i < emitter.emissions.size(); ++i) {
        const auto type = emitter.emissions[i].type;
        // The count is taken once, before the first particle is made, and the emission is not
        // touched again in this loop. The list of emissions may therefore change while make()
        // runs.
        for (int due = emitter.takeDueParticles(emitter.emissions[i], frame); due > 0; --due)
            if (auto particle = factory_.make(emitter, type, frame.now, gGravity))
                slots_.add(std::move(*particle));
    }
}

void ZQParticles::runParticle(int slot, const ParticleFrame& frame) {
    Particle* const particle = GetParticle(slot);
    if (!particle)
        return slots_.remove(slot); // frees the slot of one whose object was removed from outside
    ++particlesRendered_;
    particle->move(frame);
    particle->fade(frame);
    for (const auto& entry : walkedFields_) {
        if (entry->field)
            entry->field->affect(*particle, frame);
        // A field's listeners may have removed the object, so this is asked after each field,
        // before the next field or recolor() needs it.
        if (!particle->object)
            return slots_.remove(slot);
    }
    particle->recolor(frame);
    particle->meetScreenEdges(frame, screen_);
    // Tested last, so the death event reports where the particle stood and how it looked after its
    // final step.
    if (frame.hasReached(particle->killTime))
        kill(slot);
}

void ZQParticles::kill(int slot) {
    if (const Particle& particle = *slots_.at(slot); particle.reportsDeath) {
        const DisplayObject& object = *particle.object;
        engine_.runtime.bus.dispatchEvent(kParticleKilledEvent,
                                          {object.position(), object.rotation, object.alpha, object.xScale,
                                           particle.speed, particle.PType->name, slot, particle.emitterName});
    }
    // Freed only after the dispatch, so a listener can still find the particle through GetParticle
    // with the slot from the event.
    slots_.remove(slot);
}

void ZQParticles::StartAutoUpdate() {
    // A repeated call changes nothing, which keeps it to one update per frame event.
    if (!autoUpdate_.isConnected())
        autoUpdate_ = engine_.runtime.bus.addEventListener(engine::kFrameEvent, *this,
                                                           [this](const engine::FrameEvent&) { Update(); });
}

void ZQParticles::Freeze(bool bySuspend) {
    // The first freeze keeps its start and its cause. If a program freezes the system and a
    // suspend follows, the freeze still counts as the program's, and the resume does not end it.
    if (frozen_)
        return;
    frozen_ = Frozen{engine_.runtime.now(), bySuspend};
    printWhenDebugging("--> Particles.Freeze() - PARTICLE SYSTEM FROZEN.");
}

void ZQParticles::WakeUp(bool bySuspend) {
    if (!frozen_ || (bySuspend && !frozen_->bySuspend))
        return;
    lostTime_ += engine_.runtime.now() - frozen_->since;
    frozen_.reset();
    printWhenDebugging("--> Particles.WakeUp() - PARTICLE SYSTEM RESUMED.");
}

Particle* ZQParticles::GetParticle(int slot) {
    Particle* const particle = slots_.at(slot);
    return particle && particle->object ? particle : nullptr;
}

void ZQParticles::ClearParticles(std::optional<std::string_view> emitterName) {
    if (emitterName) {
        // The caller's text may be that of a particle which is about to go.
        const std::string name(*emitterName);
        // Reads the slots directly and not through GetParticle, so particles that have lost their
        // object are cleared too.
        for (int slot = 1; slot <= slots_.highWaterMark(); ++slot)
            if (const Particle* particle = slots_.at(slot); particle && particle->emitterName == name)
                slots_.remove(slot);
    } else {
        slots_.clear();
    }
    printWhenDebugging("--> Particles.ClearParticles()");
}

void ZQParticles::CleanUp() {
    StopAutoUpdate();
    ClearParticles();
    // Each of these loops walks a copy, because the deletions change the registry. The copy also
    // keeps alive the name that is passed along.
    for (const auto& field : std::vector(fields_.inOrder()))
        DeleteFXField(field->name);
    for (const auto& type : std::vector(types_.inOrder()))
        DeleteParticleType(type->name);
    for (const auto& emitter : std::vector(emitters_.inOrder()))
        DeleteEmitter(emitter->name);
    lostTime_ = 0ms;
    frozen_.reset();
    particlesRendered_ = 0;
    // With `lostTime_` back at zero the clock jumps forward by all the frozen spans while
    // `lastTime_` stays behind. This flag has the next CreateEmitter set `lastTime_` anew.
    wasCleanedUp_ = true;
    note("CleanUp", "FINISHED.");
}

} // namespace zq
