/*
 * Runs the pool against real scene objects. The fixture parses a one-component template, MakePool
 * builds a pool object from it, and the tests take copies out, give them back and destroy the
 * pool. Prepared copies are inactive children of the pool object, so the tests read the pool's
 * state from child count, active flags and parents.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateBuilder.h"
#include "tools/pools/IReusableObject.h"
#include "tools/pools/SceneObjectPool.h"

namespace {

using Engine::SceneObject;
using Velto::Tools::Pool::IReusableObject;
using Velto::Tools::Pool::SceneObjectPool;

class Resettable : public Engine::Component, public IReusableObject {
public:
    SceneObject& GetReusableObject() override { return GetSceneObject(); }
    void ReleaseForReuse() override { ++resets; }
    // Lets a test see whether the release hook ran, and how often.
    int resets = 0;
};

class SceneObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        // The name must match the "type" string in the JSON below.
        Engine::ComponentRegistry::Register<Resettable>("PoolTestResettable");
        _template = Engine::TemplateBuilder::ParseTemplate(
                        R"({"name": "Item", "components": [{"type": "PoolTestResettable"}]})", "item.json")
                        .root;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so MakePool is not reached
        // with a null template.
        ASSERT_NE(_template, nullptr);
    }

    // Fields are set before the pool first runs, as a scene file would.
    SceneObjectPool& MakePool(int initialCount) {
        SceneObject& object = SceneObject::Create("Pool");
        // While the object is inactive the pool's start-up is held back, so SetActive(true) must
        // come after both fields are set.
        object.SetActive(false);
        auto& pool = object.AddComponent<SceneObjectPool>();
        pool.objectTemplate = _template->GetHandle();
        pool.initialCount = initialCount;
        object.SetActive(true);
        return pool;
    }

    // Owns the template root. The pool gets only a handle, so this must live as long as copies may
    // be made.
    std::unique_ptr<SceneObject> _template;
};

TEST_F(SceneObjectPoolTest, HandsOutPooledCopiesInReleaseOrderThenFreshOnes) {
    SceneObjectPool& pool = MakePool(3);
    SceneObject& poolObject = pool.GetSceneObject();
    ASSERT_EQ(poolObject.ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(poolObject.Child(i).ActiveSelf());

    std::vector<SceneObject*> handedOut;
    for (int i = 0; i < 4; ++i) handedOut.push_back(pool.GetObject());
    for (std::size_t i = 0; i < 3; ++i) {
        // Handing out does not reparent: prepared copies stay children of the pool object, which
        // is why the indexes still line up after all three are taken.
        EXPECT_EQ(handedOut[i], &poolObject.Child(i));
        EXPECT_TRUE(handedOut[i]->ActiveSelf());
    }
    SceneObject* fresh = handedOut[3];
    EXPECT_EQ(fresh->Parent(), nullptr);
    EXPECT_TRUE(fresh->ActiveSelf());

    // Released copies come back oldest first, the fresh one now under the pool.
    pool.ReleaseObject(*fresh);
    // All four copies were out, so the free queue now holds just fresh, then handedOut[1].
    pool.ReleaseObject(*handedOut[1]);
    EXPECT_EQ(fresh->Parent(), &poolObject);
    EXPECT_FALSE(fresh->ActiveSelf());
    EXPECT_EQ(pool.GetObject(), fresh);
    EXPECT_EQ(pool.GetObject<Resettable>(), handedOut[1]->GetComponent<Resettable>());
}

TEST_F(SceneObjectPoolTest, ReusableObjectsResetThemselvesBeforeGoingBack) {
    SceneObjectPool& pool = MakePool(1);
    auto* item = pool.GetObject<Resettable>();
    ASSERT_NE(item, nullptr);
    // The cast selects the overload that takes the interface, which is the route that calls
    // ReleaseForReuse.
    pool.ReleaseObject(static_cast<IReusableObject&>(*item));
    EXPECT_EQ(item->resets, 1);
    EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.GetObject<Resettable>(), item);
}

// Sits beside the pool and uses it while the pool object is torn down.
class LateUser : public Engine::Component {
public:
    SceneObjectPool* pool = nullptr;
    Resettable* loaned = nullptr;
    // Points at a local of the test, because this component dies with the pool object and could
    // not be asked afterwards.
    bool* gotNothing = nullptr;

protected:
    void OnDestroy() override {
        *gotNothing = pool->GetObject() == nullptr;
        pool->ReleaseObject(static_cast<IReusableObject&>(*loaned));
    }
};

TEST_F(SceneObjectPoolTest, DestroyedPoolDropsItsFreeCopiesAndTakesNothingBack) {
    SceneObjectPool& pool = MakePool(2);
    auto* loaned = pool.GetObject<Resettable>();
    // Detached so that destroying the pool object does not take the loaned copy along as a child.
    loaned->GetSceneObject().SetParent(nullptr);
    // With the loaned copy detached, index 0 is the copy that was never handed out. A handle can
    // still be tested after its object is gone.
    const Engine::Handle<SceneObject> freeCopy = pool.GetSceneObject().Child(0).GetHandle();
    auto& user = pool.GetSceneObject().AddComponent<LateUser>();
    user.pool = &pool;
    user.loaned = loaned;
    bool gotNothing = false;
    user.gotNothing = &gotNothing;

    SceneObject::Destroy(pool.GetSceneObject());
    Engine::FrameLoop::RunFrame(0.016f, 0.016);
    EXPECT_TRUE(gotNothing);
    EXPECT_FALSE(freeCopy);
    ASSERT_TRUE(loaned->IsAlive());
    // The reset hook ran, yet the copy stays active and without a parent: the dying pool did not
    // queue it.
    EXPECT_EQ(loaned->resets, 1);
    EXPECT_TRUE(loaned->GetSceneObject().ActiveSelf());
    EXPECT_EQ(loaned->GetSceneObject().Parent(), nullptr);
}

}  // namespace
