/*
 * Checks two static registries: one finds a single component by object id, the other lists the
 * components that share a group id. Components enter them when their object becomes active and
 * leave on destruction or, where asked for, on deactivation. The tests build components through
 * the two Make helpers, change their activation, id or lifetime, and read the registry back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "tools/holders/GroupId.h"
#include "tools/holders/GroupsHolder.h"
#include "tools/holders/ObjectId.h"
#include "tools/holders/ObjectsHolder.h"
#include "tools/support/LogCapture.h"

namespace {

using Engine::SceneObject;
using Velto::Tools::GroupsHolder::GroupId;
using Velto::Tools::GroupsHolder::GroupsHolder;
using Velto::Tools::ObjectsHolder::ObjectId;
using Velto::Tools::ObjectsHolder::ObjectsHolder;

class HoldersTest : public ::testing::Test {
protected:
    // The frame loop goes first because destroying objects makes their components alter these
    // maps; clearing afterwards leaves them empty.
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        ObjectsHolder::ObjectsById.clear();
        ObjectsHolder::SubscriberCallbacksById.clear();
        GroupsHolder::GroupIdsById.clear();
    }

    // Fields are set before the component first runs, as a scene file would.
    static ObjectId& MakeObjectId(const std::string& id, bool whenActive = true) {
        SceneObject& object = SceneObject::Create("Object " + id);
        object.SetActive(false);
        auto& component = object.AddComponent<ObjectId>();
        component.objectId = id;
        component.whenActive = whenActive;
        object.SetActive(true);
        return component;
    }
    // The object stays inactive until groupId is set, as in MakeObjectId, so the component does
    // not start with an unset id.
    static GroupId& MakeGroupId(const std::string& id) {
        SceneObject& object = SceneObject::Create("Member");
        object.SetActive(false);
        auto& component = object.AddComponent<GroupId>();
        component.groupId = id;
        object.SetActive(true);
        return component;
    }
};

TEST_F(HoldersTest, FirstRegistrationOfAnIdWinsAndEitherDestructionRemovesIt) {
    for (const bool destroyFirst : {true, false}) {
        // Both passes use the id "door", so the registries are emptied by hand between them.
        SetUp();
        ObjectId& first = MakeObjectId("door");
        ObjectId& second = MakeObjectId("door");
        EXPECT_EQ(ObjectsHolder::Find("door"), &first);
        // Destroying the second object also clears the id, although the entry pointed to the
        // first; the survivor is not put back.
        SceneObject::DestroyImmediate((destroyFirst ? first : second).GetSceneObject());
        EXPECT_EQ(ObjectsHolder::Find("door"), nullptr) << "destroying the " << (destroyFirst ? "first" : "second");
    }
}

TEST_F(HoldersTest, ActivationDecidesRegistrationOnlyWhenAsked) {
    ObjectId& whileActive = MakeObjectId("a", true);
    ObjectId& always = MakeObjectId("b", false);
    whileActive.GetSceneObject().SetActive(false);
    // "b" was made with whenActive false, so it stays findable while inactive, whereas "a" leaves
    // and returns with its activation.
    always.GetSceneObject().SetActive(false);
    EXPECT_EQ(ObjectsHolder::Find("a"), nullptr);
    EXPECT_EQ(ObjectsHolder::Find("b"), &always);
    whileActive.GetSceneObject().SetActive(true);
    EXPECT_EQ(ObjectsHolder::Find("a"), &whileActive);
}

TEST_F(HoldersTest, SubscribersHearOfCurrentAndLaterObjects) {
    std::vector<ObjectId*> heard;
    // The same callback object goes into the subscribe and unsubscribe calls, which lets the
    // registry recognise the subscriber.
    const ObjectsHolder::Callback callback = [&heard](ObjectId& o) { heard.push_back(&o); };
    ObjectId& early = MakeObjectId("chef");
    ObjectsHolder::SubscribeForObject("chef", callback);
    ASSERT_EQ(heard, std::vector<ObjectId*>{&early});
    // Subscribing again answers again but is held once.
    ObjectsHolder::SubscribeForObject("chef", callback);
    // Drops the answers to both subscriptions, so the next check sees the later object alone; a
    // callback held twice would record it twice.
    heard.clear();

    SceneObject::DestroyImmediate(early.GetSceneObject());
    ObjectId& later = MakeObjectId("chef");
    EXPECT_EQ(heard, std::vector<ObjectId*>{&later});

    ObjectsHolder::UnsubscribeForObject("chef", callback);
    // Removing the last callback removes the key too, so no empty list stays behind.
    EXPECT_FALSE(ObjectsHolder::SubscriberCallbacksById.contains("chef"));
    SceneObject::DestroyImmediate(later.GetSceneObject());
    MakeObjectId("chef");
    // The one entry is still the earlier object: the "chef" made after unsubscribing is not
    // reported.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(HoldersTest, RenamingMovesTheEntryAndAnEmptyIdIsRefused) {
    ToolsTests::LogCapture log;
    ObjectId& object = MakeObjectId("old");
    object.SetId("new");
    EXPECT_EQ(ObjectsHolder::Find("old"), nullptr);
    EXPECT_EQ(ObjectsHolder::Find("new"), &object);

    // A refused id changes neither the component nor the registry and writes a single error line.
    object.SetId("");
    EXPECT_EQ(object.Id(), "new");
    EXPECT_EQ(ObjectsHolder::Find("new"), &object);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    // With position 0, rfind can match just at the start, so this is a prefix test that leaves the
    // rest of the message free.
    EXPECT_EQ(log.Lines()[0].text.rfind("[ObjectId] New objectId must be not null", 0), 0u) << log.Lines()[0].text;
}

TEST_F(HoldersTest, GroupsKeepRegistrationOrderWhateverTheActivation) {
    GroupId& a = MakeGroupId("tables");
    GroupId& b = MakeGroupId("tables");
    // A member with an empty group id is not registered, which is why looking up "" gives null
    // below.
    MakeGroupId("");
    b.GetSceneObject().SetActive(false);
    ASSERT_NE(GroupsHolder::GetGroupIds("tables"), nullptr);
    EXPECT_EQ(*GroupsHolder::GetGroupIds("tables"), (std::vector<GroupId*>{&a, &b}));
    EXPECT_EQ(GroupsHolder::GetGroupIds(""), nullptr);

    SceneObject::DestroyImmediate(a.GetSceneObject());
    EXPECT_EQ(*GroupsHolder::GetGroupIds("tables"), std::vector<GroupId*>{&b});
    SceneObject::DestroyImmediate(b.GetSceneObject());
    // The group disappears with its last member, so a caller gets null and not an empty vector,
    // and must test the pointer before using it.
    EXPECT_EQ(GroupsHolder::GetGroupIds("tables"), nullptr);
}

}  // namespace
