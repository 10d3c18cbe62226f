/*
 * Draws the frame of a stereonet and sets up the stefram2 record that describes it. repstereo only
 * reads stefram2 and places the two axis labels through spron, so the stereonet projection must be
 * set up before it draws. srepstereo0 fills the defaults and runs the main menu, whose entries
 * hand over to srepstereolabel1 and srepstereonp. Each of those writes its result back into
 * stefram2 when it ends, so the main menu shows the new values on its next pass. Label indices run
 * 1..6: 1 and 2 are the axes, 3..6 the corners.
 */
#include "projection/stereo_frame.h"

#include <cmath>
#include <string>
#include <string_view>

#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "plot/path.h"
#include "plot/setters.h"
#include "plot/text.h"
#include "plot/usfigure.h"
#include "projection/stereo.h"

namespace tavrin {

stefram2_rec stefram2;

namespace {

constexpr routine_id id_srepstereo0{"srepstereo0", " 4.2", "08-10-2009"};
constexpr routine_id id_srepstereol{"srepstereol", "1.00", "14-04-99  "};
constexpr routine_id id_srepstereon{"srepstereon", "1.00", "14-04-99  "};

// Names of the six label positions in the menus, padded to the eleven characters of the a11 field.
constexpr std::string_view labelname[6] = {"X axis     ", "Y axis     ", "Upper Right",
                                           "Lower Right", "Lower Left ", "Upper Left "};

// Label 1 or 2 beyond the projected point of its horizontal direction.
void axis_label(int32_t i, float az) {
  // Plunge 0 makes the direction horizontal, so it projects onto the primitive circle of radius 1.
  float pl = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  // Under codes 1 and 3, azimuth 0 gives (1, 0) and the label is set at x = 1.1. Under codes 2 and
  // 4 it gives (0, 1) and the label goes to y = 1.1. Azimuth pi/2, used for label 2, gives the
  // opposite pair.
  spron(&x, &y, &az, &pl, 1);
  int32_t just = -6;  // neither coordinate beyond 0.9 (a net cut below 90 degrees): on the point
  if (x > 0.9f) {
    x = x + 0.1f;
    just = -5;
  } else if (y > 0.9f) {
    y = y + 0.1f;
    just = -2;
  }
  stextalign(just, 1);
  ustext2(x, y, stefram2.label(i).view());
}

void segment(float x1, float y1, float x2, float y2) {
  const float x[2] = {x1, x2};
  const float y[2] = {y1, y2};
  usline(x, y, 2);
}

}  // namespace

void repstereo() {
  const stefram2_rec& f = stefram2;
  float angle = 0.0f;
  int32_t just = 0;
  // Mode 3 reads the current text angle and alignment into angle and just, and mode 1 sets them
  // back at the end. Between the two, text is drawn at angle 0.
  stextangle(angle, 3);
  stextalign(just, 3);
  float zero = 0.0f;
  stextangle(zero, 1);

  // The primitive circle has unit radius at the origin and is drawn with npcirc points.
  uscircle(0.0f, 0.0f, 1.0f, f.npcirc);
  if (f.laxis) {
    segment(-1.0f, 0.0f, 1.0f, 0.0f);
    segment(0.0f, -1.0f, 0.0f, 1.0f);
  }
  if (f.ltics) {
    // Eight segments per angle mark every multiple of 10 degrees; 0, 90, 180 and 270 twice.
    for (int32_t k = 0; k <= 4; ++k) {
      const float a = rad(10.0f * static_cast<float>(k));
      const float c = std::cos(a);
      const float s = std::sin(a);
      const float u[8][2] = {{c, s},   {s, c},   {-c, s}, {s, -c},
                             {-c, -s}, {-s, -c}, {c, -s}, {-s, c}};
      // Each tick runs radially from 1.02 to 1.08, just outside the primitive circle.
      for (const auto& d : u) segment(1.02f * d[0], 1.02f * d[1], 1.08f * d[0], 1.08f * d[1]);
    }
  }
  if (f.llabel(1)) axis_label(1, 0.0f);
  if (f.llabel(2)) axis_label(2, anglerad.pio2);
  // Corner positions of labels 3..6, in order: upper right, lower right, lower left, upper left.
  // The right ones take justification -5, the left ones -7.
  static constexpr float corner[4][2] = {
      {0.5f, 1.0f}, {0.5f, -1.0f}, {-0.5f, -1.0f}, {-0.5f, 1.0f}};
  static constexpr int32_t corner_just[4] = {-5, -5, -7, -7};
  for (int32_t i = 3; i <= 6; ++i) {
    if (!f.llabel(i)) continue;
    int32_t j = corner_just[i - 3];
    stextalign(j, 1);
    // Only the first 10 of the label's 15 characters are drawn at a corner.
    ustext2(corner[i - 3][0], corner[i - 3][1], f.label(i).view().substr(0, 10));
  }

  stextangle(angle, 1);
  stextalign(just, 1);
}

void srepstereo0(int32_t inter) {
  stefram2_rec& f = stefram2;
  // The defaults cover the circle, the cross, the ticks and the axis labels; the corner labels are
  // reset only by inter 4..7 below.
  if (inter_from_defaults(inter)) {
    setup_announce(id_srepstereo0, {"INITIALIZING STEREO FRAME"});
    f.npcirc = 200;
    f.laxis = true;
    f.ltics = true;
    f.llabel(1) = true;
    f.llabel(2) = true;
    f.label(1) = "North";
    f.label(2) = "East";
  }
  if (inter >= 4 && inter <= 7) {
    for (int32_t i = 3; i <= 6; ++i) {
      f.llabel(i) = false;
      f.label(i) = "None";
    }
  }
  if (!inter_asks(inter)) return;
  for (;;) {
    submenuhead(id_srepstereo0);
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"STEREO FRAME PARAMETERS"});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"position   :     label     :?:command"});
    for (int32_t i = 1; i <= 6; ++i) {
      wrfmt(iocom.isou, "(1x,a11,a,a15,a,l1,a,i1)",
            {labelname[i - 1], ":", f.label(i), ":", f.llabel(i), ":..", i});
    }
    wrfmt(iocom.isou, "(1x,a,1x,i7)", {"nb of points to draw ..........10", f.npcirc});
    wrfmt(iocom.isou, "(1x,a,1x,l1)", {"draw axis......................20", f.laxis});
    wrfmt(iocom.isou, "(1x,a,1x,l1)", {"draw tics......................30", f.ltics});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"EXIT ..........................99"});
    menutail();
    // Any choice not listed shows the menu again.
    int32_t choice = menu_choice();
    int32_t ierr = 0;
    if (choice >= 1 && choice <= 6) {
      // The arguments are scratch values. With inter 2 the label's own menu runs, and the index,
      // text and flag it ends with are stored into stefram2 before it returns.
      ftext<35> text;
      int32_t idraw = 0;
      srepstereolabel1(text, idraw, choice, 2);
    } else if (choice == 10) {
      int32_t np = 0;
      srepstereonp(np, 2);
    } else if (choice == 20) {
      inlogicdef(f.laxis, "whether to draw axis", f.laxis, ierr);
    } else if (choice == 30) {
      inlogicdef(f.ltics, "whether to draw ticks", f.ltics, ierr);
    } else if (choice == 99) {
      return;
    }
  }
}

