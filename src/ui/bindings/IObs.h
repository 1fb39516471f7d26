#pragma once

namespace Game::Ui {

// Reading side of a change-tracking cell. Each cell has one reader, the view
// that displays it; reading marks the value as seen.
template <class T>
class IObs {
public:
    virtual ~IObs() = default;

    // The current value; does not change what counts as seen.
    virtual T Value() const = 0;
    virtual bool IsChanged() const = 0;
    virtual T Read() = 0;
    // Gives the current value and answers whether it changed since last seen.
    virtual bool TryRead(T& value) = 0;
};

}  // namespace Game::Ui
