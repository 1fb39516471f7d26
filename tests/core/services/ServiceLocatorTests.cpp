/*
 * Tests a locator that maps a type key to a service pointer, then the static SL front that
 * forwards to whichever locator is installed. Lookup goes by the exact registered type and never
 * searches base or derived types. A scoped locator installs itself for its lifetime and puts the
 * previous one back when it ends, so scopes can nest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

#include "core/services/SL.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/services/SimpleServiceLocator.h"

namespace Game::Testing {

class IStageSystem {
public:
    virtual ~IStageSystem() = default;
};
class IOther {
public:
    virtual ~IOther() = default;
};
// Two polymorphic bases give the object two base addresses, which shows whether a locator converts
// pointers properly or merely reinterprets them.
class StageSystem : public IStageSystem, public IOther {};
class Unrelated {};

}  // namespace Game::Testing

namespace {

using namespace Game::Services;
using Game::Testing::IOther;
using Game::Testing::IStageSystem;
using Game::Testing::StageSystem;
using Game::Testing::Unrelated;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(SimpleServiceLocator, FindsAServiceOnlyUnderTheTypeItWasRegisteredWith) {
    SimpleServiceLocator locator;
    StageSystem stages;
    locator.Register<IStageSystem>(&stages);

    EXPECT_EQ(&locator.Resolve<IStageSystem>(), static_cast<IStageSystem*>(&stages));
    IStageSystem* viaOut = nullptr;
    locator.Resolve<IStageSystem>(viaOut);
    EXPECT_EQ(viaOut, static_cast<IStageSystem*>(&stages));

    // The stored object is a StageSystem and also an IOther, but neither type was used as a key,
    // so both lookups fail.
    EXPECT_THAT([&] { locator.Resolve<StageSystem>(); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Can't resolve service of type Game::Testing::StageSystem")));
    EXPECT_THAT([&] { locator.Resolve<IOther>(); },
                ThrowsMessage<std::runtime_error>(StrEq("Can't resolve service of type Game::Testing::IOther")));
}

TEST(SimpleServiceLocator, RegistersUnderAnotherTypeThanTheInstances) {
    SimpleServiceLocator locator;
    StageSystem stages;
    // Three keys lead to one object. The first call names key and instance type, the second names
    // the key alone, and the third deduces the key StageSystem from the argument.
    locator.Register<IStageSystem, StageSystem>(&stages);
    locator.Register<IOther>(&stages);
    locator.Register(&stages);

    EXPECT_EQ(&locator.Resolve<IStageSystem>(), static_cast<IStageSystem*>(&stages));
    // A second base sits at another address inside the object.
    EXPECT_EQ(&locator.Resolve<IOther>(), static_cast<IOther*>(&stages));
    EXPECT_EQ(&locator.Resolve<StageSystem>(), &stages);
}

TEST(SimpleServiceLocator, RefusesASecondRegistrationAndKeepsTheFirst) {
    SimpleServiceLocator locator;
    StageSystem first;
    StageSystem second;
    locator.Register<IStageSystem>(&first);

    EXPECT_THAT([&] { locator.Register<IStageSystem>(&second); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Service of type Game::Testing::IStageSystem already registered")));
    // The failed call must leave the old entry untouched, not replace it before throwing.
    EXPECT_EQ(&locator.Resolve<IStageSystem>(), static_cast<IStageSystem*>(&first));
}

TEST(SimpleServiceLocator, RefusesNullServices) {
    SimpleServiceLocator locator;
    StageSystem* none = nullptr;
    EXPECT_THAT([&] { locator.Register<IStageSystem>(none); }, ThrowsMessage<std::runtime_error>(StrEq("Service is null")));
    // The overload with a run-time key has to make the same null check as the template one.
    EXPECT_THAT([&] { locator.Register<IStageSystem>(typeid(IStageSystem), static_cast<IStageSystem*>(nullptr)); },
                ThrowsMessage<std::runtime_error>(StrEq("Service is null")));
    // The refused calls must not leave an entry holding null, which would make this lookup
    // succeed.
    EXPECT_THROW(locator.Resolve<IStageSystem>(), std::runtime_error);
}

TEST(SimpleServiceLocator, UnregisterRemovesTheEntryButNeverForANullService) {
    SimpleServiceLocator locator;
    StageSystem stages;
    locator.Register<IStageSystem>(&stages);

    // Null is rejected before anything is removed, so the service can still be resolved
    // afterwards.
    EXPECT_THAT([&] { locator.Unregister(typeid(IStageSystem), static_cast<IStageSystem*>(nullptr)); },
                ThrowsMessage<std::runtime_error>(StrEq("Service is null")));
    EXPECT_EQ(&locator.Resolve<IStageSystem>(), static_cast<IStageSystem*>(&stages));

    locator.Unregister(typeid(IStageSystem), &stages);
    EXPECT_THROW(locator.Resolve<IStageSystem>(), std::runtime_error);
    // Nothing left to remove: no change, no error.
    locator.Unregister(typeid(IStageSystem), &stages);

    // The slot can be filled again.
    locator.Register<IStageSystem>(&stages);
    EXPECT_EQ(&locator.Resolve<IStageSystem>(), static_cast<IStageSystem*>(&stages));
}

TEST(SimpleServiceLocator, RunTimeTypeKeyChecksTheConversionOnResolve) {
    SimpleServiceLocator locator;
    StageSystem stages;
    Unrelated unrelated;
    // With a run-time key, registration accepts an object that does not fit the key, as the next
    // line does with Unrelated. The mismatch comes out as bad_cast on Resolve, not as the
    // runtime_error of a missing service.
    locator.Register(typeid(IOther), &stages);
    locator.Register(typeid(IStageSystem), &unrelated);

    // The address must be that of the second base, so the pointer is adjusted here and not just
    // returned as stored.
    EXPECT_EQ(&locator.Resolve<IOther>(), static_cast<IOther*>(&stages));
    EXPECT_THROW(locator.Resolve<IStageSystem>(), std::bad_cast);
}

TEST(SL, ForwardsToTheInstalledLocatorAndRestoresThePreviousOne) {
    StageSystem outerStages;
    StageSystem innerStages;
    ScopedServiceLocator outer;
    SL::Register<IStageSystem>(&outerStages);
    {
        ScopedServiceLocator inner;
        // The inner locator starts empty and does not fall back to the outer one, although that
        // one holds the service.
        EXPECT_THROW(SL::Resolve<IStageSystem>(), std::runtime_error);
        inner.Locator().Register<IStageSystem>(&innerStages);
        EXPECT_EQ(&SL::Resolve<IStageSystem>(), static_cast<IStageSystem*>(&innerStages));
    }
    IStageSystem* resolved = nullptr;
    // Leaving the block has destroyed the inner scope, so the outer service is found again without
    // a new registration.
    SL::Resolve<IStageSystem>(resolved);
    EXPECT_EQ(resolved, static_cast<IStageSystem*>(&outerStages));
}

// This needs a moment with no scoped locator alive. The logic_error marks a wrong setup, as
// distinct from the runtime_error for a service missing in an installed locator.
TEST(SL, ResolvingBeforeALocatorIsInstalledIsAnError) {
    EXPECT_THROW(SL::Resolve<IStageSystem>(), std::logic_error);
}

}  // namespace
