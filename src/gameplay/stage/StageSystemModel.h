#pragma once

#include <map>
#include <memory>
#include <vector>

#include "balance/ConfigRegistry.h"
#include "gameplay/stage/IStageInfo.h"
#include "gameplay/stage/StageGameData.h"
#include "gameplay/stage/StageSystemProfile.h"

namespace Game::Systems::Stage {

// The sorted stage list and the saved progress in use.
class StageSystemModel final : public IStageInfo {
public:
    explicit StageSystemModel(const RecordList<Models::Stage::StageData>& stageList);

    int CurrentStageIndex() const override { return StageProfile != nullptr ? StageProfile->StageIndex : 0; }

    const StageGameData* GetStageData(const Models::StageLevel& stageLevel) const;
    // Beyond the last stage, the last stage's data.
    const StageGameData* GetStageData(int index) const;
    const StageGameData* GetCurrentStageData() const;
    const Models::StageLevel* GetStageLevel(int index) const;

    std::shared_ptr<Data::StageSystemProfile> StageProfile;

private:
    std::vector<std::unique_ptr<StageGameData>> _stageData;
    std::map<const Models::StageLevel*, const StageGameData*> _stageDataByLevel;
};

}  // namespace Game::Systems::Stage
