#pragma once
// Which file a name or an open stream stands for: the device and the index node, so that two
// names of one file (a link, "./x" and "x") are known as one. The platform's stat and fstat
// stay behind these two functions.

#include <cstdint>
#include <cstdio>
#include <optional>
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

}  // namespace tavrin
