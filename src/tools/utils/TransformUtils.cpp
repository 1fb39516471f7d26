/*
 * Builds slash-separated scene paths for three kinds of pointer. The Transform and Component
 * overloads check for null and then hand their scene object to the SceneObject overload, which
 * walks up the parents.
 */
#include "tools/utils/TransformUtils.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Velto::Tools {

std::string TransformUtils::GetPath(const Engine::SceneObject* current) {
    if (current == nullptr) {
        return "null";
    }
    // Collect upwards, join downwards: avoids quadratic string building on deep trees.
    std::vector<const Engine::SceneObject*> chain;
    for (const Engine::SceneObject* node = current; node != nullptr; node = node->Parent()) {
        chain.push_back(node);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The separator goes before each name except the root's, so a root alone gives just its
        // name and three levels give "a/b/c".
        if (it != chain.rbegin()) {
            path += '/';
        }
        path += (*it)->Name();
    }
    return path;
}

std::string TransformUtils::GetPath(const Engine::Transform* current) {
    return current == nullptr ? std::string("null") : GetPath(&current->GetSceneObject());
}

std::string TransformUtils::GetPath(const Engine::Component* current) {
    return current == nullptr ? std::string("null") : GetPath(&current->GetSceneObject());
}

}  // namespace Velto::Tools
