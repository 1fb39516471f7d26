/*
 * Turns a parsed JSON atlas document into a set of shared, read-only sprites found by name.
 * FromJson checks each entry, fills a Sprite over its defaults and passes it to AddSprite, which
 * stamps on the atlas's name and image path. The first malformed field abandons the whole atlas,
 * so a caller gets either a complete atlas or nullptr with an error.
 */
#include "engine/assets/SpriteAtlas.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/ui/ColorText.h"

namespace Engine {
namespace {

// Accepts colour text or an array of three or four numbers, taken as given. A three-number array
// keeps the preset alpha of 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). On failure `out` is left
// untouched.
bool ReadColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        const auto color = ParseColorText(value.get<std::string>());
        if (!color) return false;
        out = *color;
        return true;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            channels[i] = value[i].get<float>();
        }
        out = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    return false;
}

bool ReadRect(const nlohmann::json& value, Rect& out) {
    if (!value.is_array() || value.size() != 4) return false;
    for (const auto& v : value) {
        if (!v.is_number()) return false;
    }
    out = Rect(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
    return true;
}

// The image lives beside the atlas: no folders, so content cannot point elsewhere.
bool IsPlainFileName(const std::string& file) {
    return !file.empty() && file != "." && file != ".." && file.find('/') == std::string::npos &&
           file.find('\\') == std::string::npos;
}

}  // namespace

// The transparent std::less<> lets the string_view be looked up without building a string. The
// returned pointer shares ownership, so a sprite stays usable after its atlas is gone.
std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

void SpriteAtlas::AddSprite(Sprite sprite) {
    sprite.atlas = Name();
    sprite.image = _imageFile;
    // Copies the name first, because the sprite, name included, is moved away in the next
    // statement. A repeated name replaces the map entry, while holders of the earlier sprite keep
    // theirs.
    std::string key = sprite.name;
    _sprites[std::move(key)] = std::make_shared<const Sprite>(std::move(sprite));
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(const nlohmann::json& document, const std::string& name,
                                                   std::string& error, const std::string& directory) {
    const auto sprites = document.is_object() ? document.find("sprites") : document.end();
    if (!document.is_object() || sprites == document.end() || !sprites->is_object()) {
        error = "expected an object with a \"sprites\" object";
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>(name);
    // Read before the sprites, since AddSprite copies _imageFile into each one; a later change
    // would not reach sprites already added.
    if (const auto image = document.find("image"); image != document.end()) {
        if (!image->is_string() || !IsPlainFileName(image->get<std::string>())) {
            error = "\"image\" must name a file beside the atlas";
            return nullptr;
        }
        atlas->_imageFile = directory.empty() ? image->get<std::string>()
                                              : (std::filesystem::path(directory) / image->get<std::string>()).string();
    }
    for (const auto& [spriteName, entry] : sprites->items()) {
        if (!entry.is_object()) {
            error = fmt::format("sprite \"{0}\" is not an object", spriteName);
            return nullptr;
        }
        Sprite sprite;
        sprite.name = spriteName;
        // A missing key is fine and leaves the default; only a key that is present but malformed
        // fails the load. The optional fields below follow the same rule.
        if (const auto rect = entry.find("rect"); rect != entry.end() && !ReadRect(*rect, sprite.rect)) {
            error = fmt::format("sprite \"{0}\": \"rect\" must be [x, y, width, height]", spriteName);
            return nullptr;
        }
        if (const auto color = entry.find("color"); color != entry.end() && !ReadColor(*color, sprite.color)) {
            error = fmt::format("sprite \"{0}\": bad \"color\"", spriteName);
            return nullptr;
        }
        if (const auto border = entry.find("border"); border != entry.end()) {
            if (!border->is_number() || border->get<float>() < 0.0f) {
                error = fmt::format("sprite \"{0}\": \"border\" must be a number of pixels, 0 or more", spriteName);
                return nullptr;
            }
            sprite.border = border->get<float>();
        }
        if (const auto shape = entry.find("shape"); shape != entry.end()) {
            if (!shape->is_string()) {
                error = fmt::format("sprite \"{0}\": \"shape\" must be a string", spriteName);
                return nullptr;
            }
            sprite.shape = shape->get<std::string>();
        }
        atlas->AddSprite(std::move(sprite));
    }
    return atlas;
}

}  // namespace Engine
