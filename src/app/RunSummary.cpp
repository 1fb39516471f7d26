/*
 * Collects the figures of a finished run into one JSON object and writes it as indented text.
 */
#include "app/RunSummary.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/OutputFile.h"

namespace App {

nlohmann::ordered_json RunSummary::Build(double gameSeconds, long long frames, double wallSeconds) const {
    nlohmann::ordered_json summary = nlohmann::ordered_json::object();
    summary["gameSeconds"] = Rounded(gameSeconds);
    summary["frames"] = frames;
    summary["wallSeconds"] = Rounded(wallSeconds);
    // Contributors write into the same object after the fixed fields, so reusing a key replaces
    // its value.
    for (const auto& contribute : _contributors) contribute(summary);
    return summary;
}

// Keeps three decimals: 12.3456 becomes 12345.6, rounds to 12346 and returns 12.346.
double RunSummary::Rounded(double value) { return std::round(value * 1000.0) / 1000.0; }

bool RunSummary::Write(const std::string& path, const nlohmann::ordered_json& summary, std::string& error) const {
    return Engine::OutputFile::Write(path, summary.dump(2) + "\n", &error);
}

}  // namespace App
