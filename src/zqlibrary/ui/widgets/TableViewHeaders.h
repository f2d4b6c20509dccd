#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/core/Types.h"

namespace zq {

/// The category headers of a table view. That of the category at the top edge stays there until the next
/// pushes it out. Only those in sight exist.
class TableViewHeaders : public Group {
public:
    static constexpr double kHeight = 24;

    struct Category {
        std::string name;
        double yInit; ///< of its header's top edge, among the rows
    };

    /// The categories run from top to bottom. `sight` is what can be seen of the list, in its coordinates.
    TableViewHeaders(Display& display, std::vector<Category> categories, const Bounds& sight)
        : Group(display), categories_(std::move(categories)), sight_(sight) {}

    /// Places the headers for rows that are scrolled by `offset`.
    void moveCat(double offset);

private:
    class Header;

    std::vector<Category> categories_;
    Bounds sight_;
    std::vector<Header*> headers_;
};

} // namespace zq
