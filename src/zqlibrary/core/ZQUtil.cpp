/*
 * Seeds the runtime's random generator and counts out keys through one object, and offers free
 * functions on numbers, time texts, buttons, files and JSON printing beside it. Trouble is
 * reported by an empty optional, a result code or a console line. A button is let go by sending it
 * a made-up touch event, and a table is printed by recursing into it with a growing indent.
 */
#include "zqlibrary/core/ZQUtil.h"

#include "engine/controls/Button.h"
#include "engine/display/Display.h"
#include "engine/runtime/FileDescriptor.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace zq {
namespace {

constexpr int kDiscardedDraws = 5;
constexpr double kMinElementCeiling = 10000;

/// The clock's last six digits, reversed, so that starts close in time get seeds far apart.
std::uint64_t seedFrom(engine::WallTime time) {
    auto millis = static_cast<std::uint64_t>(
        std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count());
    std::uint64_t seed = 0;
    // The last digit becomes the first: a count ending in 123456 gives 654321, and one millisecond
    // later 754321.
    for (int digit = 0; digit < 6; ++digit, millis /= 10)
        seed = seed * 10 + millis % 10;
    return seed;
}

std::optional<std::chrono::minutes> zoneOffset(std::string zone) {
    if (zone.starts_with('Z'))
        return 0min;
    // "-03:30" becomes "-0330" and gives -210 minutes; an empty text or one without minutes is
    // refused.
    std::erase(zone, ':');
    char sign = 0;
    unsigned hours = 0, minutes = 0;
    if (std::sscanf(zone.c_str(), "%c%2u%2u", &sign, &hours, &minutes) != 3 || (sign != '+' && sign != '-'))
        return std::nullopt;
    return (std::chrono::hours(hours) + std::chrono::minutes(minutes)) * (sign == '-' ? -1 : 1);
}

class TablePrinter {
public:
    TablePrinter(const Runtime& runtime, const PrintTableOptions& options)
        : console_(runtime.console), options_(options) {}

    void print(const Json& value) const {
        if (!value.is_structured())
            return console_.print(fmt::format("{}  {}", options_.firstLinePrefix, toString(value)));
        console_.print(fmt::format("{}{} {{", options_.firstLinePrefix, identityOf(value)));
        printEntries(value, "  ", 1);
        console_.print("}");
    }

private:
    static std::string identityOf(const Json& table) { return fmt::format("table: {}", fmt::ptr(&table)); }

    void printEntries(const Json& table, const std::string& indent, int depth) const {
        if (options_.maxDepth && depth > *options_.maxDepth)
            return console_.print(indent + "(max depth limit reached)");
        int position = 0;
        for (auto entry = table.begin(); entry != table.end(); ++entry)
            printEntry(table.is_object() ? entry.key() : std::to_string(++position), *entry, indent, depth);
    }

    void printEntry(const std::string& key, const Json& value, const std::string& indent, int depth) const {
        const std::string head = fmt::format("{}[{}] => ", indent, key);
        if (!value.is_structured())
            return console_.print(head + injectiveToString(value));
        if (options_.skipKeys.contains(key))
            return console_.print(head + "(skipped)");
        if (options_.skipValues.contains(&value))
            return console_.print(head + identityOf(value) + " { (skipped) }");

        // The 6 stands for the characters of "[" and "] => ", which puts the closing brace under
        // the start of "table:"; a key "ab" adds 8 spaces.
        const std::string margin = indent + std::string(key.size() + 6, ' ');
        console_.print(head + identityOf(value) + " {");
        printEntries(value, margin + "  ", depth + 1);
        console_.print(margin + "}");
    }

    const engine::Console& console_;
    const PrintTableOptions& options_;
};

} // namespace

ZQUtil::ZQUtil(Runtime& runtime, bool debug) : keysAreNames_(debug) {
    // A fixed seed wins over the clock, so that such a run draws the same numbers each time; it
    // must be set in the runtime before this object is made.
    runtime.random.seed(runtime.fixedSeed.value_or(seedFrom(runtime.wallTime())));
    for (int draw = 0; draw < kDiscardedDraws; ++draw)
        runtime.random.uniform();
}

Key ZQUtil::newKeyGroup(std::string name) {
    return keysAreNames_ ? Key(std::move(name)) : Key(++groupCount_);
}

