#include "curve/scparfix.h"

#include <string>

#include "curve/curvelines.h"
#include "gral/check.h"
#include "gral/conversion.h"
#include "gral/dialog.h"
#include "gral/errframe.h"
#include "gral/headtail.h"
#include "gral/textlib.h"

namespace tavrin {

pfixblock_rec pfixblock;

namespace {

using namespace curve_lines;

constexpr std::string_view nb_name = "scparfixnb ";
constexpr std::string_view nb_version = " 2.0";
constexpr std::string_view nb_date = "21-05-2008";
// scparfix1 presents itself under this name in its heading, frames and range tests.
constexpr std::string_view fix_name = "scparfix   ";
constexpr std::string_view fix_version = " 6.0";
constexpr std::string_view fix_date = "21-05-2008";

constexpr std::size_t info_length = 20;

// The working forms of one entry; stored only at the end of the call.
struct entry {
  std::span<char> name;
  int32_t type;
  float real;
  int32_t integer;
  std::span<char> value;
  std::string info;
};

std::string_view view(std::span<char> t) { return {t.data(), t.size()}; }

void build_info(entry& e) {
  std::string info(trimmed(view(e.name)));
  if (e.type >= 1 && e.type <= 3) info.append(" = ").append(trimmed(view(e.value)));
  info.resize(info_length, ' ');
  e.info = info;
}

// The forms of the value that go with the type, and the info text.
void derive(entry& e) {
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
      text_assign(e.value, t.view().substr(0, static_cast<std::size_t>(n < 0 ? 0 : n)));
      break;
    }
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
  warninghead(fix_name, fix_version, fix_date);
  say("Wrong type of parameter");
  say("=====> NO ACTION");
  warningtail0();
}

void show_entry(const entry& e, int32_t ifix1) {
  submenuhead(fix_name, fix_version, fix_date);
  dashes();
  say("          CURVES FIXED PARAMETERS    ");
  dashes();
  say_i("max nb of fixed params .........", max_fixed_params, 6);
  say_i("current nb of fixed params .....", pfixblock.nparfix, 6);
  dashes();
  say("Parameter to modify");
  dashes();
  say_i("index  ..........................", ifix1, 6);
  say_a("name ..........................10", view(e.name));
  say_i("type ..........................20", e.type, 6);
  say_f(e.type == 1 ? "real      value ...............30" : "real      value .................",
        e.real);
  say_i(e.type == 2 ? "integer   value ...............40" : "integer   value .................",
        e.integer, 6);
  say_a(e.type == 3 ? "character value ...............50" : "character value .................",
        view(e.value));
  say_a("info:", e.info);
  dashes();
  say("EXIT ..........................99");
  menutail();
}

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
        if (e.type == 0) {
          derive(e);
        } else {
          build_info(e);
        }
        break;
      }
      case 20: {
        const std::string rule(28, '-');
        say(rule);
        say("Parameter type:");
        say(rule);
        say("name only - no value ......0");
        say("real.......................1");
        say("integer....................2");
        say("character..................3");
        say(rule);
        inintegvindef(e.type, "your choice", e.type, 0, 3, ierr);
        break;
      }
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

}  // namespace

void scparfixnb(int32_t& nparfixa, int32_t inter) {
  int32_t n = nparfixa;
  if (inter == 2 || inter == 3) {
    n = pfixblock.nparfix;
  } else if (inter == 4 || inter == 5) {
    n = 0;
  }
  int32_t ierr = 0;
  cinvin(n, 0, max_fixed_params, nb_name, "nparfixa", ierr);
  if (ierr != 0) {
    n = max_fixed_params;
    say_i("  ===> reset nparfixa =", n, 6);
  }
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(nb_name, nb_version, nb_date);
      dashes();
      say("          CURVES FIXED PARAMETERS   ");
      dashes();
      say_i("max nb of fixed params ..........", max_fixed_params, 6);
      say_i("current nb of fixed params ....10", n, 6);
      dashes();
      say("EXIT ..........................99");
      menutail();
      int32_t choice = 99;
      inintegdefnp(choice, "your choice", 99, ierr);
      if (choice == 99) break;
      if (choice == 10) {
        inintegvindef(n, "nb of fixed parameters", n, 1, max_fixed_params, ierr);
      }
    }
  }
  pfixblock.nparfix = n;
  nparfixa = n;
}

void scparfix1(std::span<char> pfixnamea, int32_t& ipfixtypea, float& pfixa, int32_t& ipfixa,
               std::span<char> pfixvaluea, int32_t& ifix1, int32_t inter) {
  entry e{pfixnamea, ipfixtypea, pfixa, ipfixa, pfixvaluea, {}};
  if (inter == 2 || inter == 3) {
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
  } else if (inter == 4 || inter == 5) {
    text_assign(e.name, "parameter");
    e.type = 1;
    e.real = 0.0f;
  }
  int32_t ierr = 0;
  cinvin(e.type, 0, 3, fix_name, "ipfixtypea", ierr);
  if (ierr != 0) {
    e.type = 0;
    say_i("  ===> reset ipfixtypea =", e.type, 6);
  }
  const auto give_back = [&] {
    ipfixtypea = e.type;
    pfixa = e.real;
    ipfixa = e.integer;
  };
  if (pfixblock.nparfix < 1) {
    warninghead(fix_name, fix_version, fix_date);
    say_i("nparfix =", pfixblock.nparfix, 6);
    say("=====> NO ACTION");
    warningtail0();
    give_back();
    return;
  }
  cinvin(ifix1, 1, pfixblock.nparfix, fix_name, "ifix1", ierr);
  if (ierr != 0) {
    ifix1 = pfixblock.nparfix;
    say_i("  ===> reset ifix1 =", ifix1, 6);
  }
  derive(e);
  if (inter % 2 == 0) entry_dialogue(e, ifix1);

  pfixblock.pfixname(ifix1) = view(e.name);
  pfixblock.ipfixtype(ifix1) = e.type;
  pfixblock.pfix(ifix1) = e.real;
  pfixblock.ipfix(ifix1) = e.integer;
  pfixblock.pfixvalue(ifix1) = view(e.value);
  pfixblock.pfixinfo(ifix1) = e.info;
  give_back();
}

}  // namespace tavrin
