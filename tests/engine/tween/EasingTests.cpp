/*
 * Checks the easing curves at their ends, at known points and over their range, and checks that
 * names parse back to the same curve. All of it goes through stateless calls to Easing, so the
 * tests need no fixture and no order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Easing.h"

namespace {

using Engine::Ease;
using Engine::Easing;

// A curve is covered by the end-point and name checks only if it is listed here.
const Ease AllEases[] = {Ease::Linear,   Ease::InSine,   Ease::OutSine,   Ease::InOutSine, Ease::InQuad,
                         Ease::OutQuad,  Ease::InOutQuad, Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,
                         Ease::InExpo,   Ease::OutExpo,  Ease::InOutExpo, Ease::InBack,    Ease::OutBack,
                         Ease::InOutBack};

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    for (const Ease ease : AllEases) {
        const std::string name(Easing::Name(ease));
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << name;
        // Ends that are set exactly could hide a jump beside them. The usual InExpo formula,
        // 2^(10t - 10), is about 0.001 at t = 0, small enough for this tolerance.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.999f), 1.0f, 0.02f) << name << " is continuous at the end";
        EXPECT_NEAR(Easing::Evaluate(ease, 0.001f), 0.0f, 0.02f) << name << " is continuous at the start";
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(Easing::TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, ease);
    }
    // Starts as Linear so that a successful parse that wrote nothing would be noticed.
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(Easing::TryParse("Default", parsed));
    EXPECT_EQ(parsed, Ease::OutQuad);
    EXPECT_FALSE(Easing::TryParse("Bouncy", parsed));
}

struct Point {
    Ease ease;
    float t;
    float expected;
};

TEST(EasingTest, MatchesThePublishedCurves) {
    // At t = 0.5 InExpo is 2^-5 = 0.03125 and OutExpo is 1 - 2^-5. OutBack is 1 - 2.70158 * 0.125
    // + 1.70158 * 0.25 = 1.0876975, and InBack mirrors it as 1 minus that.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutCubic, 0.5f, 0.875f},
    };
    for (const auto& p : points) {
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f) << Easing::Name(p.ease) << " at " << p.t;
    }
}

TEST(EasingTest, OutBackOvershootsByTheStandardAmountAndOthersStayInRange) {
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 1000.0f));
    // The standard overshoot of 1.70158 peaks about 10 % past the target.
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    // The Back curves are left out because they go below 0 or above 1 by design.
    for (const Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::OutExpo, Ease::InExpo}) {
        for (int i = 0; i <= 100; ++i) {
            const float v = Easing::Evaluate(ease, i / 100.0f);
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
}

}  // namespace
