#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Defaults for running a test binary by hand; an environment set by the
    // caller wins.
    setenv("BISTRO_SOURCE_DIR", BISTRO_TEST_SOURCE_DIR, 0);
    setenv("BISTRO_BINARY", BISTRO_TEST_BINARY, 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
