/*
 * Turns an asset name into a JSON document: the name becomes a file path under the content
 * directory, the file is read as text, then parsed. A failure at either step is logged and ends in
 * a null result.
 */
#include "tools/singletons/ConfigSingleton.h"

#include <fmt/format.h>

#include "engine/json/JsonInput.h"
#include "engine/platform/Platform.h"
#include "tools/log/Log.h"

namespace Velto::Tools {

namespace {

// One limit of 16,777,216 bytes is passed to both the read and the parse.
constexpr std::size_t MaxConfigBytes = 16u * 1024u * 1024u;

}  // namespace

std::string ConfigAssets::PathFor(const std::string& assetName) {
    return fmt::format("{0}/resources/{1}.json", Engine::Platform::ContentDirectory(), assetName);
}

std::unique_ptr<nlohmann::json> ConfigAssets::Load(const std::string& assetName, const std::string& senderName) {
    std::string error;
    const std::optional<std::string> text = Engine::InputFile::Read(PathFor(assetName), MaxConfigBytes, error);
    if (!text) {
        Log::Log::Error(senderName, "A required asset is missing in the Resources folder");
        return nullptr;
    }
    auto parsed = Engine::JsonInput::Parse(*text, PathFor(assetName), error, {MaxConfigBytes});
    if (!parsed) {
        Log::Log::Error(senderName, error);
        return nullptr;
    }
    return std::make_unique<nlohmann::json>(std::move(*parsed));
}

}  // namespace Velto::Tools
