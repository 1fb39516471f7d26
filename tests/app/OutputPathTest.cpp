/*
 * Points --summary or --log-file at something other than a regular file and checks that the path
 * still names the same thing after the run. An OutputCase row picks the option and the target; the
 * test creates the target, records its stat, runs the game for one second and compares exit code,
 * message, inode and file type. A pipe with a reader is opened before the run and read after it,
 * to see that the text arrived.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/BinaryRun.h"

// An output path that is not a regular file is written directly or refused
// with a clear message; it is never renamed over.
namespace {

enum class Target { PipeWithReader, PipeWithoutReader, DevNull, Directory };

struct OutputCase {
    const char* name;
    const char* option;  // --summary or --log-file
    Target target;
    int exitCode;
    const char* message;  // in the output; empty: none expected
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class OutputPathTest : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputPathTest, IsWrittenDirectlyOrRefusedNeverReplaced) {
    const OutputCase& c = GetParam();
    const std::string dir = TestSupport::MakeTempDir("bistro-output");
    std::string path = dir + "/out";
    int reader = -1;
    switch (c.target) {
        case Target::PipeWithReader:
        case Target::PipeWithoutReader:
            // Both pipe cases make the same FIFO; without a reader it stays unopened, so the game
            // finds nobody at the other end.
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            // Read and write ends at once: a reader that never sees the end.
            if (c.target == Target::PipeWithReader) reader = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
            break;
        case Target::DevNull: path = "/dev/null"; break;
        case Target::Directory: std::filesystem::create_directory(path); break;
    }
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const auto result = TestSupport::RunBistro({"--headless", "--seconds", "1", "--data-dir", dir + "/data", c.option, path});
    EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
    if (*c.message != '\0') {
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
    }
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // A temporary file renamed over the path would leave another inode there. The type is compared
    // too, because a freed inode number can be used again.
    EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    if (reader >= 0) {
        char buffer[65536];
        // The descriptor also holds a write end, so with O_NONBLOCK an empty pipe gives -1 at
        // once, neither an end of file nor a wait. The text looked for must lie in the first 64
        // KiB, as there is one read.
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        const std::string got(buffer, static_cast<std::size_t>(n));
        EXPECT_NE(got.find(std::string(c.option) == "--summary" ? "\"gameSeconds\"" : "[ProfileController]"),
                  std::string::npos)
            << got;
        ::close(reader);
    }
}

// A refused summary is expected to end with status 1, a refused log file with status 2.
INSTANTIATE_TEST_SUITE_P(
    Targets, OutputPathTest,
    testing::Values(OutputCase{"SummaryToAPipeWithAReader", "--summary", Target::PipeWithReader, 0, ""},
                    OutputCase{"SummaryToAPipeNobodyReads", "--summary", Target::PipeWithoutReader, 1,
                               "a pipe that nobody reads"},
                    OutputCase{"SummaryToDevNull", "--summary", Target::DevNull, 0, ""},
                    OutputCase{"SummaryToADirectory", "--summary", Target::Directory, 1, "it is a directory"},
                    OutputCase{"LogToAPipeWithAReader", "--log-file", Target::PipeWithReader, 0, ""},
                    OutputCase{"LogToAPipeNobodyReads", "--log-file", Target::PipeWithoutReader, 2,
                               "a pipe that nobody reads"},
                    OutputCase{"LogToADirectory", "--log-file", Target::Directory, 2, "it is a directory"}),
    [](const testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

}  // namespace
