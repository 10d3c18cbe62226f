/*
 * Resets the plot parameters and runs the interactive plot-attribute menu, both driven by the
 * inter code given to splotparam2. splotparam2 calls reset for codes 4 to 9, then runs the menu
 * when inter_asks holds. reset rebuilds the cm-to-device transform only while the plot file is
 * open, resets the subplot scaling, reloads the colour table for default codes, and re-applies
 * every drawing attribute for codes 4 to 7. The menu loops until choice 99; its attribute items
 * act only while the plot file is open, and its colour items act either way.
 */
#include "plot/plotparam.h"

#include <string>
#include <string_view>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/inlogic.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "math/anglelib.h"
#include "plot/colour.h"
#include "plot/coord.h"
#include "plot/plt.h"
#include "plot/setters.h"
#include "plot/usscale.h"

namespace tavrin {

namespace {

constexpr routine_id id_splotparam2{"splotparam2", " 6.0", "14-05-2010"};

const std::string rule43(43, '-');

// Each step is announced on the console, then done; the open flag is read once, so every step
// agrees on whether the plot file was open.
void reset(int32_t inter) {
  const bool open = iocom.lplotf;
  // 8 and 9 are 4 and 5 with the subplots' user scaling kept.
  if (inter_from_defaults(inter) || inter == 8 || inter == 9) trigoset();
  submenuhead(id_splotparam2);
  wrfmt(iocom.isou, "(1x,a)", {"INITIALIZING PLOT PARAMETERS", "INITIALIZING SUBPLOT SCALING"});
  if (open) {
    wrfmt(iocom.isou, "(1x,a)", {" 1: CM <-> DE"});
    scm2de();
  } else {
    wrfmt(iocom.isou, "(1x,a)", {" 1: CM <-> DE: untouched (plot file closed)"});
  }
  int32_t nsub = 1;
  // Codes 6 and 7 pass mode 4 or 5 to ssubplot and never call sus2cm1, so user-to-page is left as
  // it is; every other code passes 6 or 7 and rebuilds it.
  if (inter == 6 || inter == 7) {
    wrfmt(iocom.isou, "(1x,a)", {" 2: US <-> CM unchanged"});
    if (open) {
      // The kept user scaling of every subplot met the device scale again in scm2de above.
      wrfmt(iocom.isou, "(1x,a)", {"    US <-> DE"});
    } else {
      wrfmt(iocom.isou, "(1x,a)", {"    US <-> DE: untouched (plot file closed)"});
    }
    ssubplot(nsub, inter - 2);
  } else {
    wrfmt(
        iocom.isou, "(1x,a)",
        {" 2: US <-> CM", open ? "    US <-> DE" : "    US <-> DE: untouched (plot file closed)"});
    // 6 when the menu follows (inter_asks), 7 otherwise; ssubplot and sus2cm1 get the same mode.
    const int32_t all = inter_asks(inter) ? 6 : 7;
    ssubplot(nsub, all);
    // A scratch transform for sus2cm1 to fill; it goes out of scope unused.
    page_transform t;
    sus2cm1(t, all);
  }
  if (inter_from_defaults(inter)) scolortable(inter);
  // 8 and 9 reload the colour table with mode 4 or 5, as codes 4 and 5 would.
  if (inter == 8 || inter == 9) scolortable(inter - 4);
  // The attributes are applied only while the plot file is open; the menu tells the user they are
  // reset when the plot opens.
  if (inter >= 4 && inter <= 7 && open) {
    const int32_t m = inter_asks(inter) ? 4 : 5;
    // r and k only fill the setters' value slots; m is the mode, 4 when the menu follows and 5
    // when it does not.
    float r = 0.0f;
    int32_t k = 0;
    slinewidth(r, m);
    slinestyle(k, m);
    slinecolor(k, m);
    stextsize(r, m);
    stextfont(k, m);
    stextangle(r, m);
    stextalign(k, m);
    stextcolor(k, m);
    sfillstyle(k, m);
    sfillcolor(k, m);
    ssymbolsize(r, m);
    ssymboltype(k, m);
  }
}

// One colour-table entry chosen from a listing of the table in use.
void edit_colour_entry(int32_t src) {
  int32_t n = 0;
  scolornb(n, 3);
  wrfmt(iocom.isou, "(1x,a)", {rule43});
  wrfmt(iocom.isou, colour_table_header, {"|index|", "name", "red%", "green%", "blue%"});
  // Rows run from 0, the background, up to n, so n = 12 lists 13 entries; the prompt below allows
  // only 1..n, so the background cannot be chosen.
  for (int32_t i = 0; i <= n; ++i) {
    int32_t idx = i;
    ftext<20> name;
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    scolorrgb(idx, name, red, green, blue, 3);
    wrfmt(iocom.isou, colour_table_row, {i, name, red, green, blue});
  }
  wrfmt(iocom.isou, "(1x,a)", {rule43});
  int32_t idx = 1;
  int32_t ierr = 0;
  inintegvin1(idx, "index of color to modify", 1, n, ierr);
  ftext<20> name;
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
  // The chosen entry is edited under src, the menu's stored-or-default mode.
  scolorrgb(idx, name, red, green, blue, src);
}

void menu(int32_t inter) {
  // Codes 0 to 3 start from the stored values and any other code from the defaults; option 1 can
  // switch this.
  bool current = inter >= 0 && inter <= 3;
  while (true) {
    const bool open = iocom.lplotf;
    submenuhead(id_splotparam2);
    // The menu text is shown only when iocom.lwito(2) holds; the prompt comes on every pass.
    if (iocom.lwito(2)) {
      wrfmt(iocom.isou, "(1x,a)",
            {rule43, "         SETTING PLOT ATTRIBUTES", rule43, "GET SETTINGS"});
      wrfmt(
          iocom.isou, "(1x,a,l1)",
          {" from currently stored..... 1 ", current, " from initialisation....... 1 ", !current});
      wrfmt(iocom.isou, "(1x,a)",
            {rule43, "COLOR TABLE:", " nb of color ..............50",
             " rgb values ...............51", " color table ..............52"});
      if (open) {
        for (std::string_view l :
             {"LINE ATTRIBUTES:", " thickness ................10", " style ....................11",
              " color ....................12",
              "POLYGON FILL ATTRIBUTES:", " interior style ...........20",
              " interior color ...........21", "TEXT ATTRIBUTES:", " font .....................30",
              " size .....................31", " justification ............32",
              " angle ....................33", " color ....................34",
              "SYMBOL ATTRIBUTES:", " type .....................40",
              " size .....................41"}) {
          wrfmt(iocom.isou, "(1x,a)", {l});
        }
      } else {
        wrfmt(iocom.isou, "(1x,a)",
              {"THE PLOT IS CLOSED:", " => OTHER SETTINGS WILL BE RESET", "    UPON PLOT OPENING"});
      }
      wrfmt(iocom.isou, "(1x,a)", {rule43, "EXIT THIS SET UP  .........99"});
      menutail();
    }
    // 99 is also the default offered, which leaves the menu.
    int32_t choice = 99;
    int32_t ierr = 0;
    inintegdef(choice, "your choice", choice, ierr);
    // This is recomputed on each pass, so a switch made by option 1 applies to the next choice: 2
    // for stored values, 4 for defaults.
    const int32_t src = current ? 2 : 4;
    float r = 0.0f;
    int32_t k = 0;
    switch (choice) {
      case 1:
        inlogicdef(current, "whether to use current(1) or initial(0) parameters", current, ierr);
        break;
      case 51:
        edit_colour_entry(src);
        break;
      case 52:
        scolortable(src);
        break;
      case 99:
        return;
      case 50:
        // Offered in both states: the number of colours belongs to the colour table, which
        // outlives the plot file.
        scolornb(k, src);
        break;
      default:
        // Attribute items need the open plot file; when it is closed, or for an unknown number,
        // the menu simply comes round again.
        if (!open) break;
        switch (choice) {
          case 10:
            slinewidth(r, src);
            break;
          case 11:
            slinestyle(k, src);
            break;
          case 12:
            slinecolor(k, src);
            break;
          case 20:
            sfillstyle(k, src);
            break;
          case 21:
            sfillcolor(k, src);
            break;
          case 30:
            stextfont(k, src);
            break;
          case 31:
            stextsize(r, src);
            break;
          case 32:
            stextalign(k, src);
            break;
          case 33:
            stextangle(r, src);
            break;
          case 34:
            stextcolor(k, src);
            break;
          case 40:
            ssymboltype(k, src);
            break;
          case 41:
            ssymbolsize(r, src);
            break;
          default:
            break;
        }
    }
  }
}

}  // namespace

// Codes 4 to 9 reset first, and the menu follows only when inter_asks holds, so a code can reset,
// show the menu, do both or do neither.
void splotparam2(int32_t inter) {
  if (inter >= 4 && inter <= 9) reset(inter);
  if (!inter_asks(inter)) return;
  menu(inter);
}

}  // namespace tavrin
