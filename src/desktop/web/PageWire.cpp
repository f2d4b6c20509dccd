/*
 * Turns requests, answers and hellos into frames and back, and works out the grid of tiles that an
 * answer has to match. The fields of each record are listed once, in an overload of fields(), and
 * Writer and Reader both walk that list, so the two directions keep the same order. A frame is a
 * length, a byte for the kind, then the bare values, with nothing to tell one field from the next.
 * Reader checks the form of a message as it goes, and decodeAnswer() then holds an answer against
 * the grid of its request.
 */
#include "desktop/web/PageWire.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace desktop {
namespace {

using namespace engine;

// The first byte after the length, so that a message of one kind is not read with the fields of
// another.
enum class Kind : std::uint8_t { request = 'R', answer = 'A', hello = 'H' };

/// Of all the lists of an answer together: its tiles, texts, links, their boxes and what is missing.
constexpr std::size_t kMaxAnswerParts = 32'000;
/// What an answer may hold besides its tiles: its texts, links and sets.
constexpr std::size_t kAnswerAllowance = 8u << 20;
/// A view as wide as this or a band as high is painted at fewer pixels a unit, so that no answer's tiles come
/// to more than 16 tiles of 4096 pixels across, 64 MiB. No band starts further down than any page's rows of
/// tiles reach.
constexpr double kMaxTileWidth = 4096;
// In pixels: 16 * 256 = 4096.
constexpr double kMaxBandRows = 16 * kTileRows;
// In rows of tiles. Clamping to it keeps row numbers well inside an int when they are cast from
// double.
constexpr double kMaxRows = 1 << 24;

/// Lists each field of a message's parts, for the writer and the reader alike.
template <class Visit>
void fields(Visit& visit, PageSource& source) {
    // The order here is the order on the wire. A field added, moved or given another type changes
    // the protocol for both ends at once.
    visit(source.url, source.html, source.pictures, source.styleSheets);
}
template <class Visit>
void fields(Visit& visit, PageBand& band) {
    visit(band.top, band.height);
}
template <class Visit>
void fields(Visit& visit, PageRequest& request) {
    visit(request.source, request.view, request.pixelScale, request.band);
}
template <class Visit>
void fields(Visit& visit, Size& size) {
    visit(size.width, size.height);
}
template <class Visit>
void fields(Visit& visit, Bounds& area) {
    visit(area.xMin, area.yMin, area.xMax, area.yMax);
}
template <class Visit>
void fields(Visit& visit, Color& color) {
    visit(color.r, color.g, color.b, color.a);
}
template <class Visit>
void fields(Visit& visit, PageTile& tile) {
    visit(tile.row, tile.pixels);
}
template <class Visit>
void fields(Visit& visit, PageText& text) {
    visit(text.text, text.box);
}
template <class Visit>
void fields(Visit& visit, PageLink& link) {
    visit(link.id, link.boxes, link.url);
}
template <class Visit>
void fields(Visit& visit, PageAnswer& answer) {
    visit(answer.outcome, answer.height, answer.background, answer.tiles, answer.texts, answer.links,
          answer.missingPictures, answer.missingStyleSheets);
}
template <class Visit>
void fields(Visit& visit, RendererHello& hello) {
    visit(hello.isSandboxed, hello.whyNot);
}

// Tells the types that have a fields() overload from the rest. The int only stands in for a
// visitor: as fields() returns void, its body is not instantiated by this check. An overload for a
// new record has to be declared above this, where lookup can find it.
template <class T>
concept Record = requires(T& value, int& visit) {
    fields(visit, value);
};

class Writer {
public:
    // Leaves four bytes free for the length, which is known only when frame() is called.
    explicit Writer(Kind kind) : bytes_(kFrameHeaderSize, '\0') { put(kind); }

    template <class... T>
    void operator()(const T&... values) {
        (put(values), ...);
    }

