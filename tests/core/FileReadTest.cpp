/*
 * Checks readWholeFile against a fresh folder for each test. Whole files come back unchanged, a
 * limit reads only the start and sets truncated, and paths that cannot be read return ok false
 * with a reason instead of throwing. The fixture empties the folder before and after each test,
 * and files are made through write().
 */
#include "core/FileRead.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace vuvovo;

namespace {

class FileReadTest : public ::testing::Test {
protected:
    // One folder per process: the German run of the model tests runs at the same time.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vuvovo_fileread_" + std::to_string(::getpid()));
    void SetUp() override {
        // Removing first clears anything left under the same process id before the folder is made.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const char* name, const std::string& bytes) {
        const auto path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

} // namespace

TEST_F(FileReadTest, ReadsTheWholeFileByteForByte) {
    std::string bytes(200000, 'x'); // more than one read
    // A zero byte, a CRLF and the UTF-8 byte-order mark check that nothing is translated or
    // stripped on the way in.
    bytes[0] = '\0';
    bytes += "\r\n\xEF\xBB\xBF";
    const FileRead r = readWholeFile(write("f", bytes));
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.truncated);
    EXPECT_EQ(r.bytes, bytes);

    const FileRead empty = readWholeFile(write("e", ""));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(FileReadTest, ALimitReadsTheStartAndSaysSo) {
    const std::string path = write("f", "0123456789");
    const struct {
        std::size_t limit;
        std::string bytes;
        bool truncated;
    } cases[] = {{4, "0123", true}, {10, "0123456789", false}, {11, "0123456789", false}};
    for (const auto& c : cases) {
        const FileRead r = readWholeFile(path, c.limit);
        EXPECT_TRUE(r.ok) << c.limit;
        EXPECT_EQ(r.bytes, c.bytes) << c.limit;
        EXPECT_EQ(r.truncated, c.truncated) << c.limit;
    }
}

TEST_F(FileReadTest, WhatCannotBeReadGivesTheReasonNotAnException) {
    std::filesystem::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0); // opening it for reading would block
    const struct {
        const char* name;
        bool missing;
    } cases[] = {{"none", true}, {"folder", false}, {"pipe", false}};
    for (const auto& c : cases) {
        FileRead r;
        ASSERT_NO_THROW(r = readWholeFile((dir / c.name).string())) << c.name;
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.missing, c.missing) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        EXPECT_TRUE(r.bytes.empty()) << c.name;
    }
}
