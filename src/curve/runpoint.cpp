/*
 * Sets the running point of one sampled curve in the shared record ptblock, and completes it
 * through scptend. scptnp, scptif, scptd and scptnam each take a value from the caller, the record
 * or a default, optionally run a small menu, and write the value back into ptblock. scptend then
 * derives the missing quantity and builds the label text: the increment from np for types 0 and 1,
 * or np from the increment for types 2 and 3. When the values cannot be completed, scptend opens
 * the curves menu through scall(0) and tries again, so it returns only once the values pass its
 * checks. np_from_increment sends its count through scptnp, so the buffer cut and the single-point
 * warning also apply to derived counts.
 */
#include "curve/runpoint.h"

#include <string>

#include "curve/curvecount.h"
#include "curve/scall.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"

namespace tavrin {

// Shared state of this file: each setter writes one field, scptend derives rnp, rnseg and the
// missing one of np and ptd, and scall reads the record for its summary and menu.
ptblock_rec ptblock;
cc2dbuff_rec cc2dbuff;
cc3dbuff_rec cc3dbuff;

namespace {

using namespace curve_count;

constexpr routine_id id_scptnp{"scptnp     ", " 1.0", "20-05-2008"};
constexpr routine_id id_scptif{"scptif     ", " 1.0", "21-05-2008"};
constexpr routine_id id_scptd{"scptd      ", " 1.0", "21-05-2008"};
constexpr routine_id id_scptnam{"scptnam    ", " 1.0", "21-05-2008"};
constexpr routine_id id_scptend{"scptend    ", "1.00", "03-11-97  "};

// The choice of a setter's menu: the older integer prompt, RETURN leaving with 99.
int32_t ask_choice() {
  int32_t choice = 99;
  int32_t ierr = 0;
  // 99 is both the default and the exit code, so an empty answer leaves the menu; ierr is
  // discarded and the caller sees only the choice.
  inintegdefnp(choice, "your choice", 99, ierr);
  return choice;
}

// The title block of a setter's menu; the title is a 43-character text, blank-padded.
void menu_top(const routine_id& id, std::string_view title) {
  submenuhead(id);
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {ftext<43>(title)});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
}

void menu_bottom() {
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"EXIT ..........................99"});
  menutail();
}

// np - 1 for the menu line, wrapping like the integer arithmetic it shows.
int32_t minus_one(int32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(n) - 1u); }

// The menu is redrawn after every answer. Only 10 changes np, asked within 1..curve_buffer_size
// with the current np as default; any other code except 99 just shows the menu again.
void scptnp_menu(int32_t& np) {
  for (;;) {
    menu_top(id_scptnp, "RUNNING POINT PARAMETERS:");
    wrfmt(iocom.isou, "(1x,a,1x,i7)", {"max nb of points ................", curve_buffer_size});
    wrfmt(iocom.isou, "(1x,a,1x,i7)", {"nb of points ..................10", np});
    wrfmt(iocom.isou, "(1x,a,1x,i7)", {"nb of segments ..................", minus_one(np)});
    menu_bottom();
    const int32_t choice = ask_choice();
    if (choice == 99) return;
    if (choice == 10) {
      int32_t ierr = 0;
      inintegvindef(np, "nb of pts per curve", np, 1, curve_buffer_size, ierr);
    }
  }
}

// 9-character texts of the three values, joined into the label and the info text.
void build_label() {
  ftext<9> ti, tf, td;
  caream(ti, 9, ptblock.pti);
  caream(tf, 9, ptblock.ptf);
  caream(td, 9, ptblock.ptd);
  // Each text is 9 characters, so the label is 8 + 9 + 9 + 9 + 7 + 9 = 51 characters, the full
  // width of ptlabel. ptinfo, the trimmed name (at most 5) plus the label, then fits in its 56.
  std::string label = " init = ";
  label.append(ti.view()).append(" final = ").append(tf.view()).append(" inc = ");
  label.append(td.view());
  ptblock.ptlabel = label;
  ptblock.ptinfo = std::string(trimmed(ptblock.ptname.view())).append(ptblock.ptlabel.view());
}

