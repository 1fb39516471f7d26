// One balance document with the rest of the default balance: parsed,
// references resolved, requirements and ranges checked. The input's first
// line names the document it replaces ("StageData"), the rest is its text.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "balance/schema/BalanceLoader.h"
#include "balance/schema/ConfigDocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    // The default documents are parsed once; only the input's text is read per run.
    static const Game::ConfigDocuments defaults = [] {
        std::vector<std::string> problems;
        Game::ConfigDocuments documents =
            Game::ConfigDocuments::ReadDirectory(Fuzz::SourceDir() + "/content/config", problems);
        for (Game::ConfigDocument& document : documents.Documents) {
            document.Parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(document.Text));
        }
        return documents;
    }();
    const std::string_view input = Fuzz::Text(data, size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const std::string_view kind = input.substr(0, newline);
    Game::ConfigDocuments documents = defaults;
    for (Game::ConfigDocument& document : documents.Documents) {
        if (document.Kind != kind) continue;
        document.Text = std::string(input.substr(newline + 1));
        document.Parsed = nullptr;
        const Game::BalanceLoadReport report = Game::BalanceLoader::Load(documents);
        (void)report;
        break;
    }
    return 0;
}
