#pragma once

#include "engine/display/Touch.h"
#include "engine/runtime/Files.h"
#include "zqlibrary/core/Types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace zq {

/// A state, an input or a group of them that is made at run time: a small number, or in a debug build its
/// name. Those known at compile time are enumerators instead.
using Key = std::variant<int, std::string>;

/// Seeds the program's random generator when it is made, and hands out keys.
class ZQUtil {
public:
    ZQUtil(Runtime& runtime, bool debug);

    Key newKeyGroup(std::string name);
    /// Numbered from 1 within its group.
    Key newKey(std::string name, const std::optional<Key>& group = {});

private:
    bool keysAreNames_;
    int groupCount_ = 0;
    std::map<std::optional<Key>, int> keyCounts_;
};

inline constexpr auto kfEmpty = [](const auto&...) {};
inline constexpr std::identity kfIdentity;

template <class Function, class... Values>
auto bind(Function function, Values... values) {
    return std::bind_front(std::move(function), std::move(values)...);
}

/// The smallest number, and 10000 when none is below that.
double minElement(std::span<const double> numbers);

/// Seconds since the epoch for a text such as "2013-05-02T10:30:00-03:00", or nothing for another text.
/// The offset, or a "Z" for none, says which zone the time is in.
std::optional<std::int64_t> makeTimeStamp(std::string_view text);

template <class Filter, class Shape>
std::vector<Shape> setCollisionFilterForShapes(const Filter& filter, std::vector<Shape> shapes) {
    for (Shape& shape : shapes)
        shape.filter = filter;
    return shapes;
}

/// Whether there is an object and a group holds it.
bool isDisplayObject(const DisplayObject* object);

/// A control made of one button for each of its states.
class MultiStateButton {
public:
    virtual const std::vector<engine::Button*>& buttons() const = 0;

protected:
    MultiStateButton() = default;
    MultiStateButton(const MultiStateButton&) = default;
    MultiStateButton& operator=(const MultiStateButton&) = default;
    ~MultiStateButton() = default;
};

/// Makes a button let go of its pressed look and of the touch focus, as if the finger had slid far away:
/// every state's button of a multi-state button, else the button itself.
void depressButton(DisplayObject& button, TouchPhase phase = TouchPhase::moved);

struct FileName {
    std::string fileName = "data.txt";
    Directory directory = Directory::documents;
};

bool doesFileExist(const Runtime& runtime, const FileName& file);

enum class CopyResult { sourceMissing, targetKept, copied, failed };

/// A failure prints a line and leaves the target as it was.
CopyResult copyFile(const Runtime& runtime, const FileName& source, const FileName& target,
                    bool overwrite = false);

struct PrintTableOptions {
    std::optional<int> maxDepth;                 ///< the top table's entries are at depth 1
    std::set<std::string, std::less<>> skipKeys; ///< tables under these keys are left out
    std::set<const Json*> skipValues;            ///< and so are these very tables
    std::string firstLinePrefix;
};

/// Prints a value on the console, a table with one line for each entry.
void printTable(const Runtime& runtime, const Json& value, const PrintTableOptions& options = {});

} // namespace zq
