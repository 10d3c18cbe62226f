/*
 * Sets up the curve family's fixed parameters: scparfixnb sets the count held in
 * pfixblock.nparfix, and scparfix1 sets one entry of pfixblock. scparfix1 gathers an entry from
 * the caller, the record or the defaults into a working entry whose text spans alias the caller's
 * buffers. It checks the type and index, derives the other forms from the value of the entry's
 * type, may run the entry dialogue, then writes every form to the record and the numbers back to
 * the caller. scparfix1 stores nothing while the count is below one, so scparfixnb has to run
 * first.
 */
#include "curve/scparfix.h"

#include <string>

#include "curve/curvecount.h"
#include "gral/check.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/setup.h"
#include "gral/sio.h"
#include "gral/textlib.h"

namespace tavrin {

pfixblock_rec pfixblock;

namespace {

using namespace curve_count;

// scparfixnb's own name, shown in its heading and range test and passed to its setup steps.
constexpr routine_id id_scparfixnb{"scparfixnb ", " 2.0", "21-05-2008"};
// scparfix1 presents itself under this name in its heading, frames and range tests.
constexpr routine_id id_scparfix1{"scparfix   ", " 6.0", "21-05-2008"};

// Width of the info text: the name and its " = value" part are padded with blanks or cut to this
// many characters.
constexpr std::size_t info_length = 20;

// The working forms of one entry; stored only at the end of the call.
struct entry {
  // name and value are views on the caller's buffers, so every text_assign to them writes the
  // caller's text at once, and only the numbers need copying back.
  std::span<char> name;
  int32_t type;
  float real;
  int32_t integer;
  std::span<char> value;
  std::string info;
};

std::string_view view(std::span<char> t) { return {t.data(), t.size()}; }

// Example: name "k" of type 1 with value text "1.5" gives "k = 1.5" followed by 13 blanks, while
// type 0 gives the trimmed name alone, padded to 20.
void build_info(entry& e) {
  std::string info(trimmed(view(e.name)));
  if (e.type >= 1 && e.type <= 3) info.append(" = ").append(trimmed(view(e.value)));
  info.resize(info_length, ' ');
  e.info = info;
}

// The forms of the value that go with the type, and the info text.
void derive(entry& e) {
  // The value of the entry's own type is the source and the other forms are recomputed from it, so
  // after each edit the forms agree. A type outside 0..3 leaves the forms as they are and only
  // rebuilds the info.
  switch (e.type) {
    case 0:
      e.real = 0.0f;
      e.integer = 0;
      text_assign(e.value, "---");
      break;
    case 1: {
      e.integer = trunc_saturated(e.real);
      ftext<9> t;
      caream(t, 9, e.real);
      text_assign(e.value, t.view());
      break;
    }
    case 2: {
      e.real = static_cast<float>(e.integer);
      ftext<9> t;
      int32_t n = 0;
      carinm2(t, n, 9, e.integer);
      // carinm2 reports the used length in n, and a negative n is taken as 0, which gives an empty
      // text rather than an invalid substring length.
      text_assign(e.value, t.view().substr(0, static_cast<std::size_t>(n < 0 ? 0 : n)));
      break;
    }
    // A character value keeps its text, and only the numeric forms are zeroed.
    case 3:
      e.real = 0.0f;
      e.integer = 0;
      break;
    default:
      break;
  }
  build_info(e);
}

void wrong_type() {
  warninghead(id_scparfix1);
  wrfmt(iocom.isou, "(1x,a)", {"Wrong type of parameter"});
  wrfmt(iocom.isou, "(1x,a)", {"=====> NO ACTION"});
  warningtail0();
}

void show_entry(const entry& e, int32_t ifix1) {
  submenuhead(id_scparfix1);
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"          CURVES FIXED PARAMETERS    "});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"max nb of fixed params .........", max_fixed_params});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"current nb of fixed params .....", pfixblock.nparfix});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"Parameter to modify"});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"index  ..........................", ifix1});
  wrfmt(iocom.isou, "(1x,a,1x,a)", {"name ..........................10", view(e.name)});
  wrfmt(iocom.isou, "(1x,a,1x,i6)", {"type ..........................20", e.type});
  // The value of the entry's own type carries its menu code.
  wrfmt(iocom.isou, "(1x,a,1x,f8.3)",
        {e.type == 1 ? "real      value ...............30" : "real      value .................",
         e.real});
  wrfmt(iocom.isou, "(1x,a,1x,i6)",
        {e.type == 2 ? "integer   value ...............40" : "integer   value .................",
         e.integer});
  wrfmt(iocom.isou, "(1x,a,1x,a)",
        {e.type == 3 ? "character value ...............50" : "character value .................",
         view(e.value)});
  wrfmt(iocom.isou, "(1x,a,1x,a)", {"info:", e.info});
  wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
  wrfmt(iocom.isou, "(1x,a)", {"EXIT ..........................99"});
  menutail();
}

