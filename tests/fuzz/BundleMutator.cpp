// libFuzzer's own mutations nearly always break a JSON text, and so try little but the parser. These change
// the values of a bundle's documents and mostly leave them JSON.

#include "engine/runtime/JsonData.h"
#include "engine/runtime/Random.h"
#include "fuzz/Bundle.h"

#include <nlohmann/json.hpp>

// libFuzzer defines this. It mutates the first size bytes in place and returns the new size, which
// is at most maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

using engine::Json;

constexpr int kMostChanges = 6;
constexpr std::size_t kMostGrowth = 128; // bytes

const Json& valuesOfEveryType() {
    static const Json values = Json::parse(R"([
        null, true, false, 0, -1, 1e300, "", "1", "true", "%s%n{}", "\u0000", "../x", "\n", "\ud83d\udc1f",
        [], [[]], [null], {}, {"": {}}
    ])");
    return values;
}

/// Where conversions, sums and loops go wrong.
const Json& awkwardNumbers() {
    static const Json numbers = Json::parse(R"([
        0, 1, -1, 0.5, 1e-9, 5e-324, 100, 1e9, 2147483647, 2147483648, -2147483648, 9007199254740993,
        9223372036854775807, -9223372036854775808, 18446744073709551615, 1.7976931348623157e308,
        -1.7976931348623157e308
    ])");
    return numbers;
}

// The value itself comes first, so the list is never empty. The pointers lead into the document
// and hold only until it is changed.
void collectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& child : value)
            collectValues(child, values);
    }
}

std::string withBytesChanged(std::string text) {
    const std::size_t size = text.size();
    // The mutation works in place, so the room to grow must be there beforehand. The old size is
    // passed on, which keeps the padding out of the input, and the second resize cuts the text to
    // what was returned.
    text.resize(size + kMostGrowth);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

// Draws its own choices from one generator, seeded with the number that libFuzzer hands over.
class Mutator {
public:
    explicit Mutator(unsigned seed) { random_.seed(seed); }

    void change(Bundle& bundle) {
        for (int left = random_.between(1, kMostChanges); left > 0 && !bundle.empty(); --left) {
            // Of the four ways to pick twice from two files, three give the longer one. The bundle
            // must not be empty here, which the loop's condition sees to.
            const auto file = longerOf(anyOf(bundle), anyOf(bundle));
            auto document = engine::parseJson(file->second);
            // The last file is never erased, so a bundle that came with files does not end up with
            // none.
            if (oneIn(50) && bundle.size() > 1) {
                bundle.erase(file);
            } else if (document && !oneIn(20)) {
                // A document that parses is changed as a tree and stays JSON. One in twenty of
                // them has its bytes changed instead, as has a file that does not parse.
                change(*document);
                file->second = engine::dumpJson(*document);
            } else {
                file->second = withBytesChanged(file->second);
            }
        }
    }

    /// Takes over one of the other's files, or a part of it.
    void cross(Bundle& bundle, const Bundle& other) {
        if (other.empty())
            return;
        const auto& [name, content] = *anyOf(other);
        // If this bundle lacks the name, the lookup adds it with empty content, and either branch
        // below then fills it.
        auto own = engine::parseJson(bundle[name]);
        auto given = engine::parseJson(content);
        if (own && given && oneIn(2)) {
            graft(anyValueOf(*own), anyValueOf(*given));
            bundle[name] = engine::dumpJson(*own);
        } else {
            bundle[name] = content;
        }
    }

private:
    bool oneIn(int count) { return random_.between(1, count) == 1; }

    template <class Container>
    auto anyOf(Container& container) -> decltype(container.begin()) {
        // Both bounds can be drawn, hence the minus one. The container must hold something, or the
        // range would run from 0 to -1.
        return std::next(container.begin(), random_.between(0, static_cast<int>(container.size()) - 1));
    }

    /// A longer file has more to try.
    static Bundle::iterator longerOf(Bundle::iterator a, Bundle::iterator b) {
        return a->second.size() < b->second.size() ? b : a;
    }

    Json& anyValueOf(Json& document) {
        std::vector<Json*> values;
        collectValues(document, values);
        return **anyOf(values);
    }

    // A draw that fails falls through to the later cases. Of 36 numbers picked, about 6 are
    // grafted on, 20 become an awkward number, 5 move by up to ten, and 5 become a value of some
    // other kind from the last line.
    void change(Json& document) {
        Json& value = anyValueOf(document);
        if (oneIn(6))
            graft(value, anyValueOf(document));
        else if (value.is_string() && !oneIn(3))
            value = withBytesChanged(value.get<std::string>());
        else if (value.is_boolean() && oneIn(2))
            value = !value.get<bool>();
        else if (value.is_number() && !oneIn(3))
            value = *anyOf(awkwardNumbers());
        else if (value.is_number() && oneIn(2))
            value = engine::jsonNumber(value.get<double>() + random_.between(-10, 10));
        else if (value.is_structured() && !value.empty() && !oneIn(3))
            takeOutChild(value);
        else
            value = *anyOf(valuesOfEveryType());
    }

    /// An object's member may come back under another key.
    void takeOutChild(Json& parent) {
        const auto child = anyOf(parent);
        // Erasing destroys the child and invalidates its iterator, so value and key are copied
        // first. Only an iterator into an object has a key; asking one into an array would throw.
        const Json value = *child;
        const std::string key = parent.is_object() ? child.key() : "";
        parent.erase(child);
        if (parent.is_object() && oneIn(3))
            parent[withBytesChanged(key)] = value;
    }

    /// The scion is a copy, since it may be a part of the stock or the stock a part of it.
    static void graft(Json& stock, Json scion) {
        // An array gets the scion as a new last element. Of two objects the scion's members win:
        // {"a": 1} updated with {"a": 2, "b": 3} becomes {"a": 2, "b": 3}. In other cases the
        // scion replaces the stock.
        if (stock.is_array())
            stock.push_back(std::move(scion));
        else if (stock.is_object() && scion.is_object())
            stock.update(scion);
        else
            stock = std::move(scion);
    }

    engine::Random random_;
};

// Text beyond maxSize is cut off, and the number of bytes written is returned, with no terminating
// zero.
std::size_t copyOut(const Bundle& bundle, std::uint8_t* out, std::size_t maxSize) {
    return writeBundle(bundle).copy(reinterpret_cast<char*>(out), maxSize);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // The bundle holds copies of the text, so the result can be written over the input.
    Bundle bundle = readBundle(asText(data, size));
    if (bundle.empty())
        bundle["setup"] = "{}"; // libFuzzer takes no empty result
    Mutator(seed).change(bundle);
    return copyOut(bundle, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size,
                                                 const std::uint8_t* other, std::size_t otherSize,
                                                 std::uint8_t* out, std::size_t maxSize, unsigned seed) {
    Bundle bundle = readBundle(asText(data, size));
    Mutator mutator(seed);
    mutator.cross(bundle, readBundle(asText(other, otherSize)));
    // Changing the bundle after the crossing, with the same generator, means that even a file
    // taken over whole can differ from its source.
    mutator.change(bundle);
    return copyOut(bundle, out, maxSize);
}

} // namespace fuzz