    // Takes the buffer out of the writer, which is spent afterwards. The length does not count its
    // own four bytes: a hello with an empty whyNot is 1 byte of kind, 1 of truth value and 4 of
    // text size, so the length says 6 and the frame has 10 bytes.
    std::string frame() && {
        const auto length = static_cast<std::uint32_t>(bytes_.size() - kFrameHeaderSize);
        std::memcpy(bytes_.data(), &length, sizeof length);
        return std::move(bytes_);
    }

private:
    template <class T>
    void putRaw(T value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // Throws rather than cutting a count down to 32 bits, which would make the reader lose its
    // place.
    void putCount(std::size_t count) {
        if (count > std::numeric_limits<std::uint32_t>::max())
            throw WireError("A message has too many parts to be sent.");
        putRaw(static_cast<std::uint32_t>(count));
    }

    void put(bool value) { putRaw(static_cast<std::uint8_t>(value)); }
    void put(int value) { putRaw(static_cast<std::int32_t>(value)); }
    void put(double value) { putRaw(value); }
    template <class T>
    requires std::is_enum_v<T>
    void put(T value) { putRaw(static_cast<std::uint8_t>(value)); }
    void put(std::string_view text) {
        putCount(text.size());
        bytes_ += text;
    }
    // Without this overload a std::string would match the template for ranges better than the one
    // for string_view, and be written character by character.
    void put(const std::string& text) { put(std::string_view(text)); }
    template <class T>
    void put(const std::optional<T>& value) {
        put(value.has_value());
        if (value)
            put(*value);
    }
    template <class Range>
    requires requires(const Range& range) { range.begin(); }
    // Writes a count, then the items. The items of a map are pairs and go out as key, then value,
    // which is how Reader takes them.
    void put(const Range& range) {
        putCount(range.size());
        for (const auto& item : range)
            put(item);
    }
    template <class A, class B>
    void put(const std::pair<A, B>& pair) {
        put(pair.first);
        put(pair.second);
    }
    // The overloads of fields() take their record by plain reference for the sake of Reader.
    // Casting the const away is harmless here, as operator() takes each value as const and only
    // reads it.
    template <Record T>
    void put(const T& record) {
        fields(*this, const_cast<T&>(record));
    }

    std::string bytes_;
};

class Reader {
public:
    // Takes the byte of the kind at once, so an empty message already throws here.
    Reader(std::string_view bytes, Kind kind, std::size_t maxParts = std::numeric_limits<std::size_t>::max())
        : bytes_(bytes), partsLeft_(maxParts) {
        if (take<Kind>() != kind)
            throw WireError("A message is not of the kind expected.");
    }

    template <class... T>
    void operator()(T&... values) {
        (get(values), ...);
    }

    template <class T>
    T take() {
        T value{};
        get(value);
        return value;
    }

    // Has to follow the last field: bytes left over mean that the two ends do not agree on the
    // message.
    void finish() const {
        if (!bytes_.empty())
            throw WireError("A message goes on past its end.");
    }

private:
    // Copies with memcpy, as a value may start at any byte of the message and so need not be
    // aligned for its type.
    template <class T>
    T takeRaw() {
        if (bytes_.size() < sizeof(T))
            throw WireError("A message ends too early.");
        T value;
        std::memcpy(&value, bytes_.data(), sizeof value);
        bytes_.remove_prefix(sizeof value);
        return value;
    }
    /// Every part takes at least a byte, so no count can be larger than what is left.
    std::size_t takeCount() {
        const auto count = takeRaw<std::uint32_t>();
        if (count > bytes_.size())
            throw WireError("A message counts more parts than it holds.");
        return count;
    }
    // The allowance is shared by all the lists of a message, nested ones too: with 32000 to begin
    // with, a list of 100 tiles leaves 31900 for the rest. Lengths of strings are not charged to
    // it.
    std::size_t takePartCount() {
        const std::size_t count = takeCount();
        if (count > partsLeft_)
            throw WireError("A message has more parts than a page could have.");
        partsLeft_ -= count;
        return count;
    }

