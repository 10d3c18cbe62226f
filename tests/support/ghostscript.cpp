/*
 * Runs Ghostscript as a child process on a PostScript file and hands back what it printed. Each
 * public function builds its device options and passes them to one internal runner. That runner
 * puts the fixed batch options first and the files `before` ahead of the file itself. Both checks
 * count a run as failed on a nonzero status or on the word "Error" anywhere in the output.
 */
#include "support/ghostscript.h"

#include <sstream>

#include "support/child.h"

namespace tavrin {

namespace {

// Ghostscript with the options, the files `before`, then the file, within the test's wait
// limit (a PostScript program can loop); standard output and error together.
std::string gs_exec(std::vector<std::string> argv, const std::string& file,
                    const std::vector<std::string>& before, int& status) {
  // The final order is gs with its fixed options, then the device options, then the files
  // `before`, then the file.
  argv.insert(argv.begin(), {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE"});
  argv.insert(argv.end(), before.begin(), before.end());
  argv.push_back(file);
  const child_result r = run_child(argv);
  // A killed or signalled run gets status -1, so it never passes as 0.
  status = r.ended && !r.signalled ? r.status : -1;
  if (!r.ended) return r.text + "\nGhostscript killed: no end within the limit";
  return r.text;
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string w; in >> w;) v.push_back(w);
  return v;
}

}  // namespace

bool gs_available() {
  const child_result r = run_child({"gs", "--version"});
  return r.ended && !r.signalled && r.status == 0;
}

std::string gs_run(const std::string& device_options, const std::string& file,
                   const std::vector<std::string>& before, int& status) {
  return gs_exec(words(device_options), file, before, status);
}

std::string gs_errors(const std::string& file, const std::vector<std::string>& before) {
  int status = 0;
  const std::string out = gs_exec({"-sDEVICE=nullpage"}, file, before, status);
  if (status != 0 || out.find("Error") != std::string::npos) {
    // When Ghostscript printed nothing, the exit status alone explains the failure, e.g. "exit
    // status 1".
    return out.empty() ? "exit status " + std::to_string(status) : out;
  }
  return {};
}

std::string gs_png(const std::string& file, const std::string& pattern, int dpi,
                   const std::vector<std::string>& before) {
  int status = 0;
  const std::string out =
      gs_exec({"-sDEVICE=png16m", "-r" + std::to_string(dpi), "-o", pattern}, file, before, status);
  if (status != 0 || out.find("Error") != std::string::npos) {
    return out.empty() ? "exit status " + std::to_string(status) : out;
  }
  return {};
}

}  // namespace tavrin
