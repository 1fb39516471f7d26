#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace App {

// The JSON object written by --summary. The run's own figures come first;
// each system that exists adds its fields through a contributor.
class RunSummary {
public:
    using Contributor = std::function<void(nlohmann::ordered_json&)>;

    void AddContributor(Contributor contributor) { _contributors.push_back(std::move(contributor)); }
    nlohmann::ordered_json Build(double gameSeconds, long long frames, double wallSeconds) const;
    // Writes the summary durably; false with `error` set on failure.
    bool Write(const std::string& path, const nlohmann::ordered_json& summary, std::string& error) const;
    // To the thousandth, as the summary and the timeline write their numbers:
    // 600 s of 1/60 steps reads 600.0, not 599.99999999.
    static double Rounded(double value);

private:
    std::vector<Contributor> _contributors;
};

}  // namespace App
