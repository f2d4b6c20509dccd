#pragma once

#include "zqlibrary/commerce/CommerceConfig.h"
#include "zqlibrary/core/Types.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zq {

/// What the player owns: named counters, which may go below 0. They are written to "ZQCreditsFile.json" on
/// every change that does not say `noSave`, on suspend and on exit.
class ZQCredits : public Owner {
public:
    /// Loads the file and runs init().
    ZQCredits(Runtime& runtime, const std::optional<ZQCreditsConfig>& config);
    ~ZQCredits() override;

    /// Gives every credit without a balance its starting one, and saves.
    void init(const std::optional<ZQCreditsConfig>& config);

    /// 0 for a credit that has no balance.
    double getCredits(std::string_view name) const;
    void setCredits(std::string_view name, double value, bool noSave = false);
    /// These give the new balance.
    double addCredits(std::string_view name, double amount = 1, bool noSave = false);
    double removeCredits(std::string_view name, double amount = 1, bool noSave = false);

    /// Adds all the amounts and has them on disk, or changes nothing and answers false. For a payment, which
    /// comes again when it could not be kept and must then not count twice.
    [[nodiscard]] bool addCreditsDurably(const std::vector<CreditAmount>& amounts);

    /// Whether the balances are now on disk. A failure prints a warning and leaves the old file.
    bool saveCredits() const;

private:
    const Runtime& runtime_;
    std::unique_ptr<Json> balances_;
};

} // namespace zq
