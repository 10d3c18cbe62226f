#pragma once
// The line-file menu run on a test plot: the files drawn through the real menu into one plot
// file, and the drawing read back as paths of page points.

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gral/sio.h"
#include "projection/linefile.h"
#include "projection/projparam.h"
#include "projection/projstate.h"
#include "support/console.h"
#include "unit/plot/plot_file_fixture.h"
#include "unit/projection/projection_fixture.h"

namespace tavrin {

using lines_t = std::vector<std::string>;

// The drawing is checked under the cylindrical equal-area map (code 23, x = lon, y = sin lat,
// no offsets) with 1 cm per user unit and the user origin at (10, 10) cm, so a point (lon, lat)
// in degrees lands at 283.5 + 28.35 lon*pi/180, 283.5 + 28.35 sin(lat) points.
inline void equal_area_map() {
  projtype.iproj = 23;
  llorig.x0 = 0.0f;
  llorig.y0 = 0.0f;
}

// Paths of the drawing: each a list of "M"/"L" point lines between "np" and "sk".
inline std::vector<lines_t> paths(const lines_t& d) {
  std::vector<lines_t> out;
  for (const std::string& l : d) {
    if (l == "np") out.emplace_back();
    if (!out.empty() && l.size() > 2 && (l.ends_with(" M") || l.ends_with(" L"))) {
      out.back().push_back(l);
    }
  }
  return out;
}

// The page point of a path's point line.
inline std::pair<double, double> point_of(const std::string& l) {
  double x = 0.0, y = 0.0;
  std::sscanf(l.c_str(), "%lf %lf", &x, &y);
  return {x, y};
}

// A type 2 record: the two codes, then longitude and latitude with their points written.
inline std::string ign(int c1, int c2, float lon, float lat) {
  char b[64];
  std::snprintf(b, sizeof b, "%d%d %9.4f %9.4f\n", c1, c2, static_cast<double>(lon),
                static_cast<double>(lat));
  return b;
}

struct line_run {
  test_dir dir;
  console_capture con{"\n"};
  std::vector<std::string> out;
  lines_t drawing;
  std::string name = "lines.txt";              // the line file's name, as answered
  std::function<void()> map = equal_area_map;  // the projection the file is drawn under

  // Draws the file `name` (written with `text`) as type `type` inside the box, answering the
  // menu with the answers given before the type (e.g. "10\nn\n" to switch clipping off).
  void run(int type, const std::string& text, float w, float e, float s, float n,
           const std::string& before = "", bool trace = false, const std::string& after = "") {
    write_file(name, text);
    run_menu(before + std::to_string(type) + "\n" + name + "\n" + after, w, e, s, n, trace);
  }

  // Several files drawn into one plot file: the files are written by the caller, the answers
  // name them.
  void run_menu(const std::string& answers, float w, float e, float s, float n,
                bool trace = false) {
    plot_startup();
    int32_t k = 5;
    contours1(0.0f, 0.0f, 0.0f, 0.0f, k);
    open_test_plot("map.ps", "  F   1 P    1");
    map();
    iocom.lwito(2) = trace;
    con.clear_output();
    con.add_input(answers + "99\n");
    try {
      contours1(w, e, s, n, 1);
    } catch (...) {
      ADD_FAILURE() << con.output();
      throw;
    }
    out = con.lines();
    iocom.lwito(2) = true;
    con.add_input("\n");
    close_test_plot();
    drawing = drawing_lines("map.ps");
  }
};

inline std::string shore_header(int code, int np, float w, float e, float s, float n) {
  char b[128];
  std::snprintf(b, sizeof b, "  %6d%8d%2d  %13.3f%10.5f%10.5f%10.5f%10.5f\n", code, np, 1, 1.0,
                static_cast<double>(w), static_cast<double>(e), static_cast<double>(s),
                static_cast<double>(n));
  return b;
}

// A map: the code, its parameters (degrees) and the grid's box.
struct map_case {
  int32_t code = 15;
  float cm = 0.0f;                   // central meridian
  float phi1 = 30.0f, phi2 = 60.0f;  // standard parallels
  float angle = 90.0f;               // central angle, or angle of view
  float clon = 0.0f, clat = 90.0f;   // oblique centre
  float w = -180.0f, e = 180.0f, s = -90.0f, n = 90.0f;
  float olon = 0.0f, olat = 0.0f;  // origin
};

// The map set up as the projection menu leaves it, the origin projected and subtracted. Runs
// inside the line run's console capture: what the set-up routines announce is cleared.
inline void set_line_map(const map_case& m) {
  trigoset();
  int32_t iel = 1;
  sellipsoid(iel, 5);
  llpparam.clear();
  llpparam.w(1) = rad(m.cm);
  llpparam.w(2) = rad(m.cm + 2.0f);
  llpparam.w(3) = rad(m.phi1);
  llpparam.w(4) = rad(m.phi2);
  llpparam.w(8) = rad(m.angle);
  projtype.iproj = m.code;
  float lon = m.clon, lat = m.clat;
  soblique(lon, lat, 1);
  run_code_constants(m.code);
  set_origin_degrees(m.olon, m.olat);
}

}  // namespace tavrin
