#pragma once

namespace Game::Ui {

// Equality test for change-tracking cells. Values that compare equal must
// have equal hash codes.
template <class T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(const T& x, const T& y) const = 0;
    virtual int GetHashCode(const T& value) const = 0;
};

}  // namespace Game::Ui
