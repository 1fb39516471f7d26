// An animator controller description.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/animation/AnimatorController.h"
#include "engine/json/JsonInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    const auto document = Engine::JsonInput::Parse(Fuzz::Text(data, size), "fuzz.json", error);
    // Input that is not JSON stops here; only a parsed document reaches the controller reader.
    if (!document) return 0;
    std::vector<std::string> errors;
    // Problems in the description go into errors, which is not examined: being refused is a normal
    // outcome.
    auto controller = Engine::AnimatorController::FromJson(*document, "fuzz.json", errors);
    (void)controller;
    return 0;
}
