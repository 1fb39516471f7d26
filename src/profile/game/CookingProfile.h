#pragma once

#include <string>

#include "profile/controller/IProfile.h"

namespace Game::Data {

// The dish in progress. No manager owns it: cooking starts from zero on every launch.
class CookingProfile : public Velto::Profile::IProfile {
public:
    std::string DishDataId;
    float DishProgress = 0.0f;
    float DishCalories = 0.0f;
    bool IsDishReady = false;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("DishDataId", self.DishDataId);
        visit("DishProgress", self.DishProgress);
        visit("DishCalories", self.DishCalories);
        visit("IsDishReady", self.IsDishReady);
    }
};

}  // namespace Game::Data
