#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace App {

class HeadlessRunner;
struct RunnerOptions;

// The runner's commands that play through the user interface: windows,
// taps, holds, typed text, drop-down choices and the language; the
// summary's open windows, and the UI dump at the end of the run.
class UiScriptCommands {
public:
    static void AddTo(HeadlessRunner& runner, const RunnerOptions& options);

    static std::optional<std::string> ValidateWindow(const std::vector<std::string>& arguments);
    static std::optional<std::string> ValidateHold(const std::vector<std::string>& arguments);
    static std::optional<std::string> ValidateLanguage(const std::vector<std::string>& arguments);

    static void RunWindow(const std::vector<std::string>& arguments);
    // A press and a release at the widget's centre, through the pointer
    // routing: a covered, blocked or disabled widget is not clicked.
    static void RunTap(const std::vector<std::string>& arguments);
    static void RunHold(const std::vector<std::string>& arguments);
    static void RunType(const std::vector<std::string>& arguments);
    static void RunSelect(const std::vector<std::string>& arguments);
    static void RunLanguage(const std::vector<std::string>& arguments);

    // "openWindows": the live windows' classes, bottom to top.
    static void WriteSummary(nlohmann::ordered_json& summary);
};

}  // namespace App
