#include "projection/mappoint.h"

#include <span>
#include <string>

#include "curve/runpoint.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/farray.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/readfile.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "math/anglelib.h"
#include "plot/colour.h"
#include "plot/setters.h"
#include "plot/symbol.h"
#include "projection/llgrid.h"
#include "projection/projlln.h"

namespace tavrin {

namespace {

constexpr routine_id id_mappoint{"mappoint   ", " 2.3", "16-04-2010"};

const std::string dash43(43, '-');
const std::string rule22(22, '=');

// The layer's settings, kept for the whole run (defaults restored by the set-up call).
struct mappoint_settings {
  bool lscreen = true;    // list the plotted points
  float x = 0.0f;         // typed point: longitude (degrees) or user x
  float y = 0.0f;         // typed point: latitude (degrees) or user y
  int32_t symbtype = -5;  // filled pentagon, vertex up
  float symbsize = 0.3f;  // cm
  int32_t linecolor = 1;
  int32_t fillcolor = 1;
};
mappoint_settings settings;

// The plot attributes that the layer makes its own during a call.
struct plot_attributes {
  int32_t linecolor = 0;
  int32_t fillcolor = 0;
  int32_t symbtype = 0;
  float symbsize = 0.0f;
};

void set_attributes(plot_attributes& a, int32_t inter) {
  slinecolor(a.linecolor, inter);
  sfillcolor(a.fillcolor, inter);
  ssymboltype(a.symbtype, inter);
  ssymbolsize(a.symbsize, inter);
}

// The working fields of one call: what the column reader is given and hands back. They live
// for one call of the layer; a later choice sees what the last file left in them.
struct call_fields {
  ftext<20> title;
  ftext<40> fname;
  farray<ftext<10>, 2> varnam;
  farray<ftext<10>, 2> rvarcolnam;
  int32_t nvar = 2;
  int32_t count = 0;  // points in cc2dbuff
};

void show_menu(bool lproj) {
  const int32_t u = iocom.isou;
  static const fmt_layout logical_item("(1x,a,1x,l1)");
  static const fmt_layout integer_item("(1x,a,1x,i6)");
  static const fmt_layout real_item("(1x,a,1x,f8.3)");
  submenuhead(id_mappoint);
  wrfmt(u, "(1x,a)", {dash43, "MAPPING POINTS", dash43});
  wrfmt(u, logical_item, {"use projection .............13", lproj});
  wrfmt(u, logical_item, {"screen listing .............14", settings.lscreen});
  wrfmt(u, integer_item, {"line color .................51", settings.linecolor});
  wrfmt(u, integer_item, {"fill color .................52", settings.fillcolor});
  wrfmt(u, integer_item, {"symbol type ................53", settings.symbtype});
  wrfmt(u, real_item, {"symbol size ................54", settings.symbsize});
  wrfmt(u, real_item, {"X or longitude .............10", settings.x});
  wrfmt(u, real_item, {"Y or latitude ..............20", settings.y});
  wrfmt(u, "(1x,a)",
        {dash43, "Plot single point (x,y ) ..100", "Plot set of point (file) ..200", dash43,
         "RETURN TO MAIN .............99"});
  menutail();
}

// Reads the file's longitudes and latitudes into cc2dbuff (array column 1 xp, 2 yp). Every
// file starts from the same layout: title on line 1, names on line 2, data from line 3, the
// user allowed to change the file columns only. Returns false when no data were read.
bool read_points(call_fields& f) {
  int32_t ierr = 0;
  int32_t ndisplay = 4;
  int32_t iskip = 2;
  int32_t ititle = 1;
  int32_t iheader = 2;
  int32_t jacol[2] = {1, 2};
  int32_t jfcol[2] = {1, 2};
  int32_t nlines = 0;
  int32_t ncolused = 0;
  readreal6(ierr, f.title.span(), f.fname.span(), "long-lat data input", 12, ndisplay, iskip,
            ititle, iheader, jacol, jfcol, f.varnam, f.nvar, 2,
            std::span<float>(cc2dbuff.xy.data(), 2 * curve_buffer_size), f.rvarcolnam, nlines,
            ncolused, curve_buffer_size, 2, 1, 0);
  if (ierr != 0) {
    warninghead(id_mappoint);
    wrfmt(iocom.isou, "(1x,a)",
          {"INPUT FILE HAS NOT BEEN READ", "====> NO DATA", "====> SKIPPING PLOT"});
    warningtail00();
    f.count = 0;
    return false;
  }
  f.count = nlines;
  wrfmt(iocom.isou, "(1x,a)", {"INPUT FILE HAS BEEN READ"});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"NB OF DATA =", f.count});
  wrfmt(iocom.isou, "(1x,a)", {"====> GOING TO PLOT"});
  return true;
}

