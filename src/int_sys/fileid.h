#pragma once
// Which file a name or an open stream stands for: the device and the index node, so that two
// names of one file (a link, "./x" and "x") are known as one. The platform's stat and fstat
// stay behind these two functions.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

struct file_identity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool regular = false;  // a regular file (not a device, a FIFO or a folder)

  bool same_file(const file_identity& o) const { return device == o.device && inode == o.inode; }
};

// The file the path names now, or none when nothing exists there (or it cannot be reached).
std::optional<file_identity> file_identity_of(std::string_view path);
// The file an open stream is connected to, even one that no name reaches any more.
std::optional<file_identity> file_identity_of(std::FILE* stream);

// Where a path puts a file, whether or not a file is there: the folder that holds it (its device
// and index node, however the path reaches it: "./", "..", a symbolic link) and its last name.
// A last name that is a symbolic link is followed to the place it points at, existing or not.
// Two paths with one place name one file, now and whenever it is created there.
struct file_place {
  uint64_t device = 0;
  uint64_t inode = 0;
  std::string name;

  bool operator==(const file_place&) const = default;
};

// None when the folder does not exist (or cannot be reached), when the path names a folder
// ("x/", "x/.."), or when its symbolic links loop.
std::optional<file_place> file_place_of(std::string_view path);

}  // namespace tavrin
