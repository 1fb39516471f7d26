#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {

// Named sprites loaded from a JSON atlas file:
// {"image": "Hud.png", "sprites": {"Name": {"rect": [x, y, w, h], "color": "#RRGGBB" | [r, g, b, a],
//   "shape": "circle", "border": 20}}}
// "image" names the picture file beside the JSON file (the window draws from it).
class SpriteAtlas : public Object {
public:
    explicit SpriteAtlas(std::string name) : Object(std::move(name)) {}
    bool IsAsset() const override { return true; }

    // Empty when there is no sprite of that name.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    std::size_t SpriteCount() const { return _sprites.size(); }
    const std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Sprites() const { return _sprites; }
    void AddSprite(Sprite sprite);

    // Path of the atlas image; empty when the document names none.
    const std::string& ImageFile() const { return _imageFile; }

    // Builds an atlas named `name`; nullptr and `error` set when the document
    // is malformed. The image file is taken relative to `directory`.
    static std::unique_ptr<SpriteAtlas> FromJson(const nlohmann::json& document, const std::string& name,
                                                 std::string& error, const std::string& directory = {});

private:
    std::string _imageFile;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
};

}  // namespace Engine
