#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {

class Dropdown;

// One row of an open drop-down list.
class DropdownItem : public Component, public IPointerClickHandler {
public:
    Handle<Dropdown> owner;
    int index = 0;
    void OnPointerClick(const PointerEventData& eventData) override;
};

// Full-screen catcher behind an open list: a click outside closes it.
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    Handle<Dropdown> owner;
    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace Engine
