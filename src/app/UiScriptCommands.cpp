/*
 * Registers the script commands that act on the user interface, each as a validator paired with an
 * action. A validator returns an error message, or nothing when the arguments are fine; the
 * actions index their arguments without checking and rely on the validator having passed. Whether
 * a widget exists is known only at run time, so the actions look it up themselves, and a missing
 * one gives a warning and no action. Taps and holds go through queued pointer input, while typed
 * text and choices are set on the component directly.
 */
#include "app/UiScriptCommands.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "app/HeadlessRunner.h"
#include "app/UiDump.h"
#include "app/UiWidgets.h"
#include "core/models/WindowType.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/WindowSignals.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "tools/localization/LocalizationManager.h"
#include "tools/log/TypeName.h"
#include "ui/windows/WindowsManager.h"

namespace App {
namespace {

using Velto::Tools::Localization::LocalizationManager;

// Puts back together a text that was split into words, with one space between them: "NameField",
// "Big", "Inn" from 1 gives "Big Inn". A start past the end gives an empty text.
std::string Join(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
    return text;
}

// For commands whose last argument may contain spaces and so arrive as several words: there is a
// minimum count but no maximum.
std::optional<std::string> ExpectAtLeast(const std::vector<std::string>& arguments, std::size_t count,
                                         const char* usage) {
    if (arguments.size() < count) return fmt::format("expected \"{0}\"", usage);
    return std::nullopt;
}

// The match drawn on top, or nullptr after a warning naming the command.
Engine::SceneObject* FindWidget(const std::string& command, const std::string& nameOrPath) {
    const std::vector<Engine::SceneObject*> found = UiWidgets::Find(nameOrPath);
    if (found.empty()) {
        Engine::Debug::LogWarning(fmt::format("[Runner] {0}: there is no active widget \"{1}\"", command, nameOrPath));
        return nullptr;
    }
    // Several matches are not an error: the command goes on with the first, which Find has sorted
    // to the top.
    if (found.size() > 1) {
        Engine::Debug::LogWarning(fmt::format("[Runner] {0}: {1} widgets match \"{2}\"; using the one on top",
                                              command, found.size(), nameOrPath));
    }
    return found.front();
}

// The object's own component wins over one in its children, so a script can name either the
// control or an object that contains it.
template <class T>
T* FindOnOrBelow(Engine::SceneObject& object) {
    if (T* own = object.GetComponent<T>()) return own;
    return object.GetComponentInChildren<T>();
}

// The parameters are taken by value because the coroutine resumes after RunHold has returned;
// references would dangle by then. The pointer id must be that of the press, or the release would
// belong to another finger.
Engine::Routine ReleaseLater(float seconds, float x, float y, int pointerId) {
    co_await Engine::WaitForSeconds{seconds};
    Engine::Input::QueuePointerUp(x, y, pointerId);
}

}  // namespace

void UiScriptCommands::AddTo(HeadlessRunner& runner, const RunnerOptions& options) {
    ScriptCommands& commands = runner.Commands();
    commands.Add("window", &ValidateWindow, &RunWindow);
    commands.Add("tap", [](const auto& a) { return a.size() == 1 ? std::nullopt : std::optional<std::string>("expected \"tap <widget>\""); },
                 &RunTap);
    commands.Add("hold", &ValidateHold, &RunHold);
    commands.Add("type", [](const auto& a) { return ExpectAtLeast(a, 2, "type <widget> <text>"); }, &RunType);
    commands.Add("select", [](const auto& a) { return ExpectAtLeast(a, 2, "select <widget> <option>"); }, &RunSelect);
    commands.Add("language", &ValidateLanguage, &RunLanguage);
    // The summary entry is registered whatever the options are; the early return below concerns
    // the dump alone.
    runner.Summary().AddContributor(&WriteSummary);
    if (options.uiDumpFile.empty()) return;
    // The screen as the player left it, before the closing pause.
    runner.AddEndListener([path = options.uiDumpFile](double) {
        // The path was copied into the listener, so it does not depend on the options living until
        // the end of the run. The returned bool tells the runner whether the dump was written.
        std::string error;
        if (UiDump::Write(path, error)) return true;
        Engine::Debug::LogError(fmt::format("[Runner] Cannot write the UI dump {0}: {1}", path, error));
        return false;
    });
}

std::optional<std::string> UiScriptCommands::ValidateWindow(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1 && arguments[0] == "close-all") return std::nullopt;
    if (arguments.size() != 2 || arguments[0] != "open") {
        return std::string("expected \"window open <WindowType>\" or \"window close-all\"");
    }
    Models::WindowType type{};
    // The name Unknown is refused even if it parses, since it names no window to open.
    if (!Models::TryParse(arguments[1], type) || type == Models::WindowType::Unknown) {
        return fmt::format("unknown window type \"{0}\"", arguments[1]);
    }
    return std::nullopt;
}

