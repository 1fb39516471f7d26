#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Picture.h"
#include "support/BinaryRun.h"

namespace {

using PictureTests::LoadRgba;
using PictureTests::SurfacePtr;

// Share of pixels whose colour is off by more than `slack` in some channel.
double DifferingShare(const SDL_Surface& a, const SDL_Surface& b, int slack) {
    long long differing = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rb = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w * 4; x += 4) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(ra[x + c] - rb[x + c]) > slack) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.w) * a.h);
}

// A seeded run's frame at a fixed time against the committed picture
// (scripts/refresh-reference-shot.sh takes it again on purpose). The slack
// absorbs font rasterisers of other versions, not a changed picture.
TEST(ReferenceShot, SeededFrameLooksLikeTheReference) {
    const std::string dir = TestSupport::MakeTempDir("bistro-reference");
    const std::string shot = dir + "/shot.png";
    const auto result = TestSupport::RunBistro({"--quiet", "--seed", "1", "--seconds", "1", "--shot-at", "0.5",
                                                "--data-dir", dir + "/data", "--screenshot", shot});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const SurfacePtr actual = LoadRgba(shot);
    const SurfacePtr expected = LoadRgba(TestSupport::SourceDir() + "/tests/app/reference/restaurant-seed1.png");
    ASSERT_TRUE(actual && expected);
    ASSERT_EQ(actual->w, expected->w);
    ASSERT_EQ(actual->h, expected->h);
    EXPECT_LT(DifferingShare(*actual, *expected, 40), 0.03);
}

}  // namespace
