/*
 * Opens and closes real plot files for the plot tests, then reads back what they wrote and runs
 * Ghostscript on it. open_test_plot writes the settings file that plinit reads, opens the plot and
 * sets the user scale through sus2cm1; close_test_plot ends the plot and asks Ghostscript to
 * render the file. The reading helpers split a file into lines. drawing_lines cuts out the page-1
 * drawing, and the counting and finding helpers search those lines. gs_pages and gs_dark_pixels
 * run Ghostscript with the bbox and grey-map devices.
 */
#include "unit/plot/plot_file_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gral/ftext.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "plot/colour.h"
#include "plot/coord.h"
#include "plot/plfile.h"
#include "plot/psdevice.h"
#include "plot/setters.h"
#include "plot/usscale.h"
#include "support/console.h"

namespace tavrin {

void write_settings_file(std::string_view record) {
  // The given record and a second record of 14 spaces, each ending in a newline.
  write_file("pslib7_ini.txt", std::string(record) + "\n" + std::string(14, ' ') + "\n");
}

void plot_startup() {
  trigoset();
  scolortable(5);
  float size = 0.0f;
  ssymbolsize(size, 5);
  int32_t k = 1;
  ssubplot(k, 1);
}

void open_test_plot(std::string_view name, std::string_view settings) {
  write_settings_file(settings);
  ftext<35> fname(name);
  plinit(fname, 3);
  float v[6] = {10.0f, 10.0f, 1.0f, 0.0f, 0.0f, 1.0f};
  sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
}

void close_test_plot() {
  const std::string name = unit_name(ps_plot_unit);
  // The unit's name and the dialect are read before plend, so the check uses the values of the
  // plot being closed.
  const bool illustrator = psparams.ipstype == 3;
  plend();
  // With no name on the unit there is no file to render, so nothing is checked.
  if (name.empty()) return;
  // Every file the tests write must render; an overlay only over the file it belongs to,
  // which its own test checks.
  const auto lines = file_lines(name);
  if (!lines.empty() && lines[0] == "% Ready to go") return;
  // Illustrator files need the test prologue run before them; an empty error text from gs_errors
  // means the file rendered.
  EXPECT_EQ(gs_errors(name, illustrator ? std::vector<std::string>{illustrator_prologue()}
                                        : std::vector<std::string>{}),
            "")
      << name;
}

std::vector<std::string> file_lines(const std::string& name) {
  std::vector<std::string> out;
  std::istringstream in(read_file(name));
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}

std::vector<std::string> drawing_lines(const std::string& name) {
  const auto all = file_lines(name);
  std::size_t i = 0;
  auto ends_with = [](const std::string& l, std::string_view e) {
    return l.size() >= e.size() && l.compare(l.size() - e.size(), e.size(), e) == 0;
  };
  // This skips to the first line ending in one of the three line-width forms. If there is none, i
  // ends at all.size(), the ++i below passes the end, and the result is empty.
  while (i < all.size() && !ends_with(all[i], " slw") && !ends_with(all[i], " setlinewidth") &&
         !ends_with(all[i], " w")) {
    ++i;
  }
  std::vector<std::string> out;
  // The loop starts after the width line, so that line is left out. For {"%!", "0.57 slw", "np",
  // "showpage"} the result is {"np"}.
  for (++i; i < all.size(); ++i) {
    if (all[i] == "showpage" || all[i] == "%%PageTrailer" || all[i] == "gsave showpage") break;
    out.push_back(all[i]);
  }
  return out;
}

int count_containing(const std::vector<std::string>& lines, std::string_view part) {
  int n = 0;
  // Counts lines, not occurrences: a line holding `part` twice adds 1.
  for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
  return n;
}

int count_exact(const std::vector<std::string>& lines, std::string_view line) {
  int n = 0;
  for (const auto& l : lines) n += l == line ? 1 : 0;
  return n;
}

bool has_line(const std::vector<std::string>& lines, std::string_view line) {
  return count_exact(lines, line) > 0;
}

int find_line(const std::vector<std::string>& lines, std::string_view line, std::size_t from) {
  // A `from` at or past the end gives -1 without a search.
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i] == line) return static_cast<int>(i);
  }
  return -1;
}

int gs_pages(const std::string& file) {
  int status = 0;
  const std::string out = gs_run("-sDEVICE=bbox", file, {}, status);
  int n = 0;
  // The bbox device prints one %%BoundingBox per rendered page. %%HiResBoundingBox does not
  // contain this text, so each page counts once. The run's status is not checked.
  for (std::size_t p = out.find("%%BoundingBox:"); p != std::string::npos;
       p = out.find("%%BoundingBox:", p + 1)) {
    ++n;
  }
  return n;
}

long gs_dark_pixels(const std::string& file, const std::vector<std::string>& before) {
  int status = 0;
  const std::string out = gs_run("-sDEVICE=pgmraw -r72 -o page.pgm", file, before, status);
  // A failed render is reported as a test failure, and -1 tells the caller no count was made.
  if (status != 0) {
    ADD_FAILURE() << out;
    return -1;
  }
  const std::string img = read_file("page.pgm");
  // Header: P5, width, height, maxval, each followed by white space.
  std::istringstream in(img);
  std::string magic;
  int w = 0;
  int h = 0;
  int maxv = 0;
  in >> magic >> w >> h >> maxv;
  // tellg stands just after maxval; the +1 skips the single white-space byte before the raw pixel
  // bytes.
  const std::size_t start = static_cast<std::size_t>(in.tellg()) + 1;
  long dark = 0;
  for (std::size_t i = start; i < img.size(); ++i) {
    // Any byte below 255 counts, so every shade short of full white is dark.
    if (static_cast<unsigned char>(img[i]) < 255) ++dark;
  }
  return dark;
}

std::string illustrator_prologue() {
  return std::string(TAVRIN_FIXTURES) + "/plot/illustrator_procs.ps";
}

}  // namespace tavrin