// The large remainder's frame ends on what was done: the increment recomputed (type 2) or the
// final point left unreached (type 3), two kinds raised at one head.
const frame_kind increment_recomputed{"==> large remainder: ptd RECOMPUTED"};
const frame_kind final_not_reached{"==> large remainder: final point is not reached"};

// Type 2 or 3 with a consistent run: np from the increment, then the remainder test.
void np_from_increment(int32_t type, int32_t inter) {
  ptblock_rec& p = ptblock;
  // A quotient short of a whole number by less than 0.002 counts as that number.
  const float q = (p.ptf - p.pti) / p.ptd + 0.002f;
  // Example: pti 0, ptf 1 and ptd 0.1 give q = 10.002, truncated to 10, so 11 points. A huge or
  // NaN quotient saturates instead of overflowing, and scptnp then cuts it to the buffer.
  int32_t n = plus_one_saturated(trunc_saturated(q));
  // The count goes through scptnp so the buffer cut and the single-point warning apply. With an
  // asking inter it is offered in the np menu (inter 0); otherwise it is stored silently (inter
  // 1).
  scptnp(n, inter_asks(inter) ? 0 : 1);
  // rnp and rnseg come from the stored np, which may have been cut, so the remainder below also
  // catches a run that the buffer truncated.
  p.rnp = static_cast<float>(p.np);
  p.rnseg = p.rnp - 1.0f;
  // r is the part of the span left beyond the last point, measured in increments. Example: pti 0,
  // ptf 1 and ptd 0.3 give np 4, rnseg 3 and r = (1 - 0.9) / 0.3 = 0.333.
  const float r = ((p.ptf - p.pti) - p.rnseg * p.ptd) / p.ptd;
  // A remainder up to 5e-5 changes nothing, and neither does a negative one (the 0.002 pushed the
  // count up) or a NaN.
  if (!(r > 5e-5f)) return;
  // Between 5e-5 and 0.001 type 2 still refits the increment below, but without a frame.
  const bool large = r > 0.001f;
  if (large) {
    warninghead(id_scptend, type == 2 ? increment_recomputed : final_not_reached);
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Calculation type =", type});
    wrfmt(iocom.isou, "(1x,a)", {"np computed from td with:"});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {" mp  =", curve_buffer_size});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {" np  =", p.np});
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" pti =", p.pti});
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" ptf =", p.ptf});
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" ptd =", p.ptd});
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" remainder/ptd =", r});
    wrfmt(iocom.isou, "(1x,a)", {"==> large remainder"});
  }
  if (type == 2) {
    // The increment is refitted so that the last point lands on ptf: 1 / 3 = 0.333 in the example.
    // A single point has no segment, hence 0.
    p.ptd = p.np == 1 ? 0.0f : (p.ptf - p.pti) / p.rnseg;
    if (large) {
      wrfmt(iocom.isou, "(1x,a)", {"RECOMPUTED VALUE:"});
      wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" ptd =", p.ptd});
    }
  } else if (large) {
    wrfmt(iocom.isou, "(1x,a)", {"==> final point is not reached"});
  }
  if (large) warningtail00();
}

