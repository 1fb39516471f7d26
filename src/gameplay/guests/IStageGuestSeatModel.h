#pragma once

namespace Game::Waves {
class SeatSceneData;
}

namespace Game::Data {

// What guests and views may read of a seat.
class IStageGuestSeatModel {
public:
    virtual ~IStageGuestSeatModel() = default;
    virtual int SeatId() const = 0;
    virtual int TableId() const = 0;
    virtual bool HasGuest() const = 0;
    virtual const Waves::SeatSceneData& SceneData() const = 0;
};

}  // namespace Game::Data
