/*
 * Checks rotation maths and the transform hierarchy against values worked out by hand. The
 * quaternion tests need no scene and call the static builders directly, then apply the result to a
 * unit vector or measure an angle. The transform tests create scene objects, write local or world
 * values and read back the other kind through the parent chain. They share engine state, so their
 * fixture resets the frame loop before and after each one. Angles are in degrees, y is up and yaw
 * 90 turns +z into +x.
 */
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::ResetForTests(); }
    void TearDown() override { Engine::FrameLoop::ResetForTests(); }
};

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Roll 90 turns up into -x; yaw 90 then turns -x into +z.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Up(), {0, 0, 1});
    // Pitch 90 turns forward down.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), {0, -1, 0});
    // Yaw 90 turns forward into +x.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), {1, 0, 0});
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // The list mixes plain angles with negative ones, pitch at exactly 90 and -90, where yaw and
    // roll turn about the same axis, and pitch beyond 90.
    const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30},   {-45, 170, 5}, {80, -100, 270},
                             {90, 30, 0},   {-90, 45, 0},   {0, 359, 0},   {135, 20, 10}};
    for (const Vector3& euler : cases) {
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 back = q.EulerAngles();
        SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
        // Rotations are compared rather than angles, because one rotation has several Euler forms:
        // (135, 20, 10) is the same turn as (45, 200, 190).
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(back)), 0.05f);
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f);
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -3}, {1, -1, 2}, {0, 1, 0}, {0, -5, 0}};
    for (const Vector3& d : directions) {
        SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::Forward(), d.Normalized());
        const Vector3 up = q * Vector3::Up();
        EXPECT_NEAR(Vector3::Dot(up, d.Normalized()), 0.0f, 1e-4f);
        // A vertical direction leaves the up vector horizontal, so its y says nothing there and
        // only the right angle is checked.
        if (d.x != 0 || d.z != 0) {
            EXPECT_GT(up.y, 0.0f);
        }
    }
    ExpectNear(Quaternion::LookRotation({1, 0, 0}).EulerAngles(), {0, 90, 0}, 1e-3f);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpAndRotateTowardsStopAtTheTarget) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::Slerp(from, to, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
    EXPECT_LT(Quaternion::Angle(to, Quaternion::RotateTowards(from, to, 500.0f)), 1e-3f);
}

TEST_F(TransformTest, ChildWorldValuesFollowTheParentChain) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    auto& p = parent.GetTransform();
    auto& c = child.GetTransform();
    p.SetLocalPosition({1, 2, 3});
    p.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({1, 0, 0});
    c.SetLocalRotation(Quaternion::Euler(0, 90, 0));

    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by yaw 90 to (0, 0, -2) and moved by
    // (1, 2, 3), giving (1, 2, 1).
    ExpectNear(c.Position(), {1, 2, 1});
    ExpectNear(c.EulerAngles(), {0, 180, 0}, 1e-3f);
    ExpectNear(c.LossyScale(), {2, 2, 2});
    ExpectNear(c.Forward(), {0, 0, -1});
    ExpectNear(p.InverseTransformPoint(c.Position()), c.LocalPosition());

    c.SetPosition({5, 2, 3});
    ExpectNear(c.Position(), {5, 2, 3});
    // The same steps undone: (5, 2, 3) less the parent's position is (4, 0, 0), turned back it is
    // (0, 0, 4), and divided by scale 2 it is (0, 0, 2).
    ExpectNear(c.LocalPosition(), {0, 0, 2});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalValuesAsAsked) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    a.GetTransform().SetLocalPosition({10, 0, 0});
    a.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    b.GetTransform().SetLocalPosition({1, 1, 1});

    b.SetParent(&a, true);
    ExpectNear(b.GetTransform().Position(), {1, 1, 1});
    ExpectNear(b.GetTransform().EulerAngles(), {0, 0, 0}, 1e-3f);
    EXPECT_EQ(a.Find("B"), &b);

    // With the world position kept, the local one becomes (-1, 1, -9). Detaching with false then
    // keeps those local numbers, so they turn into the world position and the object moves.
    const Vector3 local = b.GetTransform().LocalPosition();
    b.SetParent(nullptr, false);
    ExpectNear(b.GetTransform().Position(), local);
    EXPECT_EQ(a.ChildCount(), 0u);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
}

TEST_F(TransformTest, LookAtTurnsTowardTheTarget) {
    auto& t = SceneObject::Create("Eye").GetTransform();
    t.SetPosition({0, 0, 0});
    t.LookAt({0, 0, -5});
    ExpectNear(t.EulerAngles(), {0, 180, 0}, 1e-3f);
    t.LookAt({3, 3, 0});
    ExpectNear(t.Forward(), Vector3(1, 1, 0).Normalized());
}

}  // namespace
