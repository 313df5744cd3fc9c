/*
 * Checks that Files looks through its folders from the last added to the first, and falls back to
 * an earlier one for files that a later one lacks.
 */
#include "engine/base/Files.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Files, TheFolderAddedLastIsSearchedFirst) {
    const support::TempFolder built;
    const support::TempFolder patch;
    built.write("data/a.txt", "built");
    built.write("data/b.txt", "");
    patch.write("data/a.txt", "patched");

    Files files;
    files.addSearchPath(built.getPath());
    EXPECT_EQ(files.readText("data/a.txt"), "built");
    files.addSearchPath(patch.getPath());

    EXPECT_EQ(files.readText("data/a.txt"), "patched");
    EXPECT_EQ(files.readText("data/b.txt"), "");
    // An empty file exists and reads as empty text, while a folder or an empty name counts as no
    // file.
    for (const char* noFile : {"data/c.txt", "data", ""}) {
        EXPECT_FALSE(files.exists(noFile)) << noFile;
        EXPECT_FALSE(files.readBytes(noFile)) << noFile;
    }
}

} // namespace
} // namespace engine
