// UI and input: a steady-state frame with a screen of widgets and no input
// (heap allocations counted by replacing the global allocator here only),
// the cost of one hit test, and of one tap routed through a frame.
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

int g_clicks = 0;

// Two canvases with a 10 x 10 grid of labelled buttons each, and an input field.
void BuildScreen() {
    g_clicks = 0;
    Engine::FrameLoop::ResetForTests();
    Engine::Input::ResetForTests();
    Engine::EventSystem::ResetForTests();
    Engine::Screen::SetSize(1000, 1000);
    for (int c = 0; c < 2; ++c) {
        Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>().sortingOrder = c;
        for (int i = 0; i < 100; ++i) {
            Engine::SceneObject& object = Engine::SceneObject::Create("Button", &canvas);
            auto& rect = object.AddComponent<Engine::RectTransform>();
            rect.anchorMin = rect.anchorMax = Engine::Vector2(0, 0);
            rect.anchoredPosition = Engine::Vector2(50.0f + 100.0f * static_cast<float>(i % 10),
                                                    50.0f + 100.0f * static_cast<float>(i / 10));
            rect.sizeDelta = Engine::Vector2(90, 90);
            object.AddComponent<Engine::Image>();
            object.AddComponent<Engine::Button>().OnClick().AddListener([] { ++g_clicks; });
            Engine::SceneObject& text = Engine::SceneObject::Create("Text", &object);
            text.AddComponent<Engine::RectTransform>().Stretch();
            text.AddComponent<Engine::Label>().SetText("<b>{0}</b>", i);
        }
    }
    Engine::SceneObject::Create("Field").AddComponent<Engine::InputField>();
    // Registers the input handler and warms up the frame's lists.
    Engine::Input::QueueKeyDown(Engine::Key::Space);
    for (int i = 0; i < 3; ++i) Engine::FrameLoop::RunFrame(1.0f / 60.0f, 0.0);
}

void BM_IdleUiFrame(benchmark::State& state) {
    BuildScreen();
    const std::int64_t before = BenchSupport::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Engine::FrameLoop::RunFrame(1.0f / 60.0f, 0.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(frames) : 0.0;
    Engine::FrameLoop::ResetForTests();
}

void BM_Raycast(benchmark::State& state) {
    BuildScreen();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::EventSystem::Raycast(Engine::Vector2(555, 555)));
    Engine::FrameLoop::ResetForTests();
}

void BM_TapThroughAFrame(benchmark::State& state) {
    BuildScreen();
    const std::int64_t before = BenchSupport::Allocations();
    std::int64_t taps = 0;
    for (auto _ : state) {
        Engine::Input::QueuePointerDown(555, 555, 0);
        Engine::Input::QueuePointerUp(555, 555, 0);
        Engine::FrameLoop::RunFrame(1.0f / 60.0f, 0.0);
        ++taps;
    }
    state.counters["allocs_per_tap"] =
        taps > 0 ? static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(taps) : 0.0;
    // 1 when every tap reached the topmost button.
    state.counters["clicks_per_tap"] = taps > 0 ? static_cast<double>(g_clicks) / static_cast<double>(taps) : 0.0;
    Engine::FrameLoop::ResetForTests();
}

}  // namespace

BENCHMARK(BM_IdleUiFrame);
BENCHMARK(BM_Raycast);
BENCHMARK(BM_TapThroughAFrame);
BENCHMARK_MAIN();
