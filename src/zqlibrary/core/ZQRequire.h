#pragma once

#include "zqlibrary/core/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace zq {

class ZQRequire;

struct ZQRequireConfig {
    /// From a base name to the versioned name that serves it when a request names no version.
    std::map<std::string, std::string, std::less<>> redirects;
    /// Registers what the library's own start-up may ask for, such as native extensions and fixtures.
    std::function<void(ZQRequire&)> provideModules;
};

/// The module loader: a registry of the things that data and settings name by a path, such as
/// "Screens.ScreenGame.GameStyleSheet". A module is made on its first request and lives as long as the
/// loader.
///
/// A path is a prefix, a base name and, after a "-", an optional version. A versioned or redirected module is
/// looked for in the folder "zqlibrary.old." first, then under its own path, then without its version.
class ZQRequire {
public:
    explicit ZQRequire(const Runtime& runtime, const ZQRequireConfig& config = {});
    ZQRequire(const ZQRequire&) = delete;
    ZQRequire& operator=(const ZQRequire&) = delete;

    /// Registers how a module is made; `T` is the type under which it will be asked for. A later
    /// registration of the path wins, until the module has been made.
    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): moved, in a call that the check cannot resolve
    void provide(std::string path, std::function<std::shared_ptr<T>()> make) {
        add(std::move(path), typeid(T), std::move(make));
    }

    template <class T>
    void provideValue(std::string path, T value) {
        provide<T>(std::move(path), [module = std::make_shared<T>(std::move(value))] { return module; });
    }

    /// Serves the paths of type `T` that nobody registered, for modules that are files. `find` gives null
    /// for a path that it lacks.
    template <class T>
    void addSearcher(std::function<std::shared_ptr<T>(std::string_view path)> find) {
        searchers_.push_back({typeid(T), std::move(find)});
    }

    /// Whether exactly this path is registered; the silent test for an optional module.
    bool isProvided(std::string_view path) const { return modules_.contains(path); }

    /// The module, or null after two console lines when it is missing, of another type or fails to load.
    template <class T>
    T* require(std::string_view name) {
        return static_cast<T*>(loadMemoised(name, typeid(T)));
    }

    /// The module of exactly this path, without redirects or versions. A failure is an engine::Error.
    template <class T>
    T& oldRequire(std::string_view path) {
        return *static_cast<T*>(loadExactly(path, typeid(T)));
    }

private:
    struct Module {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> value;
        bool isLoading = false;
    };

    struct Searcher {
        std::type_index type;
        std::function<std::shared_ptr<void>(std::string_view)> find;
    };

    void add(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make);
    void* loadMemoised(std::string_view name, std::type_index type);
    void* loadVersioned(std::string_view name, std::type_index type);
    void* loadExactly(std::string_view path, std::type_index type);
    Module& findModule(std::string_view path, std::type_index type);

    const Runtime& runtime_;
    std::map<std::string, std::string, std::less<>> redirects_;
    std::map<std::string, Module, std::less<>> modules_;
    std::vector<Searcher> searchers_;
    std::map<std::pair<std::string, std::type_index>, void*> memo_; ///< by the name as it was requested
};

} // namespace zq
