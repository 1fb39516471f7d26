#pragma once

#include <optional>

namespace Game {

// Whether the game runs inside the development editor (never, in our builds;
// tests may pretend it does to check what start-up leaves alone there).
class EditorFlag {
public:
    static bool IsEditor();
    static void OverrideForTests(std::optional<bool> isEditor) { _override = isEditor; }

private:
    static inline std::optional<bool> _override;
};

}  // namespace Game
