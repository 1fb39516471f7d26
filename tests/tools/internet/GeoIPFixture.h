#pragma once

#include <cstdlib>

#include "engine/platform/Settings.h"
#include "tools/internet/GeoIP.h"
#include "tools/internet/InternetFixture.h"

namespace InternetTests {

// A look-up that starts from stored codes "US"/"CA" and asks the URL a test
// sets; nothing of it outlives the test.
class GeoIPFixture : public InternetFixture {
protected:
    using GeoIP = Velto::Tools::Internet::GeoIP;

    void SetUp() override {
        InternetFixture::SetUp();
        GeoIP::ResetForTests();
        Engine::Settings::SetString(GeoIP::PlayerPrefsCountryCode, "US");
        Engine::Settings::SetString(GeoIP::PlayerPrefsRegionCode, "CA");
    }
    void TearDown() override {
        ::unsetenv(GeoIP::GeoPluginUrlEnvironment);
        GeoIP::ResetForTests();
        InternetFixture::TearDown();
    }
};

}  // namespace InternetTests
