/*
 * Holds one resource's record, model and view and changes its amount. A change is stored first,
 * then told to the listeners, then fired as a signal, so both see the new amount. Without a
 * record, additions do nothing, subtractions fail and the amount reads 0. Derived classes supply
 * the setup and can react to a new record through OnProfileStored.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "balance/models/ResourceModelBase.h"
#include "balance/models/resources/ResourceView.h"
#include "core/models/ResourceType.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/ResourceSignals.h"
#include "economy/resources/IResourceController.h"
#include "tools/log/Log.h"

namespace Game {

// Shared behaviour of both flavours. TProfile is the record class the
// flavour stores, TModel the config model it needs, TSetup what it hands to
// the interface.
template <class TProfile, class TModel, class TSetup>
class ResourceController : public IResourceController {
public:
    ResourceController(Models::ResourceType resourceType, Signals::ISignalBus& signalBus)
        : _resourceType(resourceType), _signalBus(signalBus) {}

    void SetProfile(std::shared_ptr<Data::ResourceProfile> profile) override {
        // The cast also gives null for a null record, so that is refused in the same way.
        auto typed = std::dynamic_pointer_cast<TProfile>(profile);
        if (typed == nullptr) {
            Velto::Tools::Log::Log::Error(this, "Profile type is wrong!");
            _profile.reset();
            return;
        }
        _profile = std::move(typed);
        OnProfileStored();
    }

    void SetModel(const Models::ResourceModelBase* model) override {
        // Unlike a refused record, a refused model leaves the previous one in place.
        const auto* typed = dynamic_cast<const TModel*>(model);
        if (typed == nullptr) {
            Velto::Tools::Log::Log::Error(this, "Model type is wrong!");
            return;
        }
        _model = typed;
    }

    void SetView(const Models::Resources::ResourceView* view) override { _view = view; }

    void AddResource(int value) override {
        if (_profile == nullptr) return;
        // The sum is made in 64 bits so that it can't wrap: 2147483000 + 1000 is stored as
        // 2147483647.
        _profile->ResourceAmount = SaturatedAmount(static_cast<std::int64_t>(_profile->ResourceAmount) + value);
        _valueChanged.Invoke(_profile->ResourceAmount);
        // A listener may subtract from this same resource while it is being told, and then the
        // Subtracted signal fires before this one.
        _signalBus.Fire(Signals::ResourceSignals::Added(_resourceType));
    }

    bool TrySubtractResource(int value) override {
        if (_profile == nullptr) return false;
        const std::int64_t amount = static_cast<std::int64_t>(_profile->ResourceAmount) - value;
        // The whole price must be covered: 5 - 5 leaves 0 and succeeds, while 5 - 8 gives -3 and
        // changes nothing.
        if (amount < 0) return false;
        _profile->ResourceAmount = SaturatedAmount(amount);
        _valueChanged.Invoke(_profile->ResourceAmount);
        _signalBus.Fire(Signals::ResourceSignals::Subtracted(_resourceType));
        return true;
    }

    // A result of 0 can also mean that there is no record; HasProfile tells the two apart.
    int GetResourceAmount() const override { return _profile != nullptr ? _profile->ResourceAmount : 0; }

    std::shared_ptr<const ResourceSetup> GetSetup() override { return GetConcreteSetup(); }
    // Return types of shared_ptr can't be covariant, so the typed setup has a method of its own
    // and GetSetup converts its result.
    virtual std::shared_ptr<const TSetup> GetConcreteSetup() = 0;

    void AddValueChangedListener(const AmountListeners::Listener& listener) override { _valueChanged.Add(listener); }
    void RemoveValueChangedListener(const AmountListeners::Listener& listener) override {
        _valueChanged.Remove(listener);
    }

    bool HasProfile() const override { return _profile != nullptr; }

    Models::ResourceType ResourceType() const { return _resourceType; }
    const std::shared_ptr<TProfile>& Profile() const { return _profile; }
    const TModel* Model() const { return _model; }
    const Models::Resources::ResourceView* View() const { return _view; }

protected:
    // Runs after a record was accepted, with Profile() already returning it. SetProfile doesn't
    // require a model, so an override must allow for a null Model().
    virtual void OnProfileStored() {}

    // A fresh record of the flavour: the model's start value, or 0 without a model.
    std::shared_ptr<TProfile> CreateDefaultRecord() const {
        auto profile = std::make_shared<TProfile>();
        // The model's own kind takes precedence over the one given to the constructor.
        profile->ResourceType = _model != nullptr ? _model->Type : _resourceType;
        profile->ResourceAmount = _model != nullptr ? _model->StartValue : 0;
        return profile;
    }

private:
    // Additions stop at the ends of the 32-bit range instead of wrapping.
    static std::int32_t SaturatedAmount(std::int64_t amount) {
        if (amount > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
        if (amount < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(amount);
    }

    Models::ResourceType _resourceType;
    Signals::ISignalBus& _signalBus;
    std::shared_ptr<TProfile> _profile;
    // The model and view are not owned and must outlive their use here.
    const TModel* _model = nullptr;
    const Models::Resources::ResourceView* _view = nullptr;
    AmountListeners _valueChanged;
};

}  // namespace Game
