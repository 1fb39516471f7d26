#include "engine/scene/Object.h"

namespace Engine {

Object::Object() : _life(std::make_shared<LifeToken>()) {}

Object::Object(std::string name) : _name(std::move(name)), _life(std::make_shared<LifeToken>()) {}

// Handles may outlive the object; they must read empty from here on.
Object::~Object() { _life->alive = false; }

}  // namespace Engine
