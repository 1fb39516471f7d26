#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// A parsed template or scene file, shared by every object built from it.
struct TemplateSource {
    std::string file;  // as given to the builder; used in problem lines
    nlohmann::json document;
    bool isScene = false;
};

// Where an object built from data came from, so copies can be rebuilt from
// the same description.
struct DataOrigin {
    std::shared_ptr<const TemplateSource> source;
    const nlohmann::json* node = nullptr;  // the object's entry inside source->document
    std::string path;                      // from the file's root: "" for a template root, "Body/Head" below it
};

}  // namespace Engine