void srepstereolabel1(std::span<char> text, int32_t& idraw, int32_t& index, int32_t inter) {
  stefram2_rec& f = stefram2;
  // An index outside 1..6 is set to 6 and inter to 2, so the menu is shown for the upper-left
  // label.
  if (index < 1 || index > 6) {
    errorhead(id_srepstereol, frame_site{"label number must be in [1,6] ==> reset to 6"});
    wrfmt(iocom.isou, "(1x,a,i4)", {"label number =", index});
    wrfmt(iocom.isou, "(1x,a)", {"label number must be in [1,6]"});
    index = 6;
    wrfmt(iocom.isou, "(1x,a,i4)", {"==> label number reset to =", index});
    errortail00();
    inter = 2;
  }
  if (inter_from_stored(inter)) {
    text_assign(text, f.label(index).view());
    idraw = f.llabel(index) ? 1 : 0;
  } else if (inter_from_defaults(inter)) {
    setup_announce(id_srepstereol, {"INITIALIZING STEREO FRAME LABEL"});
    // Defaults: the axis labels North and East are drawn, and the four corner labels read None and
    // are not drawn.
    idraw = index <= 2 ? 1 : 0;
    text_assign(text, index == 1 ? "North" : index == 2 ? "East" : "None");
  } else if (idraw < 0 || idraw > 1) {
    errorhead(id_srepstereol, frame_site{"draw or not (0/1) should be in [0,1] ==> reset to 0"});
    wrfmt(iocom.isou, "(1x,a,i4)", {"draw or not (0/1) =", idraw});
    wrfmt(iocom.isou, "(1x,a)", {"should be in [0,1]"});
    idraw = 0;
    wrfmt(iocom.isou, "(1x,a,i4)", {"==>reset to =", idraw});
    errortail00();
    inter = 2;  // the menu follows; nothing is reloaded
  }
  while (inter_asks(inter)) {
    submenuhead(id_srepstereol);
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"STEREO FRAME LABELS"});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a,a)", {"label position        :", labelname[index - 1]});
    wrfmt(iocom.isou, "(1x,a,i4)", {"label index...........1", index});
    wrfmt(iocom.isou, "(1x,a,a)",
          {"label text............2", std::string_view(text.data(), text.size())});
    wrfmt(iocom.isou, "(1x,a,i4)", {"draw label (0/1)......3", idraw});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"EXIT ................99"});
    menutail();
    const int32_t choice = menu_choice();
    int32_t ierr = 0;
    if (choice == 1) {
      inintegvindef(index, "label index", index, 1, 6, ierr);
    } else if (choice == 2) {
      // The text is copied first, because inchardef writes into text while current serves as its
      // default.
      const std::string current(text.data(), text.size());
      inchardef(text, "text to draw", current, ierr);
    } else if (choice == 3) {
      inintegvindef(idraw, "whether to draw label (0=no/1=yes)", idraw, 0, 1, ierr);
    } else if (choice == 99) {
      break;
    }
  }
  // Written back on every path, including after an out-of-range index was reset. All text.size()
  // characters of the span are passed.
  f.llabel(index) = idraw == 1;
  f.label(index) = std::string_view(text.data(), text.size());
}

void srepstereonp(int32_t& np, int32_t inter) {
  // setup_start receives the stored count and the default 200, from which np is started according
  // to inter.
  setup_start(np, inter, stefram2.npcirc, 200);
  if (inter_from_defaults(inter)) {
    setup_announce(id_srepstereon, {"INITIALIZING STEREO FRAME: number of points"});
  }
  while (inter_asks(inter)) {
    submenuhead(id_srepstereon);
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"STEREO FRAME NUMBER OF POINT:"});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a,1x,i5)", {"nb of points to draw ..........10", np});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"EXIT ..........................99"});
    menutail();
    const int32_t choice = menu_choice();
    if (choice == 10) {
      int32_t ierr = 0;
      // Menu input is limited to 1..1000 points.
      inintegvindef(np, "nb of pts per curve", np, 1, 1000, ierr);
    } else if (choice == 99) {
      break;
    }
  }
  // Stored on every return, whatever path set np.
  stefram2.npcirc = np;
}

}  // namespace tavrin
