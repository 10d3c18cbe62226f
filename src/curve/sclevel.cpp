/*
 * Sets the level series of the curves (initial, final, increment and count) and stores it in
 * plevblock with a label. sclevel2 takes the series from the caller, the record or defaults, mends
 * an unknown calculation type, and makes the values agree through compute. It then optionally runs
 * a dialogue that recomputes after each answer, stores the series and hands it back to the caller.
 * compute follows the running point's rules with two differences: an impossible count or loop is
 * mended to a single level instead of reopening a menu, and no buffer limit applies to the count.
 */
#include "curve/sclevel.h"

#include <string>

#include "curve/curvecount.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"

namespace tavrin {

plevblock_rec plevblock;

namespace {

using namespace curve_count;

constexpr routine_id id_sclevel2{"sclevel2   ", " 4.0", "22-07-2008"};

// The working values of one call; stored only at its end.
struct series {
  float levi, levf, levd;
  int32_t nlev;
  int32_t itype;
};

// The three values of the series in a frame.
void show_values(const series& s) {
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" initial             =", s.levi});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" final               =", s.levf});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" increment           =", s.levd});
}

// The count from the increment (types 2 and 3, running the right way), then the remainder test.
void count_from_increment(series& s) {
  // A quotient short of a whole number by less than 0.002 counts as that number.
  const float q = (s.levf - s.levi) / s.levd + 0.002f;
  // Example: levi 0, levf 1 and levd 0.3 give q = 3.335 and a count of 4. Then r = (1 - 0.9) / 0.3
  // = 0.333, so type 2 refits levd to 1/3 = 0.333, while type 3 keeps 0.3 and stops at 0.9.
  s.nlev = plus_one_saturated(trunc_saturated(q));
  // A single level has no segment to measure, so its increment is left as given.
  if (s.nlev == 1) return;
  // No buffer cut applies here: a huge or NaN quotient leaves nlev at the largest integer.
  const float segments = static_cast<float>(s.nlev - 1);
  const float r = ((s.levf - s.levi) - segments * s.levd) / s.levd;
  // A remainder up to 5e-5 changes nothing, and neither does a negative one (counted up by the
  // 0.002) or a NaN.
  if (!(r > 5e-5f)) return;
  const bool large = r > 0.001f;
  if (large) {
    warninghead(id_sclevel2);
    wrfmt(iocom.isou, "(1x,a)", {"Levels computed from increment:"});
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {" Calculation type    =", s.itype});
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {" nb of levels        =", s.nlev});
    show_values(s);
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" remainder/increment =", r});
    wrfmt(iocom.isou, "(1x,a)", {"==> large remainder"});
  }
  // Type 2 refits even a small remainder; a frame is shown only above 0.001.
  if (s.itype == 2) {
    s.levd = (s.levf - s.levi) / segments;
    if (large) {
      wrfmt(iocom.isou, "(1x,a)", {"==> RECOMPUTED:"});
      wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {" increment =", s.levd});
    }
  } else if (large) {
    wrfmt(iocom.isou, "(1x,a)", {"==> final level not reached"});
  }
  if (large) warningtail00();
}

