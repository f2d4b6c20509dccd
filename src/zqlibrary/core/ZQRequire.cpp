/*
 * Finds and makes modules by path. A request by name goes through the memo, is split into prefix,
 * base and version, and is then tried under several paths in turn, where a failed attempt throws.
 * Those throws end here as a console line or in silence, and at last as null, whereas a load by
 * exact path lets them out. Making a module may request or register others, so a module is marked
 * while it loads.
 */
#include "zqlibrary/core/ZQRequire.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/ScopedValue.h"

#include <fmt/format.h>

namespace zq {
namespace {

constexpr std::string_view kOldFolder = "zqlibrary.old.";

// The parts are views into the text given here, which must outlive them. "Screens.Menu-2" splits
// into "Screens.", "Menu" and "2"; without a dot the prefix is empty, and without a dash the
// version is.
struct ModuleName {
    explicit ModuleName(std::string_view name) {
        const std::size_t lastDot = name.rfind('.');
        prefix = name.substr(0, lastDot == std::string_view::npos ? 0 : lastDot + 1);
        name.remove_prefix(prefix.size());
        const std::size_t dash = name.find('-');
        base = name.substr(0, dash);
        if (dash != std::string_view::npos)
            version = name.substr(dash + 1);
    }

    std::string plain() const { return fmt::format("{}{}", prefix, base); }
    std::string full() const { return version.empty() ? plain() : fmt::format("{}-{}", plain(), version); }
    std::string inOldFolder() const { return fmt::format("{}{}-{}", kOldFolder, base, version); }

    std::string_view prefix; ///< with its closing dot
    std::string_view base;
    std::string_view version;
};

[[noreturn]] void refuse(std::string_view path, std::string_view reason) {
    throw engine::Error(fmt::format("module '{}' {}", path, reason));
}

} // namespace

ZQRequire::ZQRequire(const Runtime& runtime, const ZQRequireConfig& config)
    : runtime_(runtime), redirects_(config.redirects) {
    if (config.provideModules)
        config.provideModules(*this);
}

void ZQRequire::add(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make) {
    // A made module must stay, as the memo and callers hold bare pointers to its value, and one
    // that is loading is still running the function that would be replaced.
    if (const auto old = modules_.find(path);
        old != modules_.end() && (old->second.value || old->second.isLoading))
        refuse(path, "is in use and cannot be replaced");
    modules_.insert_or_assign(std::move(path), Module{type, std::move(make)});
}

void* ZQRequire::loadMemoised(std::string_view name, std::type_index type) {
    std::pair key{std::string(name), type};
    if (const auto found = memo_.find(key); found != memo_.end())
        return found->second;
    void* const module = loadVersioned(name, type);
    // Null is not stored, so a module registered after a failed request is found by the next one.
    if (module)
        memo_.emplace(std::move(key), module);
    return module;
}

void* ZQRequire::loadVersioned(std::string_view name, std::type_index type) {
    ModuleName wanted(name);
    // A redirect always counts as versioned, even when its target names no version: the old folder
    // then holds the base name followed by a bare "-".
    bool isVersioned = !wanted.version.empty();
    // Only a request without a version is redirected, and only once. With "Menu" redirected to
    // "Menu-2", "Screens.Menu" becomes "Screens.Menu-2"; a target with a prefix of its own keeps
    // that.
    if (const auto redirect = redirects_.find(wanted.base); !isVersioned && redirect != redirects_.end()) {
        const std::string_view requestedPrefix = wanted.prefix;
        wanted = ModuleName(redirect->second);
        if (wanted.prefix.empty())
            wanted.prefix = requestedPrefix;
        isVersioned = true;
    }

    if (isVersioned) {
        try {
            return loadExactly(wanted.inOldFolder(), type);
        } catch (const std::exception&) {
            // Most names with a dash were never in the old folder, so this is not worth a line.
        }
    }
    for (const std::string& path : {wanted.full(), wanted.plain()}) {
        try {
            return loadExactly(path, type);
        } catch (const std::exception& error) {
            runtime_.console.print(error.what());
        }
    }
    return nullptr;
}

void* ZQRequire::loadExactly(std::string_view path, std::type_index type) {
    Module& module = findModule(path, type);
    if (module.type != type)
        refuse(path, "is of another kind than was asked for");
    if (module.isLoading)
        refuse(path, "requires itself");
    if (!module.value) {
        // A module that requires itself, even by way of others, meets this flag and is refused
        // instead of recursing without end.
        const engine::ScopedValue loading(module.isLoading, true);
        module.value = module.make();
    }
    if (!module.value)
        refuse(path, "gave nothing");
    return module.value.get();
}

ZQRequire::Module& ZQRequire::findModule(std::string_view path, std::type_index type) {
    if (const auto found = modules_.find(path); found != modules_.end())
        return found->second;
    for (const Searcher& searcher : searchers_) {
        // The value is stored as a finished module, so `make` stays empty and is not called, and
        // later requests skip the searchers.
        if (auto value = searcher.type == type ? searcher.find(path) : nullptr)
            return modules_.emplace(path, Module{.type = type, .value = std::move(value)}).first->second;
    }
    refuse(path, "not found");
}

} // namespace zq
