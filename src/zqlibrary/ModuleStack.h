#pragma once

#include "zqlibrary/core/Types.h"

#include <memory>
#include <utility>
#include <vector>

namespace zq {

/// Owns modules that use one another, and ends them in the reverse of the order in which they were made.
/// It lets an aggregate of modules expose plain references and declare their classes only, so that a change
/// to one module does not recompile the users of all the others.
class ModuleStack {
public:
    explicit ModuleStack(Display& display) : display_(display) {}
    ModuleStack(const ModuleStack&) = delete;
    ModuleStack& operator=(const ModuleStack&) = delete;
    /// Clears the stage first, since display objects may refer to any module.
    ~ModuleStack();

    template <class Module, class... Args>
    Module& make(Args&&... args) {
        auto module = std::make_shared<Module>(std::forward<Args>(args)...);
        modules_.push_back(module);
        return *module;
    }

private:
    Display& display_;
    std::vector<std::shared_ptr<void>> modules_;
};

} // namespace zq
