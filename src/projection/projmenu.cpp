/*
 * Sets up the map projection. The code is taken from the stored state, or set to the default 15
 * with every parameter dialogue run once, or reset to 15 when it lies outside 1..25. It may then
 * be changed in the menu, which only ends on 99. The chosen code is stored in projtype before
 * anything else reads it. Ellipsoidal codes then get the ellipsoid dialogue, the code's title
 * lines are listed, code_routines runs its parameter dialogues and constants, and the origin
 * set-up comes last, so the origin's offsets are projected with the constants just computed.
 */
#include "projection/linefile.h"
#include "projection/projmenu.h"

#include <string>
#include <string_view>
#include <vector>

#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "projection/ellipsoid.h"
#include "projection/projlln.h"
#include "projection/projparam.h"
#include "projection/projstate.h"

namespace tavrin {

namespace {

// Names this set-up in its submenu headings, its menu warning and its error frame.
constexpr routine_id id_sprojll2{"sprojll2   ", " 3.5", "16-04-2010"};

// The rule line of the menu heading, and of each empty entry of menu_lines.
const std::string dashes(43, '-');

// The listing of the menu; an empty text stands for a line of dashes.
constexpr std::string_view menu_lines[] = {
    "I    - SPHERICAL - CONFORMAL",
    " Transverse mercator ...................1",
    " Lambert conformal conical  ............3",
    " Stereographic (inversion) polar........7",
    " Stereographic (inversion) oblique .....8",
    " Mercator .............................15",
    "",
    "II   - SPHERICAL - EQUIVALENT",
    " Lambert azimutal equal area polar......5",
    " Lambert azimutal equal area oblique ...6",
    " Albers ...............................19",
    " Bonne ................................20",
    " Werner ...............................21",
    " Sanson-Flamsteed .....................22",
    " Lambert cylindrical normal equivalent 23",
    " Mollweide ............................24",
    "",
    "III  - SPHERICAL - OTHERS",
    " Orthographic polar.....................9",
    " Orthographic oblique .................10",
    " Perspective polar.....................11",
    " Perspective oblique ..................12",
    " Polyconical ..........................13",
    " Gnonomic polar........................17",
    " Gnonomic oblique .....................18",
    " Van Der Grinten ......................25",
    "",
    "IV  - ELLIPSOIDAL - CONFORMAL",
    " Transverse mercator ...................2",
    " Lambert conformal conical .............4",
    " Mercator .............................16",
    "",
    "V   - ELLIPSOIDAL - EQUIVALENT",
    "",
    "VI  - ELLIPSOIDAL - OTHERS",
    " Lallemand modified polyconical .......14",
    "",
    "SET AND EXIT ..........................99",
};

// Shows both the code in force (projtype.iproj) and the pending one, which the menu has chosen but
// not yet set; when iocom.lwito(2) is false only the submenu heading is written, without the
// listing or menutail.
void show_menu(int32_t pending) {
  submenuhead(id_sprojll2);
  if (!iocom.lwito(2)) return;
  wrfmt(iocom.isou, "(1x,a)", {"           EARTH MAP PROJECTIONS"});
  wrfmt(iocom.isou, "(1x,a)", {"    (longitude,latitude) -------> (x,y)"});
  wrfmt(iocom.isou, "(1x,a)", {dashes});
  wrfmt(iocom.isou, "(1x,a,1x,i4)", {" current projection number:", projtype.iproj});
  wrfmt(iocom.isou, "(1x,a,1x,i4)", {" setting projection number:", pending});
  wrfmt(iocom.isou, "(1x,a)", {dashes});
  for (std::string_view l : menu_lines)
    wrfmt(iocom.isou, "(1x,a)", {l.empty() ? std::string_view(dashes) : l});
  menutail();
}

// Loops until the answer 99: an answer in 1..25 only replaces the pending code and shows the menu
// again, so answers 3, then 7, then 99 leave iproj = 7; any other answer, 26 to 98 included, gets
// a warning and leaves iproj as it was.
void projection_menu(int32_t& iproj) {
  for (;;) {
    show_menu(iproj);
    const int32_t choice = menu_choice();
    if (choice == 99) return;
    if (choice >= 1 && choice <= 25) {
      iproj = choice;
      continue;
    }
    setup_warning(id_sprojll2, {"UNKNOWN ANSWER !", "==> BACK TO MENU WITHOUT ACTION"});
  }
}

const std::string true_scale_line =
    std::string("  1 true scale meridien (+2") + '\xA1' + "E of central)";

// Title lines of each code, 1..25.
const std::vector<std::vector<std::string_view>> titles = {
    {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", "  1 central meridien"},
    {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", "  1 central meridien",
     "  2 standard parallels"},
    {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", "  1 central meridien",
     "  2 standard parallels"},
    {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR",
     "1 parameter:", "  1 maximum angle from center"},
    {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE", "3 parameters:",
     "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
    {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR",
     "1 parameter:", "  1 maximum angle from center"},
    {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE",
     "3 parameters:", "  1 maximum angle from center", "  1 central meridien",
     "  1 central parallel"},
    {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR", "1 parameter:", "  1 maximum angle from center"},
    {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
     "  1 central parallel"},
    {"PERSPECTIVE SPHERICAL EARTH", "POLAR", "1 parameter:", "  1 angle of view"},
    {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view",
     "  1 central meridien", "  1 central parallel"},
    {"POLYCONIC SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World",
     "4 parameters:", "  1 central meridien", true_scale_line, "  1 northernmost parallel",
     "  1 southernmost parallel"},
    {"MERCATOR SPHERICAL EARTH"},
    {"MERCATOR ELLIPSOIDAL EARTH"},
    {"GNOMOMIC SPHERICAL EARTH", "POLAR"},
    {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
     "  1 central parallel"},
    {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
    {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
    {"WERNER SPHERICAL EARTH"},
    {"SANSON-FLAMSTEED SPHERICAL EARTH"},
    {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"},
    {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
};

// The parameter dialogues (mode m: 2 shows them, 3 is silent) and the constants of the code.
void code_routines(int32_t code, int32_t m) {
  // Scratch words handed to the dialogues by reference; only case 14 reads back what a dialogue
  // left in w1.
  float w1 = 0.0f;
  float w2 = 0.0f;
  switch (code) {
    case 1:
    case 2:
    case 13:
    case 24:
    case 25:
      slong1(w1, m);
      break;
    case 3:
      slong1(w1, m);
      slat1(w1, m);
      slat2(w1, m);
      // The constants come after both parallels because slcc2 reads words 3 and 4, and may replace
      // them, with a warning, by the last usable pair or by 30 and 60 degrees.
      slcc2();
      break;
    case 4:
      slong1(w1, m);
      slat1(w1, m);
      slat2(w1, m);
      slcce2();
      break;
    case 5:
    case 7:
    case 9:
      sangle1(w1, m);
      break;
    case 6:
    case 8:
      sangle1(w1, m);
      // soblique follows the angle; it fills the turning matrix that codes 6, 8, 10, 12 and 18
      // apply before their polar formula, so that the chosen centre becomes the pole.
      soblique(w1, w2, m);
      break;
    case 10:
    case 18:
      soblique(w1, w2, m);
      break;
    case 11:
      sangle1(w1, m);
      // spers2 runs after the angle of view, since it writes words 5 to 7 of llpparam from the
      // parameter words already set; code 11 passes words 6 and 5 to perspvpsll2.
      spers2();
      break;
    case 12:
      sangle1(w1, m);
      spers2();
      soblique(w1, w2, m);
      break;
    case 14:
      // The true-scale meridian starts each time from 2 degrees east of the central meridian
      // handed back, not from the stored second longitude: dialogue (0) or silent (1).
      slong1(w1, m);
      w1 = w1 + 2.0f;
      // m - 2 turns mode 2 into 0 and mode 3 into 1; with a central meridian of 10, the true-scale
      // meridian is offered from 12.
      slong2(w1, m - 2);
      slat1(w1, m);
      slat2(w1, m);
      // Last, since simwpoly2 reads words 1 to 4: it takes the southern parallel as the first and
      // refuses parallels of equal meridian arc.
      simwpoly2();
      break;
    case 19:
      slat1(w1, m);
      salbesph2();
      break;
    case 20:
      slat1(w1, m);
      sbonnesph2();
      break;
    default:
      break;  // 15, 16, 17, 21, 22, 23: no parameter
  }
}

// The codes whose map units are the equatorial radius; the ellipsoid dialogue runs before their
// constants, which read the ellipsoid.
bool ellipsoidal(int32_t code) { return code == 2 || code == 4 || code == 14 || code == 16; }

}  // namespace

void screenproj() {
  static const std::string_view drawing[14] = {
      "                     &&&",
      "                   &&&&&&&",
      "                 &&&&&&&&&&&",
      "                &&&&&&&&&&&&&",
      "                 &&&&&&&&&&&",
      "                   &#&&&&&",
      "                    |&&&",
      "                    |",
      "     /**************|********************/",
      "    /               |                   /",
      "   /                V                  /",
      "  /                 #                 /",
      " /                                   /",
      "/***********************************/",
  };
  // Each line is the first 43 columns of its field: the picture line padded with blanks.
  for (std::string_view l : drawing) {
    std::string field(l);
    field.resize(43, ' ');
    wrfmt(iocom.isou, "(1x,a)", {field});
  }
}

void sprojll2(int32_t& iproj, int32_t inter) {
  if (inter_from_stored(inter)) {
    iproj = projtype.iproj;
  } else if (inter_from_defaults(inter)) {
    // Defaults: code 15, spherical Mercator, is stored at once, and the dialogues of every code,
    // not only those of 15, are run once in this mode before any code is chosen.
    iproj = 15;
    submenuhead(id_sprojll2);
    wrfmt(iocom.isou, "(1x,a)", {"INITIALIZING MAP PROJECTION"});
    wrfmt(iocom.isou, "(1x,a)", {"(longitude, latitude) --> (x, y)"});
    screenproj();
    wrfmt(iocom.isou, "(1x,a)", {"Default projection  = Spherical Mercator"});
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {"projection number =", iproj});
    projtype.iproj = 15;
    usable_parallels.clear();  // the defaults of every setting: no code has had parallels yet
    float w1 = 0.0f;
    float w2 = 0.0f;
    int32_t iel = 1;
    sllorig(w1, w2, inter);
    slong1(w1, inter);
    slong2(w1, inter);
    slat1(w1, inter);
    slat2(w1, inter);
    sangle1(w1, inter);
    sellipsoid(iel, inter);
    soblique(w1, w2, inter);
    // In these modes the layer only initialises: the box it receives carries nothing.
    contours1(w1, w2, w1, w2, inter);
  } else if (iproj < 1 || iproj > 25) {
    // Reached only when the mode takes neither the stored nor the default code: a code outside
    // 1..25 is reported and replaced by 15, which the menu may still change.
    errorhead(id_sprojll2, frame_site{"NO SUCH PROJECTION NB ==> RESETTING TO 15"});
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {" projection nb =", iproj});
    wrfmt(iocom.isou, "(1x,a)", {"==> NO SUCH PROJECTION NB"});
    iproj = 15;
    wrfmt(iocom.isou, "(1x,a)", {"==> RESETTING TO:"});
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {" projection nb =", iproj});
    errortail00();
  }

  // The menu works on iproj alone; projtype.iproj changes only below, once 99 is answered.
  if (inter_asks(inter)) {
    if (iocom.lwito(2)) screenproj();
    projection_menu(iproj);
  }

  projtype.iproj = iproj;
  // 2 shows the dialogues and 3 runs them silently; the same m goes to the ellipsoid, the code's
  // routines and the origin.
  const int32_t m = inter_asks(inter) ? 2 : 3;
  if (ellipsoidal(iproj)) {
    int32_t iel = 1;
    sellipsoid(iel, m);
  }
  submenuhead(id_sprojll2);
  // titles is indexed by code - 1, so its 25 entries must stay in code order.
  for (std::string_view t : titles[static_cast<std::size_t>(iproj - 1)])
    wrfmt(iocom.isou, "(1x,a)", {t});
  code_routines(iproj, m);
  float lon = 0.0f;
  float lat = 0.0f;
  // The origin comes after the constants: its offsets are the projection of the origin, made with
  // the constants of the code just set.
  sllorig(lon, lat, m);
}

}  // namespace tavrin
