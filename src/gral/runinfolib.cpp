#include "gral/runinfolib.h"

#include <cmath>
#include <string>

#include "gral/editfmt.h"
#include "gral/figures.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/textlib.h"
#include "gral/units.h"
#include "int_sys/platform.h"

namespace tavrin {

runinfocom_rec runinfocom;

namespace {

std::string two_digits(int v) {
  std::string s;
  s += static_cast<char>('0' + (v / 10) % 10);
  s += static_cast<char>('0' + v % 10);
  return s;
}

// A piece of the description: held in a text of its width (cut), then trimmed.
std::string piece(std::string_view text, std::size_t width) {
  return std::string(trimmed(text.substr(0, std::min(width, text.size()))));
}

void line(std::initializer_list<std::string_view> parts) { wline_items(iocom.isou, parts); }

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

void smaininfo(std::string_view name, std::string_view version, std::string_view date, int32_t) {
  runinfocom.cmainnam = name;
  runinfocom.cmainver = version;
  runinfocom.cmaindat = date;
  c10date(runinfocom.crundat);
  c8time(runinfocom.cruntim);
  username(runinfocom.cusernam);
  hostname(runinfocom.chostnam);
}

void ssubinfo(std::string_view name, std::string_view version, std::string_view date, int32_t,
              int32_t) {
  runinfocom.csubnam = name;
  runinfocom.csubver = version;
  runinfocom.csubdat = date;
}

void c10date(std::span<char> cdate) {
  const local_time t = platform().now();
  std::string s = fmt_i(t.year, 4);
  for (char& ch : s) {
    if (ch == ' ') ch = '0';
  }
  s += '-' + two_digits(t.month) + '-' + two_digits(t.day);
  text_assign(cdate, s);
}

void c8time(std::span<char> ctime) {
  const local_time t = platform().now();
  text_assign(ctime, two_digits(t.hour) + ':' + two_digits(t.minute) + ':' + two_digits(t.second));
}

void username(std::span<char> cuser) { text_assign(cuser, "Mac user"); }

void hostname(std::span<char> chost) {
  const platform_queries& q = platform();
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
  if (hz < 1000000000) {
    const float mhz = rate / 1000000.0f;
    return std::string(trimmed(fmt_i(static_cast<int32_t>(std::trunc(mhz)), 4))) + "MHz";
  }
  const float ghz = rate / 1000000000.0f;
  return std::string(trimmed(fmt_f(ghz, 4, 1))) + "GHz";
}

std::string system_description(std::optional<int32_t> sysv, std::optional<int32_t> cput,
                               std::optional<int64_t> clock_hz) {
  const std::string sys =
      sysv ? piece("MacOS" + std::string(trimmed(fmt_z(*sysv, 4))), 9) : "MacOS?";
  const std::string cpu = cput ? piece(processor_piece(*cput), 8) : "CPU?";
  const std::string clk = clock_hz && *clock_hz >= 0 ? piece(clock_piece(*clock_hz), 6) : "?MHz";
  return sys + "-" + cpu + "-" + clk;
}

void progheadbc(std::string_view name, std::string_view version, std::string_view date) {
  ftext<10> rundate;
  ftext<8> runtime;
  ftext<25> host;
  c10date(rundate);
  c8time(runtime);
  hostname(host);
  line({full_line});
  line({"@"});
  line({"@       MAIN PROGRAM:", trimmed(name)});
  line({"@            Version:", version});
  line({"@               Date:", date});
  line({"@"});
  line({dash_line});
  line({"@ Running on:", rundate, "at:", runtime});
  line({"@ On system:", trimmed(host)});
  line({dash_line});
  for (std::string_view l : about_lines) line({l});
  line({dash_line});
  line({"@         HIT RETURN TO CONTINUE"});
  line({full_line});
  std::string answer;
  int st;
  while ((st = rline(iocom.isiu, answer, read_kind::answer)) == read_reask) {
  }
  if (st != read_ok) {
    wline(iocom.isou, " ERROR READING STANDARD INPUT ==> STOPPING EXECUTION");
    throw run_stop{1};
  }
}

void maintail(std::string_view name, std::string_view version, std::string_view) {
  ftext<8> endtime;
  c8time(endtime);
  line({full_line});
  line({"@ PROGRAM", trimmed(name)});
  line({"@ Version:", version});
  line({"@ EXECUTION TERMINATED AT:", endtime});
  line({dash_line});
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
  line({full_line});
}

}  // namespace tavrin
