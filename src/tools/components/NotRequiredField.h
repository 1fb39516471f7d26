#pragma once

namespace Velto::Tools {

// Marks a declared field as optional: the required-fields check skips it.
struct NotRequiredField {};

}  // namespace Velto::Tools
