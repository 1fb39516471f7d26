/*
 * Resolves reference paths to objects for one build and gathers its problem lines. The roots, the
 * base path and the optional outside resolver together decide where a lookup starts. SetRoots has
 * to come before Resolve, since without roots no path is found.
 */
#include "engine/templates/BuildContext.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"

namespace Engine {

BuildContext::BuildContext(std::shared_ptr<const TemplateSource> source, std::string basePath)
    : _source(std::move(source)), _basePath(std::move(basePath)) {}

SceneObject* BuildContext::Resolve(std::string_view path, std::string& problem) const {
    SceneObject* found = nullptr;
    // A scene with a base path is a copy of one part, so it takes the other branch.
    if (_source->isScene && _basePath.empty()) {
        // In a scene the first name picks one of the roots.
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (SceneObject* root : _roots) {
            if (root->Name() == rootName) {
                // "Body/Head" picks root "Body" and looks for "Head" in it. If that fails, the
                // search goes on to later roots with the same name.
                found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
                if (found != nullptr) break;
            }
        }
    } else if (!_roots.empty()) {
        if (const auto below = PathBelow(_basePath, path)) {
            found = _roots.front()->Find(*below);
        } else if (_outside) {
            found = _outside(path);
        } else {
            problem = fmt::format("path \"{0}\" lies outside the copied object \"{1}\"", path, _basePath);
            return nullptr;
        }
    }
    if (found == nullptr) problem = fmt::format("path \"{0}\" resolves to nothing", path);
    return found;
}

std::optional<std::string_view> BuildContext::PathBelow(std::string_view basePath, std::string_view path) {
    if (basePath.empty()) return path;
    if (path == basePath) return std::string_view();
    // The slash test keeps siblings apart: with base "Body", "Body/Head" yields "Head", but
    // "Bodyguard/Arm" is not below it. The size test must come first to keep the index in range.
    if (path.size() > basePath.size() && path.starts_with(basePath) && path[basePath.size()] == '/') {
        return path.substr(basePath.size() + 1);
    }
    return std::nullopt;
}

std::string BuildContext::Line(std::string_view objectPath, std::string_view field, std::string_view problem) const {
    std::string line = _source->file;
    for (std::string_view part : {objectPath, field, problem}) {
        if (part.empty()) continue;
        line += ": ";
        line += part;
    }
    return line;
}

void BuildContext::Report(std::string_view objectPath, std::string_view field, std::string_view problem) {
    _errors.push_back(Line(objectPath, field, problem));
}

void BuildContext::Warn(std::string_view objectPath, std::string_view field, std::string_view problem) {
    _warnings.push_back(Line(objectPath, field, problem));
}

}  // namespace Engine
