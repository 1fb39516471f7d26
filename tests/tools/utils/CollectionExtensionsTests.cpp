/*
 * Checks container helpers for searching, removing, map lookup and random picks. A miss is
 * reported differently by each group: an end iterator, -1, std::nullopt or an exception. The
 * random tests set the seed first, so their results can be repeated.
 */
#include "tools/utils/CollectionExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Random.h"

namespace {

using Velto::Tools::CollectionExtensions;

// Has an int and a float key so that both kinds of selector are covered.
struct Item {
    std::string name;
    int intKey;
    float floatKey;
};

TEST(CollectionExtensionsTest, FindMaxAndMinPickTheFirstBestAndSkipSentinels) {
    constexpr float floatMax = std::numeric_limits<float>::max();
    std::vector<Item> items{{"a", 3, 3.0f}, {"b", 7, 7.0f}, {"c", 7, 7.0f}};
    // "b" and "c" tie at 7; the earlier one wins.
    EXPECT_EQ(CollectionExtensions::FindMax(items, [](const Item& i) { return i.intKey; })->name, "b");
    EXPECT_EQ(CollectionExtensions::FindMax(items, [](const Item& i) { return i.floatKey; })->name, "b");
    EXPECT_EQ(CollectionExtensions::FindMin(items, [](const Item& i) { return i.floatKey; })->name, "a");

    std::vector<Item> sentinels{{"x", INT_MIN, -floatMax}, {"y", INT_MIN, floatMax}};
    // A key of INT_MIN can never win FindMax, so a list holding nothing else gives end() although
    // it is not empty.
    EXPECT_EQ(CollectionExtensions::FindMax(sentinels, [](const Item& i) { return i.intKey; }), sentinels.end());
    EXPECT_EQ(CollectionExtensions::FindMax(sentinels, [](const Item& i) { return i.floatKey; })->name, "y");
    EXPECT_EQ(CollectionExtensions::FindMin(sentinels, [](const Item& i) { return i.floatKey; })->name, "x");

    std::vector<Item> onlyHigh{{"z", 0, floatMax}};
    // The same limit at the other end: floatMax cannot win FindMin, even as the only key.
    EXPECT_EQ(CollectionExtensions::FindMin(onlyHigh, [](const Item& i) { return i.floatKey; }), onlyHigh.end());

    std::vector<Item> empty;
    // Callers must compare with end() before dereferencing, for empty and non-empty lists alike.
    EXPECT_EQ(CollectionExtensions::FindMax(empty, [](const Item& i) { return i.intKey; }), empty.end());
}

TEST(CollectionExtensionsTest, FindIndexAndRemove) {
    std::vector<int> values{4, 5, 6, 5};
    EXPECT_EQ(CollectionExtensions::FindIndex(values, [](int v) { return v == 5; }), 1);
    EXPECT_EQ(CollectionExtensions::FindIndex(values, [](int v) { return v == 9; }), -1);

    EXPECT_EQ(CollectionExtensions::Remove(values, [](int v) { return v == 5; }), 5);
    // Only the first match goes, and the order of the rest is kept: {4, 5, 6, 5} becomes {4, 6,
    // 5}.
    EXPECT_EQ(values, (std::vector<int>{4, 6, 5}));
    EXPECT_EQ(CollectionExtensions::Remove(values, [](int v) { return v == 9; }), std::nullopt);

    EXPECT_EQ(CollectionExtensions::RemoveLast(values), 5);
    EXPECT_EQ(values, (std::vector<int>{4, 6}));
    std::vector<int> none;
    EXPECT_EQ(CollectionExtensions::RemoveLast(none), std::nullopt);
}

TEST(CollectionExtensionsTest, GetOrCreateCallsTheFactoryOnce) {
    std::map<int, std::string> map;
    int factoryCalls = 0;
    auto factory = [&factoryCalls](int key) {
        ++factoryCalls;
        return std::to_string(key * 2);
    };
    // The result is a reference into the map, so the "!" is added to the stored value: the factory
    // makes "6" from key 3, and the next lookup finds "6!".
    CollectionExtensions::GetOrCreate(map, 3, factory) += "!";
    EXPECT_EQ(CollectionExtensions::GetOrCreate(map, 3, factory), "6!");
    EXPECT_EQ(factoryCalls, 1);
}

TEST(CollectionExtensionsTest, RandomPicksReachEveryElementAndRepeatWithTheSeed) {
    std::vector<int> values{1, 2, 3, 4};
    std::set<int> seen;
    Engine::Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        seen.insert(CollectionExtensions::GetRandom(values));
    }
    // With 200 draws from four values, missing one is very unlikely, and the fixed seed keeps the
    // outcome stable.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));

    std::vector<int> empty;
    EXPECT_THROW(CollectionExtensions::GetRandom(empty), std::out_of_range);
}

TEST(CollectionExtensionsTest, ShuffleIsASeededPermutation) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) {
        original[static_cast<std::size_t>(i)] = i;
    }
    auto first = original;
    auto second = original;
    Engine::Random::Seed(42);
    CollectionExtensions::Shuffle(first);
    // Seeding again restarts the sequence; without it the second shuffle would continue where the
    // first stopped.
    Engine::Random::Seed(42);
    CollectionExtensions::Shuffle(second);
    EXPECT_EQ(first, second);
    // Holds for this seed; in principle a shuffle may return the original order.
    EXPECT_NE(first, original);
    // The original is ascending, so sorting must restore it exactly if no element was lost or
    // doubled.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, original);
}

}  // namespace
