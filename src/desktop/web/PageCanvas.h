#pragma once

#include "desktop/web/PageWire.h"
#include "engine/display/Graphics.h"
#include "engine/display/Group.h"

#include <functional>
#include <optional>

namespace desktop {

/// Takes the pieces of a page in painting order and makes display objects of them in a group.
class PageCanvas {
public:
    explicit PageCanvas(engine::Group& root) : display_(root.display()), groups_{&root} {}

    void fill(const engine::Bounds& area, engine::Color color, double cornerRadius = 0);
    /// A frame just inside the area.
    void outline(const engine::Bounds& area, engine::Color color, double width, double cornerRadius);
    /// Shows the picture at `place`, repeated from there as asked, as far as that lies within `area`.
    void tile(std::shared_ptr<const engine::Texture> picture, const engine::Bounds& place,
              const engine::Bounds& area, bool repeatsAcross, bool repeatsDown);

    /// Words and blanks that follow each other in one style become one text, which finishText() ends.
    void addWord(std::string_view word, const TextStyle& style, const engine::Bounds& box);
    void finishText();

    void addLink(const std::string& id, const std::vector<engine::Bounds>& boxes,
                 const std::function<void()>& onTap);

    void pushClip(const engine::Bounds& area);
    void popClip();

private:
    struct Run {
        std::string text;
        TextStyle style;
        engine::Bounds box;
    };

    /// Where the next object goes, after the text that was painted before it.
    engine::Group& target();

    engine::Display& display_;
    std::vector<engine::Group*> groups_; ///< the root, and one for each clip in force
    std::optional<Run> run_;
};

/// Makes a page's strokes in the group. A tile of a picture that `pictureAt` does not have is left out.
void paintPage(engine::Group& root, const std::vector<PageStroke>& drawing,
               const std::function<std::shared_ptr<const engine::Texture>(const std::string&)>& pictureAt,
               const std::function<void(const std::string&)>& onLink);

} // namespace desktop
