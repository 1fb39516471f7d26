/*
 * Puts an enum layer over a drop-down of plain texts. The templated Init turns an enum into sorted
 * names and passes them to the text Init; GetCurrentValue parses the selected text back. The link
 * between the two is the text alone, so both must be called with the same E. Listeners receive the
 * option's index, not the enum's numeric value.
 */
#pragma once

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "core/models/EnumNames.h"
#include "tools/components/RequiredFieldsComponent.h"
#include "tools/delegates/CallbackList.h"
#include "tools/log/Log.h"
#include "tools/log/TypeName.h"

namespace Engine {
class Label;
}

namespace Game::Ui::Cheats {

class DropdownController;

// A titled drop-down of texts, or of the names of an enumeration.
class CheatEnumParameterWidget : public Velto::Tools::RequiredFieldsComponent {
public:
    using ValueChanged = Velto::Tools::Delegate<void(int)>;

    Engine::Label* title = nullptr;
    DropdownController* dropdownController = nullptr;

    void Init(const std::vector<std::string>& values);
    // The names of every value of E, in ascending numeric order.
    template <Models::NamedEnumeration E>
    void Init();
    // The selected option as a value of E; its zero value (logged) when the
    // text names none.
    template <Models::NamedEnumeration E>
    E GetCurrentValue() const;
    void SubscribeValueChanged(const ValueChanged& callback) { _valueChanged.Add(callback); }
    // Takes a delegate built from the same object and method as the one added; the caller need not
    // keep the original.
    void UnsubscribeValueChanged(const ValueChanged& callback) { _valueChanged.Remove(callback); }

    const std::vector<std::string>& Values() const { return _values; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    std::string SelectedText() const;
    void OnItemSelected(int index, const std::string& text);

    std::type_index _type = typeid(void);
    std::vector<std::string> _values;
    Velto::Tools::CallbackList<void(int)> _valueChanged;
};

template <Models::NamedEnumeration E>
void CheatEnumParameterWidget::Init() {
    // The E{} argument carries no value of interest; its type picks the EnumValues overload.
    auto rows = EnumValues(E{});
    // The order decides what an index means: values 10, 0 and 5 are listed as 0, 5, 10, so index 1
    // stands for 5.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    std::vector<std::string> names;
    for (const auto& row : rows) names.emplace_back(row.name);
    _type = typeid(E);
    Init(names);
}

template <Models::NamedEnumeration E>
E CheatEnumParameterWidget::GetCurrentValue() const {
    E value{};
    if (!Models::TryParse(SelectedText(), value)) {
        Velto::Tools::Log::Log::Error(this, fmt::format("Can not convert value to {0}",
                                                         Velto::Tools::Log::TypeName::Full(typeid(E))));
        // A fresh zero value, whatever the failed parse left in `value`.
        return E{};
    }
    return value;
}

}  // namespace Game::Ui::Cheats