// Loops until choice 99, redrawing the entry on each pass so the forms after the last edit are
// shown. The entry's name doubles as the prompt for its value.
void entry_dialogue(entry& e, int32_t ifix1) {
  for (;;) {
    show_entry(e, ifix1);
    int32_t choice = 99;
    int32_t ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    const std::string question(view(e.name));
    switch (choice) {
      case 99:
        return;
      case 10: {
        const std::string current(view(e.name));
        inchardef(e.name, "parameter name", current, ierr);
        // A name-only entry also gets its value text reset to "---" and its numbers zeroed, while
        // the other types only need the info rebuilt for the new name.
        if (e.type == 0) {
          derive(e);
        } else {
          build_info(e);
        }
        break;
      }
      case 20: {
        const std::string rule(28, '-');
        wrfmt(iocom.isou, "(1x,a)", {rule});
        wrfmt(iocom.isou, "(1x,a)", {"Parameter type:"});
        wrfmt(iocom.isou, "(1x,a)", {rule});
        wrfmt(iocom.isou, "(1x,a)", {"name only - no value ......0"});
        wrfmt(iocom.isou, "(1x,a)", {"real.......................1"});
        wrfmt(iocom.isou, "(1x,a)", {"integer....................2"});
        wrfmt(iocom.isou, "(1x,a)", {"character..................3"});
        wrfmt(iocom.isou, "(1x,a)", {rule});
        // Only the type changes here; the value forms and the info are rebuilt when a value of the
        // new type is next entered.
        inintegvindef(e.type, "your choice", e.type, 0, 3, ierr);
        break;
      }
      // Each value can be edited only when it is of the entry's type; otherwise a warning is shown
      // and the menu comes back.
      case 30:
        if (e.type != 1) {
          wrong_type();
          break;
        }
        inrealdef(e.real, question, e.real, ierr);
        derive(e);
        break;
      case 40:
        if (e.type != 2) {
          wrong_type();
          break;
        }
        inintegdef(e.integer, question, e.integer, ierr);
        derive(e);
        break;
      case 50: {
        if (e.type != 3) {
          wrong_type();
          break;
        }
        const std::string current(view(e.value));
        inchardef(e.value, question, current, ierr);
        derive(e);
        break;
      }
      default:
        break;
    }
  }
}

// The count's dialogue; leaves with 99.
void nparfix_dialogue(int32_t& n) {
  for (;;) {
    submenuhead(id_scparfixnb);
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"          CURVES FIXED PARAMETERS   "});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"max nb of fixed params ..........", max_fixed_params});
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"current nb of fixed params ....10", n});
    wrfmt(iocom.isou, "(1x,a)", {hyphen_line});
    wrfmt(iocom.isou, "(1x,a)", {"EXIT ..........................99"});
    menutail();
    int32_t choice = 99;
    int32_t ierr = 0;
    inintegdefnp(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    // The dialogue accepts 1 to max_fixed_params, a narrower range than the 0..max test in
    // scparfixnb.
    if (choice == 10) inintegvindef(n, "nb of fixed parameters", n, 1, max_fixed_params, ierr);
  }
}

}  // namespace

