/*
 * Bounds the wait for the connectivity probe by a deadline fixed at construction. The constructor
 * works out the time-out, starts the probe and adds a listener that sets a shared flag;
 * keepWaiting then ends the wait on the flag or the deadline, whichever it sees first.
 */
#include "startup/InternetConnectionCheckRoutine.h"

#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"
#include "tools/internet/InternetConnectionChecker.h"
#include "tools/log/Log.h"

namespace Game {

using Velto::Tools::Internet::InternetConnectionChecker;

double InternetConnectionCheckRoutine::WaitTimeout() {
    const std::string text = Engine::Platform::Environment(TimeoutEnvironment);
    double seconds = 0.0;
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text must parse: "2.5" is taken, while "5s", "-1" and "inf" fall through to
        // the stored setting. 0 is valid and ends the wait at the first poll.
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(seconds) && seconds >= 0.0) {
            return seconds;
        }
    }
    const float stored = Engine::Settings::GetFloat(TimeoutSettingKey, -1.0f);
    // The -1 default fails this test, which is how an absent setting reaches the probe's own
    // time-out.
    if (std::isfinite(stored) && stored >= 0.0f) return stored;
    return InternetConnectionChecker::Timeout;
}

InternetConnectionCheckRoutine::InternetConnectionCheckRoutine()
    : _timeout(WaitTimeout()), _deadline(Engine::Time::RealtimeSinceStartup() + _timeout) {
    InternetConnectionChecker::SetRequestTimeout(_timeout);
    InternetConnectionChecker::CheckInternet();
    // Capturing the flag instead of this lets an answer arrive after the wait object is gone.
    InternetConnectionChecker::OnConnectionCheckedEvent.Add(
        [isComplete = _isComplete](bool /*isConnected*/) { *isComplete = true; });
}

bool InternetConnectionCheckRoutine::keepWaiting() const {
    if (*_isComplete) return false;
    if (Engine::Time::RealtimeSinceStartup() < _deadline) return true;
    // Logged once: the flag ends the wait for good.
    *_isComplete = true;
    Velto::Tools::Log::Log::Warning<InternetConnectionCheckRoutine>(
        fmt::format("No answer from the connectivity probe within {0} s; starting without it", _timeout));
    return false;
}

}  // namespace Game
