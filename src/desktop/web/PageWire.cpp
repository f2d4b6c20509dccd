#include "desktop/web/PageWire.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace desktop {
namespace {

using namespace engine;

enum class Kind : std::uint8_t { request = 'R', answer = 'A', hello = 'H' };

/// Of all the lists of an answer together. A page of 256 KB of paragraphs makes about 60,000 strokes.
constexpr std::size_t kMaxAnswerParts = 500'000;
/// litehtml clips once for each box that hides what overflows it, and a page nests a few dozen boxes.
constexpr int kMaxClipDepth = 256;

/// Lists each field of a message's parts, for the writer and the reader alike.
template <class Visit>
void fields(Visit& visit, SheetAsk& ask) {
    visit(ask.asker, ask.sheet, ask.count);
}
template <class Visit>
void fields(Visit& visit, PageSource& source) {
    visit(source.url, source.html, source.pictures, source.styleSheets, source.refusedAsks);
}
template <class Visit>
void fields(Visit& visit, PageRequest& request) {
    visit(request.source, request.view);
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
void fields(Visit& visit, TextStyle& style) {
    visit(style.font.name, style.font.size, style.color, style.isUnderlined);
}
template <class Visit>
void fields(Visit& visit, stroke::Fill& fill) {
    visit(fill.area, fill.color, fill.cornerRadius);
}
template <class Visit>
void fields(Visit& visit, stroke::Outline& outline) {
    visit(outline.area, outline.color, outline.width, outline.cornerRadius);
}
template <class Visit>
void fields(Visit& visit, stroke::Tile& tile) {
    visit(tile.picture, tile.place, tile.area, tile.repeatsAcross, tile.repeatsDown);
}
template <class Visit>
void fields(Visit& visit, stroke::Word& word) {
    visit(word.text, word.style, word.box);
}
template <class Visit>
void fields(Visit&, stroke::FinishText&) {}
template <class Visit>
void fields(Visit& visit, stroke::Link& link) {
    visit(link.id, link.boxes, link.url);
}
template <class Visit>
void fields(Visit& visit, stroke::PushClip& clip) {
    visit(clip.area);
}
template <class Visit>
void fields(Visit&, stroke::PopClip&) {}
template <class Visit>
void fields(Visit& visit, PageAnswer& answer) {
    visit(answer.outcome, answer.drawing, answer.scale, answer.height, answer.missingPictures,
          answer.missingStyleSheets, answer.leftOutSheets, answer.refusedAsks);
}
template <class Visit>
void fields(Visit& visit, RendererHello& hello) {
    visit(hello.isSandboxed, hello.whyNot);
}

template <class T>
concept Record = requires(T& value, int& visit) {
    fields(visit, value);
};

class Writer {
public:
    explicit Writer(Kind kind) : bytes_(kFrameHeaderSize, '\0') { put(kind); }

    template <class... T>
    void operator()(const T&... values) {
        (put(values), ...);
    }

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
    void put(const std::string& text) {
        putCount(text.size());
        bytes_ += text;
    }
    template <class T>
    void put(const std::optional<T>& value) {
        put(value.has_value());
        if (value)
            put(*value);
    }
    template <class... T>
    void put(const std::variant<T...>& value) {
        putRaw(static_cast<std::uint8_t>(value.index()));
        std::visit([&](const auto& alternative) { put(alternative); }, value);
    }
    template <class Range>
    requires requires(const Range& range) { range.begin(); }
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
    template <Record T>
    void put(const T& record) {
        fields(*this, const_cast<T&>(record));
    }

    std::string bytes_;
};

class Reader {
public:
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

    void finish() const {
        if (!bytes_.empty())
            throw WireError("A message goes on past its end.");
    }

private:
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
    void get(double& value) {
        value = takeRaw<double>();
        if (!std::isfinite(value))
            throw WireError("A message holds a number that is not finite.");
    }
    template <class T>
    requires std::is_enum_v<T>
    void get(T& value) { value = static_cast<T>(takeRaw<std::uint8_t>()); }
    void get(std::string& text) {
        const std::size_t size = takeCount();
        text.assign(bytes_.substr(0, size));
        bytes_.remove_prefix(size);
    }
    template <class T>
    void get(std::optional<T>& value) {
        if (take<bool>())
            get(value.emplace());
        else
            value.reset();
    }
    template <class... T>
    void get(std::variant<T...>& value) {
        const auto index = takeRaw<std::uint8_t>();
        if (index >= sizeof...(T))
            throw WireError("A message holds a part of no known kind.");
        value = alternatives<std::variant<T...>>(std::make_index_sequence<sizeof...(T)>{})[index]();
        std::visit([&](auto& alternative) { get(alternative); }, value);
    }
    template <class V, std::size_t... I>
    static auto alternatives(std::index_sequence<I...>) {
        return std::array<V (*)(), sizeof...(I)>{[] { return V(std::in_place_index<I>); }...};
    }
    template <class T>
    void get(std::vector<T>& items) {
        items.resize(takePartCount());
        for (T& item : items)
            get(item);
    }
    template <class T>
    void get(std::set<T>& items) {
        items.clear();
        for (std::size_t count = takePartCount(); count > 0; --count)
            items.insert(take<T>());
    }
    template <class K, class V>
    void get(std::map<K, V>& items) {
        items.clear();
        for (std::size_t count = takePartCount(); count > 0; --count) {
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

PageRequest decodeRequest(std::string_view bytes) {
    return decode<PageRequest>(bytes, Kind::request);
}

PageAnswer decodeAnswer(std::string_view bytes) {
    auto answer = decode<PageAnswer>(bytes, Kind::answer, kMaxAnswerParts);
    if (answer.outcome > PageOutcome::cannotBeShown)
        throw WireError("An answer has no known outcome.");
    std::set<std::string> fonts;
    for (const bool isBold : {false, true})
        for (const bool isItalic : {false, true})
            fonts.insert(pageFontName(isBold, isItalic));
    int clips = 0;
    for (const PageStroke& stroke : answer.drawing) {
        if (const auto* word = std::get_if<stroke::Word>(&stroke)) {
            const Font& font = word->style.font;
            if (!fonts.contains(font.name) || !(font.size >= 1 && font.size <= kMaxPageFontSize))
                throw WireError("An answer paints in a font that no page has.");
        } else if (std::holds_alternative<stroke::PushClip>(stroke) && ++clips > kMaxClipDepth) {
            throw WireError("An answer nests its clips deeper than a page could.");
        } else if (std::holds_alternative<stroke::PopClip>(stroke)) {
            clips = std::max(clips - 1, 0);
        }
    }
    return answer;
}

RendererHello decodeHello(std::string_view bytes) {
    return decode<RendererHello>(bytes, Kind::hello);
}

std::string pageFontName(bool isBold, bool isItalic) {
    return std::string(isBold ? kSystemFontBold : kSystemFont) + (isItalic ? "-italic" : "");
}

std::uint32_t frameLength(std::string_view header) {
    std::uint32_t length = 0;
    std::memcpy(&length, header.data(), std::min(header.size(), sizeof length));
    return length;
}

} // namespace desktop
