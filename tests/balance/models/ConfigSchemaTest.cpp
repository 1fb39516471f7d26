/*
 * Checks the formulas and enumerations that balance data is built on. The formula tests make
 * models with small helpers and evaluate them through FormulaBase, once against a table and once
 * at a point where two ways of computing a power differ. The enumeration test pins numbers, the
 * way from value to name and back, and the answers for undefined input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "balance/models/FormulaConst.h"
#include "balance/models/FormulaLine.h"
#include "balance/models/FormulaPower.h"
#include "core/math/GameMath.h"
#include "core/models/ResourceType.h"
#include "core/models/StageType.h"
#include "core/models/StatType.h"

namespace {

// The formula pointer refers to a local of the test, which has to outlive the table.
struct FormulaCase {
    const char* name;
    const Models::FormulaBase* formula;
    float arg;
    float expected;
};

Models::FormulaConst Const(float value) {
    Models::FormulaConst f;
    f.Value = value;
    return f;
}
// The value at x is K * x + B, so 1.5 and -2 give 4 at x = 4.
Models::FormulaLine Line(float k, float b) {
    Models::FormulaLine f;
    f.K = k;
    f.B = b;
    return f;
}
// The value at x is Base times Factor to the power x: 100 and 1.5 give 225 at 2 and about 66.67 at
// -1.
Models::FormulaPower Power(float base, float factor) {
    Models::FormulaPower f;
    f.Base = base;
    f.Factor = factor;
    return f;
}

TEST(FormulaTest, GetValueTable) {
    const auto constant = Const(7.5f);
    const auto flat = Line(0.0f, 4.0f);
    const auto line = Line(1.5f, -2.0f);
    const auto unit = Power(3.0f, 1.0f);
    const auto growth = Power(100.0f, 1.5f);
    const FormulaCase cases[] = {
        {"const ignores a negative argument", &constant, -3.0f, 7.5f},
        {"const ignores a large argument", &constant, 1e6f, 7.5f},
        {"line with k 0 is its b", &flat, 123.0f, 4.0f},
        {"line", &line, 4.0f, 4.0f},
        {"power with factor 1", &unit, 9.0f, 3.0f},
        {"power at 0 is its base", &growth, 0.0f, 100.0f},
        {"power at -1", &growth, -1.0f, 100.0f / 1.5f},
        {"power at 2", &growth, 2.0f, 225.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.formula->GetValue(c.arg), c.expected) << c.name;
    }
}

// 1.63^28 is one of the cases where powf misses the exactly rounded power by
// a bit, enough to move the rounded curve from 8734798 to 8734799.
TEST(FormulaTest, PowerFollowsTheGamesPowerRuleNotPowf) {
    volatile float factor = 1.63f;  // kept out of the compiler's constant folding
    const float powf = 10.0f * std::pow(static_cast<float>(factor), 28.0f);
    // If both powers agreed on this platform, the checks below would pass with either rule, so the
    // test stops here.
    ASSERT_NE(powf, 10.0f * Game::GameMath::Pow(1.63f, 28.0f)) << "the case no longer tells the two rules apart";

    const auto curve = Power(10.0f, factor);
    // Compared exactly, because EXPECT_FLOAT_EQ accepts 4 units in the last place and would hide a
    // difference of one bit.
    EXPECT_EQ(curve.GetValue(28.0f), 10.0f * Game::GameMath::Pow(1.63f, 28.0f));
    EXPECT_EQ(Game::GameMath::RoundToInt(curve.GetValue(28.0f)), 8734798);
}

TEST(EnumerationTest, StoredNumbersAndNames) {
    EXPECT_EQ(static_cast<Models::ResourceType>(3), Models::ResourceType::Experience);
    EXPECT_EQ(static_cast<int>(Models::ResourceType::EnhancementToken), 4);
    EXPECT_EQ(static_cast<int>(Models::ResourceType::Key3), 8);
    EXPECT_EQ(static_cast<int>(Models::StageType::Unknown), -1);
    EXPECT_LT(Models::StageType::Unknown, Models::StageType::None);

    // A round trip through the name only works while no two values share one.
    for (const auto& row : Models::ResourceTypeNames) {
        Models::ResourceType parsed{};
        ASSERT_TRUE(Models::TryParse(Models::ToString(row.value), parsed)) << row.name;
        EXPECT_EQ(parsed, row.value);
    }
    Models::StatType stat = Models::StatType::Speed;
    // Names are matched with their case, and a refused name must leave stat at Speed.
    EXPECT_FALSE(Models::TryParse("speed", stat));
    EXPECT_EQ(stat, Models::StatType::Speed);
    EXPECT_EQ(Models::ToString(static_cast<Models::ResourceType>(42)), "");
    EXPECT_FALSE(Models::IsDefined(static_cast<Models::StageType>(5)));
}

}  // namespace
