#pragma once
// Ghostscript on a PostScript file a test wrote, for the unit tests and the dialogue runner.
//
//   EXPECT_EQ(gs_errors("t.ps"), "");                     // renders without any error
//   EXPECT_EQ(gs_errors("t.ps", {prologue}), "");         // the prologue file(s) first
//   gs_png("t.ps", "/tmp/me/page%d.png");                 // pictures to look at

#include <string>
#include <vector>

namespace tavrin {

// Whether a `gs` command is found on the path.
bool gs_available();

// Runs `gs -q -dSAFER -dBATCH -dNOPAUSE` with the device options given (words split at blanks)
// on the files `before`, then `file`; returns what Ghostscript printed (standard output and
// error) and sets status to its exit status (-1 when it was killed at the tests' wait limit).
std::string gs_run(const std::string& device_options, const std::string& file,
                   const std::vector<std::string>& before, int& status);

// `gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage` on the file (after the files `before`):
// empty when it renders without any error, else what Ghostscript said (or its exit status).
std::string gs_errors(const std::string& file, const std::vector<std::string>& before = {});

// Renders the pages as PNG pictures (png16m) at dpi dots per inch into `pattern` (with %d for
// the page number); empty when that worked, else what Ghostscript said.
std::string gs_png(const std::string& file, const std::string& pattern, int dpi = 60,
                   const std::vector<std::string>& before = {});

}  // namespace tavrin
