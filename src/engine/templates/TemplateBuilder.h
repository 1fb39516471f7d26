#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

// Outcome of reading a template: the tree (null on failure) and one line per problem.
struct TemplateBuildResult {
    std::unique_ptr<SceneObject> root;
    std::vector<std::string> errors;
    bool Ok() const { return root != nullptr; }
};

struct SceneBuildResult {
    bool ok = false;
    std::string name;
    // Catalog addresses the scene needs loaded before it activates ("requires").
    std::vector<std::string> requiredAssets;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<std::string> errors;
};

// Builds scene-object trees from JSON descriptions through the component
// registry (format in docs/engine.md). Problems never throw: each is logged
// at error level through Debug and returned; any problem fails the build.
class TemplateBuilder {
public:
    // A template file -> a tree kept outside any scene, marked as an asset.
    static TemplateBuildResult LoadTemplate(const std::string& path);
    // The same from text; `fileLabel` names it in problem lines.
    static TemplateBuildResult ParseTemplate(std::string_view json, const std::string& fileLabel);

    // A scene file {"name": ..., "requires": [addresses], "roots": [...]} ->
    // its root objects, outside any scene.
    static SceneBuildResult LoadScene(const std::string& path);
    static SceneBuildResult ParseScene(std::string_view json, const std::string& fileLabel);

    // A fresh copy of an object built from data (and its children), rebuilt
    // from its description with references resolved inside the copy. Throws
    // std::logic_error for objects made in code.
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    // Called with every tree built from a file (each template root, each
    // scene root), so checks of higher layers can inspect what was built.
    using BuiltListener = std::function<void(const SceneObject& root)>;
    static int AddBuiltListener(BuiltListener listener);
    static void RemoveBuiltListener(int token);
};

}  // namespace Engine
