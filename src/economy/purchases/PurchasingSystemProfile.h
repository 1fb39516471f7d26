#pragma once

#include "profile/controller/IProfile.h"

namespace Game::Data {

// Section "Purchase": nothing is kept yet, so it is an empty object.
class PurchasingSystemProfile : public Velto::Profile::IProfile {
public:
    template <class Self, class Visitor>
    static void VisitFields(Self&, Visitor&) {}
};

}  // namespace Game::Data
