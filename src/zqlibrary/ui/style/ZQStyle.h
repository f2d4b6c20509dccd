#pragma once

#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/lifecycle/Lifecycle.h"
#include "zqlibrary/ui/style/StyleOptions.h"
#include "zqlibrary/ui/style/StyleSheets.h"
#include "zqlibrary/ui/widgets/StateImage.h"
#include "zqlibrary/ui/widgets/ZQText.h"

namespace engine {
class ScrollView;
}

namespace zq {

class Header;
class Holder;
class Images;
class LevelBar;
class PageMarker;
class TiledImage;
class TiledSprite;
class ZQAudio;
class ZQParallax;
struct TiledImageOptions;
struct TiledSpriteOptions;

/// Builds display objects from styles, so that a screen states only what differs with each use and takes
/// fonts, colours, frames and sizes from data:
///
///     insert(style.newButton({.style = "backButton", .onRelease = [this](auto&) { back(); }}));
class ZQStyle : public StyleSheets {
public:
    ZQStyle(ZQRequire& loader, Images& images, const Lifecycle& life, ZQTransition& transition);

    /// Without a shadow a plain text, which does not keep its anchor when its text changes; with one, and
    /// from the other factories, an anchored text.
    std::unique_ptr<ZQText> newText(const StyledTextOptions& options);
    /// These two do not read `align`, and the second makes no shadow.
    std::unique_ptr<ZQText> newMultilineText(const StyledTextOptions& options);
    std::unique_ptr<ZQText> newAlignedText(const StyledTextOptions& options);
    std::unique_ptr<ZQUpdatableText> newUpdatableText(const UpdatableTextOptions& options);

    /// See Images for these three.
    std::unique_ptr<DisplayObject> newImage(const ImageDescription& description);
    std::unique_ptr<DisplayObject> newBackgroundImage(const ImageDescription& description);
    std::optional<Size> getImageSize(const ImageDescription& description);
    std::unique_ptr<TiledImage> newTiledImage(const TiledImageOptions& options);
    std::unique_ptr<TiledSprite> newTiledSprite(const TiledSpriteOptions& options);
    std::unique_ptr<StateImage> newStateImage(const StateImageOptions& options);

    /// A rectangle is made with its top-left corner at the origin; `x` and `y` give its centre.
    std::unique_ptr<engine::Rect> newGradient(const SizedOptions<GradientStyle>& options);
    /// Null for a style that describes nothing whole, such as a colour without a size.
    std::unique_ptr<DisplayObject> newBackground(const SizedOptions<BackgroundStyle>& options);
    std::unique_ptr<Group> newBorder(const FrameOptions<BorderStyle>& options);
    std::unique_ptr<Group> newBox(const FrameOptions<BoxStyle>& options);

    engine::ButtonOptions getButtonParamsForStyle(const StyleRef<ButtonStyle>& style,
                                                  const StyleSheetRef& styleSheet = {});
    /// All that newButton() would use but the position, for a class that derives from the button.
    engine::ButtonOptions getButtonParams(const StyledButtonOptions& options);
    std::unique_ptr<engine::Button> newButton(const StyledButtonOptions& options);
    std::unique_ptr<ZQStateButton> newStateButton(const StateButtonOptions& options);

    std::unique_ptr<Header> newHeader(const HeaderOptions& options);
    std::unique_ptr<Holder> newHolder(const HolderOptions& options);
    std::unique_ptr<LevelBar> newLevelBar(const LevelBarOptions& options);
    std::unique_ptr<PageMarker> newPageMarker(const PageMarkerOptions& options);

    std::unique_ptr<engine::ScrollView> newScrollView(const StyledScrollViewOptions& options);
    /// Null for a style without an orientation.
    std::unique_ptr<ZQScrollList> newTableView(const StyledTableViewOptions& options);
    CellStyle getCellStyle(const StyleRef<CellStyle>& style, const StyleSheetRef& styleSheet = {});
    std::unique_ptr<ZQParallax> newParallax(const StyleRef<ParallaxOptions>& style = 1,
                                            const StyleSheetRef& styleSheet = {});

    /// Level bars play their sounds through it; it starts after this module does.
    void useAudio(ZQAudio& audio) { audio_ = &audio; }

private:
    ZQTextOptions textOptionsFor(const StyledTextOptions& options, std::string_view operation,
                                 bool mayHaveShadow = true);
    Point centerOr(std::optional<double> x, std::optional<double> y) const;
    Size screenSizeOr(std::optional<double> width, std::optional<double> height) const;

    Images& images_;
    Display& display_;
    Lifecycle life_;
    ZQTransition& transition_;
    ZQScreenDimensions screen_;
    ZQAudio* audio_ = nullptr;
};

} // namespace zq
