/*
 * Lists the children of pagesParent by name in a drop-down and shows the selected one. Init fills
 * the page handles and the names in the same loop, so an option's index is also its page's index.
 */
#include "screens/cheats/CheatPagesController.h"

#include <string>

#include "screens/cheats/CheatEnumParameterWidget.h"

namespace Game::Ui::Cheats {

void CheatPagesController::Init() {
    _pageObjects.clear();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < pagesParent->ChildCount(); ++i) {
        Engine::SceneObject& page = pagesParent->Child(i);
        _pageObjects.push_back(page.GetHandle());
        names.push_back(page.Name());
    }
    enumParameterWidget->Init(names);
    // Set up again when the window re-opens; the switch listens once.
    if (!_subscribed) {
        enumParameterWidget->SubscribeValueChanged({this, &CheatPagesController::SwitchPage});
        _subscribed = true;
    }
}

void CheatPagesController::SwitchPage(int index) {
    for (std::size_t i = 0; i < _pageObjects.size(); ++i) {
        // With three pages, index 1 shows the second and hides the others; an index outside the
        // list hides them all. A destroyed page is skipped but keeps its slot, so later indices do
        // not shift.
        if (Engine::SceneObject* page = _pageObjects[i].Get()) page->SetActive(static_cast<int>(i) == index);
    }
}

void CheatPagesController::OnDestroy() {
    if (_subscribed && enumParameterWidget != nullptr) {
        enumParameterWidget->UnsubscribeValueChanged({this, &CheatPagesController::SwitchPage});
    }
}

void CheatPagesController::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("enumParameterWidget", enumParameterWidget);
    fields.Add("pagesParent", pagesParent);
}

}  // namespace Game::Ui::Cheats
