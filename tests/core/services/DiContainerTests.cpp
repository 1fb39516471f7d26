/*
 * Checks the static container that maps a type and a string id to an instance pointer. Bindings
 * outlive a single test, so the tests keep apart by using separate tag types. Lookups return the
 * very pointer that was bound, and unbinding looks at the id but not at the pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/services/DiContainer.h"

namespace Game::Testing {

// The container is process-wide: each test uses its own types.
struct Bound {};
struct BoundTwice {};
struct NeverBound {};
struct Unbound {};

}  // namespace Game::Testing

namespace {

using namespace Game::Testing;
using Game::Services::DiContainer;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(DiContainer, KeepsOneInstancePerIdWithTheEmptyIdAsDefault) {
    Bound byDefault;
    Bound byB;
    DiContainer::BindInstance(&byDefault);
    DiContainer::BindInstance(&byB, "b");

    EXPECT_EQ(DiContainer::GetInstance<Bound>(), &byDefault);
    EXPECT_EQ(DiContainer::GetInstance<Bound>(""), &byDefault);
    EXPECT_EQ(DiContainer::GetInstance<Bound>("b"), &byB);
    // A bound type with an unknown id throws out_of_range, whereas a type that was never bound
    // throws runtime_error. Neither derives from the other, so callers can tell the two apart.
    EXPECT_THROW(DiContainer::GetInstance<Bound>("c"), std::out_of_range);
}

TEST(DiContainer, ASecondBindUnderTheSameIdReplacesTheFirst) {
    BoundTwice first;
    BoundTwice second;
    DiContainer::BindInstance(&first, "x");
    DiContainer::BindInstance(&second, "x");
    EXPECT_EQ(DiContainer::GetInstance<BoundTwice>("x"), &second);
}

TEST(DiContainer, ATypeNeverBoundFailsWithItsName) {
    EXPECT_THAT([] { DiContainer::GetInstance<NeverBound>(); },
                ThrowsMessage<std::runtime_error>(StrEq("[DiContainer] No instance with type Game::Testing::NeverBound!")));
}

TEST(DiContainer, UnbindGoesByIdAlone) {
    Unbound kept;
    Unbound other;
    DiContainer::BindInstance(&kept);
    // One object sits under two ids, so removing "gone" must leave the default binding in place.
    DiContainer::BindInstance(&kept, "gone");

    DiContainer::UnbindInstance(&other, "gone");  // the instance is not compared
    DiContainer::UnbindInstance(&other, "absent");
    // A type without bindings and a null instance are both accepted: unbinding what is absent does
    // nothing.
    DiContainer::UnbindInstance<NeverBound>(nullptr);

    EXPECT_EQ(DiContainer::GetInstance<Unbound>(), &kept);
    EXPECT_THROW(DiContainer::GetInstance<Unbound>("gone"), std::out_of_range);
}

}  // namespace
