/*
 * Checks that a file is replaced as a whole or not at all, and that reads are bounded. A write
 * goes to a neighbour with the suffix .tmp first, so the tests block that name to force a failure
 * and then look at the original. Failures come back as false or an empty optional, with a reason
 * in the optional error string.
 */
#include "engine/platform/DurableFile.h"

#include <filesystem>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/platform/TempDirectory.h"

namespace {

using Engine::DurableFile;
using EngineTests::ReadText;
using EngineTests::TempDirectory;
using EngineTests::WriteText;

TEST(DurableFile, WriteReplacesContentAndLeavesNoTempFile) {
    TempDirectory dir;
    const std::string path = dir.File("data.json");
    ASSERT_TRUE(DurableFile::Write(path, "first"));
    ASSERT_TRUE(DurableFile::Write(path, "second, longer"));
    EXPECT_EQ(ReadText(path), "second, longer");
    // A leftover temporary would mean that the new content was copied rather than moved into
    // place.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A temp file left by a crash is simply replaced by the next write.
    WriteText(path + ".tmp", "half writ");
    ASSERT_TRUE(DurableFile::Write(path, "third"));
    EXPECT_EQ(ReadText(path), "third");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(DurableFile, FailedWriteKeepsOldContentAndSaysWhy) {
    TempDirectory dir;
    const std::string path = dir.File("data.json");
    ASSERT_TRUE(DurableFile::Write(path, "keep me"));
    // The temporary file cannot be created where a directory stands.
    std::filesystem::create_directory(path + ".tmp");
    std::string error;
    // The failure happens before the real file is touched, so the old content stays and the
    // message names the temporary path.
    EXPECT_FALSE(DurableFile::Write(path, "lost", &error));
    EXPECT_NE(error.find(".tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadText(path), "keep me");

    // Write does not create missing parent directories; it reports the failure.
    EXPECT_FALSE(DurableFile::Write(dir.File("missing/data.json"), "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(DurableFile, ReadHonoursSizeLimitAndReportsMissingFile) {
    TempDirectory dir;
    const std::string path = dir.File("data.bin");
    // The explicit length keeps the embedded zero byte. Without it the string would end after the
    // first character.
    const std::string bytes("a\0b\nc", 5);
    ASSERT_TRUE(DurableFile::Write(path, bytes));

    // The limit is inclusive: 5 bytes pass a limit of 5. With a limit of 4 the read is refused
    // rather than cut short.
    EXPECT_EQ(DurableFile::Read(path, 5).value_or("none"), bytes);
    std::string error;
    EXPECT_FALSE(DurableFile::Read(path, 4, &error).has_value());
    EXPECT_NE(error.find("larger"), std::string::npos) << error;
    EXPECT_FALSE(DurableFile::Read(dir.File("absent"), 100, &error).has_value());
    EXPECT_NE(error.find("absent"), std::string::npos) << error;
    // A directory can be opened on POSIX systems but has no content to read, so it must fail too.
    // The error argument may be left out.
    EXPECT_FALSE(DurableFile::Read(dir.Path(), 100).has_value());
}

}  // namespace

namespace {

// Pipes where files belong must fail at once: a blocked open would hang the game.
TEST(DurableFile, PipesInPlaceOfTheFileOrItsTemporaryFailInsteadOfBlocking) {
    TempDirectory dir;
    const std::string path = dir.File("data.json");
    ASSERT_TRUE(DurableFile::Write(path, "keep me"));
    // Opening a pipe for writing normally waits for a reader, and none exists here, so a plain
    // open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((path + ".tmp").c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(DurableFile::Write(path, "lost", &error));
    EXPECT_EQ(ReadText(path), "keep me");

    const std::string pipe = dir.File("pipe.json");
    // The same for reading: an ordinary open would wait for a writer.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(DurableFile::Read(pipe, 100, &error).has_value());
    EXPECT_NE(error.find("not a readable file"), std::string::npos) << error;
}

}  // namespace
