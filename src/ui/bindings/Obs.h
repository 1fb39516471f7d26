#pragma once

#include <memory>
#include <utility>

#include "ui/bindings/IEqualityComparer.h"
#include "ui/bindings/IObs.h"

namespace Game::Ui {

// A cell that writers push values into, typically every frame; only a value
// that differs from the stored one wakes the reader.
template <class T>
class Obs final : public IObs<T> {
public:
    Obs() = default;
    explicit Obs(std::shared_ptr<const IEqualityComparer<T>> equalityComparer)
        : _equalityComparer(std::move(equalityComparer)) {}

    T Value() const override { return _value; }
    bool IsChanged() const override { return _isChanged; }

    T Read() override {
        _isChanged = false;
        return _value;
    }

    bool TryRead(T& value) override {
        value = _value;
        const bool changed = _isChanged;
        _isChanged = false;
        return changed;
    }

    // An equal value keeps the stored one and leaves the flag as it was.
    void SetValue(const T& value) {
        if (AreEqual(value, _value)) {
            return;
        }
        _value = value;
        _isChanged = true;
    }

    // Makes the next read report a change, for a first display of a value
    // that equals the cell's initial one.
    void ForceChanged() { _isChanged = true; }

    void SetEqualityComparer(std::shared_ptr<const IEqualityComparer<T>> equalityComparer) {
        _equalityComparer = std::move(equalityComparer);
    }

private:
    bool AreEqual(const T& x, const T& y) const {
        return _equalityComparer ? _equalityComparer->Equals(x, y) : x == y;
    }

    std::shared_ptr<const IEqualityComparer<T>> _equalityComparer;
    T _value{};
    bool _isChanged = false;
};

}  // namespace Game::Ui
