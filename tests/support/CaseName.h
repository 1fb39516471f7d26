#pragma once

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

// Names a parameterised case after its `name` field, so `ctest -R` and the CI
// history follow a stable word, never an index or a byte dump. Each case type
// also declares a `PrintTo` that prints the name, for the "GetParam() =" note
// of the test list.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace TestSupport
