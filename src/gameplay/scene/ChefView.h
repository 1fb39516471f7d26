#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Animator;
class SceneObject;
class SkinnedMesh;
class Transform;
}  // namespace Engine

namespace Game::Systems::Chef {

class ChefViewModel;

// The chef's figure: its animator, its model and the skeleton its body
// parts are put on.
class ChefView : public Velto::Tools::RequiredFieldsComponent {
public:
    ChefView();

    // Body-part templates by address: the scene's own assets.
    using TemplateLookup = std::function<const Engine::SceneObject*(const std::string& address)>;

    // Copies the skinned mesh of every body-part template under the chef and
    // puts it on the chef's skeleton (bones matched by name); once. Throws
    // std::invalid_argument when two bones of the skeleton share a name or a
    // part needs a bone the skeleton lacks. A missing template is logged and
    // skipped.
    void AssembleBody(const TemplateLookup& findTemplate);
    // While the model is in motion the figure takes its position and rotation.
    void DoUpdate();
    // The move animation toward a station, with its direction.
    void PlayMotion(const Engine::Vector2& motion);
    // The station's action animation.
    void SetAttackIndex(int attackIndex);

    const std::vector<Engine::SkinnedMesh*>& BodyMeshes() const { return _bodyMeshes; }

    Engine::Animator* animator = nullptr;
    ChefViewModel* model = nullptr;
    // Root of the chef's skeleton.
    Engine::Transform* bonesRoot = nullptr;
    // Asset addresses of the body-part templates.
    std::vector<std::string> bodyParts;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    int _attackIndexKey;
    int _motionStateKey;
    int _motionXKey;
    int _motionYKey;
    bool _assembled = false;
    std::vector<Engine::SkinnedMesh*> _bodyMeshes;
};

}  // namespace Game::Systems::Chef
