#pragma once

#include <string>

#include "balance/BalanceModel.h"
#include "balance/ConfigRegistry.h"

namespace Game {

class IBalanceProvider {
public:
    virtual ~IBalanceProvider() = default;

    virtual bool IsBalanceLoaded() const = 0;
    // Null before the model is created.
    virtual BalanceModel* Model() const = 0;

    // The record of kind T with that ConfigId, or null.
    template <class T>
    const T* GetRecord(const std::string& id) const {
        return ConfigRegistry::GetModelByConfigId<T>(id);
    }
};

}  // namespace Game
