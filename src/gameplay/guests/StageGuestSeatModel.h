#pragma once

#include "gameplay/guests/IStageGuestSeatModel.h"

namespace Game::Data {

// One seat of the room. Plain data; the room controller claims and frees it.
// The read-only view is a member (Info) because the fields carry the same
// names as the interface's members.
class StageGuestSeatModel {
public:
    StageGuestSeatModel(int seatId, int tableId, const Waves::SeatSceneData& sceneData)
        : SeatId(seatId), TableId(tableId), SceneData(&sceneData), _info(*this) {}
    StageGuestSeatModel(const StageGuestSeatModel&) = delete;
    StageGuestSeatModel& operator=(const StageGuestSeatModel&) = delete;

    const IStageGuestSeatModel& Info() const { return _info; }

    int SeatId;
    int TableId;
    const Waves::SeatSceneData* SceneData;
    bool HasGuest = false;

private:
    class InfoView final : public IStageGuestSeatModel {
    public:
        explicit InfoView(const StageGuestSeatModel& seat) : _seat(seat) {}
        int SeatId() const override { return _seat.SeatId; }
        int TableId() const override { return _seat.TableId; }
        bool HasGuest() const override { return _seat.HasGuest; }
        const Waves::SeatSceneData& SceneData() const override { return *_seat.SceneData; }

    private:
        const StageGuestSeatModel& _seat;
    };

    InfoView _info;
};

}  // namespace Game::Data
