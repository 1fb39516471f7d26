#pragma once

#include <memory>
#include <string>
#include <vector>

#include "balance/schema/ConfigDataSet.h"
#include "balance/schema/ConfigDocuments.h"

namespace Game {

struct BalanceLoadReport {
    bool Success = false;
    // One line per problem, naming the file, the record, the key and what
    // was expected.
    std::vector<std::string> Problems;
    // The records as far as they could be read (never null).
    std::unique_ptr<ConfigDataSet> Data;
};

// Reads and checks a directory of balance documents in one call, before the
// first frame; touches no process-wide state.
class BalanceLoader {
public:
    static BalanceLoadReport LoadDirectory(const std::string& directory);
    // Parses documents already read; `problems` holds those of the reading.
    static BalanceLoadReport Load(const ConfigDocuments& documents, std::vector<std::string> problems = {});
};

}  // namespace Game
