/*
 * Holds the event extraction tests in the shared record seistest2 and lets the user edit them
 * through a numbered menu, read a polygon from a file, and turn the polygon's vertices into side
 * normals. setseistest6 drives the editing. Depending on the mode it first loads the defaults,
 * then runs the menu. When the polygon test is on, it calls spolygontst to rebuild the normals and
 * sends the user back to the menu while a side is degenerate. seis_polygon_inside reads the
 * normals that spolygontst last stored, so any change of vertices, count or side kind needs a new
 * spolygontst call before events are tested. seis_rake_passes and gscseistest read the other
 * settings as they stand.
 */
#include "fault/seistest.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/inoutlib.h"
#include "gral/readfault.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "math/geoperator.h"

namespace tavrin {

// The settings shared by the menu, the polygon reader and the tests. vnrm1 and vrtx1 are only
// valid for the vertices that were in force at the last spolygontst call.
seistest2_rec seistest2;

namespace {

constexpr routine_id id_setseistest{"setseistest", " 7.1", "06-04-2010"};
constexpr routine_id id_spolygontst{"spolygontst", " 1.0", "01-04-2010"};

// A fixed unit for the polygon file. Each return of read_polygon_file closes it, either through
// polygon_file_failed or at the end of a whole reading.
constexpr int32_t polygon_unit = 61;

const std::string dashes43(43, '-');
const std::string dashes32(32, '-');

// A 32-character label and its value after one blank.
constexpr std::string_view label_l = "(1x,a32,1x,l1)";
constexpr std::string_view label_r = "(1x,a32,1x,f8.3)";
constexpr std::string_view label_i = "(1x,a32,1x,i6)";
// A text, a number in 6 columns and an optional text.
constexpr std::string_view number_line = "(1x,a,1x,i6,1x,a)";

// The box covers the whole globe, depth runs from 0 to 50, each rake interval covers -180 to 180
// and every test switch is off. The start-up triangle is (long, lat) (0,0), (0,60), (60,0), with
// polygon_given false, so a later failing file turns the polygon test off instead of keeping this
// triangle.
void set_defaults() {
  seistest2_rec& t = seistest2;
  t.nfreemin = 6;
  t.nvrtx = 3;
  t.latmin = -90.0f;
  t.latmax = 90.0f;
  t.longmin = -180.0f;
  t.longmax = 180.0f;
  t.depmin = 0.0f;
  t.depmax = 50.0f;
  t.rakmin1 = t.rakmin2 = t.rakmin3 = -180.0f;
  t.rakmax1 = t.rakmax2 = t.rakmax3 = 180.0f;
  t.vrtxlat.fill(0.0f);
  t.vrtxlong.fill(0.0f);
  t.vrtxlat(2) = 60.0f;
  t.vrtxlong(3) = 60.0f;
  t.fclvdmax = 0.2f;
  t.errmijmax = 0.15f;
  t.ltest = t.ltestlat = t.ltestlong = t.ltestdep = t.ltestpoly = false;
  t.lpolygc = true;
  t.lrakboth = t.ltestrak1 = t.ltestrak2 = t.ltestrak3 = t.ltestfro = false;
  t.polygon_given = false;
}

// Bounds every vertex loop: a count of 0 or below gives no side, and a count above
// seis_max_vertices gives the maximum, so no loop indexes past the vertex arrays.
int32_t vertex_count() { return std::clamp(seistest2.nvrtx, 0, seis_max_vertices); }

// Closes the contour: with n = 3 the sides are 1→2, 2→3 and 3→1.
int32_t next_vertex(int32_t j, int32_t n) { return j == n ? 1 : j + 1; }

void show_menu() {
  const seistest2_rec& t = seistest2;
  const int32_t u = iocom.isou;
  wrfmt(u, "(1x,a)", {dashes43, "WHAT IS TO BE TESTED ? (Angles in degrees) ", dashes43});
  wrfmt(u, label_l, {"general test switch ..........10", t.ltest});
  wrfmt(u, "(1x,a)", {dashes32});
  wrfmt(u, label_l, {"test latitude ...............100", t.ltestlat});
  if (t.ltestlat) {
    wrfmt(u, label_r, {"latitude mini ...............110", t.latmin});
    wrfmt(u, label_r, {"latitude maxi ...............110", t.latmax});
  }
  wrfmt(u, "(1x,a)", {dashes32});
  wrfmt(u, label_l, {"test longitude ..............200", t.ltestlong});
  if (t.ltestlong) {
    wrfmt(u, label_r, {"longitude mini ..............210", t.longmin});
    wrfmt(u, label_r, {"longitude maxi ..............210", t.longmax});
  }
  wrfmt(u, "(1x,a)", {dashes32});
  wrfmt(u, label_l, {"test polygon ................250", t.ltestpoly});
  if (t.ltestpoly) {
    wrfmt(u, label_l, {"great circle polygon ........251", t.lpolygc});
    wrfmt(u, label_l, {"lat-long polygon ............251", !t.lpolygc});
    // The minimum shown here is the same 3 that command 253 and the file reader enforce.
    wrfmt(u, label_i, {"min number of vertices ........:", 3});
    wrfmt(u, label_i, {"max number of vertices ........:", seis_max_vertices});
    wrfmt(u, "(1x,a)", {"read polygon from file ......252"});
    wrfmt(u, label_i, {"number of vertices ..........253", t.nvrtx});
    wrfmt(u, "(1x,a)", {"- - - - - - - - - - - - - - - - ", "longitud latitude .......command"});
    // Each vertex line carries its own command 260 + j; for example, vertex 4 is edited with 264.
    for (int32_t j = 1; j <= vertex_count(); ++j) {
      wrfmt(u, "(1x,f8.3,1x,f8.3,1x,11('.'),i3)", {t.vrtxlong(j), t.vrtxlat(j), 260 + j});
    }
  }
  wrfmt(u, "(1x,a)", {dashes32});
  wrfmt(u, label_l, {"test depth ..................300", t.ltestdep});
  if (t.ltestdep) {
    wrfmt(u, label_r, {"depth mini ..................310", t.depmin});
    wrfmt(u, label_r, {"depth maxi ..................310", t.depmax});
  }
  wrfmt(u, "(1x,a)", {dashes32});
  wrfmt(u, label_l, {"test rake on both planes.....501", t.lrakboth});
  wrfmt(u, "(1x,a)", {"test union of intervals 1,2,3"});
  wrfmt(u, label_l, {"test rake interval 1 ........500", t.ltestrak1});
  if (t.ltestrak1) {
    wrfmt(u, label_r, {"rake mini interval 1.........510", t.rakmin1});
    wrfmt(u, label_r, {"rake maxi interval 1.........510", t.rakmax1});
  }
  wrfmt(u, label_l, {"test rake interval 2.........520", t.ltestrak2});
  if (t.ltestrak2) {
    wrfmt(u, label_r, {"rake mini interval 2.........530", t.rakmin2});
    wrfmt(u, label_r, {"rake maxi interval 2.........530", t.rakmax2});
  }
  wrfmt(u, label_l, {"test rake interval 3.........540", t.ltestrak3});
  if (t.ltestrak3) {
    wrfmt(u, label_r, {"rake mini interval 3.........550", t.rakmin3});
    wrfmt(u, label_r, {"rake maxi interval 3.........550", t.rakmax3});
  }
  if (t.ltestrak1 || t.ltestrak2 || t.ltestrak3) wrfmt(u, "(1x,a)", {dashes32});
  wrfmt(u, label_l, {"test Frohlich quality........600", t.ltestfro});
  if (t.ltestfro) {
    wrfmt(u, label_r, {"fclvd maxi ..................610", t.fclvdmax});
    wrfmt(u, label_r, {"moment relative error maxi ..620", t.errmijmax});
    wrfmt(u, label_i, {"moment free components min ..630", t.nfreemin});
  }
  wrfmt(u, "(1x,a)", {dashes43, "EXIT .........................99", dashes43});
}

// The current value is offered as the default, so an empty answer leaves the setting unchanged.
void ask_logic(bool& v, std::string_view question) {
  int32_t ierr = 0;
  inlogicdef(v, question, v, ierr);
}
void ask_real(float& v, std::string_view question) {
  int32_t ierr = 0;
  inrealdef(v, question, v, ierr);
}

// One answer of the menu; false when it leaves the menu.
bool handle_choice(int32_t choice) {
  seistest2_rec& t = seistest2;
  int32_t ierr = 0;
  switch (choice) {
    case 99:
      return false;
    case 10:
      ask_logic(t.ltest, "activate test");
      break;
    case 100:
      ask_logic(t.ltestlat, "activate latitude test");
      break;
    case 110:
      ask_real(t.latmin, "minimum latitude");
      ask_real(t.latmax, "maximum latitude");
      break;
    case 200:
      ask_logic(t.ltestlong, "activate longitude test");
      break;
    case 210:
      ask_real(t.longmin, "minimum longitude");
      ask_real(t.longmax, "maximum longitude");
      break;
    case 250:
      ask_logic(t.ltestpoly, "activate polygon test");
      break;
    case 251:
      ask_logic(t.lpolygc, "bound polygon by great circle");
      break;
    case 252:
      seis_polygon_file();
      break;
    case 253:
      // The count is bounded to 3 through seis_max_vertices. The normals are not rebuilt here;
      // setseistest6 rebuilds them once the menu is left.
      inintegvindef(t.nvrtx, "number of vertices", t.nvrtx, 3, seis_max_vertices, ierr);
      t.polygon_given = true;
      break;
    case 300:
      ask_logic(t.ltestdep, "activate depth test");
      break;
    case 310:
      ask_real(t.depmin, "minimum depth");
      ask_real(t.depmax, "maximum depth");
      break;
    case 501:
      ask_logic(t.lrakboth, "rake on both planes");
      break;
    case 500:
      ask_logic(t.ltestrak1, "to test rake 1st interv");
      break;
    case 510:
      ask_real(t.rakmin1, "minimum rake 1");
      ask_real(t.rakmax1, "maximum rake 1");
      break;
    case 520:
      ask_logic(t.ltestrak2, "to test rake 2nd interv");
      break;
    case 530:
      ask_real(t.rakmin2, "minimum rake 2");
      ask_real(t.rakmax2, "maximum rake 2");
      break;
    case 540:
      ask_logic(t.ltestrak3, "to test rake 3rd interv");
      break;
    case 550:
      ask_real(t.rakmin3, "minimum rake 3");
      ask_real(t.rakmax3, "maximum rake 3");
      break;
    case 600:
      ask_logic(t.ltestfro, "to carry frohlich 3 tests");
      break;
    case 610:
      ask_real(t.fclvdmax, "maximum abs(fclvd)");
      break;
    case 620:
      ask_real(t.errmijmax, "maximum rel error mij");
      break;
    case 630:
      inintegdef(t.nfreemin, "minimum # of free mij", t.nfreemin, ierr);
      break;
    default:
      // The accepted range follows the current count, so a command for a vertex beyond nvrtx does
      // nothing.
      if (choice >= 261 && choice <= 260 + vertex_count()) {
        const int32_t j = choice - 260;
        wrfmt(iocom.isou, number_line, {"vertex number =", j});
        ask_real(t.vrtxlong(j), "longitude");
        // A pair typed on one line leaves the next answer to the latitude: refused when it lies
        // beyond a pole, it is seen instead of bending the polygon's edges without a word.
        ask_latitude(t.vrtxlat(j), "latitude");
        t.polygon_given = true;
      }
      break;
  }
  return true;
}

void run_menu() {
  for (;;) {
    submenuhead(id_setseistest);
    if (iocom.lwito(2)) {
      show_menu();
      menutail();
    }
    const int32_t choice = menu_choice();
    if (!handle_choice(choice)) return;
  }
}

// Names both vertices of the side whose normal came out zero. great_circle chooses which zero
// quantity the frame names.
void contour_report(int32_t j, int32_t k, bool great_circle, frame_site site = {}) {
  const seistest2_rec& t = seistest2;
  errorhead(id_spolygontst, site.labelled("INCONSISTENT CONTOUR: TEST IS UNRELIABLE"));
  wrfmt(iocom.isou, "(1x,a,1x,l1)", {"Test great circle:", t.lpolygc});
  wrfmt(iocom.isou, "(1x,a)", {"INCONSISTENT CONTOUR:", "Vertex # longitud latitude"});
  for (const int32_t v : {j, k}) {
    wrfmt(iocom.isou, "(1x,i8,1x,f8.3,1x,f8.3)", {v, t.vrtxlong(v), t.vrtxlat(v)});
  }
  wrfmt(iocom.isou, "(1x,a)",
        {great_circle ? "||OV1 x OV2|| = 0" : "||V1V2|| = 0", "V2 = V1 ?",
         "==> TEST IS UNRELIABLE:", "==> IT NEED BE REDONE", "    AFTER CONTOUR CORRECTION"});
  errortail00();
}

// The unit vector of a point given in degrees, as the vertices' and the events' are formed.
void unit_vector(float* p, float rlong, float rlat) {
  const float lon = rad(rlong);
  const float lat = rad(rlat);
  ll2ccn(&p[0], &p[1], &p[2], &lon, &lat, 1);
}

void polygon_file_closed(std::string_view fname) {
  wrfmt(iocom.isou, "(3(1x,a))", {"Polygon file", trimmed(fname), "is closed"});
}

// A polygon file that failed leaves no polygon in force that it did not give whole: a count of
// 0 with the test on would keep every event, as if the user had asked for no selection. The polygon
// the user gave before (read or typed) comes back whole, with its side kind and normals; the
// start-up triangle is no polygon of the user's, so without one the test is switched off.
void polygon_file_failed(std::string_view message, const read_fault& fault, std::string_view fname,
                         const seistest2_rec& before) {
  seistest2_rec& t = seistest2;
  warninghead(id_setseistest, frame_each_time);
  wrfmt(iocom.isou, "(1x,a)", {message});
  read_fault_lines(fault);
  wrfmt(iocom.isou, "(1x,a)", {"=> POLYGON INPUT FAILED"});
  // Only a polygon the user really gave, with at least 3 vertices, is brought back. Restoring the
  // whole record also restores the normals computed for it.
  const bool keep = before.polygon_given && before.nvrtx >= 3;
  if (keep) {
    t = before;  // the reading changed only the polygon: its count, side kind and vertices
  } else {
    // A count of 0 goes with the test switched off, so no event is judged against an empty
    // polygon.
    t.nvrtx = 0;
    t.ltestpoly = false;
    t.polygon_given = false;
  }
  wrfmt(iocom.isou, number_line, {"RESETTING # vertices =", t.nvrtx});
  wrfmt(iocom.isou, "(1x,a)", {keep ? "==> PREVIOUS POLYGON KEPT" : "==> POLYGON TEST OFF"});
  unit_close(polygon_unit);
  polygon_file_closed(fname);
  warningtail00();
}

}  // namespace

// Builds one normal per side from vertex j to its successor k, stored in column j of vnrm1. With
// great circles the normal is the cross product of the two unit vectors, which is zero when the
// points coincide or are opposite (ierr 10). In the lat-long plane it is the edge turned a quarter
// turn to the left (ierr 20). Every side is checked and reported, and ierr keeps the code of the
// last bad side.
void spolygontst(int32_t& ierr, int32_t /*mode*/) {
  seistest2_rec& t = seistest2;
  ierr = 0;
  const int32_t n = vertex_count();
  if (t.lpolygc) {
    // All unit vectors are formed first, because side j also needs the column of vertex k = j + 1.
    for (int32_t j = 1; j <= n; ++j) unit_vector(t.vrtx1.column(j), t.vrtxlong(j), t.vrtxlat(j));
    for (int32_t j = 1; j <= n; ++j) {
      const int32_t k = next_vertex(j, n);
      vecprod3d(t.vnrm1.column(j), t.vrtx1.column(j), t.vrtx1.column(k), 1);
      if (t.vnrm1(1, j) == 0.0f && t.vnrm1(2, j) == 0.0f && t.vnrm1(3, j) == 0.0f) {
        contour_report(j, k, true);
        ierr = 10;
      }
    }
  } else {
    for (int32_t j = 1; j <= n; ++j) {
      const int32_t k = next_vertex(j, n);
      // For the edge (0,0)→(10,0) in (long, lat), the normal is (0 - 0, 10 - 0) = (0, 10). It
      // points to the left of the edge, so a counter-clockwise polygon keeps its inside.
      t.vnrm1(1, j) = t.vrtxlat(j) - t.vrtxlat(k);
      t.vnrm1(2, j) = t.vrtxlong(k) - t.vrtxlong(j);
      t.vnrm1(3, j) = 0.0f;
      if (t.vnrm1(1, j) == 0.0f && t.vnrm1(2, j) == 0.0f) {
        contour_report(j, k, false);
        ierr = 20;
      }
    }
  }
}

// A point is inside when it lies on the normal's side of every edge, or on an edge itself, since
// only s < 0 rejects. With a count of 0 there are no sides, so every point passes.
bool seis_polygon_inside(float rlong, float rlat) {
  const seistest2_rec& t = seistest2;
  const int32_t n = vertex_count();
  if (t.lpolygc) {
    float p[3];
    unit_vector(p, rlong, rlat);
    for (int32_t j = 1; j <= n; ++j) {
      float s = 0.0f;
      // The sign of p·n tells on which side of side j's great-circle plane the point lies.
      scalprodn(&s, p, t.vnrm1.column(j), 3, 1);
      if (s < 0.0f) return false;
    }
  } else {
    for (int32_t j = 1; j <= n; ++j) {
      const float s =
          (rlong - t.vrtxlong(j)) * t.vnrm1(1, j) + (rlat - t.vrtxlat(j)) * t.vnrm1(2, j);
      if (s < 0.0f) return false;
    }
  }
  return true;
}

// Each rake is compared with closed intervals, min ≤ r ≤ max, and intervals 2 and 3 only count
// when their switch is on.
bool seis_rake_passes(float rake_p1, float rake_p2) {
  const seistest2_rec& t = seistest2;
  auto in_active = [&](float r) {
    return (t.rakmin1 <= r && r <= t.rakmax1) ||
           (t.ltestrak2 && t.rakmin2 <= r && r <= t.rakmax2) ||
           (t.ltestrak3 && t.rakmin3 <= r && r <= t.rakmax3);
  };
  // With lrakboth, the rakes of both planes must each fall in a counted interval; otherwise one of
  // the two suffices.
  if (t.lrakboth) return in_active(rake_p1) && in_active(rake_p2);
  return in_active(rake_p1) || in_active(rake_p2);
}

void read_polygon_file() {
  seistest2_rec& t = seistest2;
  // The dialogue keeps no name between calls: every reading proposes the same one.
  ftext<80> fname("polygon.txt");
  opef2(fname, "polygon input", polygon_unit, "old", 0);
  // The snapshot is taken before anything is read, so polygon_file_failed can undo whatever a
  // partial reading wrote into t.
  const seistest2_rec before = t;

  int32_t count = 0;
  int32_t code = t.lpolygc ? 1 : 0;  // a slash before the code leaves the sides as they are
  read_fault fault;
  {
    const free_item items[] = {fitem(count), fitem(code)};
    const int st = read_free(polygon_unit, items, fault);
    if (st != read_ok) {
      // Only a file that ended is said to have ended: a header line such as "lon lat" is a
      // line that could not be read.
      polygon_file_failed(st == read_eof ? "END OF FILE REACHED UNEXPECTEDLY"
                                         : "Error while reading number of vertices",
                          fault, fname, before);
      return;
    }
  }
  // Fewer than 3 vertices bound no region: taken, such a polygon would keep every event (or
  // none) in place of the user's. The file fails like any other that gives no polygon.
  if (count < 3) {
    fault.reason = "a vertex count below 3";
    polygon_file_failed(sfmt("(a,1x,i6)", {"Read number of vertices =", count}), fault, fname,
                        before);
    return;
  }
  // An overlong list is cut to the maximum; vertex lines past that are left unread and the file is
  // closed.
  if (count > seis_max_vertices) {
    warninghead(id_setseistest, frame_site{"Read number of vertices > Max => RESETTING"});
    wrfmt(iocom.isou, number_line, {"Read number of vertices =", count});
    wrfmt(iocom.isou, number_line, {"Max  number of vertices =", seis_max_vertices});
    wrfmt(iocom.isou, "(1x,a)", {"=> RESETTING:"});
    wrfmt(iocom.isou, number_line, {"Reset number of vertices =", seis_max_vertices});
    warningtail00();
    count = seis_max_vertices;
  }
  // The side kind and count are written before the vertices are read into t directly. A failure
  // partway relies on the snapshot to undo them.
  t.lpolygc = (code == 1);
  t.nvrtx = count;
  for (int32_t j = 1; j <= count; ++j) {
    const free_item items[] = {fitem(t.vrtxlong(j)), fitem(t.vrtxlat(j))};
    const int st = read_free(polygon_unit, items, fault);
    // A line that cannot be read is reported by its vertex number, while a file that ends early
    // gets the end-of-file message.
    if (st == read_error) {
      polygon_file_failed(sfmt("(a,1x,i6)", {"Error while reading data # =", j}), fault, fname,
                          before);
      return;
    }
    if (st != read_ok) {
      polygon_file_failed("END OF FILE REACHED UNEXPECTEDLY", fault, fname, before);
      return;
    }
  }
  unit_close(polygon_unit);
  // Marks the polygon as the user's, so a later failing file brings it back instead of switching
  // the test off.
  t.polygon_given = true;
  submenuhead(id_setseistest);
  polygon_file_closed(fname);
  wrfmt(iocom.isou, number_line, {"Could read up to:", seis_max_vertices, "vertices"});
  wrfmt(iocom.isou, number_line, {"Actually read   :", count, "vertices"});
  wrfmt(iocom.isou, "(1x,a)", {"- - - - - - - - - - - - - - - - - - - - - -"});
}

// One reading: a frame that fires per vertex shows once per kind.
void seis_polygon_file() {
  frames_counted(frame_scope::reading, [] { read_polygon_file(); });
}

void setseistest6(int32_t mode) {
  // inter protocol: 4 and 5 start from the defaults, an even mode runs the menu; 2 and 3 start
  // from the stored tests, which the menu edits in place.
  int32_t m = mode;  // the caller's mode is read only
  if (inter_from_defaults(m)) {
    submenuhead(id_setseistest);
    wrfmt(iocom.isou, "(1x,a)", {"INITIALIZING EXTRACTION TESTS"});
    set_defaults();
    int32_t ierr = 0;
    // Gives the start-up triangle its normals straight away, so the inside test never runs on
    // stale ones. Its ierr is not used.
    spolygontst(ierr, 0);
  }
  for (;;) {
    if (inter_asks(m)) run_menu();
    // With the polygon test off, the contour is not checked and a degenerate one is let through.
    if (!seistest2.ltestpoly) return;
    int32_t ierr = 0;
    spolygontst(ierr, 0);
    if (ierr == 0) return;
    warninghead(id_setseistest);
    // A command file cannot answer the menu, so a bad contour is only reported and the run goes on
    // with it.
    if (iocom.lcomf) {
      wrfmt(iocom.isou, "(1x,a)", {"PROBLEM IN POLYGON CONTOUR", "=> PROCEEDING WITH COMMAND FILE"});
      warningtail00();
      return;
    }
    wrfmt(iocom.isou, "(1x,a)",
          {"NEED TO FIX POLYGON CONTOUR", "           OR", "DISABLE POLYGON SELECTION",
           "=> BACK TO INTERACTIVE MENU"});
    warningtail00();
    // Mode 0 is even and does not start from the defaults: the next pass runs the menu on the
    // stored tests until the contour is fixed or the test is disabled.
    m = 0;
  }
}

// Copies the box and depth bounds only; the caller receives none of the switches that say whether
// those tests are active.
void gscseistest(float& latmin, float& latmax, float& longmin, float& longmax, float& depmin,
                 float& depmax) {
  latmin = seistest2.latmin;
  latmax = seistest2.latmax;
  longmin = seistest2.longmin;
  longmax = seistest2.longmax;
  depmin = seistest2.depmin;
  depmax = seistest2.depmax;
}

}  // namespace tavrin
