// The system itself, its console lines, its types and its fields.
#include "zqlibrary/particles/ZQParticles.h"

#include "engine/Engine.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/particles/Emitter.h"
#include "zqlibrary/particles/PropertyInfo.h"

#include <fmt/core.h>

namespace zq {
namespace {

// Stands in for a starting scale of zero or less.
constexpr double kSmallestStartScale = 0.0001;

Size screenArea(const Display& display) {
    const ZQScreenDimensions screen(display);
    return {screen.contentWidth, screen.contentHeight};
}

} // namespace

// The screen area is measured once, here, and the clock starts from the present rather than from
// zero.
ZQParticles::ZQParticles(engine::Engine& engine, Images& images)
    : engine_(engine),
      screen_(screenArea(engine.display)),
      factory_(engine, images),
      lastTime_(engine.runtime.now()) {
    // Ties the system to the program's own pauses; system events other than these two are ignored.
    engine.runtime.bus.addEventListener(engine::kSystemEvent, *this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend)
            Freeze(true);
        else if (event == engine::SystemEvent::resume)
            WakeUp(true);
    });
}

void ZQParticles::UseSpriteAPI(LegacySpriteAPI* api) {
    // A null leaves the sprite interface set earlier in place, and the message appears even
    // without debugging.
    if (!api)
        return print("--> Particles.UseSpriteAPI() - SPRITE API NOT FOUND!");
    factory_.spriteAPI = api;
    printWhenDebugging("--> Particles.UseSpriteAPI() - SPRITE API SET.");
}

// Prints whether or not debugging is on, with types and emitters in order of creation. A type
// appears under each emitter that emits it.
void ZQParticles::ListEmitters() const {
    const std::string rule(27, '-');
    print("");
    print(rule);
    print(fmt::format("{} PARTICLE TYPES:", types_.inOrder().size()));
    for (const auto& type : types_.inOrder())
        print(fmt::format("- '{}'", type->name));
    print("");
    print(fmt::format("{} EMITTERS:", emitters_.inOrder().size()));
    for (const auto& emitter : emitters_.inOrder()) {
        print("");
        print(fmt::format("EMITTER: '{}'", emitter->name));
        for (const Emission& emission : emitter->emissions)
            print(fmt::format("|-{}'", emission.type->name));
    }
    print(rule);
    print("");
}

void ZQParticles::CreateParticleType(std::string_view name, ParticleType properties) {
    // The existing type stays as it is; the new properties are dropped.
    if (types_.find(name))
        return refuse(
            "CreateParticleType",
            fmt::format("PARTICLE TYPE '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.", name));
    types_.add(
        std::make_shared<NamedParticleType>(NamedParticleType{std::move(properties), std::string(name)}));
    // Looks the type up by name, so it has to follow the add.
    PrepareParticleSettings(name);
    note("CreateParticleType", fmt::format("CREATED PARTICLE TYPE '{}'.", name));
}

// Runs after creation and again after each property change, so neither can leave the starting
// scale at zero or below: both 0 and -1 become 0.0001.
void ZQParticles::PrepareParticleSettings(std::string_view name) {
    const auto type = findType(name, "PrepareParticleSettings", "PARTICLE TYPE '{}' NOT FOUND!");
    if (type && type->scaleStart <= 0)
        type->scaleStart = kSmallestStartScale;
}

// `locate` returns the address of the member to change and `change` writes to it. They are
// separate so that the member can be named and checked before anything is altered.
void ZQParticles::changeProperty(std::string_view name,
                                 const std::function<const void*(ParticleType&)>& locate,
                                 const Change& change) {
    const auto type = findType(name, "SetParticleProperty", "COULD NOT FIND PARTICLE TYPE '{}'");
    if (!type)
        return;
    // The address is taken in the stored type itself, since describeProperty() compares it with
    // the members of the object it is given.
    const PropertyInfo property = describeProperty(*type, locate(*type));
    // A member that is empty now counts as unknown: a type created without a text can't be given
    // one this way. Nothing has been changed at this point.
    if (!property.holdsValue) {
        refuse("SetParticleProperty", "YOU TRIED TO SET AN UNKNOWN PROPERTY: ");
        return print(property.name);
    }
    change(*type);
    PrepareParticleSettings(name);
    note("SetParticleProperty", fmt::format("SET {}.{} ({}).", name, property.name, property.kind));
}