// The count as stored: cut to the buffer, or raised to 1, with a frame; a single point is warned
// about except for inter 6 and 7.
void store_np(int32_t& np, int32_t inter) {
  // Only one frame appears, in this order: a count over the buffer is cut to it, a count of 1 is
  // warned about, and a count below 1 is an error raised to 1.
  if (np > curve_buffer_size) {
    warninghead(id_scptnp, frame_site{"===> WILL NOT PLOT ALL THE DATA"});
    wrfmt(iocom.isou, "(1x,a,1x,i7,1x,a,1x,i7)",
          {"nb of points =", np, "> plot buffer size =", curve_buffer_size});
    np = curve_buffer_size;
    wrfmt(iocom.isou, "(1x,a,1x,i7)", {"===> reset nb of points =", np});
    wrfmt(iocom.isou, "(1x,a)", {"===> WILL NOT PLOT ALL THE DATA"});
    warningtail00();
  } else if (np == 1 && inter != 6 && inter != 7) {
    warninghead(id_scptnp, frame_site{"===> WILL PLOT ONLY ONE POINT"});
    wrfmt(iocom.isou, "(1x,a,1x,i7)", {"nb of points =", np});
    wrfmt(iocom.isou, "(1x,a)", {"===> WILL PLOT ONLY ONE POINT"});
    warningtail00();
  } else if (np < 1) {
    errorhead(id_scptnp, frame_site{"nb of points np < 1 ===> UPSTREAM PROBLEM ?"});
    wrfmt(iocom.isou, "(1x,a,1x,i7)", {"nb of points np =", np});
    wrfmt(iocom.isou, "(1x,a)", {"===> UPSTREAM PROBLEM ?"});
    wrfmt(iocom.isou, "(1x,a)", {"Increment inconsistent with bounds ?"});
    np = 1;
    wrfmt(iocom.isou, "(1x,a,1x,i7)", {"===> RESETTING np =", np});
    errortail00();
  }
  // Whichever branch ran, the record ends with the same count that the caller's np, passed by
  // reference, now holds.
  ptblock.np = np;
}

}  // namespace

void scptnp(int32_t& np, int32_t inter) {
  // The stored value is ptblock.np and the default is 11. That matches the default run of scptif
  // and scptd: (1 - 0) / 0.1 + 0.002 truncates to 10, and plus one is 11.
  setup_steps<int32_t> s{id_scptnp, ptblock.np, 11, {}, {}, {}, {}};
  s.announce = [](const int32_t& n) {
    setup_announce(id_scptnp, {sfmt("(a,1x,i7)", {"INITIALIZING NUMBER OF POINTS TO:", n})});
  };
  s.dialogue = scptnp_menu;
  // store always reports success, because store_np mends any count rather than rejecting it.
  s.store = [](int32_t& n, int32_t in) {
    store_np(n, in);
    return true;
  };
  run_setup(np, inter, s, announce_4_5_rule);
}

// The real setters start by the protocol but take every value as given: a value that is not a
// number is the caller's to mend (the curve users compute them).
void scptif(float& pti, float& ptf, int32_t inter) {
  // The defaults are 0 and 1. The two bounds are not compared here; scptend judges the direction
  // together with ptd.
  setup_start(pti, inter, ptblock.pti, 0.0f);
  setup_start(ptf, inter, ptblock.ptf, 1.0f);
  // Each pass redraws the current values, so an answer is shown before the next choice; codes
  // other than 10, 11 and 99 just redraw.
  if (inter_asks(inter)) {
    for (;;) {
      menu_top(id_scptif, "RUNNING POINT parameters :");
      wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"initial value .................10", pti});
      wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"final   value .................11", ptf});
      menu_bottom();
      const int32_t choice = ask_choice();
      if (choice == 99) break;
      int32_t ierr = 0;
      if (choice == 10) inrealdef(pti, "initial value", pti, ierr);
      if (choice == 11) inrealdef(ptf, "final value", ptf, ierr);
    }
  }
  // Stored for every inter. ptd, rnp and rnseg are not touched here; scptend brings them in line
  // later.
  ptblock.pti = pti;
  ptblock.ptf = ptf;
}

void scptd(float& ptd, int32_t inter) {
  // The default is 0.1. Zero, or a sign against the span, is accepted here and refused only by
  // scptend for types 2 and 3.
  setup_start(ptd, inter, ptblock.ptd, 0.1f);
  if (inter_asks(inter)) {
    for (;;) {
      menu_top(id_scptd, "RUNNING POINT parameters :");
      wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"increment .....................10", ptd});
      menu_bottom();
      const int32_t choice = ask_choice();
      if (choice == 99) break;
      int32_t ierr = 0;
      if (choice == 10) inrealdef(ptd, "increment", ptd, ierr);
    }
  }
  ptblock.ptd = ptd;
}

