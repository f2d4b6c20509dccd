#pragma once

#include "zqlibrary/ui/style/StyleOptions.h"

namespace zq {

class ZQAudio;
class ZQStyle;

struct TabSpec {
    std::string label;
    StyleRef<ButtonStyle> defaultStyle = 1;
    StyleRef<ButtonStyle> selectedStyle = 1;
    std::string sound; ///< a title, played when the tab is tapped
};

/// Where the strip or the content area lies in a tab view.
struct TabAreaParams {
    double x = 0;
    double y = 0;
    std::optional<int> zIndex;        ///< its place among the children: 1 for the content, 2 for the strip
    ImageDescription backgroundImage; ///< from the area's origin to the right and down
};

/// Makes the content of a tab, or gives null to refuse the tab.
using TabContentCallback = std::function<std::unique_ptr<DisplayObject>(int index)>;

struct TabViewOptions {
    std::vector<TabSpec> buttons;
    Point buttonOffset; ///< from the top-right corner of one tab to the top-left corner of the next
    TabAreaParams buttonViewParams;
    TabAreaParams contentViewParams;
    int initialContentIndex = 1;
    TabContentCallback contentCallback;
    bool ignoreReferencePoint = false; ///< content is placed by its own reference point, not its corner
};

/// A strip of tabs and an area that shows the content of the selected one. A tab's id is "tab" and its index.
class ZQTabView : public Group {
public:
    ZQTabView(Display& display, ZQStyle& style, ZQAudio& audio, const TabViewOptions& options);

    TabContentCallback contentCallback;
    bool ignoreReferencePoint;

    /// Selects the tab and shows its content. Nothing changes when it has none.
    void setContentIndex(int index);
    /// These two leave the content alone. The selected tab is drawn over its neighbours.
    void selectButton(int index) { deselectAllButtons(index); }
    void deselectAllButtons(std::optional<int> except = {});

    void insertTabViewContent(std::unique_ptr<DisplayObject> content);
    void removeTabViewContent();
    DisplayObject* getContent() const { return content_.get(); }

    const std::vector<ZQStateButton*>& buttons() const { return buttons_; }
    Group& buttonView() const { return buttonView_; }
    Group& contentView() const { return contentView_; }

private:
    Group& addArea(ZQStyle& style, const TabAreaParams& area, int defaultZIndex);
    ZQStateButton& addTab(ZQStyle& style, ZQAudio& audio, const TabSpec& tab);

    Group& contentView_;
    Group& buttonView_;
    std::vector<ZQStateButton*> buttons_;
    Handle<DisplayObject> content_;
};

} // namespace zq
