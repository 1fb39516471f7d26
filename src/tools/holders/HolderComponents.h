#pragma once

namespace Velto::Tools {

// Adds "ObjectId" and "GroupId" to the component registry.
void RegisterHolderComponents();

}  // namespace Velto::Tools
