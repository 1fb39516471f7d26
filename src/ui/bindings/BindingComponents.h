#pragma once

namespace Game::Ui {

// Makes the progress bars available to scene and template data, with their
// references under "image" and "text".
void RegisterBindingComponents();

}  // namespace Game::Ui