void projection_lines(bool lproj) {
  if (lproj) {
    wrfmt(iocom.isou, "(1x,a)", {rule22, "PROJECTING LOCATIONS", "LONG, LAT (input) --> X, Y"});
  } else {
    wrfmt(iocom.isou, "(1x,a)", {rule22, "NO PROJECTION", "X, Y = input ", rule22});
  }
}

void plot_and_list(const call_fields& f) {
  const int32_t u = iocom.isou;
  wrfmt(u, "(1x,a)", {rule22, "PLOTTING LOCATION", rule22});
  ussymbol(cc2dbuff.xp_data(), cc2dbuff.yp_data(), f.count);
  if (!settings.lscreen) return;
  static const fmt_layout heading("(1x,'|',a3,'|',a8,'|',a8,'|')");
  static const fmt_layout row("(1x,'|',i3,'|',f8.3,'|',f8.3,'|')");
  wrfmt(u, "(1x,a)", {rule22, "Plotted coordinates:", rule22});
  wrfmt(u, heading, {"nb", f.varnam(1), f.varnam(2)});
  wrfmt(u, heading, {"nb", f.rvarcolnam(1).view(), f.rvarcolnam(2).view()});
  for (int32_t i = 1; i <= f.count; ++i) {
    wrfmt(u, row, {i, cc2dbuff.xp(i), cc2dbuff.yp(i)});
  }
  wrfmt(u, "(1x,a)", {rule22});
}

// The typed y is a latitude in degrees while the point is projected: one beyond a pole is
// refused and asked again, when it is typed and when a y typed as a user unit (projection off)
// is about to be projected, so the point listed is the point typed.
void plot_typed_point(bool lproj, call_fields& f) {
  if (lproj && !(settings.y >= -90.0f && settings.y <= 90.0f))
    ask_latitude(settings.y, "Y or lat-deg");
  f.count = 1;
  projection_lines(lproj);
  if (lproj) {
    float lon = settings.x;
    grid_window_longitudes(&lon, 1);
    cc2dbuff.xp(1) = rad(lon);
    cc2dbuff.yp(1) = rad(settings.y);
    projlln(cc2dbuff.xp_data(), cc2dbuff.yp_data(), cc2dbuff.xp_data(), cc2dbuff.yp_data(), 1);
  } else {
    cc2dbuff.xp(1) = settings.x;
    cc2dbuff.yp(1) = settings.y;
  }
  plot_and_list(f);
}

void plot_file_points(bool lproj, call_fields& f) {
  if (!read_points(f)) return;
  projection_lines(lproj);
  if (lproj) {
    float* xp = cc2dbuff.xp_data();
    float* yp = cc2dbuff.yp_data();
    grid_window_longitudes(xp, f.count);
    deg2rad(xp, xp, f.count);
    deg2rad(yp, yp, f.count);
    projlln(xp, yp, xp, yp, f.count);
  }
  plot_and_list(f);
}

}  // namespace

void mappoint(bool& lproj, int32_t mode) {
  if (inter_from_defaults(mode)) {
    setup_announce(id_mappoint, {"INITIALIZING PARAMETERS"});
    settings = mappoint_settings{};
    return;
  }
  plot_attributes kept;
  set_attributes(kept, 3);
  plot_attributes mine{settings.linecolor, settings.fillcolor, settings.symbtype,
                       settings.symbsize};
  set_attributes(mine, 1);

  call_fields f;
  int32_t ierr = 0;
  for (;;) {
    show_menu(lproj);
    int32_t choice = 0;
    ininteg1(choice, "your choice", ierr);
    // Both plotting choices start from the layer's two variables.
    if (choice == 100 || choice == 200) {
      f.nvar = 2;
      f.varnam(1) = "X-long";
      f.varnam(2) = "Y-lat";
    }
    switch (choice) {
      case 10:
        inrealdef(settings.x, "X or long-deg", settings.x, ierr);
        break;
      case 20:
        if (lproj) {
          ask_latitude(settings.y, "Y or lat-deg");
        } else {
          inrealdef(settings.y, "Y or lat-deg", settings.y, ierr);
        }
        break;
      case 13:
        inlogicdef(lproj, "project coordinates ?", lproj, ierr);
        break;
      case 14:
        inlogicdef(settings.lscreen, "coord on sreen ?", settings.lscreen, ierr);
        break;
      case 51:
        slinecolor(settings.linecolor, 0);
        break;
      case 52:
        sfillcolor(settings.fillcolor, 0);
        break;
      case 53:
        ssymboltype(settings.symbtype, 0);
        break;
      case 54:
        ssymbolsize(settings.symbsize, 0);
        break;
      case 100:
        plot_typed_point(lproj, f);
        break;
      case 200:
        plot_file_points(lproj, f);
        break;
      case 99:
        set_attributes(kept, 1);
        return;
      default:
        break;
    }
  }
}

}  // namespace tavrin
