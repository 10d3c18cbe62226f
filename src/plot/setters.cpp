#include "plot/setters.h"

#include <cmath>
#include <string>
#include <string_view>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "plot/coord.h"
#include "plot/plt.h"
#include "plot/psdevice.h"

namespace tavrin {

namespace {

constexpr routine_id id_slinewidth{"slinewidth ", " 5.2", "19-03-2009"};
constexpr routine_id id_stextsize{"stextsize  ", " 7.0", "21-05-2010"};
constexpr routine_id id_stextfont{"stextfont  ", " 2.1", "20-03-2009"};
constexpr routine_id id_stextalign{"stextalign ", " 2.3", "16-03-2009"};
constexpr routine_id id_stextangle{"stextangle ", " 2.1", "16-03-2009"};
constexpr routine_id id_sfillstyle{"sfillstyle ", " 3.2", "16-03-2009"};
constexpr routine_id id_ssymboltype{"ssymboltype", " 2.5", "27-03-2009"};
constexpr routine_id id_ssymbolsize{"ssymbolsize", " 2.8", "26-03-2009"};

const std::string rule43(43, '-');

// One console line with the leading blank of every line of these dialogues.
void say(std::string_view text) { wline_items(iocom.isou, {text}); }


// A text followed by its value after one blank, as the messages list them.
std::string with(std::string_view text, const std::string& value) {
  return std::string(text) + " " + value;
}

// A text directly followed by its value field.
std::string cat(std::string_view text, const std::string& value) {
  return std::string(text) + value;
}

std::string i6(int32_t v) { return fmt_i(v, 6); }

// Text size values: two decimals in 6 columns, or as many as the whole number needs.
std::string size_text(float v) { return fmt_f_wide(v, 6, 2); }

bool level2() { return iocom.lwito(2); }

}  // namespace

std::string fmt_f_wide(float x, int w, int d) {
  std::string s = fmt_f(x, w, d);
  if (!std::isfinite(x)) return s;
  while (s.find('*') != std::string::npos && w < 64) s = fmt_f(x, ++w, d);
  return s;
}

// ---- line width and style -------------------------------------------------------------------

void slinewidth(float& width, int32_t inter) {
  setup_steps<float> s{id_slinewidth, plt2blk.linewidth, 0.02f, {}, {}, {}, {}};
  s.announce = [](const float& w) {
    setup_announce(id_slinewidth, {"INITIALISING LINE THICKNESS TO: " + fmt_f(w, 8, 3) + " cm"});
  };
  s.test = [](float& w, int32_t in) {
    if (in != 0 && in != 1) return;
    if (w <= 0.01f || w > 1000.0f) {
      const std::string old = fmt_f(w, 8, 3);
      w = 0.02f;
      setup_warning(id_slinewidth,
                     {"LINE THICKNESS OUT OF RANGE:", with(" line thickness (cm) =", old),
                      with(" min =", fmt_f(0.01f, 8, 3)), with(" max =", fmt_f(1000.0f, 8, 3)),
                      with("==> RESET line thickness =", fmt_f(w, 8, 3))});
    }
  };
  s.dialogue = [](float& w) {
    submenuhead(id_slinewidth);
    say(rule43);
    say("          LINE THICKNESS");
    say(rule43);
    say(with("present value in cm ....... ", fmt_f(w, 8, 3)));
    menutail();
    int32_t ierr = 0;
    inrealvindef(w, "line thickness in cm", w, 0.01f, 1000.0f, ierr);
  };
  s.store = [](float& w, int32_t) {
    plt2blk.linewidth = w;
    float wpt = 0.0f;
    lengthcm2de(wpt, w);
    intslinewidth(wpt);
    return true;
  };
  run_setup(width, inter, s, plot_setter_rule);
}

void intslinewidth(float w) {
  // Only an open plot file receives the width; the setter stores it in either state.
  if (!iocom.lplotf) return;
  psstrokepath();  // the open path keeps the width it was drawn with
  ps_line(ps_number(w) + " " + std::string(ps_word(ps_op::line_width)));
}

void slinestyle(int32_t& value, int32_t inter) {
  (void)value;
  (void)inter;
}

// ---- text -----------------------------------------------------------------------------------

void stextsize(float& txtheight, int32_t inter) {
  setup_steps<float> s{id_stextsize, plt2blk.textsize, 0.5f, {}, {}, {}, {}};
  s.announce = [](const float& h) {
    setup_announce(id_stextsize, {"INITIALISING TEXT SIZE TO:" + size_text(h) + " cm"});
  };
  s.test = [](float& h, int32_t in) {
    if (in != 0 && in != 1) return;
    if (h <= 0.02f || h > 1000.0f) {
      const std::string old = size_text(h);
      h = 0.5f;
      setup_warning(
          id_stextsize,
          {"TEXT SIZE OUT OF RANGE:", cat(" txtheight =", old), cat(" min =", size_text(0.02f)),
           cat(" max =", size_text(1000.0f)), cat("==> RESET txtheight =", size_text(h))});
    }
  };
  s.dialogue = [](float& h) {
    submenuhead(id_stextsize);
    say(rule43);
    say("                TEXT SIZE");
    say(rule43);
    say("present value in cm .......... " + size_text(h));
    menutail();
    int32_t ierr = 0;
    inrealvindef(h, "text height in cm", h, 0.02f, 1000.0f, ierr);
  };
  s.store = [](float& h, int32_t in) {
    plt2blk.textsize = h;
    if (iocom.lplotf) {
      intstextsize(h);
    } else {
      // The next opening resets the size and tells the device then.
      setup_warning(id_stextsize,
                     {cat("inter =", i6(in)), "Attempting to set textsize with",
                      "a closed plot file", "===> Value stored but no further call to lib"});
    }
    return true;
  };
  run_setup(txtheight, inter, s, plot_setter_rule);
}

void intstextsize(float txtheight) { psparams.pstextsize = plt1blk.cmtodescale * txtheight; }

void stextfont(int32_t& ifont, int32_t inter) {
  static constexpr std::string_view items[16] = {
      "Helvetica..................1", "Helvetica-Bold.............2",
      "Helvetica-Oblique..........3", "Helvetica-BoldOblique......4",
      "Times-Roman................5", "Times-Bold.................6",
      "Times-Italic...............7", "Times-BoldItalic...........8",
      "Courier....................9", "Courier-Bold..............10",
      "Courier-Oblique...........11", "Courier-BoldOblique.......12",
      "Symbol....................13", "Symbol-Bold...............14",
      "Symbol-Oblique............15", "Symbol-BoldOblique........16"};
  setup_start(ifont, inter, plt2blk.textfont, 1);
  if (inter == 5) setup_announce(id_stextfont, {"INITIALISING TEXT FONT TO: 1 = Helvetica"});
  if (plot_setter_rule.asks(inter)) {
    submenuhead(id_stextfont);
    say(rule43);
    say("         TEXT FONT");
    say(rule43);
    say("present value.............. " + i6(ifont));
    for (std::string_view item : items) say(item);
    menutail();
    int32_t ierr = 0;
    inintegvindef(ifont, "your choice", ifont, 1, 16, ierr);
  }
  if (ifont < 1 || ifont > 16) {
    setup_warning(id_stextfont, {cat("font number =", i6(ifont)), "===> NO ACTION"});
    return;
  }
  if (!plot_setter_rule.stores(inter)) {
    setup_no_action(id_stextfont, inter);
    return;
  }
  plt2blk.textfont = ifont;
  psparams.ipsfont = ifont;
  psstrokepath();
}

void stextalign(int32_t& just, int32_t inter) {
  setup_steps<int32_t> s{id_stextalign, plt2blk.textalign, -1, {}, {}, {}, {}};
  s.announce = [](const int32_t&) {
    setup_announce(id_stextalign,
                    {"INITIALISING TEXT ALIGNMENT TO: -1", "=====> left-bottom trimmed"});
  };
  s.test = [](int32_t& j, int32_t in) {
    // The caller's code is replaced even when the call ends with NO ACTION.
    if (in >= 2 && in <= 5) return;
    if (j < -11 || j > 11) {
      const std::string old = i6(j);
      j = -1;
      setup_warning(id_stextalign,
                     {cat("trying to set justif =", old), "justif must be in [-11,11]",
                      cat("===> RESET justif =", i6(j))});
    }
  };
  s.dialogue = [](int32_t& j) {
    auto pad = [](std::string_view t) {
      std::string l(t);
      l.resize(43, ' ');
      return l;
    };
    submenuhead(id_stextalign);
    say(rule43);
    say(pad("          SETTING TEXT ALIGNMENT"));
    say(rule43);
    say(pad(" |just| indicates where the x,y point"));
    say(pad("      is relative to the textstring"));
    say(pad(" if just < 0 leading and trailing blanks"));
    say(pad("      will be ignored"));
    say("");
    say(pad("   9              10              11"));
    say(pad("   |---------------|---------------|"));
    say(pad("   5<==textstring==6==============>7"));
    say(pad("   |---------------|---------------|"));
    say(pad("   1               2               3"));
    say("");
    say(rule43);
    say("currently stored   :" + i6(plt2blk.textalign));
    say("suggested new value:" + i6(j));
    menutail();
    int32_t ierr = 0;
    inintegvindef(j, "value of just", j, -11, 11, ierr);
  };
  s.store = [](int32_t& j, int32_t) {
    // A code with no place along the baseline (h = 0) is given the left end.
    if (j % 4 == 0) {
      const std::string old = i6(j);
      j = j > 0 ? 1 : -1;
      setup_warning(id_stextalign, {cat("just =", old), cat("===> RESET just =", i6(j))});
    }
    plt2blk.textalign = j;
    return true;
  };
  run_setup(just, inter, s, plot_setter_rule);
}

void stextangle(float& angle, int32_t inter) {
  setup_steps<float> s{id_stextangle, plt2blk.textangle, 0.0f, {}, {}, {}, {}};
  s.announce = [](const float&) {
    setup_announce(id_stextangle, {"INITIALISING TEXT ANGLE TO: 0.0"});
  };
  s.dialogue = [](float& a) {
    submenuhead(id_stextangle);
    say(rule43);
    say("         TEXT ANGLE (degrees)");
    say(rule43);
    say("currently stored   :" + fmt_f(plt2blk.textangle, 8, 3));
    say("suggested new value:" + fmt_f(a, 8, 3));
    menutail();
    int32_t ierr = 0;
    inrealdef(a, "text angle in degrees", a, ierr);
  };
  s.store = [](float& a, int32_t) {
    plt2blk.textangle = a;
    return true;
  };
  run_setup(angle, inter, s, plot_setter_rule);
}

// ---- fill -----------------------------------------------------------------------------------

void sfillstyle(int32_t& style, int32_t inter) {
  setup_steps<int32_t> s{id_sfillstyle, plt2blk.fillstyle, 1, {}, {}, {}, {}};
  s.announce = [](const int32_t&) {
    setup_announce(id_sfillstyle, {"INITIALISING FILL STYLE TO: filled"});
  };
  s.test = [](int32_t& st, int32_t in) {
    if (in >= 2 && in <= 5) return;
    if (st > 1) {
      const std::string old = i6(st);
      st = st % 2;
      setup_warning(id_sfillstyle,
                     {cat("trying to set style nb =", old), cat("max style nb =", i6(1)),
                      cat("===> RESET style nb =", i6(st))});
    } else if (st < 0) {
      const std::string old = i6(st);
      st = 1;
      setup_warning(id_sfillstyle, {cat("trying to set nb of style  =", old), "min style nb = 0",
                                     cat("===> RESET style nb =", i6(st))});
    }
  };
  s.dialogue = [](int32_t& st) {
    submenuhead(id_sfillstyle);
    say(rule43);
    say("     POLYGON FILL STYLES");
    say(rule43);
    say("currently stored   :" + i6(plt2blk.fillstyle));
    say("suggested new value:" + i6(st));
    say("hollow ....................0");
    say("filled ....................1");
    menutail();
    int32_t ierr = 0;
    inintegvindef(st, "your choice", st, 0, 1, ierr);
  };
  s.store = [](int32_t& st, int32_t) {
    plt2blk.fillstyle = st;
    return true;
  };
  run_setup(style, inter, s, plot_setter_rule);
}

// ---- symbols --------------------------------------------------------------------------------

void ssymboltype(int32_t& itype, int32_t inter) {
  static constexpr std::string_view catalogue[24] = {
      "circle   .................. 0", "circle   .................. 1",
      "circle   .................. 2", "triangle .................. 3",
      "square   .................. 4", "pentagon .................. 5",
      "hexagon  .................. 6", "heptagon .................. 7",
      "octogon  .................. 8", "enneagon .................. 9",
      "   .     ................. 10", "   -     ................. 11",
      "   |     ................. 12", "   +     ................. 13",
      "   x     ................. 14", "   *     ................. 15",
      "   *     ................. 16", "   *     ................. 17",
      "circle . ................. 20", "circle - ................. 21",
      "circle | ................. 22", "circle + ................. 23",
      "square   ..................40", "circle   ....... other values"};
  setup_start(itype, inter, plt2blk.symboltype, 1);
  if (inter == 5)
    setup_announce(id_ssymboltype, {"INITIALISING SYMBOL TYPE = " + fmt_i(itype, 4)});
  if (inter % 2 == 0) {
    if (inter != 102) submenuhead(id_ssymboltype);
    if (level2() && inter != 102) {
      say(rule43);
      say("SYMBOL TYPE:");
      say(" Negative number => filled symbol");
      say(" N.B. Symbols also depend on");
      say("      polygon & line attributes");
      say(rule43);
      if (inter == 200) {
        say("ready to set type = " + fmt_i(itype, 4));
      } else {
        say("currently stored type = " + fmt_i(plt2blk.symboltype, 4));
        say("ready to  store  type = " + fmt_i(itype, 4));
      }
      say(rule43);
      say("Symbol type ... symbol number");
    }
    if (level2()) {
      for (std::string_view line : catalogue) say(line);
    }
    if (inter == 102) return;
    if (level2()) menutail();
    int32_t ierr = 0;
    inintegdef(itype, "symbol number", itype, ierr);
  }
  if (plot_setter_rule.stores(inter)) {
    plt2blk.symboltype = itype;
  } else if (inter != 200) {
    setup_no_action(id_ssymboltype, inter);
  }
}

void ssymbolsize(float& size, int32_t inter) {
  setup_steps<float> s{id_ssymbolsize, plt2blk.symbolsize, 0.4f, {}, {}, {}, {}};
  s.announce = [](const float& v) {
    setup_announce(id_ssymbolsize, {"INITIALISING SYMBOL SIZE (cm) = " + fmt_f(v, 8, 3)});
  };
  s.dialogue = [](float& v) {
    submenuhead(id_ssymbolsize);
    if (level2()) {
      say(rule43);
      say("SYMBOL SIZE (cm):");
      say(rule43);
      say("currently stored size = " + fmt_f(plt2blk.symbolsize, 8, 3));
      say("ready to  store  size = " + fmt_f(v, 8, 3));
      menutail();
    }
    int32_t ierr = 0;
    inrealdef(v, "symbol size in cm", v, ierr);
  };
  s.store = [](float& v, int32_t) {
    plt2blk.symbolsize = v;
    return true;
  };
  run_setup(size, inter, s, plot_setter_rule);
}

}  // namespace tavrin
