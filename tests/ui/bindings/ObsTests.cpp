/*
 * Exercises two kinds of observable cell and the tolerance comparer they can share. Obs is written
 * to and remembers that an unread change happened, while AutoObs pulls from a getter and compares
 * the result with the last value read. In both, reading consumes the change and merely asking for
 * it does not. The comparer decides which differences count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ui/bindings/AutoObs.h"
#include "ui/bindings/FloatEqualityComparer.h"
#include "ui/bindings/Obs.h"

namespace {

using namespace Game::Ui;

TEST(Obs, ReportsARealChangeOnceAndNothingForAnEqualValue) {
    Obs<int> cell;
    int value = -1;
    // A fresh int cell already holds 0, so writing 0 is no change. TryRead still fills its output
    // when it returns false, which turns -1 into 0.
    cell.SetValue(0);
    EXPECT_FALSE(cell.TryRead(value));
    EXPECT_EQ(value, 0);

    cell.SetValue(5);
    EXPECT_TRUE(cell.IsChanged());
    EXPECT_EQ(cell.Value(), 5);
    EXPECT_TRUE(cell.IsChanged());  // Value and IsChanged do not mark it as seen
    EXPECT_TRUE(cell.TryRead(value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(cell.TryRead(value));
    EXPECT_EQ(value, 5);

    cell.SetValue(6);
    EXPECT_EQ(cell.Read(), 6);
    EXPECT_FALSE(cell.IsChanged());
}

TEST(Obs, AValueSetBackBeforeAnyReadStillCountsAsChanged) {
    Obs<int> cell;
    cell.SetValue(5);
    cell.SetValue(7);
    // None of the three writes is read in between, so one TryRead reports them together and gives
    // the last value.
    cell.SetValue(5);
    int value = 0;
    EXPECT_TRUE(cell.TryRead(value));
    EXPECT_EQ(value, 5);
}

TEST(Obs, ForceChangedWakesTheReaderWithoutTouchingTheValue) {
    Obs<int> cell;
    cell.ForceChanged();
    int value = -1;
    EXPECT_TRUE(cell.TryRead(value));
    EXPECT_EQ(value, 0);
}

TEST(Obs, FollowsItsEqualityComparer) {
    Obs<float> cell;
    cell.SetValue(12.3f);
    // Reading consumes the change made by 12.3, so the checks below see just the later writes.
    cell.Read();
    cell.SetEqualityComparer(std::make_shared<FloatEqualityComparer>(0.01f));

    // 12.305 is about 0.005 from 12.3, inside the 0.01 precision, so the write is dropped. 12.2 is
    // 0.1 away and replaces the value.
    cell.SetValue(12.305f);
    EXPECT_FALSE(cell.IsChanged());
    EXPECT_EQ(cell.Value(), 12.3f);  // the stored value stays

    cell.SetValue(12.2f);
    float value = 0;
    EXPECT_TRUE(cell.TryRead(value));
    EXPECT_EQ(value, 12.2f);
}

TEST(FloatEqualityComparer, EqualWithinThePrecisionInclusive) {
    const FloatEqualityComparer comparer(0.5f);
    const struct {
        float x;
        float y;
        bool equal;
    } cases[] = {
        {1.0f, 1.5f, true},  // exactly the precision apart
        {1.5f, 1.0f, true},  {1.0f, 1.5001f, false}, {-0.25f, 0.25f, true},
        {std::nanf(""), std::nanf(""), false}, {std::nanf(""), 1.0f, false},
    };
    // The boundary rows use values that floats hold exactly, so a difference of 0.5 is not blurred
    // by rounding. NaN fails each comparison, so it does not even equal itself.
    for (const auto& c : cases) {
        EXPECT_EQ(comparer.Equals(c.x, c.y), c.equal) << c.x << " vs " << c.y;
    }
    // Values that compare equal must share a hash, and with a tolerance a constant meets that for
    // any pair.
    EXPECT_EQ(comparer.GetHashCode(1.0f), -1);
    EXPECT_EQ(comparer.GetHashCode(1000.0f), -1);
}

TEST(AutoObs, IsChangedWhileTheGetterDiffersFromTheLastRead) {
    int source = 0;
    int getterCalls = 0;
    AutoObs<int> cell(
        [&] {
            ++getterCalls;
            return source;
        },
        0);
    // The getter's 0 matches the initial 0, so nothing changed, yet the output is still filled.
    int value = -1;
    EXPECT_FALSE(cell.TryRead(value));
    EXPECT_EQ(value, 0);

    source = 40;
    // Value returns the getter's fresh result without storing it as read, so the cell stays
    // changed until TryRead.
    EXPECT_EQ(cell.Value(), 40);
    EXPECT_TRUE(cell.IsChanged());
    EXPECT_TRUE(cell.IsChanged());  // asking stores nothing
    EXPECT_TRUE(cell.TryRead(value));
    EXPECT_EQ(value, 40);
    EXPECT_FALSE(cell.TryRead(value));

    source = 41;
    EXPECT_TRUE(cell.TryRead(value));
    EXPECT_EQ(value, 41);
    EXPECT_GT(getterCalls, 0);
}

TEST(AutoObs, AnUnchangedReadGivesThePreviousValueNotAFreshOne) {
    float source = 12.3f;
    AutoObs<float> cell([&] { return source; }, 12.3f, std::make_shared<FloatEqualityComparer>(0.01f));
    source = 12.305f;
    float value = 0;
    EXPECT_FALSE(cell.TryRead(value));
    EXPECT_EQ(value, 12.3f);
    // TryRead handed out the remembered 12.3 because 12.305 is within the precision; Read returns
    // the getter's current value regardless.
    EXPECT_EQ(cell.Read(), 12.305f);
}

}  // namespace
