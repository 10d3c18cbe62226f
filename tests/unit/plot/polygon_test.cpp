/*
 * Draws polygons through uspolygon and checks the page-1 drawing lines for each dialect, fill
 * style and colour mode, and that Ghostscript renders every file. Each test opens a plot at origin
 * (10, 10) cm, 1 cm per unit, and queues a RETURN for every pause the plot makes.
 */
#include "plot/polygon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/plt.h"
#include "plot/setters.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

using lines_t = std::vector<std::string>;

const float tx[3] = {0.0f, 1.0f, 0.0f};
const float ty[3] = {0.0f, 0.0f, 1.0f};

// Runs one whole plot: start-up, open, fill style, one triangle, then close. It returns only the
// drawing lines.
lines_t triangle(const char* settings, int32_t style, bool colour = true) {
  console_capture con("\n");
  plot_startup();
  // lcolorplot 0 makes the fill come out in grey instead of the table's RGB components.
  if (!colour) plt2blk.lcolorplot = 0;
  open_test_plot("poly.ps", settings);
  sfillstyle(style, 1);
  uspolygon(tx, ty, 3);
  con.add_input("\n");
  close_test_plot();
  // plt2blk is shared between cases, so colour is switched back on for the next one.
  plt2blk.lcolorplot = 1;
  return drawing_lines("poly.ps");
}