void scparfixnb(int32_t& nparfixa, int32_t inter) {
  setup_steps<int32_t> s{id_scparfixnb, pfixblock.nparfix, 0, {}, {}, {}, {}};
  // An out-of-range count becomes max_fixed_params instead of being clipped to the nearer end, so
  // 7 and -1 both give 4.
  s.test = [](int32_t& n, int32_t) {
    int32_t ierr = 0;
    cinvin(n, 0, max_fixed_params, id_scparfixnb.name, "nparfixa", ierr);
    if (ierr != 0) {
      n = max_fixed_params;
      wrfmt(iocom.isou, "(1x,a,1x,i6)", {"  ===> reset nparfixa =", n});
    }
  };
  s.dialogue = nparfix_dialogue;
  // Writes the final count into the record.
  s.store = [](int32_t& n, int32_t) {
    pfixblock.nparfix = n;
    return true;
  };
  run_setup(nparfixa, inter, s);
}

void scparfix1(std::span<char> pfixnamea, int32_t& ipfixtypea, float& pfixa, int32_t& ipfixa,
               std::span<char> pfixvaluea, int32_t& ifix1, int32_t inter) {
  // Starts from the caller's numbers, which inter 0/1 keeps.
  entry e{pfixnamea, ipfixtypea, pfixa, ipfixa, pfixvaluea, {}};
  if (inter_from_stored(inter)) {
    // An index outside 1..max_fixed_params cannot address the record, so blank texts and zeros are
    // used, and the index test further on reports the index.
    if (ifix1 >= 1 && ifix1 <= max_fixed_params) {
      text_assign(e.name, pfixblock.pfixname(ifix1).view());
      e.type = pfixblock.ipfixtype(ifix1);
      e.real = pfixblock.pfix(ifix1);
      e.integer = pfixblock.ipfix(ifix1);
      text_assign(e.value, pfixblock.pfixvalue(ifix1).view());
    } else {
      // No entry to read: blank and zero values, and the index test below reports the index.
      text_assign(e.name, "");
      e.type = 0;
      e.real = 0.0f;
      e.integer = 0;
      text_assign(e.value, "");
    }
  } else if (inter_from_defaults(inter)) {
    // The defaults set only the name, type and real value; the integer and the value text are
    // derived from the real value later.
    text_assign(e.name, "parameter");
    e.type = 1;
    e.real = 0.0f;
  }
  int32_t ierr = 0;
  // An invalid type, for example 5, becomes 0 (name only) and is reported.
  cinvin(e.type, 0, 3, id_scparfix1.name, "ipfixtypea", ierr);
  if (ierr != 0) {
    e.type = 0;
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"  ===> reset ipfixtypea =", e.type});
  }
  const auto give_back = [&] {
    ipfixtypea = e.type;
    pfixa = e.real;
    ipfixa = e.integer;
  };
  // With no parameter in use nothing is stored, but texts read from the record or the defaults are
  // already in the caller's buffers.
  if (pfixblock.nparfix < 1) {
    warninghead(id_scparfix1);
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"nparfix =", pfixblock.nparfix});
    wrfmt(iocom.isou, "(1x,a)", {"=====> NO ACTION"});
    warningtail0();
    give_back();
    return;
  }
  // Checked against the current count, not the capacity: with nparfix 2, an index of 0 or 6
  // becomes 2.
  cinvin(ifix1, 1, pfixblock.nparfix, id_scparfix1.name, "ifix1", ierr);
  if (ierr != 0) {
    ifix1 = pfixblock.nparfix;
    wrfmt(iocom.isou, "(1x,a,1x,i6)", {"  ===> reset ifix1 =", ifix1});
  }
  // Deriving before the dialogue makes the menu show consistent forms, and it covers the calls
  // that run no dialogue.
  derive(e);
  if (inter_asks(inter)) entry_dialogue(e, ifix1);

  // Every form is stored, the info included, so the record holds the entry exactly as the dialogue
  // left it.
  pfixblock.pfixname(ifix1) = view(e.name);
  pfixblock.ipfixtype(ifix1) = e.type;
  pfixblock.pfix(ifix1) = e.real;
  pfixblock.ipfix(ifix1) = e.integer;
  pfixblock.pfixvalue(ifix1) = view(e.value);
  pfixblock.pfixinfo(ifix1) = e.info;
  give_back();
}

}  // namespace tavrin
