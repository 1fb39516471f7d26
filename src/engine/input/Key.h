#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Keyboard keys the game and the widgets react to.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Space, Enter, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Minus,
    Count
};

// "Q", "7", "Alpha7", "Escape", "Space", "Enter"/"Return", ...; letters and
// names are case-insensitive.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace Engine