void ZQParticles::DeleteParticleType(std::string_view name) {
    const auto type = findType(name, "DeleteEmitter", "COULD NOT DELETE PARTICLE TYPE '{}' (NOT FOUND)");
    if (!type)
        return;
    // Emitters refer to the type too, so it is taken from them before it leaves the registry.
    for (const auto& emitter : emitters_.inOrder())
        if (emitter->detach(name) > 0)
            note("DeleteParticleType", fmt::format("REMOVING '{}' FROM EMITTER '{}'", name, emitter->name));
    // The local pointer keeps the type alive until the end, so a `name` that views the type's own
    // string can still be printed below.
    types_.remove(type);
    note("DeleteParticleType", fmt::format("DELETED PARTICLE TYPE '{}'", name));
}

void ZQParticles::CreateFXField(std::string_view name, const FXFieldOptions& options) {
    // This looks at the entry and not at the field, so a name stays taken for as long as its entry
    // is there.
    if (fields_.find(name))
        return refuse(
            "CreateFXField",
            fmt::format("FX FIELD '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.", name));
    // The field lives on the stage, and the registry only refers to it. That is why the lookups
    // below allow for a field that has gone while its entry remains.
    auto& field =
        engine_.display.stage().add<FXField>(engine_.display, std::string(name), options, gFXFieldColor);
    fields_.add(std::make_shared<NamedField>(NamedField{field.name, field}));
    note("CreateFxField", fmt::format("ADDED FX FIELD '{}'", name));
}

// Null means either that no entry has this name or that its field is gone.
FXField* ZQParticles::GetFXField(std::string_view name) const {
    const auto entry = fields_.find(name);
    return entry ? entry->field.get() : nullptr;
}

void ZQParticles::EnableFXField(std::string_view name, bool flag) {
    if (FXField* field = findField(name, "EnableFXField"))
        field->enabled = flag;
}

void ZQParticles::DeleteFXField(std::string_view name) {
    const auto entry = fields_.find(name);
    if (!entry)
        return refuse("DeleteFXField", fmt::format("COULD NOT DELETE FX FIELD '{}' (NOT FOUND)", name));
    fields_.remove(entry);
    // The field may have left the display already, in which case only the entry had to go.
    if (entry->field)
        entry->field->removeSelf();
    note("DeleteFXField", fmt::format("DELETED FX FIELD '{}'", name));
}

void ZQParticles::AddFXListener(std::string_view name, const Owner& owner, FXField::Listener listener) {
    if (FXField* field = findField(name, "AddFXListener"))
        field->addListener(owner, std::move(listener));
}

void ZQParticles::RemoveFXListener(std::string_view name) {
    if (FXField* field = findField(name, "RemoveFXListener"))
        field->removeListener();
}

// `refusal` is a format string with a place for the name. As it is known only at run time, the
// compiler does not check it, and a malformed one throws when the lookup fails.
std::shared_ptr<NamedParticleType> ZQParticles::findType(std::string_view name, std::string_view operation,
                                                         std::string_view refusal) const {
    auto type = types_.find(name);
    if (!type)
        refuse(operation, fmt::format(fmt::runtime(refusal), name));
    return type;
}

// Works as findType() does, with the same demands on `refusal`. The caller shares ownership of the
// result, so it stays valid if the registry drops it.
std::shared_ptr<Emitter> ZQParticles::findEmitter(std::string_view name, std::string_view operation,
                                                  std::string_view refusal) const {
    auto emitter = emitters_.find(name);
    if (!emitter)
        refuse(operation, fmt::format(fmt::runtime(refusal), name));
    return emitter;
}

// Adds a message to GetFXField(), so callers only have to skip their work on null. The line is
// printed with debugging off too.
FXField* ZQParticles::findField(std::string_view name, std::string_view operation) const {
    FXField* const field = GetFXField(name);
    if (!field)
        print(fmt::format("--> Particles.{}(): SPECIFIED FX FIELD '{}' DOES NOT EXIST.", operation, name));
    return field;
}

void ZQParticles::print(std::string_view line) const {
    engine_.runtime.console.print(line);
}

void ZQParticles::printWhenDebugging(std::string_view line) const {
    if (debug_)
        print(line);
}

// For requests that were not carried out, so it does not depend on debugging, unlike note().
void ZQParticles::refuse(std::string_view operation, std::string_view text) const {
    print(fmt::format("!!! Particles.{}(): {}", operation, text));
}

// The text is put together even when debugging is off; only the printing is skipped.
void ZQParticles::note(std::string_view operation, std::string_view text) const {
    printWhenDebugging(fmt::format("--> Particles.{}(): {}", operation, text));
}

} // namespace zq
