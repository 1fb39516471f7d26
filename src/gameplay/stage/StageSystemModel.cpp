/*
 * Turns the balance's stage records into an ordered list that the rest of the game addresses by
 * index. The constructor drops null records, sorts the others by level and builds one
 * StageGameData for each, with a second lookup by level that points into the same objects.
 */
#include "gameplay/stage/StageSystemModel.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "balance/models/StageLevel.h"
#include "balance/models/stage/StageData.h"
#include "core/models/EnumNames.h"
#include "tools/log/Log.h"

namespace Game::Systems::Stage {

using Velto::Tools::Log::Log;

namespace {

auto SortKey(const Models::Stage::StageData* data) {
    const Models::StageLevel* level = data->StageLevel();
    // A stage without a level gets type -2 and so sorts before types with a higher number.
    if (level == nullptr) return std::make_tuple(-2, 0, 0);
    // Compared from left to right: within one type, level 1 number 9 comes before level 2 number
    // 1.
    return std::make_tuple(static_cast<int>(level->Type), level->Level, level->Number);
}

}  // namespace

StageSystemModel::StageSystemModel(const RecordList<Models::Stage::StageData>& stageList) {
    RecordList<Models::Stage::StageData> sorted;
    for (const auto* record : stageList) {
        if (record != nullptr) sorted.push_back(record);
    }
    // Stable, so equal stage levels keep their config order and runs repeat.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return SortKey(a) < SortKey(b); });
    for (const auto* record : sorted) {
        _stageData.push_back(std::make_unique<StageGameData>(*record));
        // The object is owned through a unique_ptr, so this pointer stays valid when the vector
        // grows.
        const StageGameData* data = _stageData.back().get();
        if (data->StageLevel != nullptr) _stageDataByLevel[data->StageLevel] = data;
    }
}

const StageGameData* StageSystemModel::GetStageData(const Models::StageLevel& stageLevel) const {
    // Looks up by address, so a copy of a level with equal values is not found.
    auto it = _stageDataByLevel.find(&stageLevel);
    if (it != _stageDataByLevel.end()) return it->second;
    Log::Error(this, fmt::format("There is no stage data with stage level {0} {1}-{2}", Models::ToString(stageLevel.Type),
                                 stageLevel.Level, stageLevel.Number));
    return nullptr;
}

const StageGameData* StageSystemModel::GetStageData(int index) const {
    const int last = static_cast<int>(_stageData.size()) - 1;
    // Past the end the last stage repeats: with 5 stages index 7 becomes 4. An empty list gives
    // last = -1, skips this and ends in the error below, as does a negative index.
    if (index > last && last >= 0) index = last;
    if (index >= 0 && index <= last) return _stageData[static_cast<std::size_t>(index)].get();
    Log::Error(this, fmt::format("There is no stage data with index {0}", index));
    return nullptr;
}

const StageGameData* StageSystemModel::GetCurrentStageData() const { return GetStageData(CurrentStageIndex()); }

const Models::StageLevel* StageSystemModel::GetStageLevel(int index) const {
    const StageGameData* data = GetStageData(index);
    return data != nullptr ? data->StageLevel : nullptr;
}

}  // namespace Game::Systems::Stage
