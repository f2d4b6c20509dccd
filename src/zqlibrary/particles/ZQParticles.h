#pragma once

#include "engine/audio/Audio.h"
#include "zqlibrary/particles/EmitterOptions.h"
#include "zqlibrary/particles/FXField.h"
#include "zqlibrary/particles/ParticleFactory.h"
#include "zqlibrary/particles/ParticleSlots.h"
#include "zqlibrary/particles/Registry.h"

#include <type_traits>

namespace zq {

/// The particle system, one for the program. Types, emitters and FX fields go by name; a name that it does
/// not know prints a line and changes nothing.
///
///     particles.CreateParticleType("spark", {.imagePath = {"spark.png"}, .velocityStart = 200});
///     particles.CreateEmitter("fuse", {.x = 240, .y = 160, .loop = true});
///     particles.AttachParticleType("fuse", "spark", 30, 1s, 0ms);
///     scenery.insert(*particles.GetEmitter("fuse"));
///     particles.StartEmitter("fuse");
///
/// It keeps a clock of its own, which stands still while it is frozen. Kill and FX listeners may call
/// anything.
class ZQParticles : public Owner {
public:
    ZQParticles(engine::Engine& engine, Images& images);

    double gGravity = 0.98; ///< multiplies each particle's weight at birth
    double timeScale = 1;   ///< slows motion, fading and emission, but not lifetimes or delays
    Color gFXFieldColor{0, 255, 255};

    /// Prints a note for most things that the system does.
    void EnableDebug(bool flag) { debug_ = flag; }
    /// Null is refused. The interface stays the caller's.
    void UseSpriteAPI(LegacySpriteAPI* api);
    /// Prints the types, and the emitters with theirs.
    void ListEmitters() const;

    // Types.

    void CreateParticleType(std::string_view name, ParticleType properties);
    /// Brings a type's values into range; creating and changing a type do so themselves.
    void PrepareParticleSettings(std::string_view name);
    /// Live particles follow a change of a rate or a switch, but keep what was drawn at their birth. A field
    /// without a default can only be changed on a type that was created with it.
    template <class T>
    void SetParticleProperty(std::string_view name, T ParticleType::*property,
                             std::type_identity_t<T> value) {
        changeProperty(
            name, [&](ParticleType& type) { return &(type.*property); },
            [&](ParticleType& type) { type.*property = std::move(value); });
    }
    /// Its live particles finish their lives.
    void DeleteParticleType(std::string_view name);

    // Emitters.

    /// The emitter stands on the stage, not running.
    void CreateEmitter(std::string_view name, const EmitterOptions& options = {});
    /// Its particles and its sound go on.
    void DeleteEmitter(std::string_view name);
    /// The group to place, turn and fade; particles are born into its parent. Null, silently, when there is
    /// none.
    Group* GetEmitter(std::string_view name) const;
    std::optional<bool> EmitterIsActive(std::string_view name) const;

    /// Multiplies the size, speed and birth place of the particles born from now on.
    void SetEmitterScale(std::string_view name, double scale);
    std::optional<double> GetEmitterScale(std::string_view name) const;
    /// The colour of every emitter's arrow.
    void SetEmitterColor(Color color);

    /// Listens to kParticleKilledEvent, in place of the emitter's former listener.
    void SetEmitterListener(std::string_view name, const Owner& owner,
                            std::function<void(const ParticleKilledEvent&)> listener);
    void SetEmitterListener(std::string_view name) { SetEmitterListener(name, *this, nullptr); }
    /// Plays the sound `delay` after each start: without `properties`, twice on channel 1, fading in for a
    /// second. The name alone takes the sound off.
    void SetEmitterSound(std::string_view name, const engine::SoundHandle& sound = nullptr,
                         Millis delay = 0ms, std::optional<bool> autoStop = {},
                         std::optional<engine::PlayOptions> properties = {});
    /// A running emitter stays with the target for as long as that lives. Null lets go of it.
    void SetEmitterTarget(std::string_view name, DisplayObject* target = nullptr,
                          const FollowOptions& options = {});
    void DefineEmissionShape(std::string_view name, CustomEmissionShape shape);
    void DeleteEmissionShape(std::string_view name);

