/*
 * Checks a map that keys values by type: by the run-time type of what a pointer refers to, or by a
 * getter passed to the constructor. Add refuses a key already taken, Get throws on a missing one,
 * and TryGetValue and IsContains answer with a bool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/statemachine/TypeMap.h"

namespace {

using Game::Common::TypeMap;

// The virtual destructor makes Shape polymorphic; without it typeid on a Shape reference would
// yield Shape, not Circle or Square.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(TypeMap, FilesValuesUnderTheirRunTimeTypeByDefault) {
    Circle circle;
    Square square;
    Circle otherCircle;
    TypeMap<Shape*> map;
    map.Add(&circle);
    map.Add(&square);

    EXPECT_EQ(map.Get<Circle>(), &circle);
    EXPECT_EQ(map.Get(typeid(Square)), &square);
    EXPECT_FALSE(map.IsContains<Shape>());
    EXPECT_THROW(map.Add(&otherCircle), std::invalid_argument);
    EXPECT_EQ(map.Get<Circle>(), &circle);
    EXPECT_EQ(map.GetEnumerable().size(), 2u);
}

TEST(TypeMap, LooksUpWithoutFailingThroughTryGetValueAndIsContains) {
    TypeMap<std::shared_ptr<Shape>> map;
    auto square = std::make_shared<Square>();
    map.Add(square);

    std::shared_ptr<Shape> found;
    EXPECT_TRUE(map.TryGetValue<Square>(found));
    EXPECT_EQ(found, square);
    EXPECT_FALSE(map.TryGetValue(typeid(Circle), found));
    EXPECT_TRUE(map.IsContains(typeid(Square)));
    EXPECT_THROW(map.Get<Circle>(), std::out_of_range);
}

TEST(TypeMap, UsesTheGivenTypeGetter) {
    // Keys chosen by the value: even numbers under int, odd ones under long.
    TypeMap<int> map([](const int& value) { return value % 2 == 0 ? std::type_index(typeid(int)) : typeid(long); });
    map.Add(4);
    map.Add(7);
    // 8 is even, so its key is int, which 4 already holds.
    EXPECT_THROW(map.Add(8), std::invalid_argument);
    EXPECT_EQ(map.Get<int>(), 4);
    EXPECT_EQ(map.Get<long>(), 7);

    // begin and end come from separate calls, so the accessors must refer to one container rather
    // than return fresh copies.
    std::vector<int> values(map.GetEnumerableValues().begin(), map.GetEnumerableValues().end());
    std::vector<std::type_index> keys(map.GetEnumerableKeys().begin(), map.GetEnumerableKeys().end());
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(keys.size(), 2u);
}

}  // namespace