// Fill colour 8 of the default table is Grey20: 80 % of each component.
TEST(depolygon, ClosingAndFillByDialect) {
  test_dir dir;
  const lines_t path_c = {"np", "283.50 283.50 M", "311.85 283.50 L", "283.50 311.85 L"};
  const lines_t path_n = {"newpath", "283.50 283.50 moveto", "311.85 283.50 lineto",
                          "283.50 311.85 lineto"};
  const lines_t path_i = {"283.50 283.50 m", "311.85 283.50 l", "283.50 311.85 l"};
  // Appends the dialect's closing lines to its path lines.
  auto with = [](lines_t a, const lines_t& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct case_ {
    const char* name;
    const char* settings;
    int32_t style;
    bool colour;
    lines_t lines;
  } cases[] = {
      {"compressed filled", "  F   1 P    1", 1, true,
       with(path_c, {"cp gs", " 0.800  0.800  0.800 setrgbcolor fill gr", "sk"})},
      {"compressed hollow", "  F   1 P    1", 0, true, with(path_c, {"cp", "sk"})},
      {"compressed grey", "  F   1 P    1", 1, false,
       with(path_c, {"cp gs", " 0.500 stg fill gr", "sk"})},
      {"news filled", "  F   1 P    2", 1, true,
       with(path_n,
            {"closepath gsave", " 0.800  0.800  0.800 setrgbcolor fill grestore", "stroke"})},
      {"news grey", "  F   1 P    2", 1, false,
       with(path_n, {"closepath gsave", " 0.500 setgray fill grestore", "stroke"})},
      {"news hollow", "  F   1 P    2", 0, true, with(path_n, {"closepath", "stroke"})},
      {"illustrator filled", "  F   1 P    3", 1, true, with(path_i, {"b"})},
      {"illustrator hollow", "  F   1 P    3", 0, true, with(path_i, {"s"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(triangle(c.settings, c.style, c.colour), c.lines);
    // A settings record whose 14th character is '3' is rendered after the Illustrator prologue.
    const std::vector<std::string> pro = c.settings[13] == '3'
                                             ? std::vector<std::string>{illustrator_prologue()}
                                             : std::vector<std::string>{};
    EXPECT_EQ(gs_errors("poly.ps", pro), "");
  }
}

TEST(uspolygon, LongPolygonsAreDrawnInChunks) {
  test_dir dir;
  struct case_ {
    int32_t n;
    int polygons;
  } cases[] = {{4, 1}, {501, 1}, {502, 2}, {1001, 2}, {1002, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    console_capture con("\n");
    plot_startup();
    open_test_plot("big.ps", "  F   1 P    1");
    con.clear_output();
    // One RETURN for each "Decomposing" message, i.e. one for each chunk after the first; the
    // check below that no input is left shows each was read.
    con.add_input(std::string(static_cast<std::size_t>(c.polygons - 1), '\n'));
    std::vector<float> x(static_cast<std::size_t>(c.n));
    std::vector<float> y(static_cast<std::size_t>(c.n));
    for (int32_t i = 0; i < c.n; ++i) {
      // Seven columns of points 0.1 apart in y keep every vertex on the page.
      x[static_cast<std::size_t>(i)] = static_cast<float>(i % 7);
      y[static_cast<std::size_t>(i)] = static_cast<float>(i / 7) * 0.1f;
    }
    uspolygon(x.data(), y.data(), c.n);
    EXPECT_EQ(count_containing(con.lines(), "==> Decomposing in smaller polygons"), c.polygons - 1);
    EXPECT_EQ(con.unread_input(), "");
    con.add_input("\n");
    close_test_plot();
    const auto d = drawing_lines("big.ps");
    EXPECT_EQ(count_exact(d, "np"), c.polygons);
    EXPECT_EQ(count_exact(d, "sk"), c.polygons);
    // every vertex once, plus the shared vertex of each further chunk
    EXPECT_EQ(count_containing(d, " M") + count_containing(d, " L"), c.n + c.polygons - 1);
    EXPECT_EQ(gs_errors("big.ps"), "");
  }
}

// Each fill writes the colour in force at that moment: another entry, an entry whose
// components changed in between, and back to the first (components in percent, written as
// fractions with 3 decimals in 6 columns).
TEST(depolygon, EachFillTakesTheColourInForce) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("fills.ps", "  F   1 P    2");
  int32_t style = 1;
  sfillstyle(style, 1);
  // Sets the entry's components in percent and selects it as the fill colour just before drawing.
  auto fill_with = [](int32_t k, float r, float g, float b) {
    plt2blk.red[static_cast<std::size_t>(k)] = r;
    plt2blk.green[static_cast<std::size_t>(k)] = g;
    plt2blk.blue[static_cast<std::size_t>(k)] = b;
    plt2blk.fillcolor = k;
    uspolygon(tx, ty, 3);
  };
  fill_with(8, 80.0f, 80.0f, 80.0f);
  fill_with(9, 10.0f, 20.0f, 30.0f);
  // Only blue changes on the same entry, to show that the fill reads the components at draw time
  // and not once per entry.
  fill_with(9, 10.0f, 20.0f, 35.0f);
  fill_with(8, 80.0f, 80.0f, 80.0f);
  con.add_input("\n");
  close_test_plot();
  lines_t fills;
  // Only the fill lines carry colour, so the other drawing lines are dropped before the
  // comparison.
  for (const std::string& l : drawing_lines("fills.ps")) {
    if (l.find("fill") != std::string::npos) fills.push_back(l);
  }
  EXPECT_EQ(fills, (lines_t{" 0.800  0.800  0.800 setrgbcolor fill grestore",
                            " 0.100  0.200  0.300 setrgbcolor fill grestore",
                            " 0.100  0.200  0.350 setrgbcolor fill grestore",
                            " 0.800  0.800  0.800 setrgbcolor fill grestore"}));
  EXPECT_EQ(gs_errors("fills.ps"), "");
}

TEST(uspolygon, NoVertexReportsOnce) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("zero.ps", "  F   1 P    1");
  con.clear_output();
  // The "past array" report pauses, so its RETURN is queued before the call; the close needs a
  // second one.
  con.add_input("\n");
  uspolygon(tx, ty, 0);
  EXPECT_EQ(count_containing(con.lines(), "attempt to read past array"), 1);
  con.add_input("\n");
  close_test_plot();
  // With no vertex, no path is written.
  EXPECT_TRUE(drawing_lines("zero.ps").empty());
}

}  // namespace
}  // namespace tavrin
