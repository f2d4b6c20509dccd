#pragma once

#include "desktop/web/PageWire.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"

#include <functional>
#include <map>
#include <memory>

namespace desktop {

/// What a web view shows of its page, as its renderer painted it: tiles of pixels over the page's background,
/// and an area for each box of a link, in the view's units from the page's top. It holds only the tiles of
/// the last band that was painted, and makes their textures and the links' areas a few at a time; until a
/// tile's texture is made, what was there before shows, or else the page's background.
class PageTiles : public engine::Group {
public:
    PageTiles(engine::Display& display, engine::Size view, std::function<void(const std::string&)> onLink);

    /// Takes what the renderer answered, painted at `pixelScale` pixels a view unit.
    void show(std::shared_ptr<const PageAnswer> answer, double pixelScale);
    /// Makes the textures of tiles that wait, those nearest to `viewTop` first, as long as they come to less
    /// than `budget` bytes, and at least one; and a few hundred of the areas of links.
    void upload(std::size_t budget, double viewTop, double viewHeight);
    bool isUploading() const;

    /// Of the whole page.
    const std::vector<PageText>& texts() const { return texts_; }
    /// Pixels a view unit on the screen, as last drawn; nothing before that.
    std::optional<double> drawnScale() const { return drawnScale_; }

private:
    class Tile;

    void makeLinkAreas();

    std::function<void(const std::string&)> onLink_;
    engine::Size view_;
    engine::Rect* background_;
    engine::Group* tiles_;
    engine::Group* links_;
    std::map<int, Tile*> shown_; ///< by row
    /// Those of another scale, shown until the tiles that replace them are.
    std::vector<Tile*> outdated_;
    std::shared_ptr<const PageAnswer> answer_;
    std::vector<const PageTile*> waiting_;
    double pixelScale_ = 1;
    std::vector<PageLink> linked_;
    /// The link and its box whose area is to be made next.
    std::pair<std::size_t, std::size_t> nextLink_;
    std::size_t linkAreas_ = 0;
    std::vector<PageText> texts_;
    mutable std::optional<double> drawnScale_;
};

} // namespace desktop
