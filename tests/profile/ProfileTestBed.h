#pragma once

#include <memory>

#include "profile/controller/ProfileController.h"
#include "profile/converters/JsonConverters.h"
#include "profile/universal/UniversalProfileContainer.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"

namespace ProfileTests {

// What a test of the controller over real files needs: a data directory of
// its own, the log collected, and the record classes the containers name.
// Mixed into a gtest fixture beside testing::Test or TestWithParam.
class ProfileTestBed {
protected:
    ProfileTestBed() {
        UniversalProfileContainer::TypesByNameMap.clear();
        UniversalProfileContainer::AddType<ResourceProfile>();
        UniversalProfileContainer::AddType<ResourceRestorableProfile>();
    }

    std::unique_ptr<Velto::Profile::ProfileController> StartController() {
        auto controller = std::make_unique<Velto::Profile::ProfileController>();
        controller->Init(Velto::Profile::JsonConverters::GetAllConverters());
        return controller;
    }

    TempDataDirectory dir;
    LogCapture log;
};

}  // namespace ProfileTests