void scptnam(std::span<char> name, int32_t inter) {
  // Inter 0 and 1 leave the caller's name as given; a stored or default name is first copied into
  // the caller's span.
  if (inter_from_stored(inter)) {
    text_assign(name, ptblock.ptname.view());
  } else if (inter_from_defaults(inter)) {
    text_assign(name, "Point.parameter");
  }
  if (inter_asks(inter)) {
    for (;;) {
      // Rebuilt on each pass so that the menu and the default answer show the latest name, using
      // all of the span's characters.
      const std::string current(name.data(), name.size());
      menu_top(id_scptnam, "RUNNING POINT parameters :");
      wrfmt(iocom.isou, "(1x,a,1x,a)", {"name ..........................10", current});
      menu_bottom();
      const int32_t choice = ask_choice();
      if (choice == 99) break;
      int32_t ierr = 0;
      if (choice == 10) inchardef(name, "running point parameter name", current, ierr);
    }
  }
  ptblock.ptname = std::string_view(name.data(), name.size());
  subtail(id_scptnam);
}

void scptend(int32_t itype, int32_t inter) {
  // Example: itype 103 runs type 3 and leaves ptlabel and ptinfo as they were, while itype 3 runs
  // the same type and rebuilds them.
  const bool with_label = itype < 100;
  int32_t type = with_label ? itype : itype - 100;
  // An asking inter first opens the whole curves menu, so any curve parameter can be changed
  // before completion.
  if (inter_asks(inter)) scall(0);
  ptblock_rec& p = ptblock;
  // Each pass either completes and breaks, or reports, opens the menu and continues. The loop
  // therefore ends only when the values pass; an unknown type is turned into 1 and the pass
  // repeats.
  for (;;) {
    if (type == 0 || type == 1) {
      p.rnp = static_cast<float>(p.np);
      p.rnseg = p.rnp - 1.0f;
      if (p.np >= 2) {
        // Example: np 11, pti 0 and ptf 1 give ptd = 1 / 10 = 0.1.
        p.ptd = (p.ptf - p.pti) / p.rnseg;
      } else if (p.np == 1) {
        p.ptd = 0.0f;
      } else {
        errorhead(id_scptend, frame_site{"Computing increment from np ==> NEED TO SET np > 0"});
        wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Calculation type =", type});
        wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Computing increment from np =", p.np});
        wrfmt(iocom.isou, "(1x,a)", {"==> NEED TO SET np > 0"});
        errortail00();
        // np has to be set in the menu; the pass then repeats with whatever the record holds.
        scall(0);
        continue;
      }
      break;
    }
    if (type == 2 || type == 3) {
      // NaN compares false: an inconsistent run.
      const bool up = p.ptf >= p.pti && p.ptd > 0.0f;
      const bool down = p.pti > p.ptf && p.ptd < 0.0f;
      // pti equal to ptf passes with a positive ptd and gives q = 0.002, hence a single point.
      if (!up && !down) {
        errorhead(id_scptend, frame_site{"Computing np from td ==> INCONSISTENT LOOP"});
        wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Calculation type =", type});
        wrfmt(iocom.isou, "(1x,a)", {"Computing np from td with:"});
        wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"  pti =", p.pti});
        wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"  ptf =", p.ptf});
        wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"  ptd =", p.ptd});
        wrfmt(iocom.isou, "(1x,a)", {"==> INCONSISTENT LOOP"});
        wrfmt(iocom.isou, "(1x,a)", {"==> NEED TO CORRECT IT"});
        errortail00();
        scall(0);
        continue;
      }
      np_from_increment(type, inter);
      break;
    }
    // Reached only for a type other than 0 to 3. After the reset the loop runs type 1, deriving
    // ptd from np.
    warninghead(id_scptend, frame_site{"Calculation type Unknown ==> RESETTING TYPE TO USE NP"});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Calculation type =", type});
    wrfmt(iocom.isou, "(1x,a)", {"==> Unknown"});
    wrfmt(iocom.isou, "(1x,a)", {"==> RESETTING TYPE TO USE NP"});
    type = 1;
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"Calculation type =", type});
    warningtail00();
  }
  // Built after the loop so that the label shows the final, possibly recomputed, ptd.
  if (with_label) build_label();
}

}  // namespace tavrin
