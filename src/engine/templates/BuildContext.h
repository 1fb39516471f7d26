#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/DataOrigin.h"

namespace Engine {

class SceneObject;

// State of one build (a template, a scene, or one copy): the file for
// problem lines, the collected problems, and the roots that reference
// paths start from.
class BuildContext {
public:
    // `basePath` is the path, inside the file, of the entry being built ("" for the whole file).
    BuildContext(std::shared_ptr<const TemplateSource> source, std::string basePath);

    const std::string& File() const { return _source->file; }
    const std::shared_ptr<const TemplateSource>& Source() const { return _source; }
    const std::string& BasePath() const { return _basePath; }

    void SetRoots(std::vector<SceneObject*> roots) { _roots = std::move(roots); }
    // For copies of a part: where paths that leave the part are looked up
    // (the original's tree), so such references keep pointing at the original.
    using OutsideResolver = std::function<SceneObject*(std::string_view path)>;
    void SetOutsideResolver(OutsideResolver resolver) { _outside = std::move(resolver); }
    // Object named by a path from the file's root; nullptr (and `problem`) when none.
    SceneObject* Resolve(std::string_view path, std::string& problem) const;
    // A path from the file's root as seen from the entry at `basePath`: the
    // rest below it ("" for the entry itself), or nullopt when it leads elsewhere.
    static std::optional<std::string_view> PathBelow(std::string_view basePath, std::string_view path);

    // "<file>: <object path>: <field>: <problem>", empty parts left out.
    void Report(std::string_view objectPath, std::string_view field, std::string_view problem);
    void Warn(std::string_view objectPath, std::string_view field, std::string_view problem);
    bool HasErrors() const { return !_errors.empty(); }
    std::vector<std::string>& Errors() { return _errors; }
    std::vector<std::string>& Warnings() { return _warnings; }

private:
    std::string Line(std::string_view objectPath, std::string_view field, std::string_view problem) const;

    std::shared_ptr<const TemplateSource> _source;
    std::string _basePath;
    std::vector<SceneObject*> _roots;
    OutsideResolver _outside;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};

}  // namespace Engine
