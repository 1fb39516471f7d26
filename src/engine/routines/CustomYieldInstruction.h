#pragma once

namespace Engine {

// A wait object: a routine that awaits it resumes in the first poll in
// which keepWaiting() is false.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
};

}  // namespace Engine
