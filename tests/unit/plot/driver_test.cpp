// A whole figure in each dialect: texts, polygons, symbols, a polyline and the run stamp,
// drawn through the library as the sheet and map modules will draw them. Every line of the
// drawing must be one of the forms the dialect knows, and Ghostscript must render the file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "gral/runinfolib.h"
#include "plot/path.h"
#include "plot/plt.h"
#include "plot/polygon.h"
#include "plot/runstamp.h"
#include "plot/setters.h"
#include "plot/symbol.h"
#include "plot/text.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"

namespace tavrin {
namespace {

void draw_figure() {
  // a spiral polyline of 1200 points (three chunks)
  std::vector<float> x(1200);
  std::vector<float> y(1200);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const float t = static_cast<float>(i) * 0.02f;
    x[i] = 0.2f * t * std::cos(t);
    y[i] = 0.2f * t * std::sin(t);
  }
  usline(x.data(), y.data(), 1200);
  // a filled and a hollow polygon
  const float px[4] = {-8.0f, -5.0f, -5.0f, -8.0f};
  const float py[4] = {-8.0f, -8.0f, -6.0f, -6.0f};
  uspolygon(px, py, 4);
  int32_t style = 0;
  sfillstyle(style, 1);
  const float qx[3] = {5.0f, 8.0f, 6.5f};
  const float qy[3] = {-8.0f, -8.0f, -5.0f};
  uspolygon(qx, qy, 3);
  style = 1;
  sfillstyle(style, 1);
  // a row of symbols of every listed shape, filled where a shape can be
  int32_t types[] = {1,  -1, 3,  -3, 4,  5,  6,  7,  8,   -9, 10, 11,
                     12, 13, 14, 15, 16, 17, 20, 21, -22, 23, 40, -40};
  float sx = -8.0f;
  float size = 0.6f;
  ssymbolsize(size, 1);
  for (int32_t t : types) {
    ssymboltype(t, 1);
    const float sy = 6.0f;
    ussymbol(&sx, &sy, 1);
    sx += 0.7f;
  }
  // texts in the nine positions, one rotated
  int32_t code = 0;
  for (int32_t j : {-1, -2, -3, 5, 6, 7, 9, 10, 11}) {
    code = j;
    stextalign(code, 1);
    ustext2(static_cast<float>((std::abs(j) % 4) * 3 - 6),
            3.0f - static_cast<float>(std::abs(j) / 4), "Text (1)");
  }
  float angle = 30.0f;
  stextangle(angle, 1);
  code = -6;
  stextalign(code, 1);
  ustext2(0.0f, -3.0f, " rotated ");
  angle = 0.0f;
  stextangle(angle, 1);
  // a single point shows as a dot
  const float dx = 3.0f;
  const float dy = -6.0f;
  usline(&dx, &dy, 1);
  code = -2;
  stextalign(code, 1);
  cmplotruninfo0(10.5f, 28.0f, 0);
  cmplotcharinfo0("Events:   12", 1, 2.0f, 28.0f, 0);
}

struct dialect_case {
  const char* name;
  const char* settings;
  std::vector<std::string> forms;
};

TEST(figure, EveryDialectDrawsAndRenders) {
  const std::string num = R"(-?[0-9]+\.[0-9]+)";
  const std::string colour = R"(( [ 0-9]\.[0-9]{3} ){3}setrgbcolor)";
  const dialect_case cases[] = {
      {"compressed",
       "  F   1 P    1",
       {"np", "sk", "cp", "cp gs", num + " " + num + " [ML]", colour, colour + " fill gr",
        R"( 0\.500 stg fill gr)", R"([0-9]+ [A-Z]{3} sym)", R"(\(.*\)( show)?)", "show",
        R"(sl -[12] div 0 G)", R"( *-?[0-9]+\.[0-9]{2} rotate)", "[01] setlinecap"}},
      {"news",
       "  F   1 P    2",
       {"newpath", "stroke", "closepath", "closepath gsave", num + " " + num + " (moveto|lineto)",
        colour, colour + " fill grestore", R"([0-9]+ /[A-Za-z-]+ findfont exch scalefont setfont)",
        R"(\(.*\)( show)?)", "show", R"(dup stringwidth pop -[12] div 0 rmoveto)",
        R"( *-?[0-9]+\.[0-9]{2} rotate)", "[01] setlinecap"}},
      {"illustrator",
       "  F   1 P    3",
       {num + " " + num + " [mlS]", "S", "b", "s", colour,
        R"(/_[A-Za-z-]+ [0-9]+ [0-9.]+ 0 [0-2] z \[( *-?[0-9]\.[0-9]{3}){4}( *-?[0-9]+\.[0-9]){2}\]e)",
        R"(\(.*\)t T)", "[01] J"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_dir dir;
    console_capture con("\n");
    plot_startup();
    runinfocom.cmainnam = "tavrin";
    runinfocom.cmainver = " 1.0";
    runinfocom.cmaindat = "12-12-2026";
    runinfocom.csubnam = "figure";
    open_test_plot("figure.ps", c.settings);
    con.add_input("\n\n\n");  // the chunk warnings do not arise for polylines; spare RETURNs
    draw_figure();
    con.add_input("\n");
    close_test_plot();
    std::vector<std::regex> forms;
    for (const auto& f : c.forms) forms.emplace_back(f);
    const auto d = drawing_lines("figure.ps");
    ASSERT_GT(d.size(), 1200u);
    for (const auto& l : d) {
      bool known = false;
      for (const auto& r : forms) known = known || std::regex_match(l, r);
      EXPECT_TRUE(known) << "line: [" << l << "]";
    }
    const bool ai = c.settings[13] == '3';
    EXPECT_EQ(gs_errors("figure.ps", ai ? std::vector<std::string>{illustrator_prologue()}
                                        : std::vector<std::string>{}),
              "");
    if (!ai) {
      EXPECT_GT(gs_dark_pixels("figure.ps"), 1000);
    }
    if (const char* keep = std::getenv("TAVRIN_KEEP_FIGURES")) {
      std::filesystem::copy_file("figure.ps", std::string(keep) + "/figure_" + c.name + ".ps",
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

}  // namespace
}  // namespace tavrin