// The whole text must be a number: "1.5" passes, while "1.5s", "0" and "-2" do not. The finite
// check is needed because from_chars also accepts "inf" and "nan", and a nan would slip through
// the comparison with zero.
std::optional<std::string> UiScriptCommands::ValidateHold(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) return std::string("expected \"hold <widget> <seconds>\"");
    double seconds = 0.0;
    const std::string& text = arguments[1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds <= 0.0) {
        return fmt::format("\"{0}\" is not a positive number of seconds", text);
    }
    return std::nullopt;
}

std::optional<std::string> UiScriptCommands::ValidateLanguage(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return std::string("expected \"language <code>\"");
    // Checked against the language directory here, so a wrong code is reported as an argument
    // error and never reaches SetLanguage through a validated command.
    if (!LocalizationManager::HasLanguage(LocalizationManager::DefaultDirectory(), arguments[0])) {
        return fmt::format("unknown language \"{0}\"", arguments[0]);
    }
    return std::nullopt;
}

void UiScriptCommands::RunWindow(const std::vector<std::string>& arguments) {
    if (arguments[0] == "close-all") {
        // Without a windows manager there is nothing to close, and the command passes quietly.
        if (auto* manager = Velto::Tools::ComponentSingleton<Velto::Windows::WindowsManager>::Instance()) manager->CloseAll();
        return;
    }
    Models::WindowType type{};
    // The result can be ignored: ValidateWindow has already parsed the same word.
    Models::TryParse(arguments[1], type);
    // Opening is requested by a signal instead of a call to the manager, unlike closing above.
    Game::Services::SL::Resolve<Game::Signals::ISignalBus>().Fire(Game::Signals::WindowSignals::Open(type));
}

void UiScriptCommands::RunTap(const std::vector<std::string>& arguments) {
    if (Engine::SceneObject* widget = FindWidget("tap", arguments[0])) UiWidgets::Tap(*widget);
}

// Queues the press now and leaves the release to a routine, so the command returns while the
// finger is still down. Both use the centre measured here, even if the widget moves in the
// meantime. A widget without a rectangle gets neither press nor release.
void UiScriptCommands::RunHold(const std::vector<std::string>& arguments) {
    Engine::SceneObject* widget = FindWidget("hold", arguments[0]);
    float x = 0.0f;
    float y = 0.0f;
    if (widget == nullptr || !UiWidgets::Centre(*widget, x, y)) return;
    // The id is taken once and shared by press and release; a tap made during the hold draws
    // another id.
    const int pointer = UiWidgets::NextPointerId();
    Engine::Input::QueuePointerDown(x, y, pointer);
    Engine::RoutineScheduler::Start(ReleaseLater(std::stof(arguments[1]), x, y, pointer));
}

// Joins the words after the widget name and hands them to the field without any pointer input, so
// a covered field can be filled too.
void UiScriptCommands::RunType(const std::vector<std::string>& arguments) {
    Engine::SceneObject* widget = FindWidget("type", arguments[0]);
    auto* field = widget != nullptr ? FindOnOrBelow<Engine::InputField>(*widget) : nullptr;
    if (widget != nullptr && field == nullptr) {
        Engine::Debug::LogWarning(fmt::format("[Runner] type: \"{0}\" has no input field", arguments[0]));
    }
    if (field != nullptr) field->SetText(Join(arguments, 1));
}

// The option is matched by its full text, including case, and the first of equal texts wins. Its
// index becomes the drop-down's value: with options "Low", "Mid", "High", the argument "Mid" sets
// 1.
void UiScriptCommands::RunSelect(const std::vector<std::string>& arguments) {
    Engine::SceneObject* widget = FindWidget("select", arguments[0]);
    auto* dropdown = widget != nullptr ? FindOnOrBelow<Engine::Dropdown>(*widget) : nullptr;
    if (dropdown == nullptr) {
        if (widget != nullptr) Engine::Debug::LogWarning(fmt::format("[Runner] select: \"{0}\" has no drop-down", arguments[0]));
        return;
    }
    const std::string option = Join(arguments, 1);
    const auto& options = dropdown->Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].text == option) {
            dropdown->SetValue(static_cast<int>(i));
            return;
        }
    }
    // Reached when no text matched; the drop-down keeps its value.
    Engine::Debug::LogWarning(fmt::format("[Runner] select: \"{0}\" has no option \"{1}\"", arguments[0], option));
}

void UiScriptCommands::RunLanguage(const std::vector<std::string>& arguments) { LocalizationManager::SetLanguage(arguments[0]); }

// The key is written even without a windows manager, as an empty list, so readers of the summary
// can count on it.
void UiScriptCommands::WriteSummary(nlohmann::ordered_json& summary) {
    nlohmann::ordered_json open = nlohmann::ordered_json::array();
    if (auto* manager = Velto::Tools::ComponentSingleton<Velto::Windows::WindowsManager>::Instance()) {
        for (std::type_index type : manager->GetCurrentWindowTypes()) {
            // The name from type_index depends on the compiler and may be mangled, so it is made
            // readable first and shortened after that.
            open.push_back(Velto::Tools::Log::TypeName::Short(Velto::Tools::Log::TypeName::Demangle(type.name())));
        }
    }
    summary["openWindows"] = std::move(open);
}

}  // namespace App
