#include "app/RunSummary.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/OutputFile.h"

namespace App {

nlohmann::ordered_json RunSummary::Build(double gameSeconds, long long frames, double wallSeconds) const {
    nlohmann::ordered_json summary = nlohmann::ordered_json::object();
    // Rounded so that 600 s of 1/60 steps reads 600.0, not 599.99999999.
    summary["gameSeconds"] = std::round(gameSeconds * 1000.0) / 1000.0;
    summary["frames"] = frames;
    summary["wallSeconds"] = std::round(wallSeconds * 1000.0) / 1000.0;
    for (const auto& contribute : _contributors) contribute(summary);
    return summary;
}

bool RunSummary::Write(const std::string& path, const nlohmann::ordered_json& summary, std::string& error) const {
    return Engine::OutputFile::Write(path, summary.dump(2) + "\n", &error);
}

}  // namespace App
