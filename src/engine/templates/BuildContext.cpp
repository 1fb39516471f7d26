#include "engine/templates/BuildContext.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"

namespace Engine {

BuildContext::BuildContext(std::shared_ptr<const TemplateSource> source, std::string basePath)
    : _source(std::move(source)), _basePath(std::move(basePath)) {}

SceneObject* BuildContext::Resolve(std::string_view path, std::string& problem) const {
    SceneObject* found = nullptr;
    if (_source->isScene && _basePath.empty()) {
        // In a scene the first name picks one of the roots.
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (SceneObject* root : _roots) {
            if (root->Name() == rootName) {
                found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
                if (found != nullptr) break;
            }
        }
    } else if (!_roots.empty()) {
        if (_basePath.empty()) {
            found = _roots.front()->Find(path);
        } else if (path == _basePath) {
            found = _roots.front();
        } else if (path.size() > _basePath.size() && path.substr(0, _basePath.size()) == _basePath &&
                   path[_basePath.size()] == '/') {
            found = _roots.front()->Find(path.substr(_basePath.size() + 1));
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
