/*
 * Computes easing curves and maps them to and from their names. Evaluate settles both ends itself
 * and leaves the formulas only the range between 0 and 1. Names is the one table behind Name and
 * TryParse, so text written by one can be read by the other.
 */
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float C1 = Easing::BackOvershoot;
constexpr float C2 = C1 * 1.525f;
constexpr float C3 = C1 + 1.0f;

// A new curve needs an entry here and a larger array size; without one, Name answers "Linear" for
// it and TryParse refuses its name.
constexpr std::array<std::pair<Ease, std::string_view>, 16> Names{{
    {Ease::Linear, "Linear"},     {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},     {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},   {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InExpo, "InExpo"},   {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"}, {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The ends must be exact: InExpo alone would give 2^-10, about 0.001, at t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // The two halves meet at 0.5; t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives about -0.088.
            return C3 * t * t * t - C1 * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + C3 * u * u * u + C1 * u * u;
        }
        case Ease::InOutBack:
            // C2 cancels out at t = 0.5, so both halves give 0.5 there.
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((C2 + 1.0f) * 2.0f * t - C2)) * 0.5f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((C2 + 1.0f) * (t * 2.0f - 2.0f) + C2) + 2.0f) * 0.5f;
    }
    // Reached only by a value that is no enumerator.
    return t;
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [value, name] : Names) {
        if (value == ease) return name;
    }
    return "Linear";
}

bool Easing::TryParse(std::string_view name, Ease& out) {
    // Stands for a curve but isn't in the table, so Name doesn't return it.
    if (name == "Default") {
        out = DefaultEase;
        return true;
    }
    for (const auto& [value, text] : Names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    // On failure out is left untouched.
    return false;
}

}  // namespace Engine
