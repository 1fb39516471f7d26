/*
 * Translates between key names and Key values through one table indexed by the enum's numeric
 * value. KeyFromName tries single characters first, then two aliases, then the table, whereas
 * KeyName is a bounded lookup.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine {
namespace {

// Entries must stay in the order of the Key enum. The array size rejects surplus names, but
// missing ones would silently become empty views.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> Names{
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6",
    "Alpha7", "Alpha8", "Alpha9", "Escape", "Space", "Enter", "Backspace", "Tab", "Delete", "LeftArrow",
    "RightArrow", "UpArrow", "DownArrow", "Minus"};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative char values other than
        // EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        // Relies on A to Z being consecutive in the enum: "q" gives 'Q' - 'A' = 16, and A + 16 is
        // Q.
        if (std::isalpha(c) != 0) return static_cast<Key>(static_cast<int>(Key::A) + (std::toupper(c) - 'A'));
        if (std::isdigit(c) != 0) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
        if (c == ' ') return Key::Space;
        if (c == '-') return Key::Minus;
        return std::nullopt;
    }
    if (EqualsIgnoreCase(name, "Return")) return Key::Enter;
    if (EqualsIgnoreCase(name, "Esc")) return Key::Escape;
    // Starts at 1 so that "None" is not accepted as a key.
    for (std::size_t i = 1; i < Names.size(); ++i) {
        if (EqualsIgnoreCase(name, Names[i])) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < Names.size() ? Names[index] : std::string_view("None");
}

}  // namespace Engine
