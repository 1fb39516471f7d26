#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

// Each test process gets its own data directory, so tests that run side by
// side never share settings or profiles, and nothing lands in the user's home.
std::string MakeProcessDataHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bistro-tests-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// A death test run in a fresh process re-runs this binary with this flag; the
// child keeps its parent's data directory.
bool IsDeathTestChild(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--gtest_internal_run_death_test")) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults for running a test binary by hand; an environment set by the
    // caller wins.
    setenv("BISTRO_SOURCE_DIR", BISTRO_TEST_SOURCE_DIR, 0);
    setenv("BISTRO_BINARY", BISTRO_TEST_BINARY, 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string dataHome = IsDeathTestChild(argc, argv) ? std::string() : MakeProcessDataHome();
    if (!dataHome.empty()) setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::error_code ignored;
    if (!dataHome.empty()) std::filesystem::remove_all(dataHome, ignored);
    return status;
}
