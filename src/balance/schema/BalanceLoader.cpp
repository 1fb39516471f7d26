/*
 * Turns documents into records plus one list of problems, gathered in turn from reading, parsing
 * and checking. Parsing takes place even after reading problems, so Data is filled as far as
 * possible.
 */
#include "balance/schema/BalanceLoader.h"

#include "balance/schema/BalanceRanges.h"
#include "balance/schema/BalanceRequirements.h"
#include "balance/schema/ConfigParser.h"

namespace Game {

BalanceLoadReport BalanceLoader::LoadDirectory(const std::string& directory) {
    std::vector<std::string> problems;
    const ConfigDocuments documents = ConfigDocuments::ReadDirectory(directory, problems);
    return Load(documents, std::move(problems));
}

BalanceLoadReport BalanceLoader::Load(const ConfigDocuments& documents, std::vector<std::string> problems) {
    BalanceLoadReport report;
    report.Data = ConfigParser::Parse(documents, problems);
    // Requirements read resolved records; on broken documents they would only
    // repeat what is already reported.
    if (problems.empty()) {
        // Both checks run regardless of what the first one finds, so one load reports the problems
        // of both.
        BalanceRequirements::Check(*report.Data, problems);
        BalanceRanges::Check(*report.Data, problems);
    }
    report.Problems = std::move(problems);
    // Must look at report.Problems, since the local list has just been moved from.
    report.Success = report.Problems.empty();
    return report;
}

}  // namespace Game
