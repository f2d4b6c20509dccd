#pragma once

#include "support/Rig.h"
#include "zqlibrary/ZQLibrary.h"

#include <memory>

namespace support {

/// A rig with the library on it. The library starts when it is first asked for, so a test may change the
/// configuration or write documents before; after restart() it starts afresh in the same way.
class LibraryRig : public Rig {
public:
    explicit LibraryRig(RigOptions options = {});
    ~LibraryRig() override;

    /// What the next start takes. A test that changes it includes "zqlibrary/ZQLibraryConfig.h".
    zq::ZQLibraryConfig& config() { return *config_; }
    zq::ZQLibrary& library();

    /// Makes a module of the test's own, which ends with the run, just before the library does.
    template <class Module, class... Args>
    Module& make(Args&&... args) {
        library();
        return modules_->make<Module>(std::forward<Args>(args)...);
    }

    /// A JSON file of the documents directory; null when it is missing or is not JSON.
    engine::Json readJson(std::string_view name) const;

protected:
    void endProgram() override;

private:
    std::unique_ptr<zq::ZQLibraryConfig> config_;
    std::unique_ptr<zq::ZQLibrary> library_;
    std::unique_ptr<zq::ModuleStack> modules_;
};

} // namespace support
