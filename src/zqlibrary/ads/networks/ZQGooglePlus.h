#pragma once

#include "zqlibrary/core/Types.h"

#include <string>

namespace zq {

class ZQRequire;
struct ZQBaseConfig;

struct ZQNGooglePlus {
    static constexpr const char* kPath = "ZQNGooglePlus";

    virtual ~ZQNGooglePlus() = default;
    virtual void init(const std::string& bundle) = 0;
    virtual void createPlusOneButton(double x, double y, int size, int annotation) = 0;
    virtual void removePlusOneButton() = 0;
};

/// Shows the +1 button through its native extension, if the build has that.
class ZQGooglePlus {
public:
    // The extension knows these by their numbers.
    enum ButtonSize { ButtonSizeSmall = 0, ButtonSizeMedium = 1, ButtonSizeTall = 2, ButtonSizeStandard = 3 };
    enum AnnotationType { AnnotationTypeNone = 0, AnnotationTypeBubble = 1, AnnotationTypeInline = 2 };

    ZQGooglePlus(const Runtime& runtime, ZQRequire& loader, const ZQBaseConfig& config);

    /// `position` is in the extension's own units.
    void newPlusOneButton(Point position, ButtonSize size = ButtonSizeStandard,
                          AnnotationType annotation = AnnotationTypeNone) const;
    void removePlusOneButton() const;

private:
    ZQNGooglePlus* native_;
};

} // namespace zq
