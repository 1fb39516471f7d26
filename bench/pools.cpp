// Spawning a pooled effect and showing a floating number from a warm pool:
// cost and heap allocations per call (the global allocator is counted in
// this binary only).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/TemplateAssets.h"

#include "core/assets/IAssetsProvider.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/vfx/VfxId.h"
#include "core/vfx/VfxSystem.h"
#include "core/vfx/VfxSystemExtensions.h"
#include "engine/animation/MotionComponents.h"
#include "engine/camera/Camera.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/UiComponents.h"
#include "gameplay/camera/ICameraSystem.h"
#include "gameplay/floatingtext/FloatingTextSystem.h"
#include "gameplay/floatingtext/FloatingTextView.h"

namespace {

using BenchSupport::Allocations;

// Ownership of the parsed root moves to the caller, and the rest of the parse result is discarded.
// The file name is only a label for the text, as no file is read.
std::unique_ptr<Engine::SceneObject> Template(const char* json) {
    return Engine::TemplateBuilder::ParseTemplate(json, "bench.json").root;
}

// Advances the caller's clock by a tenth of a second and runs one frame. The step added to now and
// the delta passed to RunFrame have to stay equal.
void Frame(double& now) {
    now += 0.1;
    Engine::FrameLoop::RunFrame(0.1f, now);
}

void BM_PooledPoofSpawn(benchmark::State& state) {
    Engine::FrameLoop::ResetForTests();
    // Component types are registered before the template text that refers to them by name is
    // parsed.
    Engine::RegisterMotionComponents();
    const auto proto = Template(R"({"name": "Poof", "components": [{"type": "ParticleEffect", "duration": 0.5}]})");
    // Declared after proto and therefore destroyed before it, since the registration below is
    // given a reference to a component that proto owns.
    Game::Vfx::VfxSystem vfx;
    Game::Vfx::VfxSystemExtensions::RegisterVfx(vfx, Game::Vfx::VfxId::Poof,
                                                *proto->GetComponent<Engine::ParticleEffect>(), 3);
    const Engine::Vector3 scale{0.3f, 0.3f, 0.3f};
    double now = 0.0;
    // Warm up: the lists the spawn path uses reach their working size.
    for (int i = 0; i < 3; ++i) {
        vfx.Return(Game::Vfx::VfxSystemExtensions::Spawn(vfx, Game::Vfx::VfxId::Poof, {1, 0, 2},
                                                         Engine::Quaternion::Identity(), scale, true));
        Frame(now);
    }

    std::int64_t allocations = 0;
    std::int64_t spawns = 0;
    for (auto _ : state) {
        // The count brackets Spawn alone. The Return below is part of the measured time, but its
        // allocations are not in the figure.
        const std::int64_t before = Allocations();
        Game::Vfx::VfxToken& token = Game::Vfx::VfxSystemExtensions::Spawn(
            vfx, Game::Vfx::VfxId::Poof, {1, 0, 2}, Engine::Quaternion::Identity(), scale, true);
        allocations += Allocations() - before;
        ++spawns;
        benchmark::DoNotOptimize(&token);
        // Handing the effect back in the same iteration keeps one in use at a time; otherwise each
        // iteration would need a further instance.
        vfx.Return(token);
    }
    state.counters["allocs_per_spawn"] = spawns > 0 ? static_cast<double>(allocations) / spawns : 0.0;
    Engine::FrameLoop::ResetForTests();
}

// Supplies one preset camera. The pointer is not owned and stays null until the benchmark sets it.
class FixedCamera final : public Game::Systems::Cameras::ICameraSystem {
public:
    Engine::Camera* camera = nullptr;
    Engine::Camera* MainCamera() const override { return camera; }
};

void BM_ShowTextFromWarmPool(benchmark::State& state) {
    using namespace Game::Systems::FloatingNumbers;
    Engine::FrameLoop::ResetForTests();
    Engine::RegisterUiComponents();
    RegisterFloatingTextComponents();
    // The view's text field refers to the child object named Label and to the Label component on
    // it, so the three names have to agree.
    const auto proto = Template(R"({"name": "FloatingText", "components": [
        {"type": "FloatingTextView", "text": {"ref": "Label", "component": "Label"}}],
        "children": [{"name": "Label", "components": [{"type": "Label"}]}]})");
    TestSupport::TemplateAssets assets;
    // The map gets a raw pointer. The template remains owned by proto, which is declared earlier
    // and so outlives assets.
    assets.assets["Views.FloatingText"] = proto.get();
    Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject.GetTransform().SetEulerAngles({50.0f, 0.0f, 0.0f});
    FixedCamera camera;
    camera.camera = &cameraObject.AddComponent<Engine::Camera>();
    Game::Services::ScopedServiceLocator locator;
    locator.Locator().Register<Game::Assets::IAssetsProvider>(&assets);
    locator.Locator().Register<Game::Systems::Cameras::ICameraSystem>(&camera);
    // Takes no arguments, so it depends on the assets and camera registered above and has to be
    // created after them.
    FloatingTextSystem texts;

    FloatingTextParams params;
    params.StartPoint = {1.0f, 0.5f, 2.0f};
    params.Length = 1.5f;
    params.Duration = 0.05f;  // over within one frame, so the view comes back
    params.Format = "-{0}";
    params.FontSize = 30.0f;
    params.Color = Engine::Color(1.0f, 0.2f, 0.2f, 1.0f);
    double now = 0.0;
    for (int i = 0; i < 3; ++i) {
        texts.ShowText(125.0f, params);
        // The frame moves time on by 0.1 s, past the 0.05 s duration, before Update runs, so the
        // view is finished and can be used by the next ShowText.
        Frame(now);
        texts.Update();
    }

    std::int64_t allocations = 0;
    std::int64_t shown = 0;
    for (auto _ : state) {
        const std::int64_t before = Allocations();
        texts.ShowText(125.0f, params);
        allocations += Allocations() - before;
        ++shown;
        // The frame and the update are needed to get the view back but are not what is measured,
        // so they are kept out of the timing. The allocation count was closed before this point.
        state.PauseTiming();
        Frame(now);
        texts.Update();
        state.ResumeTiming();
    }
    state.counters["allocs_per_show"] = shown > 0 ? static_cast<double>(allocations) / shown : 0.0;
    // Free plus active views give the total in existence. A number that climbs with the iteration
    // count would mean that views are not being reused.
    state.counters["views"] = static_cast<double>(texts.FreeCount() + texts.ActiveCount());
    Engine::FrameLoop::ResetForTests();
}

}  // namespace

BENCHMARK(BM_PooledPoofSpawn);
BENCHMARK(BM_ShowTextFromWarmPool);
BENCHMARK_MAIN();
