#include "int_sys/fileid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/console.h"

namespace tavrin {
namespace {

// The place of a path is its folder's identity and its last name, whether or not the file
// exists; paths that name a folder, reach no folder or loop through links have none.
TEST(file_place_of, FolderAndLastNameWithoutTheFile) {
  test_dir dir;
  std::filesystem::create_directory("sub");
  std::filesystem::create_symlink("loop_b", "loop_a");
  std::filesystem::create_symlink("loop_a", "loop_b");
  std::filesystem::create_symlink("sub/gone.txt", "to_gone");
  const std::optional<file_place> here = file_place_of("gone.txt");
  const std::optional<file_place> sub = file_place_of("sub/gone.txt");
  ASSERT_TRUE(here);
  ASSERT_TRUE(sub);
  EXPECT_EQ(here->name, "gone.txt");
  EXPECT_NE(*here, *sub);  // another folder
  EXPECT_EQ(file_place_of("./gone.txt"), here);
  EXPECT_EQ(file_place_of("sub/../gone.txt"), here);
  EXPECT_EQ(file_place_of((dir.path() / "gone.txt").string()), here);
  EXPECT_EQ(file_place_of("to_gone"), sub);  // a link left pointing at no file is followed
  EXPECT_NE(file_place_of("other.txt"), here);
  for (const char* none : {"", "sub/", "sub/..", ".", "no_folder/x.txt", "loop_a"}) {
    SCOPED_TRACE(none);
    EXPECT_FALSE(file_place_of(none));
  }
}

}  // namespace
}  // namespace tavrin
