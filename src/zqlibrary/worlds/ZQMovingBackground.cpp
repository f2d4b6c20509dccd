#include "zqlibrary/worlds/ZQMovingBackground.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/Images.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr std::string_view kModule = "ZQMovingBackground";
/// Random gaps may step back now and then, so only a long run of images shows that a layout is stuck.
constexpr std::size_t kMostImagesOnScreen = 5000;

double drawOffset(engine::Random& random, BackgroundOffset offset) {
    return offset.min + random.uniform() * (offset.max - offset.min);
}

} // namespace

ZQMovingBackground::ZQMovingBackground(Images& images, MovingBackgroundOptions options)
    : Group(images.display()),
      images_(images),
      cycle_(std::move(options.images)),
      screen_(ZQScreenDimensions(display()).bounds()),
      isHorizontal_(options.sense.x != 0),
      sense_(along(options.sense) > 0 ? 1 : -1),
      direction_(sense_) {
    if (cycle_.empty())
        throw engine::Error("list of images is empty");
    if ((options.sense.x == 0) == (options.sense.y == 0))
        throw engine::Error("Sense must be either vertical or horizontal");
    setVelocity(options.velocity);
    slots_.resize(cycle_.size());
    initialize();
}

void ZQMovingBackground::setVelocity(double velocity) {
    velocity_ = velocity;
    if (velocity != 0)
        direction_ = velocity > 0 ? sense_ : -sense_;
}

void ZQMovingBackground::moveBackground(std::optional<double> velocity) {
    if (velocity)
        setVelocity(*velocity);
    const Point step = axis() * (velocity_ * sense_);
    for (Slot& slot : slots_) {
        if (slot.image && sideOf(*slot.image) == direction_)
            slot.image->removeSelf();
    }
    // An image is built behind each one that will not lie wholly before the screen after this step, so that
    // a step longer than an image still leaves the screen covered. Each round fills an empty slot or makes
    // room, or ends.
    for (bool isGrowing = true; isGrowing && isAlive();) {
        isGrowing = false;
        for (std::size_t i = 0; i < slots_.size() && !isGrowing && isAlive(); ++i) {
            const Slot& leader = slots_[i];
            if (!leader.image || sideOf(*leader.image, step) == -direction_)
                continue;
            const std::size_t next = (i + slots_.size() + direction_) % slots_.size();
            const auto& behind = slots_[next].image;
            if (!behind) {
                placeBehind(build(next), leader, direction_, true);
                isGrowing = true;
            } else if (isAhead(*behind, *leader.image) && slots_.size() < kMostImagesOnScreen) {
                // The ring is full: the slot behind holds the image at the front.
                slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(direction_ > 0 ? i + 1 : i),
                              cycle_.size(), Slot{});
                isGrowing = true;
            }
        }
    }
    // Only now, or an image placed behind one that has already moved would overlap it by a step.
    for (const Slot& slot : slots_) {
        if (slot.image)
            slot.image->translate(step);
    }
}

// A whole cycle of slots stays empty before the first screenful and up to one after it, so the chain has room
// to grow at either end.
void ZQMovingBackground::initialize() {
    int side = 0;
    for (const std::size_t start = slots_.size(); side == 0 && slots_.size() - start < kMostImagesOnScreen;) {
        slots_.emplace_back();
        side = sideOf(layOut(slots_.size() - 1));
    }
    if (side != -1)
        fail(kModule, "initialize",
             "the images never cover the screen: their sizes and offsets must add up to more than 0");
    slots_.resize((slots_.size() / cycle_.size() + 1) * cycle_.size());
}

bool ZQMovingBackground::infoToImage(std::size_t position) {
    if (position < 1 || position > slots_.size())
        fail(kModule, "infoToImage", fmt::format("there is no place {} among {}", position, slots_.size()));
    return sideOf(layOut(position - 1)) != 0;
}

DisplayObject& ZQMovingBackground::layOut(std::size_t slot) {
    DisplayObject& image = build(slot);
    if (const Slot& leader = slots_[(slot + slots_.size() - 1) % slots_.size()]; leader.image)
        placeBehind(image, leader, 1, false);
    else
        image.setPosition(screen_.center() +
                          axis() * (along({screen_.width(), screen_.height()}) / 2 - halfLength(image)));
    return image;
}

DisplayObject& ZQMovingBackground::build(std::size_t slot) {
    const BackgroundImage& entry = cycle_[slot % cycle_.size()];
    auto image = images_.newImage(entry.image);
    if (!image)
        throw engine::Error("ERROR: ZQMovingBackground - Images info not provided correctly");
    engine::Random& random = display().runtime().random;
    DisplayObject& built = insert(std::move(image));
    slots_[slot] = {built, {drawOffset(random, entry.offsetX), drawOffset(random, entry.offsetY)}};
    return built;
}

void ZQMovingBackground::placeBehind(DisplayObject& image, const Slot& leader, int direction,
                                     bool shiftsSideways) const {
    const double distance = along(leader.offset) + halfLength(*leader.image) + halfLength(image);
    const double place = along(leader.image->position()) - direction * distance;
    const Point line = screen_.center() + (shiftsSideways ? leader.offset : Point{});
    image.setPosition(isHorizontal_ ? Point{place, line.y} : Point{line.x, place});
}

bool ZQMovingBackground::isAhead(const DisplayObject& image, const DisplayObject& other) const {
    return direction_ * (along(image.position()) - along(other.position())) > 0;
}

double ZQMovingBackground::halfLength(const DisplayObject& image) const {
    return std::abs(along({image.width() * image.xScale, image.height() * image.yScale})) / 2;
}

int ZQMovingBackground::sideOf(const DisplayObject& image, Point shift) const {
    const double center = along(position() + image.position() + shift);
    if (center + halfLength(image) <= along({screen_.xMin, screen_.yMin}))
        return -1;
    return center - halfLength(image) >= along({screen_.xMax, screen_.yMax}) ? 1 : 0;
}

} // namespace zq
