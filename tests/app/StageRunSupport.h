#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryRun.h"

namespace StageRunTests {

// One value to change in a copy of the default balance: record `index` of
// `document`, key `key`.
struct Patch {
    std::string document;
    int index;
    std::string key;
    nlohmann::json value;
};

// A copy of content/config with the patches applied (every record when index is -1).
inline std::string PatchedConfig(const std::string& dir, const std::vector<Patch>& patches) {
    namespace fs = std::filesystem;
    const std::string config = dir + "/config";
    fs::copy(TestSupport::SourceDir() + "/content/config", config, fs::copy_options::recursive);
    for (const Patch& patch : patches) {
        const std::string path = config + "/" + patch.document;
        auto records = nlohmann::json::parse(TestSupport::ReadFile(path));
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (patch.index < 0 || static_cast<int>(i) == patch.index) records[i][patch.key] = patch.value;
        }
        TestSupport::WriteFile(path, records.dump(2));
    }
    return config;
}

// Short stages: one wave of one guest each, so a boss comes within seconds.
inline std::vector<Patch> ShortStages(std::vector<Patch> more = {}) {
    more.push_back({"StageData.json", -1, "wavesAmount", 1});
    more.push_back({"StageData.json", -1, "foesPerWaveAmount", 1});
    return more;
}

// Runs the binary headless and returns its summary; `extra` adds arguments.
inline nlohmann::json RunSummary(const std::string& dir, double seconds, const std::vector<std::string>& extra,
                                 std::string* output = nullptr) {
    std::vector<std::string> arguments{"--headless", "--quiet", "--seconds", std::to_string(seconds), "--data-dir",
                                       dir + "/data", "--summary", dir + "/s.json"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const auto result = TestSupport::RunBistro(arguments);
    if (output != nullptr) *output = result.output;
    if (result.exitCode != 0) return nlohmann::json{{"exitCode", result.exitCode}, {"output", result.output}};
    return nlohmann::json::parse(TestSupport::ReadFile(dir + "/s.json"));
}

// The saved "Stage" section of the data directory's profile.
inline nlohmann::json SavedStage(const std::string& dir) {
    const auto profile = nlohmann::json::parse(TestSupport::ReadFile(dir + "/data/profile/profile.json"));
    return profile.at("Profile").at("Stage");
}

}  // namespace StageRunTests
