#pragma once

namespace Game {

// Marker of what a purchase costs; the price processor registered for the
// model's class takes it.
class IPriceModel {
public:
    virtual ~IPriceModel() = default;
};

}  // namespace Game
