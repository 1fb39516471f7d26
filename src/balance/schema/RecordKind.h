#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "balance/models/ConfigRecord.h"

namespace Game {

class RecordReader;

// One kind of balance record: its document name, whether the config holds
// exactly one of it, and how its fields are read.
struct RecordKind {
    std::string_view Name;
    bool SingleInstance = false;
    std::unique_ptr<Models::ConfigRecord> (*Read)(RecordReader& reader) = nullptr;
};

// Every kind, in the order the registry prepares them.
const std::vector<RecordKind>& AllRecordKinds();
const RecordKind* FindRecordKind(std::string_view name);

}  // namespace Game