// Makes initial, final, increment and count agree under the calculation type.
void compute(series& s) {
  // Each mending branch continues, so the mended values pass through the type's normal path again.
  for (;;) {
    if (s.itype == 0 || s.itype == 1) {
      if (s.nlev >= 2) {
        s.levd = (s.levf - s.levi) / static_cast<float>(s.nlev - 1);
      } else if (s.nlev == 1) {
        // A single level gets increment 1, where the running point uses 0.
        s.levd = 1.0f;
      } else {
        errorhead(id_sclevel2);
        wrfmt(iocom.isou, "(1x,a)", {"Computing increment from nb of curves"});
        wrfmt(iocom.isou, "(1x,a,1x,i4)", {" Calculation type =", s.itype});
        wrfmt(iocom.isou, "(1x,a,1x,i4)", {" nb of curves =", s.nlev});
        wrfmt(iocom.isou, "(1x,a)", {"==> NEED nb > 0"});
        // Mended to one level without a dialogue; the next pass then sets levd to 1.
        s.nlev = 1;
        wrfmt(iocom.isou, "(1x,a,1x,i4)", {"==> RESET nb =", s.nlev});
        errortail00();
        continue;
      }
      return;
    }
    if (s.itype == 2 || s.itype == 3) {
      // NaN compares false: a series that cannot run.
      const bool up = s.levi <= s.levf && s.levd > 0.0f;
      const bool down = s.levi > s.levf && s.levd < 0.0f;
      // Example: levi 0, levf 1 and levd -0.1 run the wrong way and become a single level of type
      // 1, with increment 1 on the next pass.
      if (!up && !down) {
        errorhead(id_sclevel2);
        wrfmt(iocom.isou, "(1x,a)", {"Levels computed from increment:"});
        wrfmt(iocom.isou, "(1x,a,1x,i4)", {" Calculation type    =", s.itype});
        show_values(s);
        wrfmt(iocom.isou, "(1x,a)", {"==> INCONSISTENT LOOP"});
        wrfmt(iocom.isou, "(1x,a)", {"==> NEED TO CORRECT IT"});
        wrfmt(iocom.isou, "(1x,a)", {"==> SETTING SINGLE LEVEL"});
        s.nlev = 1;
        s.itype = 1;
        wrfmt(iocom.isou, "(1x,a,1x,i4)", {" Nb of levels        =", s.nlev});
        wrfmt(iocom.isou, "(1x,a,1x,i4)", {" Calculation type    =", s.itype});
        errortail00();
        continue;
      }
      count_from_increment(s);
      return;
    }
    // type 4: a single level at the initial value
    if (s.nlev != 1) {
      warninghead(id_sclevel2);
      wrfmt(iocom.isou, "(1x,a)", {"Single level:"});
      wrfmt(iocom.isou, "(1x,a,1x,i4)", {" Calculation type    =", s.itype});
      wrfmt(iocom.isou, "(1x,a,1x,i4)", {" nb of levels        =", s.nlev});
      show_values(s);
      s.nlev = 1;
      wrfmt(iocom.isou, "(1x,a)", {"==> RESETTING:"});
      wrfmt(iocom.isou, "(1x,a,1x,i4)", {" Nb of levels        =", s.nlev});
      warningtail00();
    }
    return;
  }
}

void ask_real(float& x, std::string_view question) {
  int32_t ierr = 0;
  inrealdef(x, question, x, ierr);
}

void ask_increment(series& s) {
  // Asking for the increment switches to increment mode, so compute derives the count.
  s.itype = 2;
  for (;;) {
    ask_real(s.levd, "level increment value >0<");
    // Only zero is refused here. A sign against the span is left for compute, and a NaN passes
    // this test too; compute then counts it as an inconsistent loop.
    if (s.levd != 0.0f) return;
    warninghead(id_sclevel2, frame_site{"Increment MUST be non zero"});
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"Increment =", s.levd});
    wrfmt(iocom.isou, "(1x,a)", {"Increment MUST be non zero"});
    wrfmt(iocom.isou, "(1x,a)", {"==> BACK TO QUERY"});
    warningtail00();
  }
}

void ask_count(series& s) {
  // Asking for the count switches to count mode, so compute derives the increment.
  s.itype = 1;
  for (;;) {
    int32_t ierr = 0;
    inintegdef(s.nlev, "nb of level curves", s.nlev, ierr);
    // Asked again until positive, so compute's count-below-1 mend is never needed from here.
    if (s.nlev > 0) return;
    warninghead(id_sclevel2, frame_site{"Nb of level curves MUST BE > 0"});
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {"Nb of level curves =", s.nlev});
    wrfmt(iocom.isou, "(1x,a)", {"MUST BE > 0"});
    wrfmt(iocom.isou, "(1x,a)", {"==> BACK TO QUERY"});
    warningtail00();
  }
}

void show_dialogue(const series& s, std::string_view name) {
  submenuhead(id_sclevel2);
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"         CURVES LEVEL PARAMETER"});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a,1x,a)", {"level name       :", name});
  wrfmt(iocom.isou, "(1x,a,1x,i4)", {"Calculation type =", s.itype});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"level initial value ...........10", s.levi});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"level final   value ...........11", s.levf});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"level increment ...............12", s.levd});
  wrfmt(iocom.isou, "(1x,a)", {"modify init, final & inc ......13"});
  wrfmt(iocom.isou, "(1x,a,1x,i4)", {"nb of level curves ............14", s.nlev});
  wrfmt(iocom.isou, "(1x,a)", {"modify init, final & nb .......15"});
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"single level value ............20", s.levi});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"EXIT ..........................99"});
  menutail();
}

