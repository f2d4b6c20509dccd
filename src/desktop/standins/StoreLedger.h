#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Runtime;
}

namespace desktop {

/// The stand-in store's payments, kept across runs.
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
    /// When this cannot be written, the payment comes again in the next run.
    void finish(const std::string& identifier);

private:
    bool save() const;

    const engine::Runtime* runtime_;
    std::set<std::string> owned_;
    std::map<std::string, std::string> unfinished_;
    int lastNumber_ = 0; ///< identifiers need only differ within a run
};

} // namespace desktop
