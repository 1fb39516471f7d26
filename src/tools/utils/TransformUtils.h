#pragma once

#include <string>

namespace Engine {
class Component;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Velto::Tools {

// Readable paths of scene objects for log lines: names from the root down,
// joined with "/"; "null" for no object.
class TransformUtils {
public:
    static std::string GetPath(const Engine::Transform* current);
    static std::string GetPath(const Engine::SceneObject* current);
    static std::string GetPath(const Engine::Component* current);
};

}  // namespace Velto::Tools
