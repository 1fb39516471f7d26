#pragma once

#include <memory>

#include "balance/BalanceModel.h"
#include "balance/IBalanceProvider.h"

namespace Game {

// Builds the balance model from the registry once the config is prepared.
class BalanceSystem : public IBalanceProvider {
public:
    bool IsBalanceLoaded() const override { return _model != nullptr; }
    BalanceModel* Model() const override { return _model.get(); }

    void CreateModel() { _model = std::make_unique<BalanceModel>(); }

private:
    std::unique_ptr<BalanceModel> _model;
};

}  // namespace Game
