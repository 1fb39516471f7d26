#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>

#include "render/GeometryBatch.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Canvas {
    Canvas() : surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface) {
        renderer = SDL_CreateSoftwareRenderer(surface.get());
    }
    ~Canvas() { SDL_DestroyRenderer(renderer); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;
};

// A floor, a see-through shadow and a rug over part of the floor, a second
// rug at fractional edges inside the first, and a small mat that stays
// under the rugs' size limit: what a frame of the room batches.
void Scene(Render::GeometryBatch& batch) {
    batch.Rect(SDL_FRect{0.0f, 0.0f, 200.0f, 160.0f}, SDL_Color{40, 30, 20, 255});
    batch.Rect(SDL_FRect{10.3f, 8.7f, 180.0f, 140.0f}, SDL_Color{200, 160, 120, 255});
    batch.RowEllipse(SDL_FPoint{60.0f, 60.0f}, 30.0f, 18.0f, SDL_Color{0, 0, 0, 64});
    batch.Triangle(SDL_FPoint{20, 20}, SDL_FPoint{120, 40}, SDL_FPoint{50, 130}, SDL_Color{90, 140, 60, 255});
    batch.Rect(SDL_FRect{30.6f, 25.2f, 120.5f, 100.4f}, SDL_Color{180, 80, 60, 255});
    batch.Rect(SDL_FRect{55.5f, 45.5f, 70.25f, 60.75f}, SDL_Color{230, 190, 120, 255});
    batch.Rect(SDL_FRect{140.0f, 120.0f, 30.0f, 20.0f}, SDL_Color{110, 80, 60, 255});
}

// The same items filled one by one, each where it lies.
void Unbatched(SDL_Renderer& renderer) {
    const auto fill = [&](SDL_FRect r, SDL_Color c) {
        SDL_SetRenderDrawBlendMode(&renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(&renderer, &r);
    };
    fill({0.0f, 0.0f, 200.0f, 160.0f}, {40, 30, 20, 255});
    fill({10.3f, 8.7f, 180.0f, 140.0f}, {200, 160, 120, 255});
    Render::GeometryBatch shadow;
    shadow.RowEllipse(SDL_FPoint{60.0f, 60.0f}, 30.0f, 18.0f, SDL_Color{0, 0, 0, 64});
    shadow.Triangle(SDL_FPoint{20, 20}, SDL_FPoint{120, 40}, SDL_FPoint{50, 130}, SDL_Color{90, 140, 60, 255});
    shadow.Flush(renderer);
    fill({30.6f, 25.2f, 120.5f, 100.4f}, {180, 80, 60, 255});
    fill({55.5f, 45.5f, 70.25f, 60.75f}, {230, 190, 120, 255});
    fill({140.0f, 120.0f, 30.0f, 20.0f}, {110, 80, 60, 255});
}

int DifferingRows(const SDL_Surface& a, const SDL_Surface& b) {
    int differing = 0;
    for (int y = 0; y < a.h; ++y) {
        differing += std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                                 static_cast<const Uint8*>(b.pixels) + y * b.pitch, static_cast<std::size_t>(a.w) * 4) != 0;
    }
    return differing;
}

Uint32 At(const SDL_Surface& s, int x, int y) {
    return static_cast<const Uint32*>(s.pixels)[y * s.pitch / 4 + x];
}

// Rectangles hidden by later opaque ones are left out, and the picture is
// the same to the pixel: no seam where a cut rectangle meets its cover.
TEST(GeometryBatch, LeavingOutCoveredRectanglesChangesNoPixel) {
    Canvas batched;
    Canvas direct;
    Render::GeometryBatch batch;
    Scene(batch);
    batch.Flush(*batched.renderer);
    Unbatched(*direct.renderer);
    SDL_RenderFlush(batched.renderer);
    SDL_RenderFlush(direct.renderer);
    EXPECT_EQ(DifferingRows(*batched.surface, *direct.surface), 0) << "rows differ";
    EXPECT_TRUE(batch.Empty());
}

// Taking back what was added since a mark leaves the batch as it was,
// even when the triangles had joined the run before the mark.
TEST(GeometryBatch, RollingBackToAMarkDrawsAsIfNothingFollowedIt) {
    Canvas rolledBack;
    Canvas plain;
    const auto first = [](Render::GeometryBatch& batch) {
        batch.Rect(SDL_FRect{0.0f, 0.0f, 200.0f, 160.0f}, SDL_Color{40, 30, 20, 255});
        batch.Triangle(SDL_FPoint{20, 20}, SDL_FPoint{120, 40}, SDL_FPoint{50, 130}, SDL_Color{90, 140, 60, 255});
    };
    Render::GeometryBatch batch;
    first(batch);
    const Render::GeometryBatch::Mark mark = batch.Here();
    batch.Triangle(SDL_FPoint{100, 10}, SDL_FPoint{190, 60}, SDL_FPoint{120, 150}, SDL_Color{200, 40, 40, 255});
    batch.Rect(SDL_FRect{10.0f, 10.0f, 180.0f, 140.0f}, SDL_Color{200, 200, 200, 255});
    EXPECT_GT(batch.BoundsSince(mark).w, 180);
    batch.Rollback(mark);
    EXPECT_EQ(batch.BoundsSince(mark).w, 0);
    batch.Flush(*rolledBack.renderer);
    Render::GeometryBatch expected;
    first(expected);
    expected.Flush(*plain.renderer);
    SDL_RenderFlush(rolledBack.renderer);
    SDL_RenderFlush(plain.renderer);
    EXPECT_EQ(DifferingRows(*rolledBack.surface, *plain.surface), 0);
}

// Triangles added after a break are drawn after what is drawn between the
// two ranges (a sprite), not with the triangles before it.
TEST(GeometryBatch, TrianglesAfterABreakAreDrawnOverWhatCameBetween) {
    Canvas canvas;
    Render::GeometryBatch batch;
    batch.Triangle(SDL_FPoint{0, 0}, SDL_FPoint{100, 0}, SDL_FPoint{0, 100}, SDL_Color{200, 40, 40, 255});
    const std::size_t between = batch.Break();
    batch.Triangle(SDL_FPoint{10, 10}, SDL_FPoint{60, 10}, SDL_FPoint{10, 60}, SDL_Color{40, 200, 40, 255});
    batch.Draw(*canvas.renderer, 0, between);
    const SDL_Rect cover{0, 0, 100, 100};
    SDL_SetRenderDrawColor(canvas.renderer, 40, 40, 200, 255);
    SDL_RenderFillRect(canvas.renderer, &cover);
    batch.Draw(*canvas.renderer, between, batch.Break());
    batch.Clear();
    SDL_RenderFlush(canvas.renderer);
    EXPECT_EQ(At(*canvas.surface, 20, 20), SDL_MapRGB(canvas.surface->format, 40, 200, 40));
    EXPECT_EQ(At(*canvas.surface, 80, 80), SDL_MapRGB(canvas.surface->format, 40, 40, 200));
    EXPECT_TRUE(batch.Empty());
}

}  // namespace
