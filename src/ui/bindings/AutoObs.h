#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "ui/bindings/IEqualityComparer.h"
#include "ui/bindings/IObs.h"

namespace Game::Ui {

// A cell that pulls its value from a getter. It is changed for as long as the
// getter's value differs from the value last read.
template <class T>
class AutoObs final : public IObs<T> {
public:
    AutoObs(std::function<T()> valueGetter, T previousValue,
            std::shared_ptr<const IEqualityComparer<T>> equalityComparer = nullptr)
        : _equalityComparer(std::move(equalityComparer)),
          _valueGetter(std::move(valueGetter)),
          _previousValue(std::move(previousValue)) {}

    T Value() const override { return _valueGetter(); }
    bool IsChanged() const override { return !AreEqual(_valueGetter(), _previousValue); }

    T Read() override {
        _previousValue = _valueGetter();
        return _previousValue;
    }

    // When unchanged, gives the value last read, not a fresh getter result.
    bool TryRead(T& value) override {
        if (IsChanged()) {
            value = Read();
            return true;
        }
        value = _previousValue;
        return false;
    }

private:
    bool AreEqual(const T& x, const T& y) const {
        return _equalityComparer ? _equalityComparer->Equals(x, y) : x == y;
    }

    std::shared_ptr<const IEqualityComparer<T>> _equalityComparer;
    std::function<T()> _valueGetter;
    T _previousValue;
};

}  // namespace Game::Ui
