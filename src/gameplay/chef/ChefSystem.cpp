/*
 * Owns the chef's view controller and forwards the frame update to it.
 */
#include "gameplay/chef/ChefSystem.h"

#include "gameplay/chef/ChefViewController.h"

namespace Game::Systems::Chef {

ChefSystem::ChefSystem() : _chefViewController(std::make_unique<ChefViewController>()) {}

// Defined here because unique_ptr needs the complete ChefViewController to delete it.
ChefSystem::~ChefSystem() = default;

void ChefSystem::DoUpdate() { _chefViewController->DoUpdate(); }

}  // namespace Game::Systems::Chef
