/*
 * Turns the `bistro` command line into a ParseOutcome. ParseCommandLine binds each option to a
 * field of the outcome's own RunnerOptions, so CLI11 writes accepted values straight into the
 * struct and untouched fields keep the defaults from the header. The validators run during
 * parsing, so a value out of range ends in the same error path as an unknown option. Help, version
 * and errors come back as Kind::Exit with the text already printed; otherwise the caller gets
 * Kind::Run.
 */
#include "app/RunnerOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "engine/platform/Platform.h"

namespace App {

namespace {

// A finite number within [min, max]; CLI11's own checks let "nan" through.
CLI::Validator FiniteNumberIn(double min, double max) {
    // CLI11 takes an empty string from a check as acceptance and anything else as the error text.
    // The second argument is the description that the help shows for the option.
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use, so "5s" leaves `end` at the "s"
            // and is refused. "1e999" becomes infinity and fails isfinite. An empty text needs its
            // own test, because there `end` already points at the terminator.
            if (text.empty() || *end != '\0' || !std::isfinite(value)) return "\"" + text + "\" is not a finite number";
            if (value < min || value > max) return fmt::format("{0} is not within [{1}, {2}]", text, min, max);
            return {};
        },
        fmt::format("NUMBER in [{0}, {1}]", min, max));
}

// A path given as an empty text would silently mean "the default" or "none".
const CLI::Validator NonEmpty(
    [](std::string& text) -> std::string { return text.empty() ? "the path is empty" : std::string(); }, "PATH");

// CLI11 keeps references to the fields of `o`, so `o` has to stay in place until parsing is over.
void AddOptions(CLI::App& cli, RunnerOptions& o) {
    cli.add_flag("--headless", o.headless, "no window: fixed time step, as fast as possible");
    // For a double, numeric_limits::min() is the smallest positive normal number, not the most
    // negative one. The lower bound therefore refuses 0 and every negative value, while 0.001
    // passes.
    cli.add_option("--seconds", o.seconds, "stop after S seconds of game time (default 60 headless; a window runs until closed)")
        ->check(FiniteNumberIn(std::numeric_limits<double>::min(), std::numeric_limits<double>::max()));
    cli.add_option("--fps", o.fps, "frames per second of game time (default 60)")->check(CLI::Range(1, 1000));
    // Beyond these a frame would last hours or a microsecond of a nanosecond.
    cli.add_option("--speed", o.speed, "headless: X times real time instead of as fast as possible")
        ->check(FiniteNumberIn(RunnerOptions::MinSpeed, RunnerOptions::MaxSpeed));
    cli.add_option("--seed", o.seed, "seed of the shared random generator (default: from the clock)");
    cli.add_option("--data-dir", o.dataDir, "per-user data directory: profile/ and settings live here")
        ->check(NonEmpty);
    // `&` asks for both checks to pass: the text must not be empty and must name a directory that
    // exists.
    cli.add_option("--content", o.contentDir, "content root (default: the bundled content)")
        ->check(NonEmpty & CLI::ExistingDirectory);
    cli.add_option("--config", o.configDir, "balance documents (default: <content>/config)")->check(NonEmpty);
    cli.add_option("--script", o.scriptFile, "timed commands, one per line: <seconds> <command> [arguments]")
        ->check(NonEmpty & CLI::ExistingFile);
    cli.add_option("--summary", o.summaryFile, "at the end, write a JSON summary of the run to FILE")->check(NonEmpty);
    cli.add_option("--log-file", o.logFile, "also write every log line to FILE")->check(NonEmpty);
    cli.add_flag("--quiet", o.quiet, "no info lines on standard output");
    cli.add_option("--screenshot", o.screenshotFile,
                   "(window or SDL_VIDEODRIVER=dummy) save a PNG of the frame at --shot-at")
        ->check(NonEmpty);
    // Unlike --seconds, 0 is accepted here: it names the very start of the run.
    cli.add_option("--shot-at", o.shotAt, "game time of the screenshot (default: the last frame)")
        ->check(FiniteNumberIn(0.0, std::numeric_limits<double>::max()));
    cli.add_option("--player", o.player, "who plays: idle (nobody, default) or greedy (buys the cheapest upgrade, retries bosses)")
        ->check(CLI::IsMember({"idle", "greedy"}));
    cli.add_option("--ui-dump", o.uiDumpFile,
                   "at the end, write every active widget as JSON (path, kind, text as shown, interactable, fill amount)")
        ->check(NonEmpty);
    cli.add_option("--timeline", o.timelineFile, "one JSON line every --timeline-every seconds and per event")
        ->check(NonEmpty);
    cli.add_option("--timeline-every", o.timelineEvery, "seconds of game time between timeline lines (default 5)")
        ->check(FiniteNumberIn(std::numeric_limits<double>::min(), std::numeric_limits<double>::max()));
}

}  // namespace

ParseOutcome ParseCommandLine(int argc, const char* const* argv) {
    ParseOutcome outcome;
    CLI::App cli{"Bistro, an idle restaurant game. Runs in a window, or headless for tests and balance runs."};
    cli.name("bistro");
    AddOptions(cli, outcome.options);
    cli.set_version_flag("--version", std::string("bistro ") + Engine::Platform::ApplicationVersion());
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // The help and version exceptions derive from ParseError, so their handlers must stand
        // before the general one. cli.exit prints the requested text and returns 0.
        outcome.kind = ParseOutcome::Kind::Exit;
        outcome.exitCode = cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        outcome.kind = ParseOutcome::Kind::Exit;
        outcome.exitCode = cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Bypasses cli.exit, which would return CLI11's own code for the error: each parse error
        // ends in exit code 2, with the message and the full help on standard error.
        std::cerr << "bistro: " << e.what() << "\n\n" << cli.help();
        outcome.kind = ParseOutcome::Kind::Exit;
        outcome.exitCode = 2;
    }
    return outcome;
}

}  // namespace App
