#pragma once

namespace Game::Ui {

// Marker of view models: plain records that controllers write and views read.
class IViewModel {
public:
    virtual ~IViewModel() = default;
};

}  // namespace Game::Ui
