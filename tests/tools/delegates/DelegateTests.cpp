/*
 * Exercises a callable wrapper that can be called, compared and hashed, and a subscription list
 * that accepts the same targets. Counter objects and a global total record what a call did, so a
 * test binds a target, calls or compares it, then reads the record. The delegate tests settle what
 * makes two delegates equal; the list tests lean on that equality to remove entries, and then
 * change the list from inside a running callback.
 */
#include "tools/delegates/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

#include "tools/delegates/CallbackList.h"

namespace {

using Velto::Tools::CallbackList;
using Velto::Tools::Delegate;
using IntDelegate = Delegate<void(int)>;

struct Counter {
    int value = 0;
    void Add(int amount) { value += amount; }
    void Subtract(int amount) { value -= amount; }
    int Get() const { return value; }
    virtual void Set(int v) { value = v; }
    virtual ~Counter() = default;
};

// Doubling makes the override visible: Set(4) stores 8 here and would store 4 in the base.
struct DoublingCounter : Counter {
    void Set(int v) override { value = 2 * v; }
};

int freeCalls = 0;
void FreeAdd(int amount) { freeCalls += amount; }
void FreeOther(int) {}

TEST(DelegateTest, EqualityFollowsFunctionAndObject) {
    Counter a;
    Counter b;
    // Two delegates built separately from this lambda must differ, although copies of one such
    // delegate are equal.
    auto lambda = [](int) {};
    const IntDelegate lambdaDelegate(lambda);

    struct Case {
        const char* name;
        IntDelegate left;
        IntDelegate right;
        bool equal;
    };
    // The first row mixes the run-time constructor with the compile-time Bind form, so both must
    // give the same identity.
    const Case cases[] = {
        {"same member, same object", IntDelegate(&a, &Counter::Add), IntDelegate::Bind<&Counter::Add>(&a), true},
        {"same member, other object", IntDelegate(&a, &Counter::Add), IntDelegate(&b, &Counter::Add), false},
        {"other member, same object", IntDelegate(&a, &Counter::Add), IntDelegate(&a, &Counter::Subtract), false},
        {"same free function", IntDelegate(&FreeAdd), IntDelegate(FreeAdd), true},
        {"other free function", IntDelegate(&FreeAdd), IntDelegate(&FreeOther), false},
        {"copy of a lambda delegate", lambdaDelegate, lambdaDelegate, true},
        {"two delegates over one lambda", IntDelegate(lambda), IntDelegate(lambda), false},
        {"member against free function", IntDelegate(&a, &Counter::Add), IntDelegate(&FreeAdd), false},
        {"empty against empty", IntDelegate(), IntDelegate(nullptr), true},
        {"empty against member", IntDelegate(), IntDelegate(&a, &Counter::Add), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        // Hashes are compared for equal pairs alone: equal keys must hash alike, while different
        // ones may collide.
        if (c.equal) {
            EXPECT_EQ(c.left.Hash(), c.right.Hash()) << c.name;
        }
    }
}

TEST(DelegateTest, CallsTheBoundFunction) {
    Counter counter;
    IntDelegate(&counter, &Counter::Add)(5);
    // Adding 5 and taking away 2 leaves 3, which the const Get check below reads again.
    IntDelegate::Bind<&Counter::Subtract>(&counter)(2);
    EXPECT_EQ(counter.value, 3);

    DoublingCounter doubling;
    Counter* base = &doubling;
    IntDelegate(base, &Counter::Set)(4);
    EXPECT_EQ(doubling.value, 8) << "virtual members dispatch on the object";

    const Counter& constCounter = counter;
    EXPECT_EQ(Delegate<int()>(&constCounter, &Counter::Get)(), 3);

    freeCalls = 0;
    // The braces matter: with parentheses, the statement would parse as the declaration of a local
    // reference named FreeAdd initialised with 7.
    IntDelegate{&FreeAdd}(7);
    EXPECT_EQ(freeCalls, 7);

    int captured = 0;
    IntDelegate([&captured](int v) { captured = v; })(9);
    EXPECT_EQ(captured, 9);
}

TEST(DelegateTest, EmptyDelegateThrowsWhenCalled) {
    IntDelegate empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(1), std::bad_function_call);
    Counter* none = nullptr;
    EXPECT_FALSE(IntDelegate(none, &Counter::Add)) << "a member of no object is empty";
}

TEST(DelegateTest, WorksAsASetKey) {
    Counter a;
    std::unordered_set<IntDelegate> set;
    set.insert(IntDelegate(&a, &Counter::Add));
    // This equals the first key although it is built the other way, so three inserts leave two
    // elements.
    set.insert(IntDelegate::Bind<&Counter::Add>(&a));
    set.insert(IntDelegate(&a, &Counter::Subtract));
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(IntDelegate(&a, &Counter::Add)), 1u);
}

TEST(CallbackListTest, RemovesByTokenOrByEqualDelegate) {
    Counter counter;
    CallbackList<void(int)> list;
    const auto first = list.Add(&counter, &Counter::Add);
    // The list does not merge equal subscriptions: with both held, Invoke(1) adds 1 + 1 = 2.
    list.Add(&counter, &Counter::Add);
    list.Invoke(1);
    EXPECT_EQ(counter.value, 2);

    // The later of the two equal entries has to go, because the token of the first must still
    // remove something below.
    EXPECT_TRUE(list.Remove(&counter, &Counter::Add));
    list.Invoke(1);
    EXPECT_EQ(counter.value, 3) << "one equal subscription removed, the other stays";

    EXPECT_TRUE(list.Remove(first));
    EXPECT_FALSE(list.Remove(first));
    list.Invoke(1);
    EXPECT_EQ(counter.value, 3);
    EXPECT_TRUE(list.Empty());
}

TEST(CallbackListTest, ChangesDuringInvokeApplyToLaterCalls) {
    CallbackList<void()> list;
    std::string calls;
    // Declared ahead of the first callback, which captures it by reference and reads it when
    // invoked, after the real token has been stored.
    CallbackList<void()>::Token second = 0;
    list.Add([&] {
        calls += 'a';
        list.Remove(second);                  // must not be called this round
        list.Add([&] { calls += 'c'; });      // first called next round
    });
    second = list.Add([&] { calls += 'b'; });
    list.Invoke();
    EXPECT_EQ(calls, "a");
    // The second round runs 'a' and the 'c' added in round one, turning "a" into "aac"; the 'c'
    // added during this round waits again.
    list.Invoke();
    EXPECT_EQ(calls, "aac");
}

}  // namespace
