/*
 * Setters for the line, text, fill and symbol attributes kept in plt2blk. Each one takes its value
 * from the caller, the stored field or a default, according to inter. It may then announce the
 * value, show a menu and ask on iocom.isou, test the range, and store the result. Most setters
 * fill a setup_steps record with announce, test, dialogue and store lambdas and pass it to
 * run_setup with plot_setter_rule. stextfont and ssymboltype make the same choices themselves,
 * through setup_start and the queries of the rule. The line width and the text size also go to the
 * device side: the width into the open plot file, the size into psparams.
 */
#include "plot/setters.h"

#include <cmath>
#include <string>
#include <string_view>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/fmtio.h"
#include "gral/ftext.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "plot/coord.h"
#include "plot/plt.h"
#include "plot/psdevice.h"

namespace tavrin {

namespace {

// Each record holds a setter's name, padded with blanks to 11 characters, and the version shown in
// its announcements, warnings and menu heads.
constexpr routine_id id_slinewidth{"slinewidth ", " 5.2", "19-03-2009"};
constexpr routine_id id_stextsize{"stextsize  ", " 7.0", "21-05-2010"};
constexpr routine_id id_stextfont{"stextfont  ", " 2.1", "20-03-2009"};
constexpr routine_id id_stextalign{"stextalign ", " 2.3", "16-03-2009"};
constexpr routine_id id_stextangle{"stextangle ", " 2.1", "16-03-2009"};
constexpr routine_id id_sfillstyle{"sfillstyle ", " 3.2", "16-03-2009"};
constexpr routine_id id_ssymboltype{"ssymboltype", " 2.5", "27-03-2009"};
constexpr routine_id id_ssymbolsize{"ssymbolsize", " 2.8", "26-03-2009"};

// The frame line above and below each menu title; stextalign's t43 texts are made to the same
// width.
const std::string rule43(43, '-');

// Text size values: two decimals in 6 columns, or as many as the whole number needs.
std::string size_text(float v) { return fmt_f_wide(v, 6, 2); }

// The framing and the catalogue in ssymboltype and ssymbolsize appear only while this holds.
bool level2() { return iocom.lwito(2); }

}  // namespace

// Begins at w columns and adds one at a time while fmt_f's text still holds an asterisk, up to 64.
// For example, 12345.678 with 2 decimals is tried in 6, then 7, then 8 columns, where "12345.68"
// fits.
std::string fmt_f_wide(float x, int w, int d) {
  std::string s = fmt_f(x, w, d);
  // A NaN or an infinity is returned just as fmt_f wrote it at width w.
  if (!std::isfinite(x)) return s;
  while (s.find('*') != std::string::npos && w < 64) s = fmt_f(x, ++w, d);
  return s;
}

// ---- line width and style -------------------------------------------------------------------

void slinewidth(float& width, int32_t inter) {
  // Identity, the stored field, the default of 0.02 cm, then four empty steps that the lambdas
  // below fill in.
  setup_steps<float> s{id_slinewidth, plt2blk.linewidth, 0.02f, {}, {}, {}, {}};
  s.announce = [](const float& w) {
    setup_announce(id_slinewidth,
                   {sfmt("(a,f8.3,a)", {"INITIALISING LINE THICKNESS TO: ", w, " cm"})});
  };
  // Only a caller's value (inter 0 or 1) is tested; stored and default values pass unchecked.
  s.test = [](float& w, int32_t in) {
    if (in != 0 && in != 1) return;
    // The range is (0.01, 1000]: 0.01 itself is rejected, and so is any NaN, because neither
    // comparison holds and the value… — correction: a NaN fails both comparisons and passes
    // unchanged.
    if (w <= 0.01f || w > 1000.0f) {
      static constexpr std::string_view f = "(a,1x,f8.3)";
      // The rejected value is formatted before the reset, so the warning shows both the old value
      // and the new one.
      const std::string old = sfmt(f, {" line thickness (cm) =", w});
      w = 0.02f;
      setup_warning(id_slinewidth,
                    {"LINE THICKNESS OUT OF RANGE:", old, sfmt(f, {" min =", 0.01f}),
                     sfmt(f, {" max =", 1000.0f}), sfmt(f, {"==> RESET line thickness =", w})});
    }
  };
  s.dialogue = [](float& w) {
    submenuhead(id_slinewidth);
    wrfmt(iocom.isou, "(1x,a)", {rule43, "          LINE THICKNESS", rule43});
    wrfmt(iocom.isou, "(1x,a,1x,f8.3)", {"present value in cm ....... ", w});
    menutail();
    int32_t ierr = 0;
    inrealvindef(w, "line thickness in cm", w, 0.01f, 1000.0f, ierr);
  };
  // Keeps centimetres in plt2blk but sends intslinewidth the width in points, converted by
  // lengthcm2de.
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
  // Writes the number followed by the line-width operator as one line of the plot file.
  ps_line(ps_number(w) + " " + std::string(ps_word(ps_op::line_width)));
}

void slinestyle(int32_t& value, int32_t inter) {
  (void)value;
  (void)inter;
}

// ---- text -----------------------------------------------------------------------------------

void stextsize(float& txtheight, int32_t inter) {
  // Default text height is 0.5 cm.
  setup_steps<float> s{id_stextsize, plt2blk.textsize, 0.5f, {}, {}, {}, {}};
  s.announce = [](const float& h) {
    setup_announce(id_stextsize,
                   {sfmt("(3a)", {"INITIALISING TEXT SIZE TO:", size_text(h), " cm"})});
  };
  s.test = [](float& h, int32_t in) {
    if (in != 0 && in != 1) return;
    // The accepted range is (0.02, 1000]. For example, 0.02 or 2000 becomes 0.5 with a warning; a
    // NaN fails both comparisons and is kept.
    if (h <= 0.02f || h > 1000.0f) {
      static constexpr std::string_view f = "(2a)";
      // size_text widens large values, so 12345.0 is shown as digits rather than asterisks.
      const std::string old = sfmt(f, {" txtheight =", size_text(h)});
      h = 0.5f;
      setup_warning(id_stextsize,
                    {"TEXT SIZE OUT OF RANGE:", old, sfmt(f, {" min =", size_text(0.02f)}),
                     sfmt(f, {" max =", size_text(1000.0f)}),
                     sfmt(f, {"==> RESET txtheight =", size_text(h)})});
    }
  };
  s.dialogue = [](float& h) {
    submenuhead(id_stextsize);
    wrfmt(iocom.isou, "(1x,a)", {rule43, "                TEXT SIZE", rule43});
    wrfmt(iocom.isou, "(1x,2a)", {"present value in cm .......... ", size_text(h)});
    menutail();
    int32_t ierr = 0;
    inrealvindef(h, "text height in cm", h, 0.02f, 1000.0f, ierr);
  };
  // The size is stored whether or not a file is open, and the step returns true in both cases. The
  // warning reports inter only so the caller can be traced.
  s.store = [](float& h, int32_t in) {
    plt2blk.textsize = h;
    if (iocom.lplotf) {
      intstextsize(h);
    } else {
      // The next opening resets the size and tells the device then.
      setup_warning(id_stextsize,
                    {sfmt("(a,i6)", {"inter =", in}), "Attempting to set textsize with",
                     "a closed plot file", "===> Value stored but no further call to lib"});
    }
    return true;
  };
  run_setup(txtheight, inter, s, plot_setter_rule);
}

// detext2 reads pstextsize: it takes the whole points as the font size and 1.64 times it as the
// leading.
void intstextsize(float txtheight) { psparams.pstextsize = plt1blk.cmtodescale * txtheight; }

void stextfont(int32_t& ifont, int32_t inter) {
  // Menu lines; each font number is the item's index plus one, which is also the range 1..16
  // checked below.
  static constexpr std::string_view items[16] = {
      "Helvetica..................1", "Helvetica-Bold.............2",
      "Helvetica-Oblique..........3", "Helvetica-BoldOblique......4",
      "Times-Roman................5", "Times-Bold.................6",
      "Times-Italic...............7", "Times-BoldItalic...........8",
      "Courier....................9", "Courier-Bold..............10",
      "Courier-Oblique...........11", "Courier-BoldOblique.......12",
      "Symbol....................13", "Symbol-Bold...............14",
      "Symbol-Oblique............15", "Symbol-BoldOblique........16"};
  // Sets ifont from the caller, the stored font or the default 1, according to inter.
  setup_start(ifont, inter, plt2blk.textfont, 1);
  if (plot_setter_rule.announces(inter))
    setup_announce(id_stextfont, {"INITIALISING TEXT FONT TO: 1 = Helvetica"});
  if (plot_setter_rule.asks(inter)) {
    submenuhead(id_stextfont);
    wrfmt(iocom.isou, "(1x,a)", {rule43, "         TEXT FONT", rule43});
    wrfmt(iocom.isou, "(1x,a,i6)", {"present value.............. ", ifont});
    for (std::string_view item : items) wrfmt(iocom.isou, "(1x,a)", {item});
    menutail();
    int32_t ierr = 0;
    inintegvindef(ifont, "your choice", ifont, 1, 16, ierr);
  }
  // Checked after any dialogue and for every inter, so an unusable stored or caller value ends the
  // call here, before the no-action check.
  if (ifont < 1 || ifont > 16) {
    setup_warning(id_stextfont, {sfmt("(a,i6)", {"font number =", ifont}), "===> NO ACTION"});
    return;
  }
  if (!plot_setter_rule.stores(inter)) {
    setup_no_action(id_stextfont, inter);
    return;
  }
  // The font goes both into plt2blk and into psparams, where detext2 picks its font name.
  plt2blk.textfont = ifont;
  psparams.ipsfont = ifont;
  // The open path is stroked before the font changes, as in intslinewidth.
  psstrokepath();
}

void stextalign(int32_t& just, int32_t inter) {
  // Default −1: left end of the bottom line, with surrounding blanks trimmed.
  setup_steps<int32_t> s{id_stextalign, plt2blk.textalign, -1, {}, {}, {}, {}};
  s.announce = [](const int32_t&) {
    setup_announce(id_stextalign,
                   {"INITIALISING TEXT ALIGNMENT TO: -1", "=====> left-bottom trimmed"});
  };
  s.test = [](int32_t& j, int32_t in) {
    // The caller's code is replaced even when the call ends with NO ACTION.
    if (in >= 2 && in <= 5) return;
    // For example, 12 or −20 becomes −1, the trimmed left-bottom code.
    if (j < -11 || j > 11) {
      static constexpr std::string_view f = "(a,i6)";
      const std::string old = sfmt(f, {"trying to set justif =", j});
      j = -1;
      setup_warning(id_stextalign,
                    {old, "justif must be in [-11,11]", sfmt(f, {"===> RESET justif =", j})});
    }
  };
  // The figure maps codes to places: 1, 2, 3 sit on the bottom line, 5, 6, 7 in the middle, 9, 10,
  // 11 on top, going left, centre, right.
  s.dialogue = [](int32_t& j) {
    // The title, text and drawing lines are texts of 43 characters, blanks included.
    using t43 = ftext<43>;
    submenuhead(id_stextalign);
    wrfmt(iocom.isou, "(1x,a)",
          {rule43, t43("          SETTING TEXT ALIGNMENT"), rule43,
           t43(" |just| indicates where the x,y point"), t43("      is relative to the textstring"),
           t43(" if just < 0 leading and trailing blanks"), t43("      will be ignored"), "",
           t43("   9              10              11"), t43("   |---------------|---------------|"),
           t43("   5<==textstring==6==============>7"), t43("   |---------------|---------------|"),
           t43("   1               2               3"), "", rule43});
    wrfmt(iocom.isou, "(1x,a,i6)",
          {"currently stored   :", plt2blk.textalign, "suggested new value:", j});
    menutail();
    int32_t ierr = 0;
    inintegvindef(j, "value of just", j, -11, 11, ierr);
  };
  // In detext2, h = |j| % 4 chooses left, centre or right and v = |j| / 4 chooses the height.
  s.store = [](int32_t& j, int32_t) {
    // A code with no place along the baseline (h = 0) is given the left end.
    if (j % 4 == 0) {
      static constexpr std::string_view f = "(a,i6)";
      const std::string old = sfmt(f, {"just =", j});
      // For example, 8 becomes 1 and −4 becomes −1; 0 also becomes −1, because the test is j > 0.
      j = j > 0 ? 1 : -1;
      setup_warning(id_stextalign, {old, sfmt(f, {"===> RESET just =", j})});
    }
    plt2blk.textalign = j;
    return true;
  };
  run_setup(just, inter, s, plot_setter_rule);
}

void stextangle(float& angle, int32_t inter) {
  // No test step: any angle the caller gives is stored. detext2 writes a non-finite angle
  // unrotated.
  setup_steps<float> s{id_stextangle, plt2blk.textangle, 0.0f, {}, {}, {}, {}};
  s.announce = [](const float&) {
    setup_announce(id_stextangle, {"INITIALISING TEXT ANGLE TO: 0.0"});
  };
  s.dialogue = [](float& a) {
    submenuhead(id_stextangle);
    wrfmt(iocom.isou, "(1x,a)", {rule43, "         TEXT ANGLE (degrees)", rule43});
    wrfmt(iocom.isou, "(1x,a,f8.3)",
          {"currently stored   :", plt2blk.textangle, "suggested new value:", a});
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
  // The test is skipped only when the value comes from the stored field or the default (inter
  // 2..5).
  s.test = [](int32_t& st, int32_t in) {
    if (in >= 2 && in <= 5) return;
    static constexpr std::string_view f = "(a,i6)";
    if (st > 1) {
      const std::string old = sfmt(f, {"trying to set style nb =", st});
      // A number above 1 is reduced to its parity: 5 becomes 1 and 4 becomes 0 (hollow).
      st = st % 2;
      setup_warning(id_sfillstyle, {old, sfmt(f, {"max style nb =", int32_t{1}}),
                                    sfmt(f, {"===> RESET style nb =", st})});
    } else if (st < 0) {
      const std::string old = sfmt(f, {"trying to set nb of style  =", st});
      // A negative number becomes 1 (filled), not 0.
      st = 1;
      setup_warning(id_sfillstyle,
                    {old, "min style nb = 0", sfmt(f, {"===> RESET style nb =", st})});
    }
  };
  s.dialogue = [](int32_t& st) {
    submenuhead(id_sfillstyle);
    wrfmt(iocom.isou, "(1x,a)", {rule43, "     POLYGON FILL STYLES", rule43});
    wrfmt(iocom.isou, "(1x,a,i6)",
          {"currently stored   :", plt2blk.fillstyle, "suggested new value:", st});
    wrfmt(iocom.isou, "(1x,a)", {"hollow ....................0", "filled ....................1"});
    menutail();
    int32_t ierr = 0;
    // The answer is bounded to 0..1, so the dialogue never needs the parity reset.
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
  // The catalogue shown at level 2. Its last line matches make_shape in symbol.cpp, where every
  // other magnitude draws a circle.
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
  // Sets itype from the caller, the stored type or the default 1.
  setup_start(itype, inter, plt2blk.symboltype, 1);
  if (plot_setter_rule.announces(inter))
    setup_announce(id_ssymboltype, {sfmt("(a,i4)", {"INITIALISING SYMBOL TYPE = ", itype})});
  // 102 lists the catalogue only; 200 asks without storing.
  if (inter_asks(inter)) {
    // Inter 102 shows only the catalogue, with no menu head or frame.
    if (inter != 102) submenuhead(id_ssymboltype);
    if (level2() && inter != 102) {
      wrfmt(iocom.isou, "(1x,a)",
            {rule43, "SYMBOL TYPE:", " Negative number => filled symbol",
             " N.B. Symbols also depend on", "      polygon & line attributes", rule43});
      // With 200 nothing is stored, so only the value about to be asked for is shown.
      if (inter == 200) {
        wrfmt(iocom.isou, "(1x,a,i4)", {"ready to set type = ", itype});
      } else {
        wrfmt(iocom.isou, "(1x,a,i4)",
              {"currently stored type = ", plt2blk.symboltype, "ready to  store  type = ", itype});
      }
      wrfmt(iocom.isou, "(1x,a)", {rule43, "Symbol type ... symbol number"});
    }
    if (level2()) {
      for (std::string_view line : catalogue) wrfmt(iocom.isou, "(1x,a)", {line});
    }
    // 102 returns before asking or storing, and prints no "NO ACTION" message.
    if (inter == 102) return;
    if (level2()) menutail();
    int32_t ierr = 0;
    // There are no bounds: any integer is taken, and its sign chooses filling in ussymbol.
    inintegdef(itype, "symbol number", itype, ierr);
  }
  if (plot_setter_rule.stores(inter)) {
    plt2blk.symboltype = itype;
  } else if (inter != 200) {
    setup_no_action(id_ssymboltype, inter);
  }
}

void ssymbolsize(float& size, int32_t inter) {
  // Default symbol size is 0.4 cm. There is no test step, so zero, negative and non-finite sizes
  // are stored as given.
  setup_steps<float> s{id_ssymbolsize, plt2blk.symbolsize, 0.4f, {}, {}, {}, {}};
  s.announce = [](const float& v) {
    setup_announce(id_ssymbolsize, {sfmt("(a,f8.3)", {"INITIALISING SYMBOL SIZE (cm) = ", v})});
  };
  s.dialogue = [](float& v) {
    submenuhead(id_ssymbolsize);
    if (level2()) {
      wrfmt(iocom.isou, "(1x,a)", {rule43, "SYMBOL SIZE (cm):", rule43});
      wrfmt(iocom.isou, "(1x,a,f8.3)",
            {"currently stored size = ", plt2blk.symbolsize, "ready to  store  size = ", v});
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
