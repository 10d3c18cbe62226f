#include "support/ghostscript.h"

#include <cstdio>
#include <cstdlib>

namespace tavrin {

namespace {

// The file names go to the shell in single quotes; one inside a name is closed, escaped and
// reopened.
std::string quoted(const std::string& name) {
  std::string q = "'";
  for (char c : name) {
    if (c == '\'') {
      q += "'\\''";
    } else {
      q += c;
    }
  }
  return q + "'";
}

}  // namespace

bool gs_available() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

std::string gs_run(const std::string& device_options, const std::string& file,
                   const std::vector<std::string>& before, int& status) {
  std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE " + device_options;
  for (const auto& b : before) cmd += " " + quoted(b);
  cmd += " " + quoted(file) + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) {
    status = -1;
    return "popen failed";
  }
  char buf[4096];
  std::size_t k = 0;
  while ((k = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, k);
  status = pclose(p);
  return out;
}

std::string gs_errors(const std::string& file, const std::vector<std::string>& before) {
  int status = 0;
  const std::string out = gs_run("-sDEVICE=nullpage", file, before, status);
  if (status != 0 || out.find("Error") != std::string::npos) {
    return out.empty() ? "exit status " + std::to_string(status) : out;
  }
  return {};
}

std::string gs_png(const std::string& file, const std::string& pattern, int dpi,
                   const std::vector<std::string>& before) {
  int status = 0;
  const std::string out = gs_run(
      "-sDEVICE=png16m -r" + std::to_string(dpi) + " -o " + quoted(pattern), file, before, status);
  if (status != 0 || out.find("Error") != std::string::npos) {
    return out.empty() ? "exit status " + std::to_string(status) : out;
  }
  return {};
}

}  // namespace tavrin