    void get(bool& value) {
        const auto byte = takeRaw<std::uint8_t>();
        if (byte > 1)
            throw WireError("A message holds a truth value that is neither.");
        value = byte == 1;
    }
    void get(int& value) { value = takeRaw<std::int32_t>(); }
    // Refusing NaN here matters later, since a test such as height < 0 is false for NaN and would
    // let it pass.
    void get(double& value) {
        value = takeRaw<double>();
        if (!std::isfinite(value))
            throw WireError("A message holds a number that is not finite.");
    }
    // Takes any byte, even one that names no enumerator. The constructor compares the kind, and
    // decodeAnswer() checks the outcome.
    template <class T>
    requires std::is_enum_v<T>
    void get(T& value) { value = static_cast<T>(takeRaw<std::uint8_t>()); }
    void get(std::string& text) {
        std::string_view view;
        get(view);
        text.assign(view);
    }
    /// A view into the message, for what is too large to copy.
    void get(std::string_view& text) {
        // takeCount() has already made sure that this many bytes are left, so substr() cannot come
        // out short.
        const std::size_t size = takeCount();
        text = bytes_.substr(0, size);
        bytes_.remove_prefix(size);
    }
    template <class T>
    void get(std::optional<T>& value) {
        if (take<bool>())
            get(value.emplace());
        else
            value.reset();
    }
    template <class T>
    void get(std::vector<T>& items) {
        // The count is checked before the resize, which makes all the items in memory before one
        // of them is read.
        items.resize(takePartCount());
        for (T& item : items)
            get(item);
    }
    template <class T>
    void get(std::set<T>& items) {
        // An item sent twice is kept once, but both count against the allowance.
        items.clear();
        for (std::size_t count = takePartCount(); count > 0; --count)
            items.insert(take<T>());
    }
    template <class K, class V>
    void get(std::map<K, V>& items) {
        items.clear();
        for (std::size_t count = takePartCount(); count > 0; --count) {
            // Read in a statement of its own, so that the key is surely taken before its value.
            // For a key sent twice, the later value stays.
            K key = take<K>();
            get(items[std::move(key)]);
        }
    }
    template <Record T>
    void get(T& record) {
        fields(*this, record);
    }

