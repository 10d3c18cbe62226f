/*
 * Tells which file a path or an open stream stands for by the device, index node and regular-file
 * flag that stat or fstat report, and where a path puts a file by its folder's device and index
 * node plus its last name. file_place_of resolves a symbolic link in the last name itself, so a
 * place is known even when no file exists there yet.
 */
#include "int_sys/fileid.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tavrin {

namespace {

// Shared by the path and stream lookups, so identities from either compare alike through
// same_file.
file_identity identity(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), S_ISREG(st.st_mode)};
}

}  // namespace

std::optional<file_identity> file_identity_of(std::string_view path) {
  if (path.empty()) return std::nullopt;
  const std::string p(path);
  struct stat st = {};
  // stat follows links, so a link and its target give one identity; a missing or unreachable file
  // gives none.
  if (::stat(p.c_str(), &st) != 0) return std::nullopt;
  return identity(st);
}

std::optional<file_place> file_place_of(std::string_view path) {
  std::string p(path);
  // As many links as the system itself follows in one path before it gives up (SYMLOOP_MAX).
  for (int links = 0; links <= 40; ++links) {
    if (p.empty() || p.back() == '/') return std::nullopt;
    const std::size_t slash = p.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : p.substr(0, slash == 0 ? 1 : slash);
    const std::string last = slash == std::string::npos ? p : p.substr(slash + 1);
    if (last == "." || last == "..") return std::nullopt;
    struct stat st = {};
    if (::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      std::error_code ec;
      const std::string target = std::filesystem::read_symlink(p, ec).string();
      if (ec || target.empty()) return std::nullopt;
      // A relative target is read from the link's folder: "d/l" pointing to "../y" becomes
      // "d/../y".
      p = target.front() == '/' ? target : folder + "/" + target;
      continue;
    }
    struct stat dir = {};
    if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) return std::nullopt;
    return file_place{static_cast<uint64_t>(dir.st_dev), static_cast<uint64_t>(dir.st_ino), last};
  }
  // Reached after 41 links in a row, taken as a loop.
  return std::nullopt;
}

std::optional<file_identity> file_identity_of(std::FILE* stream) {
  if (stream == nullptr) return std::nullopt;
  struct stat st = {};
  if (::fstat(::fileno(stream), &st) != 0) return std::nullopt;
  return identity(st);
}

}  // namespace tavrin
