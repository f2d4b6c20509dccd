/*
 * Declares an activity indicator that is drawn on the display itself and counts as visible for as
 * long as its handle leads to a view.
 */
#pragma once

#include "engine/display/Display.h"
#include "engine/services/ActivityIndicator.h"

namespace desktop {

class WindowActivityIndicator : public engine::ActivityIndicator {
public:
    explicit WindowActivityIndicator(engine::Display& display) : display_(display) {}

    void setVisible(bool isVisible) override;
    bool isVisible() const override { return static_cast<bool>(view_); }

private:
    engine::Display& display_;
    engine::Handle<engine::Group> view_;
};

} // namespace desktop
