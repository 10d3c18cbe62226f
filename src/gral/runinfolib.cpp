/*
 * Keeps the run record runinfocom and writes the start banner and the end-of-run frame. smaininfo
 * fills every field of the record at the start of a run, and ssubinfo later replaces only the
 * three module fields. The date, time and system description come from the platform's clock and
 * queries, formatted through sfmt. The system description joins three pieces, each cut to its own
 * width. progheadbc and maintail write to iocom.isou, and the banner waits on iocom.isiu.
 */
#include "gral/runinfolib.h"

#include <cmath>
#include <string>

#include "gral/figures.h"
#include "gral/fmtio.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "int_sys/platform.h"

namespace tavrin {

runinfocom_rec runinfocom;

namespace {

// A piece of the description: held in a text of its width (cut), then trimmed.
std::string piece(std::string_view text, std::size_t width) {
  // The cut comes before the trim, so a piece never passes its width: "PPC603ev" is exactly 8
  // characters and stays whole in the 8-column processor piece.
  return std::string(trimmed(text.substr(0, std::min(width, text.size()))));
}

// Nine lines about the program in place of a personal contact block.
constexpr std::string_view about_lines[9] = {
    "@ tavrin: earthquake focal mechanisms",
    "@ FPFIT and HASH catalogues: read, select,",
    "@ list and write them; stereonets and",
    "@ seismotectonic maps in PostScript.",
    "@",
    "@ How to build and run it, the menus,",
    "@ command files and file formats:",
    "@ see README.md beside the sources.",
    "@ Please report problems as it describes.",
};

}  // namespace

// The second argument is not used. crundat and cruntim hold the clock at this call, so they mark
// the start of the run only when this is called first.
void smaininfo(const routine_id& id, int32_t) {
  runinfocom.cmainnam = id.name;
  runinfocom.cmainver = id.version;
  runinfocom.cmaindat = id.date;
  c10date(runinfocom.crundat);
  c8time(runinfocom.cruntim);
  username(runinfocom.cusernam);
  hostname(runinfocom.chostnam);
}

// Only the module fields change; the main program's identity and run time stay as smaininfo left
// them. Both integers are ignored.
void ssubinfo(const routine_id& id, int32_t, int32_t) {
  runinfocom.csubnam = id.name;
  runinfocom.csubver = id.version;
  runinfocom.csubdat = id.date;
}

void c10date(std::span<char> cdate) {
  const local_time t = platform().now();
  // Each part is zero-filled to its width, and the year takes at least four digits.
  text_assign(cdate, sfmt("(i4.4,'-',i2.2,'-',i2.2)", {t.year, t.month, t.day}));
}

void c8time(std::span<char> ctime) {
  const local_time t = platform().now();
  // Each part is zero-filled to two digits, so 9 h 5 min 3 s gives "09:05:03".
  text_assign(ctime, sfmt("(i2.2,':',i2.2,':',i2.2)", {t.hour, t.minute, t.second}));
}

void username(std::span<char> cuser) { text_assign(cuser, "Mac user"); }

void hostname(std::span<char> chost) {
  const platform_queries& q = platform();
  // The host field holds the system description, not a network name. Its longest form is 9 + 1 + 8
  // + 1 + 6 = 25 characters, which is exactly the width of chost.
  text_assign(chost, system_description(q.system_version(), q.processor_type(), q.clock_hz()));
}

std::string processor_piece(int32_t code) {
  struct named {
    int32_t code;
    const char* name;
  };
  static constexpr named table[] = {
      {0, "M68000"},     {2, "M68020"},    {3, "M68030"},    {4, "M68040"},
      {257, "PPC601"},   {259, "PPC603"},  {260, "PPC604"},  {262, "PPC603e"},
      {263, "PPC603ev"}, {264, "PPC750"},  {265, "PPC604e"}, {266, "PPC604ev"},
      {268, "PPC7400"},  {272, "PPC7450"}, {273, "PPC7455"}, {cput_i586, "i86"},
  };
  for (const named& n : table) {
    if (n.code == code) return n.name;
  }
  return "CPU????";
}

std::string clock_piece(int64_t hz) {
  // The rate goes to single precision once, then one single-precision division.
  const float rate = static_cast<float>(hz);
  // Below 1 GHz the megahertz count is truncated, not rounded: 450000000 Hz gives 450.0, i4 gives
  // " 450", and the trim makes "450MHz".
  if (hz < 1000000000) {
    const float mhz = rate / 1000000.0f;
    return std::string(trimmed(sfmt("(i4)", {static_cast<int32_t>(std::trunc(mhz))}))) + "MHz";
  }
  // From 1 GHz on there is one decimal: 1800000000 Hz gives 1.8, f4.1 gives " 1.8", and the result
  // is "1.8GHz".
  const float ghz = rate / 1000000000.0f;
  return std::string(trimmed(sfmt("(f4.1)", {ghz}))) + "GHz";
}

std::string system_description(std::optional<int32_t> sysv, std::optional<int32_t> cput,
                               std::optional<int64_t> clock_hz) {
  const std::string sys =
      sysv ? piece("MacOS" + std::string(trimmed(sfmt("(z4)", {*sysv}))), 9) : "MacOS?";
  const std::string cpu = cput ? piece(processor_piece(*cput), 8) : "CPU?";
  // A negative clock is treated like a failed query and gives "?MHz".
  const std::string clk = clock_hz && *clock_hz >= 0 ? piece(clock_piece(*clock_hz), 6) : "?MHz";
  return sys + "-" + cpu + "-" + clk;
}

void progheadbc(const routine_id& id) {
  // The banner reads its own date, time and host at print time instead of taking them from
  // runinfocom.
  ftext<10> rundate;
  ftext<8> runtime;
  ftext<25> host;
  c10date(rundate);
  c8time(runtime);
  hostname(host);
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
  wrfmt(iocom.isou, "(5(x,a))", {"@"});
  wrfmt(iocom.isou, "(5(x,a))", {"@       MAIN PROGRAM:", trimmed(id.name)});
  wrfmt(iocom.isou, "(5(x,a))", {"@            Version:", id.version});
  wrfmt(iocom.isou, "(5(x,a))", {"@               Date:", id.date});
  wrfmt(iocom.isou, "(5(x,a))", {"@"});
  wrfmt(iocom.isou, "(5(x,a))", {dash_line});
  wrfmt(iocom.isou, "(5(x,a))", {"@ Running on:", rundate, "at:", runtime});
  wrfmt(iocom.isou, "(5(x,a))", {"@ On system:", trimmed(host)});
  wrfmt(iocom.isou, "(5(x,a))", {dash_line});
  for (std::string_view l : about_lines) wrfmt(iocom.isou, "(5(x,a))", {l});
  wrfmt(iocom.isou, "(5(x,a))", {dash_line});
  wrfmt(iocom.isou, "(5(x,a))", {"@         HIT RETURN TO CONTINUE"});
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
  std::string answer;
  int st;
  // An answer read returns read_reask when a command file ran out and was closed, so the wait goes
  // on from the keyboard. Any status other than read_ok then ends the run with status 1.
  while ((st = rline(iocom.isiu, answer, read_kind::answer)) == read_reask) {
  }
  if (st != read_ok) {
    wline(iocom.isou, " ERROR READING STANDARD INPUT ==> STOPPING EXECUTION");
    throw run_stop{1};
  }
}

void maintail(const routine_id& id) {
  ftext<8> endtime;
  c8time(endtime);
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
  wrfmt(iocom.isou, "(5(x,a))", {"@ PROGRAM", trimmed(id.name)});
  wrfmt(iocom.isou, "(5(x,a))", {"@ Version:", id.version});
  wrfmt(iocom.isou, "(5(x,a))", {"@ EXECUTION TERMINATED AT:", endtime});
  wrfmt(iocom.isou, "(5(x,a))", {dash_line});
  // Character 8 of hh:mm:ss is the units digit of the seconds, so the figure depends on the second
  // the run ends. Digits 4 and 9 share one figure, and 3 falls to the default.
  switch (endtime(8)) {
    case '0':
      happyface();
      break;
    case '1':
      sator();
      break;
    case '2':
      carmag33();
      break;
    case '4':
    case '9':
      tetrakis();
      break;
    case '5':
      tetratemple1();
      break;
    case '6':
      tetratemple2();
      break;
    case '7':
      offsetnf();
      break;
    case '8':
      offsetrf();
      break;
    default:  // '3' and anything else
      endfun1();
      break;
  }
  wrfmt(iocom.isou, "(5(x,a))", {full_line});
}

}  // namespace tavrin
