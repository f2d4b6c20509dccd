/*
 * Shows a laid-out page as rows of textures, with transparent tap areas for its links above a
 * background. An answer is taken in by `show`, which only notes what has to change; `upload` then
 * does the costly work in portions, so it has to be called until `isUploading` is false. The
 * waiting tiles are pointers into the answer, which is therefore held until the last of them is a
 * texture.
 */
#include "desktop/web/PageTiles.h"

#include "engine/display/Display.h"

#include <algorithm>

namespace desktop {

using namespace engine;

namespace {

/// A page of thousands of links is given areas for as many of their boxes as this, in the order of the page,
/// and so many a step.
constexpr std::size_t kLinkAreasPerStep = 250;

} // namespace

class PageTiles::Tile final : public DisplayObject {
public:
    Tile(Display& display, std::shared_ptr<Texture> texture, const Bounds& place,
         std::optional<double>& drawnScale)
        : DisplayObject(display), texture_(std::move(texture)), place_(place), drawnScale_(drawnScale) {}

    std::optional<Bounds> localBounds() const override { return place_; }

private:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override {
        // Reaches the owner's field through a reference, which is why a const paint can record the
        // scale last drawn at.
        drawnScale_ = toScreen.magnification();
        painter.quad(toScreen, place_, {kWhite, opacity}, texture_.get());
    }

    std::shared_ptr<Texture> texture_;
    Bounds place_;
    std::optional<double>& drawnScale_;
};

PageTiles::PageTiles(Display& display, Size view, std::function<void(const std::string&)> onLink)
    : Group(display),
      onLink_(std::move(onLink)),
      view_(view),
      background_(&add<Rect>(display, Bounds{})),
      tiles_(&add<Group>(display)),
      links_(&add<Group>(display)) {
    background_->fillColor = kTransparent;
}

void PageTiles::show(std::shared_ptr<const PageAnswer> answer, double pixelScale) {
    const int first = answer->tiles.empty() ? 0 : answer->tiles.front().row;
    // One past the last row, which relies on the tiles coming in row order: rows 3 to 7 give 3 and
    // 8. Without tiles both are 0, and every shown row is dropped.
    const int end = answer->tiles.empty() ? 0 : answer->tiles.back().row + 1;
    // Those of one scale are kept until the new ones are there; those of a scale in between are not.
    if (std::exchange(pixelScale_, pixelScale) != pixelScale) {
        const bool isKept = outdated_.empty();
        for (const auto& [row, tile] : std::exchange(shown_, {}))
            isKept ? outdated_.push_back(tile) : tile->removeSelf();
    }
    std::erase_if(shown_, [&](const auto& entry) {
        const bool isDropped = entry.first < first || entry.first >= end;
        if (isDropped)
            entry.second->removeSelf();
        return isDropped;
    });
    waiting_.clear();
    for (const PageTile& tile : answer->tiles)
        waiting_.push_back(&tile);

    background_->fillColor = answer->background;
    const double height = std::max(answer->height, view_.height);
    background_->setWidth(view_.width);
    background_->setHeight(height);
    background_->setPosition({view_.width / 2, height / 2});

    // Equal links keep their areas and the progress made on them, so a new answer with the same
    // links does not start them again.
    if (answer->links != linked_) {
        linked_ = answer->links;
        links_->removeChildren();
        nextLink_ = {0, 0};
        linkAreas_ = 0;
    }
    texts_ = answer->texts;
    answer_ = std::move(answer);
}

bool PageTiles::isUploading() const {
    return !waiting_.empty() || (nextLink_.first < linked_.size() && linkAreas_ < kMostLinkBoxes);
}

void PageTiles::makeLinkAreas() {
    for (std::size_t made = 0; made < kLinkAreasPerStep && linkAreas_ < kMostLinkBoxes; ++made) {
        // References into the field, so the next call goes on at the box where this one stopped.
        auto& [link, box] = nextLink_;
        for (; link < linked_.size() && box >= linked_[link].boxes.size(); ++link)
            box = 0;
        if (link == linked_.size())
            return;
        const PageLink& linked = linked_[link];
        auto& area = links_->add<Rect>(display(), linked.boxes[box++]);
        ++linkAreas_;
        area.id = linked.id;
        area.fillColor = kTransparent;
        // The address is copied, since a later `show` may replace the list that `linked` refers
        // to.
        area.addEventListener(kTapEvent, area, [this, url = linked.url](const TapEvent&) {
            onLink_(url);
            return true;
        });
    }
}

void PageTiles::upload(std::size_t budget, double viewTop, double viewHeight) {
    makeLinkAreas();
    const double rowHeight = kTileRows / pixelScale_;
    // Zero for a row that touches the view. With rows 100 high and a view from 250 to 450, rows 1
    // and 5 are both 50 away.
    const auto distance = [&](const PageTile* tile) {
        const double top = tile->row * rowHeight;
        return std::max({top - (viewTop + viewHeight), viewTop - (top + rowHeight), 0.0});
    };
    // Farthest first, so that the nearest is taken cheaply from the back; sorted anew in each
    // call, as the view may have moved.
    std::ranges::stable_sort(waiting_, std::ranges::greater(), distance);
    // At least one tile goes through however small the budget, and the last may exceed it: 1000
    // bytes let two tiles of 600 pass.
    for (std::size_t spent = 0; !waiting_.empty() && (spent == 0 || spent < budget); waiting_.pop_back()) {
        const PageTile& tile = *waiting_.back();
        spent += tile.pixels.size();
        const int width = static_cast<int>(tile.pixels.size() / (std::size_t{4} * kTileRows));
        auto texture = display().graphics().newTexture(width, kTileRows, tile.pixels);
        if (const auto old = shown_.find(tile.row); old != shown_.end()) {
            old->second->removeSelf();
            shown_.erase(old);
        }
        // The row stays empty then, and its tile is not tried again, because the loop's own step
        // still removes it from the queue.
        if (!texture)
            continue;
        const Bounds place{0, tile.row * rowHeight, width / pixelScale_, (tile.row + 1) * rowHeight};
        shown_[tile.row] = &tiles_->add<Tile>(display(), std::move(texture), place, drawnScale_);
    }
    // The pixels are in the textures now.
    if (waiting_.empty()) {
        answer_.reset();
        for (Tile* tile : std::exchange(outdated_, {}))
            tile->removeSelf();
    }
}

} // namespace desktop