    std::string_view bytes_;
    std::size_t partsLeft_;
};

template <class T>
std::string frame(Kind kind, const T& message) {
    Writer writer(kind);
    writer(message);
    return std::move(writer).frame();
}

// Any string_view in the result points into `bytes`, which must outlive it.
template <class T>
T decode(std::string_view bytes, Kind kind, std::size_t maxParts = std::numeric_limits<std::size_t>::max()) {
    Reader reader(bytes, kind, maxParts);
    T message = reader.take<T>();
    reader.finish();
    return message;
}

} // namespace

std::string frameOf(const PageRequest& request) {
    return frame(Kind::request, request);
}

std::string frameOf(const PageAnswer& answer) {
    return frame(Kind::answer, answer);
}

std::string frameOf(const RendererHello& hello) {
    return frame(Kind::hello, hello);
}

// Checks only the form of the message. Numbers out of range are clamped when a TileGrid is made of
// the request.
PageRequest decodeRequest(std::string_view bytes) {
    return decode<PageRequest>(bytes, Kind::request);
}

PageAnswer decodeAnswer(std::shared_ptr<const std::string> bytes, const TileGrid& grid) {
    auto answer = decode<PageAnswer>(*bytes, Kind::answer, kMaxAnswerParts);
    // Only after decoding, which reads through `bytes`. Moving the pointer leaves the string where
    // it is, so the views of the tiles stay valid for as long as storage is kept.
    answer.storage = std::move(bytes);
    // Relies on cannotBeShown being the last enumerator.
    if (answer.outcome > PageOutcome::cannotBeShown)
        throw WireError("An answer has no known outcome.");
    if (answer.height < 0)
        throw WireError("An answer gives its page a height below nothing.");
    const Color& background = answer.background;
    for (const double channel : {background.r, background.g, background.b, background.a}) {
        if (!(channel >= 0 && channel <= 255))
            throw WireError("An answer gives its page a background of no colour.");
    }
    // An answer that shows nothing must bring no tiles, hence the empty range.
    const auto [first, end] =
        answer.outcome == PageOutcome::shown ? grid.rowsFor(answer.height) : std::pair(0, 0);
    if (answer.tiles.size() != static_cast<std::size_t>(end - first))
        throw WireError("An answer does not have the tiles asked for.");
    for (std::size_t i = 0; i < answer.tiles.size(); ++i) {
        const PageTile& tile = answer.tiles[i];
        // Rows must come in order without a gap, and each tile must have its full pixels: at a
        // width of 800 that is 4 * 800 * 256 = 819200 bytes.
        if (tile.row != first + static_cast<int>(i) || tile.pixels.size() != grid.tileBytes())
            throw WireError("An answer has a tile of another place or size than asked.");
    }
    std::size_t textBytes = 0;
    for (const PageText& text : answer.texts)
        textBytes += text.text.size();
    if (answer.texts.size() > kMostTexts || textBytes > kMostTextBytes)
        throw WireError("An answer has more text than a page could have.");
    std::size_t linkBoxes = 0;
    for (const PageLink& link : answer.links)
        linkBoxes += link.boxes.size();
    // Links are counted apart from their boxes, as a link may have no box at all.
    if (answer.links.size() > kMostLinkBoxes || linkBoxes > kMostLinkBoxes)
        throw WireError("An answer has more links than the view takes.");
    if (answer.missingPictures.size() > kMostMissing || answer.missingStyleSheets.size() > kMostMissing)
        throw WireError("An answer asks for more than the view fetches.");
    return answer;
}

// Each tile adds 8 bytes to its pixels, for its row and its byte count. Ten tiles 800 pixels wide
// come to 10 * 819208 + 8388608 = 16580688 bytes.
std::size_t largestAnswer(const TileGrid& grid) {
    return grid.mostTiles() * (grid.tileBytes() + 2 * sizeof(std::uint32_t)) + kAnswerAllowance;
}

// A view of 800 by 600 at scale 2, with a band from 600 of height 1800, keeps its scale, as the
// limits are 4096 / 800 = 5.12 and 4096 / 1800 = 2.28. It is 1600 pixels wide. The band starts at
// 600 * 2 / 256 = 4.69 rows and ends at 18.75, so it takes rows 4 to 18.
TileGrid::TileGrid(const PageRequest& request) : viewHeight(std::max(request.view.height, 0.0)) {
    const double height = std::clamp(request.band.height, 0.0, kMaxBandViews * viewHeight);
    // The inner max() calls keep an empty view or band from dividing by zero.
    scale =
        std::min({std::clamp(request.pixelScale, 1 / kMaxPixelScale, kMaxPixelScale),
                  kMaxTileWidth / std::max(request.view.width, 1.0), kMaxBandRows / std::max(height, 1.0)});
    width = static_cast<int>(std::clamp(std::ceil(request.view.width * scale), 1.0, kMaxTileWidth));
    const double top = std::clamp(request.band.top * scale / kTileRows, 0.0, kMaxRows);
    firstRow = static_cast<int>(std::floor(top));
    // A band that ends exactly between two tiles does not take the lower one. One without height
    // gets a last row before its first, for which mostTiles() is 0.
    lastRow = height > 0 ? static_cast<int>(std::ceil(top + height * scale / kTileRows)) - 1 : firstRow - 1;
}

// For rows 4 to 18 at scale 2, a page 1000 high reaches 7.81 rows, so the result is [4, 8). Where
// the page ends above the band, both numbers are the page's end and the range is empty.
std::pair<int, int> TileGrid::rowsFor(double pageHeight) const {
    const double extent = std::max(pageHeight, viewHeight) * scale / kTileRows;
    const int end = std::min(lastRow + 1, static_cast<int>(std::min(std::ceil(extent), kMaxRows + 1)));
    return {std::min(firstRow, end), end};
}

RendererHello decodeHello(std::string_view bytes) {
    return decode<RendererHello>(bytes, Kind::hello);
}

// Reads at most the first four bytes. Where the header has fewer, the missing ones count as zero.
std::uint32_t frameLength(std::string_view header) {
    std::uint32_t length = 0;
    std::memcpy(&length, header.data(), std::min(header.size(), sizeof length));
    return length;
}

} // namespace desktop
