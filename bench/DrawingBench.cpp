/*
 * Draws the same sprites in two ways so that their costs can be compared: direct SDL calls over a
 * flat list, and a draw of the engine's display tree. The constructor fills both from the same
 * centres and angles, so they start with equal work. The submit benchmarks time the queueing alone
 * and read a pixel back off the clock, while the frame benchmark times the step, the draw and the
 * read-back together.
 */
#include "desktop/Host.h"
#include "engine/display/Image.h"
#include "support/Rig.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int kSpritePixels = 32;

/// Turning sprites scattered over a screen of 960 by 640 pixels, both as display objects and as plain data.
class Shoal : public support::Rig {
public:
    explicit Shoal(std::int64_t count) {
        const desktop::SdlPtr<SDL_Surface> pixels{
            SDL_CreateRGBSurfaceWithFormat(0, kSpritePixels, kSpritePixels, 32, SDL_PIXELFORMAT_ARGB8888)};
        // The alpha comes first in this format: 0xC0 is 192 of 255, so the sprites are
        // translucent.
        SDL_FillRect(pixels.get(), nullptr, 0xC0FF9626);
        IMG_SavePNG(pixels.get(), (dataDirectory() / "sprite.png").c_str());
        texture_.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));

        const auto picture = display().loadPicture("sprite.png", Directory::documents);
        const double scale = display().metrics().pixelsPerUnit;
        for (std::int64_t i = 0; i < count; ++i) {
            const Point center{runtime().random.uniform() * 960, runtime().random.uniform() * 640};
            auto& image =
                stage().add<Image>(display(), picture, Size{kSpritePixels / scale, kSpritePixels / scale});
            // Centres are drawn in pixels but the tree works in units: at 2 pixels per unit, a
            // centre at x = 960 goes to 480 and the sprite is 16 units wide.
            image.setPosition(center / scale);
            image.rotation = runtime().random.uniform() * 360;
            images_.push_back(&image);
            // SDL places a rectangle by its top left corner, so a centre at (100, 100) is stored
            // as (84, 84).
            plain_.push_back(
                {{static_cast<float>(center.x - kSpritePixels / 2.0),
                  static_cast<float>(center.y - kSpritePixels / 2.0), kSpritePixels, kSpritePixels},
                 image.rotation});
        }
    }

    void submitRaw() {
        SDL_RenderClear(renderer_);
        for (auto& [place, rotation] : plain_)
            SDL_RenderCopyExF(renderer_, texture_.get(), nullptr, &place, ++rotation, nullptr, SDL_FLIP_NONE);
    }

    void submitTree() {
        for (Image* image : images_)
            ++image->rotation;
        host().draw();
    }

    /// SDL only queues what it is handed; reading a pixel makes it rasterise.
    void waitForPixels() { benchmark::DoNotOptimize(host().window().readPixel({})); }

private:
    SDL_Renderer* renderer_ = host().window().renderer();
    desktop::SdlPtr<SDL_Texture> texture_;
    std::vector<Image*> images_;
    std::vector<std::pair<SDL_FRect, double>> plain_;
};

template <void (Shoal::*Submit)()>
void submit(benchmark::State& state) {
    Shoal shoal(state.range(0));
    (shoal.*Submit)();
    for (auto _ : state) {
        // The previous submit is rasterised here, off the clock, or its cost would fall into the
        // next timed one. The submit ahead of the loop gives the first wait something to flush.
        state.PauseTiming();
        shoal.waitForPixels();
        state.ResumeTiming();
        (shoal.*Submit)();
    }
}

void frame(benchmark::State& state) {
    Shoal shoal(state.range(0));
    for (auto _ : state) {
        shoal.step();
        shoal.submitTree();
        shoal.waitForPixels();
    }
}

BENCHMARK(submit<&Shoal::submitRaw>)->Name("Submit/Raw")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(submit<&Shoal::submitTree>)->Name("Submit/Tree")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(frame)->Name("Frame/Tree")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
