#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/media/ImageDescription.h"

namespace zq {

class Images;

struct LevelImages {
    ImageDescription emptyImage;
    ImageDescription fullImage;
};

struct LevelIndicatorOptions {
    struct Offset {
        double x = 0; ///< from one marker to the next
        double y = 0;
        std::optional<double> width; ///< from the first marker to the last, in place of `x`
        std::optional<double> height;
    };

    std::vector<LevelImages> levels;
    Offset offset;
    int initialLevel = 1;
};

/// A row of markers, the first on the origin, of which as many are full as the level says.
class ZQLevelIndicator : public Group {
public:
    class Marker : public Group {
    public:
        Marker(Images& images, const LevelImages& level);

        void setFull(bool isFull);
        bool isFull() const { return fullImage_->isVisible; }

    private:
        DisplayObject* emptyImage_;
        DisplayObject* fullImage_;
    };

    static std::unique_ptr<ZQLevelIndicator> newDiscreteIndicator(Images& images,
                                                                  const LevelIndicatorOptions& options);

    void setLevel(int level);
    const std::vector<Marker*>& markers() const { return markers_; }

private:
    ZQLevelIndicator(Images& images, const LevelIndicatorOptions& options);

    std::vector<Marker*> markers_;
};

} // namespace zq
