#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace engine {
class Files;
class Runtime;
} // namespace engine

namespace desktop {

/// What a real store keeps on its servers, in a file of the data directory. A damaged one is moved aside.
class StoreLedger {
public:
    static constexpr const char* kFileName = "store-ledger.json";

    explicit StoreLedger(const engine::Runtime& runtime);

    /// The products that are bought for good.
    const std::set<std::string>& owned() const { return owned_; }
    /// The product of each payment that the program has not finished, by the payment's identifier.
    const std::map<std::string, std::string>& unfinished() const { return unfinished_; }

    /// The payment's identifier once it is on disk. Nothing, and no payment, when it cannot be written.
    std::optional<std::string> recordPayment(const std::string& product, bool isConsumable);
    [[nodiscard]] std::error_code finish(const std::string& identifier);

private:
    std::error_code save() const;

    const engine::Files* files_;
    std::set<std::string> owned_;
    std::map<std::string, std::string> unfinished_;
    int lastNumber_ = 0; ///< identifiers need only differ within a run
};

} // namespace desktop