// The dialogue; returns when the user leaves with 99. Every answer but 20 and 99 recomputes.
void dialogue(series& s, std::string_view name) {
  for (;;) {
    show_dialogue(s, name);
    int32_t choice = 99;
    int32_t ierr = 0;
    // 99 is both the default and the exit code.
    inintegdefnp(choice, "your choice", 99, ierr);
    switch (choice) {
      case 99:
        return;
      case 10:
        ask_real(s.levi, "level initial value");
        break;
      case 11:
        ask_real(s.levf, "level final value");
        break;
      // 13 and 15 ask for both bounds, then fall through to the increment question of 12 or the
      // count question of 14.
      case 13:
        ask_real(s.levi, "level initial value");
        ask_real(s.levf, "level final value");
        [[fallthrough]];
      case 12:
        ask_increment(s);
        break;
      case 15:
        ask_real(s.levi, "level initial value");
        ask_real(s.levf, "level final value");
        [[fallthrough]];
      case 14:
        ask_count(s);
        break;
      case 20:
        ask_real(s.levi, "single level value");
        s.nlev = 1;
        // A single level: final equals initial, the increment is 1 and the type is 4. compute
        // would only force nlev to 1, which is already set.
        s.levf = s.levi;
        s.levd = 1.0f;
        s.itype = 4;
        continue;  // shown again at once, not recomputed
      default:
        // Unknown codes land here and still recompute.
        break;
    }
    compute(s);
  }
}

// The value's own characters, as the conversion reports them used.
std::string value_text(float x) {
  ftext<9> t;
  int32_t n = 0;
  // 3 decimals in 9 columns. n is the count of characters the conversion used, clamped to 0 below
  // and capped at 9 by substr, so the label holds each value without the fixed 9-character padding
  // of the running point's texts.
  real2charf1(t, n, 3, 9, x);
  return std::string(t.view().substr(0, static_cast<std::size_t>(n < 0 ? 0 : n)));
}

}  // namespace

void sclevel2(float& levi, float& levf, float& levd, int32_t& nlev, int32_t& itype,
              std::span<char> name, int32_t inter) {
  // The caller's values, kept when inter is 0 or 1.
  series s{levi, levf, levd, nlev, itype};
  // The stored series keeps the caller's calculation type: the record holds none.
  const series stored{plevblock.levi, plevblock.levf, plevblock.levd, plevblock.nlev, itype};
  // Defaults 0, 1, 0.1, count 11 and type 1: compute then gives levd = (1 - 0) / 10 = 0.1, so the
  // default increment is unchanged.
  setup_start(s, inter, stored, series{0.0f, 1.0f, 0.1f, 11, 1});
  if (inter_from_stored(inter)) {
    text_assign(name, plevblock.levname.view());
  } else if (inter_from_defaults(inter)) {
    text_assign(name, "level");
  }
  // Done before compute, so compute sees only types 0 to 4.
  if (s.itype < 0 || s.itype > 4) {
    warninghead(id_sclevel2,
                frame_site{"Calculation type Unknown ==> RESETTING TYPE TO USE INCREMENT"});
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {"Calculation type =", s.itype});
    wrfmt(iocom.isou, "(1x,a)", {"==> Unknown"});
    wrfmt(iocom.isou, "(1x,a)", {"==> RESETTING TYPE TO USE INCREMENT"});
    s.itype = 2;
    wrfmt(iocom.isou, "(1x,a,1x,i4)", {"Calculation type =", s.itype});
    warningtail00();
  }
  // compute runs even without a dialogue, so a silent call also returns agreeing values.
  compute(s);
  if (inter_asks(inter)) dialogue(s, std::string_view(name.data(), name.size()));

  // Stored after the dialogue for every inter. The caller then receives the same values, including
  // a mended itype.
  plevblock.levi = s.levi;
  plevblock.levf = s.levf;
  plevblock.levd = s.levd;
  plevblock.levname = std::string_view(name.data(), name.size());
  plevblock.nlev = s.nlev;
  std::string label = " init = ";
  label.append(value_text(s.levi)).append(" final = ").append(value_text(s.levf));
  label.append(" inc = ").append(value_text(s.levd));
  plevblock.levlabel = label;
  plevblock.levinfo =
      std::string(trimmed(plevblock.levname.view())).append(plevblock.levlabel.view());

  levi = s.levi;
  levf = s.levf;
  levd = s.levd;
  nlev = s.nlev;
  itype = s.itype;
}

}  // namespace tavrin
