#include "tools/singletons/ConfigSingleton.h"

#include <fmt/format.h>

#include "engine/platform/DurableFile.h"
#include "engine/platform/Platform.h"
#include "tools/log/Log.h"

namespace Velto::Tools {

namespace {

constexpr std::size_t MaxConfigBytes = 16u * 1024u * 1024u;

}  // namespace

std::string ConfigAssets::PathFor(const std::string& assetName) {
    return fmt::format("{0}/resources/{1}.json", Engine::Platform::ContentDirectory(), assetName);
}

std::unique_ptr<nlohmann::json> ConfigAssets::Load(const std::string& assetName, const std::string& senderName) {
    const std::optional<std::string> text = Engine::DurableFile::Read(PathFor(assetName), MaxConfigBytes);
    if (!text) {
        Log::Log::Error(senderName, "A required asset is missing in the Resources folder");
        return nullptr;
    }
    auto data = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text, nullptr, false));
    if (data->is_discarded()) {
        Log::Log::Error(senderName, fmt::format("Config asset {0} is not valid JSON", PathFor(assetName)));
        return nullptr;
    }
    return data;
}

}  // namespace Velto::Tools
