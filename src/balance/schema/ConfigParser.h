#pragma once

#include <memory>
#include <string>
#include <vector>

#include "balance/schema/ConfigDataSet.h"
#include "balance/schema/ConfigDocuments.h"

namespace Game {

// Turns balance documents into records and checks them: JSON syntax, record
// shape, value types and ranges, unique ids, single-instance kinds,
// references (present and of the right kind) and one view per kind.
class ConfigParser {
public:
    static std::unique_ptr<ConfigDataSet> Parse(const ConfigDocuments& documents, std::vector<std::string>& problems);
};

}  // namespace Game
