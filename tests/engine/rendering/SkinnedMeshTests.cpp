/*
 * Checks how a skinned mesh read from a template finds its bones, is moved onto another skeleton
 * and draws its parts. A mesh copied by itself still points at the bones of its template; BoneMap
 * collects the target skeleton by name and Rebind swaps the pointers. After that each part is a
 * shape object parented to its bone, so it follows the skeleton but must also be cleaned up with
 * the mesh. Names that are ambiguous or missing are refused.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/rendering/BoneMap.h"
#include "engine/rendering/SkinnedMesh.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateBuilder.h"

namespace {

using Engine::BoneMap;
using Engine::SceneObject;
using Engine::SkinnedMesh;
using Engine::Transform;
using Engine::Vector3;

// A body part built against its own small skeleton, as a modelling tool exports it.
constexpr const char* kArm = R"({"name": "Arm", "children": [
    {"name": "Armature", "children": [{"name": "Hips", "children": [{"name": "Arm.L", "children": [{"name": "Hand.L"}]}]}]},
    {"name": "Mesh", "components": [{"type": "SkinnedMesh",
        "bones": [{"ref": "Armature/Hips/Arm.L"}, {"ref": "Armature/Hips/Arm.L/Hand.L"}],
        "rootBone": {"ref": "Armature/Hips"},
        "parts": [{"bone": 0, "shape": "Capsule", "size": [0.1, 0.4, 0.1], "offset": [0, -0.2, 0], "color": "#FFFFFF"},
                  {"bone": 1, "shape": "Sphere", "size": [0.12, 0.12, 0.12], "color": "#F2C9A0"}],
        "sortingOrder": 2}]}]})";

// Holds one parsed arm template as the source for copies. Skeletons are built per test in the
// scene, which the loop reset clears.
class SkinnedMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        // Component types must be registered before parsing, because the template names
        // SkinnedMesh as text.
        Engine::RegisterRenderingComponents();
        _arm = Engine::TemplateBuilder::ParseTemplate(kArm, "Arm.json").root;
        ASSERT_NE(_arm, nullptr);
    }
    void TearDown() override { Engine::FrameLoop::ResetForTests(); }

    // Root/Hips/{Arm.L/Hand.L, Arm.R}, the hips one unit up.
    static SceneObject& MakeSkeleton(bool withLeftHand = true) {
        // Local positions add up down the chain: the hips stand at (0, 1, 0), the left arm at
        // (-0.3, 1.4, 0) and the left hand at (-0.7, 1.4, 0).
        SceneObject& root = SceneObject::Create("Root");
        SceneObject& hips = SceneObject::Create("Hips", &root);
        hips.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        SceneObject& arm = SceneObject::Create("Arm.L", &hips);
        arm.GetTransform().SetLocalPosition({-0.3f, 0.4f, 0.0f});
        if (withLeftHand) SceneObject::Create("Hand.L", &arm).GetTransform().SetLocalPosition({-0.4f, 0.0f, 0.0f});
        SceneObject::Create("Arm.R", &hips);
        return root;
    }
    // The template's own mesh, const so that a test cannot rebind it by mistake. It is valid only
    // as long as _arm is.
    const SkinnedMesh& ArmMesh() const { return *_arm->Find("Mesh")->GetComponent<SkinnedMesh>(); }

    // The template is owned here and is not part of the scene, so it must outlive the copies that
    // still point at its bones.
    std::unique_ptr<SceneObject> _arm;
};

TEST_F(SkinnedMeshTest, ReadsItsBonesAndPartsAndPlacesPartsOnTheirBones) {
    const SkinnedMesh& mesh = ArmMesh();
    ASSERT_EQ(mesh.bones.size(), 2u);
    // References in the template resolve to its own objects, so comparing addresses is enough.
    EXPECT_EQ(mesh.rootBone, &_arm->Find("Armature/Hips")->GetTransform());
    EXPECT_EQ(mesh.FindBone("Hand.L"), mesh.bones[1]);
    EXPECT_EQ(mesh.FindBone("Foot.L"), nullptr);
    ASSERT_EQ(mesh.parts.size(), 2u);
    EXPECT_EQ(mesh.parts[1].shape, Engine::ShapeKind::Sphere);
    EXPECT_EQ(mesh.sortingOrder, 2);

    SceneObject& skeleton = MakeSkeleton();
    SkinnedMesh& onSkeleton = skeleton.AddComponent<SkinnedMesh>();
    // The bone list is set by hand to a single entry, so index 0 is the only valid one for a part.
    onSkeleton.bones = {&skeleton.Find("Hips/Arm.L")->GetTransform()};
    onSkeleton.parts = {mesh.parts[0]};
    Vector3 position;
    Engine::Quaternion rotation;
    ASSERT_TRUE(onSkeleton.PartPose(0, position, rotation));
    // The arm at (-0.3, 1.4, 0) plus the part's offset of (0, -0.2, 0) gives (-0.3, 1.2, 0).
    EXPECT_NEAR(Vector3::Distance(position, {-0.3f, 1.2f, 0.0f}), 0.0f, 1e-5f);
    // An index outside the bone list makes PartPose return false instead of reading past its end.
    onSkeleton.parts[0].bone = 3;
    EXPECT_FALSE(onSkeleton.PartPose(0, position, rotation));
}

TEST_F(SkinnedMeshTest, ABodyPartCopiedOntoAnotherSkeletonTakesItsBonesByName) {
    SceneObject& skeleton = MakeSkeleton();
    const BoneMap bones = BoneMap::Collect(skeleton.GetTransform());
    // The root counts as a bone too: Root, Hips, Arm.L, Hand.L and Arm.R.
    EXPECT_EQ(bones.Count(), 5u);
    EXPECT_EQ(bones.Find("Hand.L"), &skeleton.Find("Hips/Arm.L/Hand.L")->GetTransform());

    SkinnedMesh& copy = Engine::Instantiate(ArmMesh(), skeleton.GetTransform());
    // Copied alone, the mesh still points at the template's own bones, and draws nothing there.
    EXPECT_EQ(copy.bones[0], ArmMesh().bones[0]);
    ASSERT_NE(copy.PartRenderer(0), nullptr);
    // The renderer already exists but is switched off, since its bone is not in the scene.
    EXPECT_FALSE(copy.PartRenderer(0)->IsEnabled());
    // Looks up the old bones' names in the new skeleton and redirects bones and rootBone of the
    // copy. The template must not change, or the next copy would start from the wrong skeleton.
    bones.Rebind(copy);
    EXPECT_EQ(copy.bones[0], bones.Find("Arm.L"));
    EXPECT_EQ(copy.bones[1], bones.Find("Hand.L"));
    EXPECT_EQ(copy.rootBone, bones.Find("Hips"));
    EXPECT_EQ(ArmMesh().bones[0], &_arm->Find("Armature/Hips/Arm.L")->GetTransform()) << "the template keeps its own";

    // In the scene each part is a shape that sits on its bone and follows it.
    const Engine::ShapeRenderer* hand = copy.PartRenderer(1);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->shape, Engine::ShapeKind::Sphere);
    // The shape hangs under the bone and not under the mesh object, so the bone's movement carries
    // it along.
    EXPECT_EQ(hand->GetSceneObject().Parent(), &bones.Find("Hand.L")->GetSceneObject());
    EXPECT_TRUE(hand->IsEnabled());
    // The second part has no offset, so its position equals that of the bone.
    EXPECT_NEAR(Vector3::Distance(hand->GetTransform().Position(), bones.Find("Hand.L")->Position()), 0.0f, 1e-5f);
    skeleton.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Engine::FrameLoop::RunFrame(0.02f, 0.02);
    EXPECT_NEAR(Vector3::Distance(hand->GetTransform().Position(), bones.Find("Hand.L")->Position()), 0.0f, 1e-5f);
    EXPECT_EQ(ArmMesh().PartRenderer(0), nullptr) << "templates draw nothing";

    // The parts go with the mesh.
    auto handHandle = Engine::MakeHandle(*copy.PartRenderer(1));
    // The shapes are children of the bones, so destroying the mesh object would not take them
    // along by itself; the mesh has to remove them. Destruction completes during the next frame,
    // after which the handle reads as empty.
    SceneObject::Destroy(copy.GetSceneObject());
    Engine::FrameLoop::RunFrame(0.02f, 0.04);
    EXPECT_FALSE(handHandle);
}

TEST_F(SkinnedMeshTest, SkeletonsWithTwinNamesOrMissingBonesAreRefused) {
    SceneObject& twins = MakeSkeleton();
    // A second Hips deeper in the tree makes the name ambiguous. Collect throws and names it
    // instead of picking one.
    SceneObject::Create("Hips", twins.Find("Hips/Arm.R"));
    EXPECT_THAT([&] { BoneMap::Collect(twins.GetTransform()); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr("\"Hips\"")));

    SceneObject& handless = MakeSkeleton(false);
    const BoneMap bones = BoneMap::Collect(handless.GetTransform());
    SkinnedMesh& copy = Engine::Instantiate(ArmMesh(), handless.GetTransform());
    // Arm.L exists in this skeleton and Hand.L does not. The first bone is still unchanged
    // afterwards, so the missing name is found before any pointer is replaced.
    EXPECT_THAT([&] { bones.Rebind(copy); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr("\"Hand.L\"")));
    EXPECT_EQ(copy.bones[0], ArmMesh().bones[0]) << "left as it was";
}

TEST_F(SkinnedMeshTest, APartOnABoneTheMeshLacksIsReported) {
    std::vector<std::string> errors;
    const int sink = Engine::Debug::AddSink([&](Engine::LogLevel, std::string_view line) { errors.emplace_back(line); });
    // The console is muted because the error is expected. Console and sink are restored before the
    // checks: a failed ASSERT returns early and would leave a sink that refers to a dead local.
    Engine::Debug::SetConsoleEnabled(false);
    const auto built = Engine::TemplateBuilder::ParseTemplate(
        R"({"name": "Bad", "children": [{"name": "Bone"}], "components": [{"type": "SkinnedMesh",
            "bones": [{"ref": "Bone"}], "rootBone": {"ref": "Bone"}, "parts": [{"bone": 1}]}]})",
        "Bad.json");
    Engine::Debug::SetConsoleEnabled(true);
    Engine::Debug::RemoveSink(sink);
    EXPECT_FALSE(built.Ok());
    // The mesh has one bone, so 0 is the only valid index and 1 is just past the end. The message
    // gives the path of the field, so that the author of the template can find it.
    ASSERT_EQ(built.errors.size(), 1u);
    EXPECT_THAT(built.errors[0], ::testing::HasSubstr("SkinnedMesh.parts[0].bone"));
}

}  // namespace
