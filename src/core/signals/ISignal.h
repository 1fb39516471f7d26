#pragma once

namespace Game::Signals {

// Marker base of every signal record. A signal's type is its channel.
struct ISignal {};

}  // namespace Game::Signals