Key ZQUtil::newKey(std::string name, const std::optional<Key>& group) {
    // Counts run apart for each group and for no group, so the first keys of two groups are both 1
    // and compare equal. As names, two keys are equal when their names are, whatever the group.
    return keysAreNames_ ? Key(std::move(name)) : Key(++keyCounts_[group]);
}

double minElement(std::span<const double> numbers) {
    double least = kMinElementCeiling;
    for (const double number : numbers)
        least = std::min(least, number);
    return least;
}

std::optional<std::int64_t> makeTimeStamp(std::string_view text) {
    namespace chrono = std::chrono;

    std::string rest(text);
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int length = 0;
    // The letter between date and time is read but not counted, and neither is the %n, hence 6 for
    // a full match.
    if (std::sscanf(rest.c_str(), "%4u-%2u-%2u%*1[A-Za-z]%2u:%2u:%2u%n", &year, &month, &day, &hour, &minute,
                    &second, &length) != 6)
        return std::nullopt;
    // Drops the part already read and any fraction of a second: "2013-05-02T10:30:00.250-03:00"
    // leaves "-03:00". A text that ends here leaves nothing and is refused for want of a zone.
    rest.erase(0, rest.find_first_not_of(".0123456789", static_cast<std::size_t>(length)));

    const auto offset = zoneOffset(rest);
    const auto date = chrono::year(static_cast<int>(year)) / chrono::month(month) / chrono::day(day);
    if (!offset || !date.ok())
        return std::nullopt;
    const auto timeOfDay = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    // Local time less its offset is the time at zero offset: 10:30 at -03:00 is 13:30.
    return (chrono::sys_days(date) + timeOfDay - *offset).time_since_epoch().count();
}

bool isDisplayObject(const DisplayObject* object) {
    return object && object->isAlive() && object->parent();
}

void depressButton(DisplayObject& button, TouchPhase phase) {
    Display& display = button.display();
    std::vector<DisplayObject*> parts{&button};
    if (const auto* const states = dynamic_cast<const MultiStateButton*>(&button))
        parts.assign(states->buttons().begin(), states->buttons().end());
    for (DisplayObject* const part : parts) {
        // The point lies a whole screen height below the lower edge: an edge at 300 on a screen
        // 480 high gives 780.
        const Point farBelow{0, part->contentBounds().yMax + ZQScreenDimensions(display).screenHeight};
        // A button heeds only the finger that pressed it.
        const engine::TouchId finger = display.touches().touchFocusedOn(*part).value_or(0);
        part->dispatchEvent(engine::kTouchEvent,
                            {phase, farBelow, farBelow, display.runtime().now(), finger, part});
        // Done last, as the finger above is found by the focus that this takes away.
        display.touches().releaseFocus(*part);
    }
}

bool doesFileExist(const Runtime& runtime, const FileName& file) {
    // The path is dereferenced only once the file is known to exist, and a file that cannot be
    // opened for reading counts as missing.
    return runtime.files.exists(file.fileName, file.directory) &&
           engine::FileDescriptor(*runtime.files.pathFor(file.fileName, file.directory), O_RDONLY);
}

CopyResult copyFile(const Runtime& runtime, const FileName& source, const FileName& target, bool overwrite) {
    if (!doesFileExist(runtime, source))
        return CopyResult::sourceMissing;
    if (!overwrite && runtime.files.exists(target.fileName, target.directory))
        return CopyResult::targetKept;

    // The whole content is read before the target is touched, so a failed read costs the target
    // nothing.
    const auto content = runtime.files.read(source.fileName, source.directory);
    if (!content) {
        runtime.console.print("read error!");
        return CopyResult::failed;
    }
    const std::error_code error = runtime.files.write(target.fileName, target.directory, *content);
    if (!error)
        return CopyResult::copied;
    // These errors are taken to arise after the file was opened; another, such as a refused
    // permission, prints the open message.
    const bool wasOpened = error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
                           error == std::errc::io_error;
    runtime.console.print(wasOpened ? "write error!" : "writeFileName open error!");
    return CopyResult::failed;
}

void printTable(const Runtime& runtime, const Json& value, const PrintTableOptions& options) {
    TablePrinter(runtime, options).print(value);
}

} // namespace zq
