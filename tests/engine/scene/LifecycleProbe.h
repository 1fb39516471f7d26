/*
 * Turns lifecycle callbacks into text lines that tests can compare. Probes that share one journal
 * write into a single sequence, which shows their order relative to each other.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace EngineTests {

// Component that writes "<tag>.<Callback>" for every lifecycle call, and runs
// an optional action inside Update.
class LifecycleProbe : public Engine::Component {
public:
    // Only a pointer to the journal is kept, so the journal must outlive the component, OnDestroy
    // included.
    LifecycleProbe(std::string tag, std::vector<std::string>& journal) : _tag(std::move(tag)), _journal(&journal) {}

    std::function<void()> onUpdate;
    // When false, fixed steps leave no line.
    bool logFixed = true;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override {
        if (logFixed) Write("FixedUpdate");
    }
    void Update() override {
        // Written first, so the line precedes whatever the action causes and is kept even if the
        // action throws.
        Write("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }

private:
    void Write(const char* what) { _journal->push_back(_tag + "." + what); }

    std::string _tag;
    std::vector<std::string>* _journal;
};

}  // namespace EngineTests
