// Whole-file access: results instead of exceptions, atomic replacement.
#include <gtest/gtest.h>

#include <string>

#include "host/files.hpp"

namespace {

using host::Bytes;
namespace files = host::files;

// Joins without adding a separator, so the data folder's own path has to end in one.
std::string folder() {
    return files::dataFolder() + "files-test/";
}

TEST(FilesTest, WriteReadDeleteAndFailuresAsResults) {
    // Two levels in one call: missing parents must be created too, unlike with the writes at the
    // end of this test.
    ASSERT_TRUE(files::makeFolder(folder() + "a/b"));
    const std::string path = folder() + "a/b/data.bin";
    // Holds 0 and 255 so that treating the data as a C string or as text would show up.
    const Bytes bytes = {0, 1, 2, 255};
    ASSERT_TRUE(files::write(path, bytes));
    EXPECT_TRUE(files::exists(path));
    EXPECT_EQ(files::read(path).value(), bytes);
    ASSERT_TRUE(files::writeAtomic(path, Bytes{7}));
    EXPECT_EQ(files::read(path).value(), Bytes{7});
    // A temporary left beside the target would mean that the replacement did not finish cleanly.
    EXPECT_FALSE(files::exists(path + ".tmp"));
    ASSERT_TRUE(files::remove(path));
    EXPECT_FALSE(files::exists(path));
    // A folder is not a file.
    EXPECT_FALSE(files::exists(folder() + "a"));
    EXPECT_TRUE(files::isFolder(folder() + "a"));
    EXPECT_FALSE(files::isFolder(path));
    const auto folderRead = files::read(folder() + "a");
    ASSERT_FALSE(folderRead);
    EXPECT_NE(folderRead.error().find("is a folder, not a file"), std::string::npos);

    const auto missing = files::read(path);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("No such file"), std::string::npos);
    // The file is already gone, and deleting it a second time counts as a failure.
    EXPECT_FALSE(files::remove(path));
    EXPECT_FALSE(files::write(folder() + "no/such/folder/x", bytes));
    EXPECT_FALSE(files::writeAtomic(folder() + "no/such/folder/x", bytes));
}

}  // namespace
