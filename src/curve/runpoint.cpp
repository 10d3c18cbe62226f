#include "curve/runpoint.h"

#include <string>

#include "curve/curvelines.h"
#include "curve/scall.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/headtail.h"
#include "gral/textlib.h"

namespace tavrin {

ptblock_rec ptblock;
cc2dbuff_rec cc2dbuff;
cc3dbuff_rec cc3dbuff;

namespace {

using namespace curve_lines;

constexpr routine_id id_scptnp{"scptnp     ", " 1.0", "20-05-2008"};
constexpr routine_id id_scptif{"scptif     ", " 1.0", "21-05-2008"};
constexpr routine_id id_scptd{"scptd      ", " 1.0", "21-05-2008"};
constexpr routine_id id_scptnam{"scptnam    ", " 1.0", "21-05-2008"};
constexpr routine_id id_scptend{"scptend    ", "1.00", "03-11-97  "};


// The choice of a setter's menu: the older integer prompt, RETURN leaving with 99.
int32_t ask_choice() {
  int32_t choice = 99;
  int32_t ierr = 0;
  inintegdefnp(choice, "your choice", 99, ierr);
  return choice;
}

void menu_top(const routine_id& id, std::string_view title) {
  submenuhead(id);
  dashes();
  say_padded43(title);
  dashes();
}

void menu_bottom() {
  dashes();
  say("EXIT ..........................99");
  menutail();
}

// np - 1 for the menu line, wrapping like the integer arithmetic it shows.
int32_t minus_one(int32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(n) - 1u); }

void scptnp_menu(int32_t& np) {
  for (;;) {
    menu_top(id_scptnp, "RUNNING POINT PARAMETERS:");
    say_i("max nb of points ................", curve_buffer_size, 7);
    say_i("nb of points ..................10", np, 7);
    say_i("nb of segments ..................", minus_one(np), 7);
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
  std::string label = " init = ";
  label.append(ti.view()).append(" final = ").append(tf.view()).append(" inc = ");
  label.append(td.view());
  ptblock.ptlabel = label;
  ptblock.ptinfo = std::string(trimmed(ptblock.ptname.view())).append(ptblock.ptlabel.view());
}

// Type 2 or 3 with a consistent run: np from the increment, then the remainder test.
void np_from_increment(int32_t type, int32_t inter) {
  ptblock_rec& p = ptblock;
  // A quotient short of a whole number by less than 0.002 counts as that number.
  const float q = (p.ptf - p.pti) / p.ptd + 0.002f;
  int32_t n = plus_one_saturated(trunc_saturated(q));
  scptnp(n, inter % 2 == 0 ? 0 : 1);
  p.rnp = static_cast<float>(p.np);
  p.rnseg = p.rnp - 1.0f;
  const float r = ((p.ptf - p.pti) - p.rnseg * p.ptd) / p.ptd;
  if (!(r > 5e-5f)) return;
  const bool large = r > 0.001f;
  if (large) {
    warninghead(id_scptend);
    say_i("Calculation type =", type, 6);
    say("np computed from td with:");
    say_i(" mp  =", curve_buffer_size, 6);
    say_i(" np  =", p.np, 6);
    say_f(" pti =", p.pti);
    say_f(" ptf =", p.ptf);
    say_f(" ptd =", p.ptd);
    say_f(" remainder/ptd =", r);
    say("==> large remainder");
  }
  if (type == 2) {
    p.ptd = p.np == 1 ? 0.0f : (p.ptf - p.pti) / p.rnseg;
    if (large) {
      say("RECOMPUTED VALUE:");
      say_f(" ptd =", p.ptd);
    }
  } else if (large) {
    say("==> final point is not reached");
  }
  if (large) warningtail00();
}

}  // namespace

void scptnp(int32_t& np, int32_t inter) {
  if (inter == 2 || inter == 3) {
    np = ptblock.np;
  } else if (inter == 4 || inter == 5) {
    np = 11;
    submenuhead(id_scptnp);
    say_i("INITIALIZING NUMBER OF POINTS TO:", 11, 7);
  }
  if (inter % 2 == 0) scptnp_menu(np);
  if (np > curve_buffer_size) {
    warninghead(id_scptnp);
    std::string s = " nb of points = ";
    put_i(s, np, 7);
    s.append(" > plot buffer size = ");
    put_i(s, curve_buffer_size, 7);
    wline(iocom.isou, s);
    np = curve_buffer_size;
    say_i("===> reset nb of points =", np, 7);
    say("===> WILL NOT PLOT ALL THE DATA");
    warningtail00();
  } else if (np == 1 && inter != 6 && inter != 7) {
    warninghead(id_scptnp);
    say_i("nb of points =", np, 7);
    say("===> WILL PLOT ONLY ONE POINT");
    warningtail00();
  } else if (np < 1) {
    errorhead(id_scptnp);
    say_i("nb of points np =", np, 7);
    say("===> UPSTREAM PROBLEM ?");
    say("Increment inconsistent with bounds ?");
    np = 1;
    say_i("===> RESETTING np =", np, 7);
    errortail00();
  }
  ptblock.np = np;
}

void scptif(float& pti, float& ptf, int32_t inter) {
  if (inter == 2 || inter == 3) {
    pti = ptblock.pti;
    ptf = ptblock.ptf;
  } else if (inter == 4 || inter == 5) {
    pti = 0.0f;
    ptf = 1.0f;
  }
  if (inter % 2 == 0) {
    for (;;) {
      menu_top(id_scptif, "RUNNING POINT parameters :");
      say_f("initial value .................10", pti);
      say_f("final   value .................11", ptf);
      menu_bottom();
      const int32_t choice = ask_choice();
      if (choice == 99) break;
      int32_t ierr = 0;
      if (choice == 10) inrealdef(pti, "initial value", pti, ierr);
      if (choice == 11) inrealdef(ptf, "final value", ptf, ierr);
    }
  }
  ptblock.pti = pti;
  ptblock.ptf = ptf;
}

void scptd(float& ptd, int32_t inter) {
  if (inter == 2 || inter == 3) {
    ptd = ptblock.ptd;
  } else if (inter == 4 || inter == 5) {
    ptd = 0.1f;
  }
  if (inter % 2 == 0) {
    for (;;) {
      menu_top(id_scptd, "RUNNING POINT parameters :");
      say_f("increment .....................10", ptd);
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
  if (inter == 2 || inter == 3) {
    text_assign(name, ptblock.ptname.view());
  } else if (inter == 4 || inter == 5) {
    text_assign(name, "Point.parameter");
  }
  if (inter % 2 == 0) {
    for (;;) {
      const std::string current(name.data(), name.size());
      menu_top(id_scptnam, "RUNNING POINT parameters :");
      say_a("name ..........................10", current);
      menu_bottom();
      const int32_t choice = ask_choice();
      if (choice == 99) break;
      int32_t ierr = 0;
      if (choice == 10) inchardef(name, "running point parameter name", current, ierr);
    }
  }
  ptblock.ptname = std::string_view(name.data(), name.size());
  subtail(id_scptnam.name, id_scptnam.version, id_scptnam.date);
}

void scptend(int32_t itype, int32_t inter) {
  const bool with_label = itype < 100;
  int32_t type = with_label ? itype : itype - 100;
  if (inter % 2 == 0) scall(0);
  ptblock_rec& p = ptblock;
  for (;;) {
    if (type == 0 || type == 1) {
      p.rnp = static_cast<float>(p.np);
      p.rnseg = p.rnp - 1.0f;
      if (p.np >= 2) {
        p.ptd = (p.ptf - p.pti) / p.rnseg;
      } else if (p.np == 1) {
        p.ptd = 0.0f;
      } else {
        errorhead(id_scptend);
        say_i("Calculation type =", type, 6);
        say_i("Computing increment from np =", p.np, 6);
        say("==> NEED TO SET np > 0");
        errortail00();
        scall(0);
        continue;
      }
      break;
    }
    if (type == 2 || type == 3) {
      // NaN compares false: an inconsistent run.
      const bool up = p.ptf >= p.pti && p.ptd > 0.0f;
      const bool down = p.pti > p.ptf && p.ptd < 0.0f;
      if (!up && !down) {
        errorhead(id_scptend);
        say_i("Calculation type =", type, 6);
        say("Computing np from td with:");
        say_f("  pti =", p.pti);
        say_f("  ptf =", p.ptf);
        say_f("  ptd =", p.ptd);
        say("==> INCONSISTENT LOOP");
        say("==> NEED TO CORRECT IT");
        errortail00();
        scall(0);
        continue;
      }
      np_from_increment(type, inter);
      break;
    }
    warninghead(id_scptend);
    say_i("Calculation type =", type, 6);
    say("==> Unknown");
    say("==> RESETTING TYPE TO USE NP");
    type = 1;
    say_i("Calculation type =", type, 6);
    warningtail00();
  }
  if (with_label) build_label();
}

}  // namespace tavrin
