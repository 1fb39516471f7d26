#pragma once

#include <functional>

namespace Game {

// Run by a purchase on success or failure; may be empty.
using PurchaseCallback = std::function<void()>;

}  // namespace Game