    /// The type emits for `duration`, beginning `delay` after each start from the next one on.
    void AttachParticleType(std::string_view emitterName, std::string_view typeName,
                            double particlesPerSecond, Millis duration, Millis delay);
    /// Stops the emitter and takes off the type, or all of them when none is named. A named type that is not
    /// attached leaves no note.
    void DetachParticleTypes(std::string_view emitterName, std::string_view typeName = {},
                             bool keepSound = false);
    void ChangeEmissionRate(std::string_view emitterName, std::string_view typeName,
                            double particlesPerSecond);

    /// Starts afresh. `oneShot` emits a second's worth of each type at once, and no more.
    void StartEmitter(std::string_view name, bool oneShot = false);
    void StopEmitter(std::string_view name);

    // FX fields.

    void CreateFXField(std::string_view name, const FXFieldOptions& options = {});
    FXField* GetFXField(std::string_view name) const;
    void EnableFXField(std::string_view name, bool flag);
    void DeleteFXField(std::string_view name);
    void AddFXListener(std::string_view name, const Owner& owner, FXField::Listener listener);
    void RemoveFXListener(std::string_view name);

    // Running.

    /// Emits, and then moves every particle on to the present. From inside a listener it does nothing.
    void Update();
    void StartAutoUpdate();
    void StopAutoUpdate() { autoUpdate_.disconnect(); }

    /// The system freezes itself on a suspend; the resume wakes it only from that.
    void Freeze(bool bySuspend = false);
    void WakeUp(bool bySuspend = false);
    bool isFrozen() const { return frozen_.has_value(); }

    /// How many the last update moved, those that died in it included.
    int CountParticles() const { return particlesRendered_; }
    /// The highest slot in use.
    int GetMaxParticles() const { return slots_.highWaterMark(); }
    /// Slots count from 1. The pointer is good until the next update.
    Particle* GetParticle(int slot);

    /// These send no kParticleKilledEvent.
    void DeleteParticle(int slot) { slots_.remove(slot); }
    void ClearParticles(std::optional<std::string_view> emitterName = {});
    /// Deletes everything, wakes the system and stops the automatic update.
    void CleanUp();

private:
    struct NamedField {
        std::string name;
        Handle<FXField> field; ///< null once its group was removed from outside
    };
    struct Frozen {
        Millis since;
        bool bySuspend;
    };
    using Change = std::function<void(ParticleType&)>;

    void changeProperty(std::string_view name, const std::function<const void*(ParticleType&)>& locate,
                        const Change& change);
    /// These print the refusal, with the name in place of its "{}", when there is no such thing.
    std::shared_ptr<NamedParticleType> findType(std::string_view name, std::string_view operation,
                                                std::string_view refusal) const;
    std::shared_ptr<Emitter> findEmitter(std::string_view name, std::string_view operation,
                                         std::string_view refusal) const;
    FXField* findField(std::string_view name, std::string_view operation) const;

    Millis now() const;
    void runEmitter(Emitter& emitter, const ParticleFrame& frame);
    void emit(Emitter& emitter, const ParticleFrame& frame);
    void runParticle(int slot, const ParticleFrame& frame);
    void kill(int slot);

    void print(std::string_view line) const;
    void printWhenDebugging(std::string_view line) const;
    void refuse(std::string_view operation, std::string_view text) const;
    void note(std::string_view operation, std::string_view text) const;

    engine::Engine& engine_;
    Size screen_;
    ParticleFactory factory_;
    Registry<NamedParticleType> types_;
    Registry<Emitter> emitters_;
    Registry<NamedField> fields_;
    ParticleSlots slots_;
    Color emitterColor_;
    bool debug_ = false;

    engine::Connection autoUpdate_;
    Millis lastTime_;
    Millis lostTime_{0}; ///< all the frozen spans so far
    std::optional<Frozen> frozen_;
    bool wasCleanedUp_ = false;
    bool isUpdating_ = false;
    int particlesRendered_ = 0;
    // What the running update walks, since listeners may change the registries. Kept for their capacity.
    std::vector<std::shared_ptr<Emitter>> walkedEmitters_;
    std::vector<std::shared_ptr<NamedField>> walkedFields_;
};

} // namespace zq
