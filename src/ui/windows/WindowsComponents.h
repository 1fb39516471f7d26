#pragma once

namespace Velto::Windows {

// Registers the windows library's component types (the windows manager,
// additional templates) with the template builder.
void RegisterWindowsComponents();

}  // namespace Velto::Windows
