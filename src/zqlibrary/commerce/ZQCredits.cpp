/*
 * Keeps the balances as one JSON object in memory and writes it whole to a file. Every change goes
 * through setCredits, which saves at once unless told otherwise; addCreditsDurably uses that
 * option to group several changes into one write that it can undo.
 */
#include "zqlibrary/commerce/ZQCredits.h"

#include "engine/runtime/JsonData.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQTableToFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace zq {
namespace {

constexpr std::string_view kCreditsModule = "ZQCredits";
constexpr const char* kFileName = "ZQCreditsFile.json";

} // namespace

ZQCredits::ZQCredits(Runtime& runtime, const std::optional<ZQCreditsConfig>& config)
    : runtime_(runtime),
      balances_(std::make_unique<Json>(ZQTableToFile(runtime).read({kFileName}).value_or(Json::object()))) {
    // Changes made with noSave may have no other way to the disk than this.
    saveOnSuspendAndExit(runtime, *this, [this] { saveCredits(); });
    init(config);
}

ZQCredits::~ZQCredits() = default;

void ZQCredits::init(const std::optional<ZQCreditsConfig>& config) {
    if (!config)
        warn(runtime_, kCreditsModule, "init", "configZQCredits not found!");
    // Only warns. The bad value is replaced below if the configuration names the credit; otherwise
    // it stays in the table and getCredits reads it as 0.
    for (const auto& [name, balance] : balances_->items()) {
        if (!engine::jsonAs<double>(balance))
            warn(runtime_, kCreditsModule, "init",
                 fmt::format("the balance of {} is not a number and counts as missing", name));
    }
    for (const auto& [name, startingBalance] : config.value_or(ZQCreditsConfig())) {
        // A balance of 0 is still a number, so a credit that was spent down to 0 is not refilled
        // at the next start.
        if (!engine::jsonField<double>(*balances_, name))
            setCredits(name, startingBalance, true);
    }
    saveCredits();
}

double ZQCredits::getCredits(std::string_view name) const {
    return engine::jsonField<double>(*balances_, name).value_or(0);
}

void ZQCredits::setCredits(std::string_view name, double value, bool noSave) {
    // JSON cannot hold a sum that has overflowed.
    constexpr double kLargest = std::numeric_limits<double>::max();
    (*balances_)[std::string(name)] = engine::jsonNumber(std::clamp(value, -kLargest, kLargest));
    if (!noSave)
        saveCredits();
}

double ZQCredits::addCredits(std::string_view name, double amount, bool noSave) {
    setCredits(name, getCredits(name) + amount, noSave);
    // Read back instead of returning the sum, because setCredits may have clamped it.
    return getCredits(name);
}

double ZQCredits::removeCredits(std::string_view name, double amount, bool noSave) {
    return addCredits(name, -amount, noSave);
}

bool ZQCredits::addCreditsDurably(const std::vector<CreditAmount>& amounts) {
    // The copy also holds earlier changes that were made with noSave, so a failed write undoes
    // these amounts and nothing else.
    Json before = *balances_;
    // An amount for a credit named twice counts twice, since each step starts from the balance
    // that the last one left.
    for (const auto& [name, quantity] : amounts)
        addCredits(name, quantity, true);
    if (saveCredits())
        return true;
    *balances_ = std::move(before);
    return false;
}

bool ZQCredits::saveCredits() const {
    return ZQTableToFile(runtime_).write(*balances_, {kFileName});
}

} // namespace zq
