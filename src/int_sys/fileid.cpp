#include "int_sys/fileid.h"

#include <sys/stat.h>

#include <string>

namespace tavrin {

namespace {

file_identity identity(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), S_ISREG(st.st_mode)};
}

}  // namespace

std::optional<file_identity> file_identity_of(std::string_view path) {
  if (path.empty()) return std::nullopt;
  const std::string p(path);
  struct stat st = {};
  if (::stat(p.c_str(), &st) != 0) return std::nullopt;
  return identity(st);
}

std::optional<file_identity> file_identity_of(std::FILE* stream) {
  if (stream == nullptr) return std::nullopt;
  struct stat st = {};
  if (::fstat(::fileno(stream), &st) != 0) return std::nullopt;
  return identity(st);
}

}  // namespace tavrin
