// run_dlg: runs tavrin on one dialogue script and checks what it prints, writes and returns.
//
//   run_dlg <tavrin binary> <script.dlg> <fixtures dir>
//
// The binary runs in a fresh temporary directory, with LC_ALL=C, the script's answers as its
// standard input and a time limit. Exit status 0 when every check holds; otherwise the
// differences are printed and the status is 1.
//
// ---- Script format (tests/e2e/*.dlg, one CTest test each) -----------------------------------
//
// A script is a list of sections. A section starts with a header line in square brackets.
// Lines before the first header, and lines starting with '#' inside the control sections
// ([exit], [timeout], [fixtures]), are comments. Inside the other sections every line is
// content, taken byte for byte: blank lines and trailing blanks count (an empty input line
// is a RETURN). A content line that would look like a header is written with a leading
// backslash: "\[input]" is the line "[input]"; a leading backslash is always removed.
//
//   [input]                   the lines fed to standard input, each followed by a line end
//   [stdin-null]              standard input is /dev/null (no [input] section allowed)
//   [fixtures]                names of files in the fixtures directory copied into the run's
//                             directory, one a line; "name newname" copies under a new name
//   [file NAME]               creates NAME in the run's directory with the following lines
//                             (a NAME "dir/name" creates the folder dir first)
//   [expect-stdout]           the whole standard output, line by line (see matching below)
//   [expect-stdout-contains]  these lines appear in standard output in this order, anywhere
//   [expect-stderr]           the whole standard error (by default it must be empty)
//   [stderr-any]              standard error is not checked
//   [expect-file NAME]        the whole file NAME (its last line must end with a line end)
//   [expect-file-contains NAME]  these lines appear in NAME in this order
//   [expect-no-file NAME]     NAME must not exist after the run
//   [expect-file-size-at-most NAME BYTES]  NAME exists and holds at most BYTES bytes; the run
//                             writes no file past the largest BYTES named plus one (see below)
//   [expect-segments-at-most NAME POINTS]  the PostScript file NAME exists, draws at least
//                             one straight segment, and every one it draws (a line-to from the
//                             current point, or a closing side, in the words of any of the
//                             three dialects: support/ps_segments.h) is at most POINTS long:
//                             no line across the whole page
//   [exit N]                  the expected exit status (default 0); N may be on the next line
//   [timeout S]               seconds before the run is killed and the test fails (default 30,
//                             the least allowed: a hang guard, not a bound on speed)
//
// Matching of expected lines, in every [expect-*] section:
//   text          the line must be exactly this text
//   ~REGEX        the line must match the regular expression as a whole (ECMAScript syntax);
//                 only for what changes from run to run: dates, times, the system description
//   ...           any number of lines (none included)
//   \text         exactly "text" (a way to write a line that starts with "~", "..." or "\")
//
// With [expect-file-size-at-most], the program runs under a file-size limit (RLIMIT_FSIZE) of
// the largest BYTES named plus one: a file that exactly fits passes, one that would grow past
// it is cut one byte over (and fails the check) and its write fails there, instead of filling
// the disk before the check. The limit reaches every file the program writes, its standard
// output and error included (they go to files): name a BYTES that leaves room for them.
//
// Every script also checks that standard output holds no control byte (below 32 but TAB and the
// line end, and 127).
//
// After the run, every *.ps file left in the run's directory must pass
// `gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage` when Ghostscript is installed.
// Set TAVRIN_DLG_KEEP=1 to keep the run's directory (its path is printed).

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/ghostscript.h"
#include "support/ps_segments.h"
#include "text_lines.h"

extern char** environ;

namespace fs = std::filesystem;
using tavrin::split_lines;

namespace {

struct section {
  std::string kind;  // header word, e.g. "expect-file"
  std::string arg;   // the rest of the header, e.g. the file name
  int line_no = 0;
  std::vector<std::string> lines;
};

std::string read_all(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool is_control(const std::string& kind) {
  return kind == "exit" || kind == "timeout" || kind == "fixtures" || kind == "stdin-null" ||
         kind == "stderr-any" || kind == "expect-no-file" || kind == "expect-file-size-at-most" ||
         kind == "expect-segments-at-most";
}

// The NAME and BYTES of an [expect-file-size-at-most NAME BYTES] header; false without both.
bool size_bound(const section& s, std::string& name, std::uintmax_t& bytes) {
  const std::size_t sp = s.arg.rfind(' ');
  if (sp == std::string::npos) return false;
  name = s.arg.substr(0, sp);
  const char* first = s.arg.data() + sp + 1;
  const char* last = s.arg.data() + s.arg.size();
  const auto [end, ec] = std::from_chars(first, last, bytes);
  return ec == std::errc() && end == last && end != first;
}

const char* const known_kinds[] = {"input",          "stdin-null",
                                   "fixtures",       "file",
                                   "expect-stdout",  "expect-stdout-contains",
                                   "expect-stderr",  "stderr-any",
                                   "expect-file",    "expect-file-contains",
                                   "expect-no-file", "exit",
                                   "timeout",        "expect-file-size-at-most",
                                   "expect-segments-at-most"};

bool parse_script(const std::string& text, std::vector<section>& out, std::string& err) {
  const auto lines = split_lines(text);
  section* cur = nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.size() >= 2 && l.front() == '[' && l.back() == ']') {
      std::string inner = l.substr(1, l.size() - 2);
      const std::size_t sp = inner.find(' ');
      section s;
      s.kind = inner.substr(0, sp);
      if (sp != std::string::npos) {
        s.arg = inner.substr(sp + 1);
        while (!s.arg.empty() && s.arg.front() == ' ') s.arg.erase(0, 1);
        while (!s.arg.empty() && s.arg.back() == ' ') s.arg.pop_back();
      }
      s.line_no = static_cast<int>(i + 1);
      bool known = false;
      for (const char* k : known_kinds) known = known || s.kind == k;
      if (!known) {
        err = "line " + std::to_string(i + 1) + ": unknown section [" + s.kind + "]";
        return false;
      }
      out.push_back(std::move(s));
      cur = &out.back();
      continue;
    }
    if (cur == nullptr) continue;  // preamble: comments
    if (is_control(cur->kind)) {
      if (l.empty() || l[0] == '#') continue;
      cur->lines.push_back(l);
      continue;
    }
    cur->lines.push_back(l);
  }
  return true;
}

// One expected line.
struct pattern {
  enum { literal, regex, gap } k;
  std::string text;
  std::regex re;
};

std::vector<pattern> compile(const std::vector<std::string>& lines, bool contains,
                             std::string& err) {
  std::vector<pattern> v;
  if (contains) v.push_back({pattern::gap, "", {}});
  for (const auto& l : lines) {
    if (l == "...") {
      v.push_back({pattern::gap, "", {}});
    } else if (!l.empty() && l[0] == '~') {
      try {
        v.push_back({pattern::regex, l.substr(1), std::regex(l.substr(1))});
      } catch (const std::regex_error& e) {
        err = "bad regular expression: " + l.substr(1);
        return {};
      }
    } else if (!l.empty() && l[0] == '\\') {
      v.push_back({pattern::literal, l.substr(1), {}});
    } else {
      v.push_back({pattern::literal, l, {}});
    }
    if (contains) v.push_back({pattern::gap, "", {}});
  }
  return v;
}

bool line_matches(const pattern& p, const std::string& s) {
  if (p.k == pattern::literal) return p.text == s;
  return std::regex_match(s, p.re);
}

// Wildcard matching of lines against patterns, gaps standing for any run of lines.
bool match_all(const std::vector<pattern>& pats, const std::vector<std::string>& lines) {
  std::size_t p = 0, l = 0;
  std::size_t star = std::string::npos, star_l = 0;
  while (l < lines.size()) {
    if (p < pats.size() && pats[p].k == pattern::gap) {
      star = p++;
      star_l = l;
    } else if (p < pats.size() && line_matches(pats[p], lines[l])) {
      ++p;
      ++l;
    } else if (star != std::string::npos) {
      p = star + 1;
      l = ++star_l;
    } else {
      return false;
    }
  }
  while (p < pats.size() && pats[p].k == pattern::gap) ++p;
  return p == pats.size();
}

std::string show(const std::string& s) {
  std::string t = "\"";
  for (unsigned char ch : s) {
    if (ch == '\r') {
      t += "\\r";
    } else if (ch == '\t') {
      t += "\\t";
    } else if (ch < 32 || ch >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", ch);
      t += buf;
    } else {
      t += static_cast<char>(ch);
    }
  }
  return t + "\"";
}

// Explains a mismatch: follows the patterns greedily and shows where they part.
void explain(const std::vector<pattern>& pats, const std::vector<std::string>& lines,
             const std::string& what) {
  std::cerr << "MISMATCH in " << what << "\n";
  std::size_t l = 0;
  bool in_gap = false;
  bool reported = false;
  for (const auto& p : pats) {
    if (p.k == pattern::gap) {
      in_gap = true;
      continue;
    }
    std::size_t found = l;
    if (in_gap) {
      while (found < lines.size() && !line_matches(p, lines[found])) ++found;
    }
    if (found < lines.size() && line_matches(p, lines[found])) {
      l = found + 1;
      in_gap = false;
      continue;
    }
    std::cerr << "  expected" << (p.k == pattern::regex ? " (regex) " : " ") << show(p.text)
              << (in_gap ? " somewhere after" : " at") << " line " << l + 1 << "\n";
    if (!in_gap && l < lines.size()) std::cerr << "  actual             " << show(lines[l]) << "\n";
    if (!in_gap && l >= lines.size()) std::cerr << "  actual: no more lines\n";
    reported = true;
    break;
  }
  if (!reported && l < lines.size() && !in_gap) {
    std::cerr << "  unexpected lines from line " << l + 1 << ": " << show(lines[l]) << "\n";
  }
  std::cerr << "---- actual " << what << " (" << lines.size() << " lines) ----\n";
  const std::size_t limit = 400;
  for (std::size_t i = 0; i < lines.size() && i < limit; ++i) {
    std::cerr << (i + 1) << ": " << show(lines[i]) << "\n";
  }
  if (lines.size() > limit) std::cerr << "... (" << lines.size() - limit << " more)\n";
  std::cerr << "---- end ----\n";
}

bool check_lines(const section& s, const std::vector<std::string>& actual, const std::string& what,
                 bool contains) {
  std::string err;
  const auto pats = compile(s.lines, contains, err);
  if (!err.empty()) {
    std::cerr << "script line " << s.line_no << ": " << err << "\n";
    return false;
  }
  if (match_all(pats, actual)) return true;
  explain(pats, actual, what);
  return false;
}

fs::path make_temp_dir() {
  std::random_device rd;
  const fs::path base = fs::temp_directory_path();
  for (int i = 0; i < 100; ++i) {
    fs::path p = base / ("tavrin-dlg-" + std::to_string(rd()));
    std::error_code ec;
    if (fs::create_directory(p, ec)) return p;
  }
  throw std::runtime_error("cannot create a temporary directory");
}

// The program's environment: no locale of the caller's (the child helper adds LC_ALL=C).
std::vector<std::string> child_env() {
  std::vector<std::string> env;
  for (char** p = environ; *p != nullptr; ++p) {
    const std::string s(*p);
    if (s.rfind("LC_", 0) == 0 || s.rfind("LANG=", 0) == 0 || s.rfind("LANGUAGE=", 0) == 0 ||
        s.rfind("ASAN_OPTIONS=", 0) == 0 || s.rfind("UBSAN_OPTIONS=", 0) == 0) {
      continue;
    }
    env.push_back(s);
  }
  // A sanitizer report must not pass for an expected exit status of 1.
  auto with = [](const char* name, const char* extra) {
    const char* old = std::getenv(name);
    std::string v = std::string(name) + "=";
    if (old != nullptr && *old != '\0') v += std::string(old) + ":";
    return v + extra;
  };
  env.push_back(with("ASAN_OPTIONS", "exitcode=86"));
  env.push_back(with("UBSAN_OPTIONS", "halt_on_error=1:exitcode=86"));
  return env;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: run_dlg <tavrin binary> <script.dlg> <fixtures dir>\n";
    return 2;
  }
  const fs::path binary = fs::absolute(argv[1]);
  const fs::path script = argv[2];
  const fs::path fixtures = argv[3];

  std::vector<section> secs;
  std::string err;
  if (!fs::exists(script) || !parse_script(read_all(script), secs, err)) {
    std::cerr << script.string() << ": " << (err.empty() ? "cannot read" : err) << "\n";
    return 2;
  }

  int expected_exit = 0;
  // A hang guard only: a tighter limit would fire under the sanitizers on a loaded machine.
  constexpr double least_timeout_s = 30.0;
  double timeout_s = least_timeout_s;
  bool stdin_null = false, stderr_any = false, have_input = false;
  unsigned long long file_size_limit = 0;  // none
  std::string input;
  for (const auto& s : secs) {
    if (s.kind == "exit" || s.kind == "timeout") {
      std::string v = s.arg;
      if (v.empty() && !s.lines.empty()) v = s.lines.front();
      try {
        if (s.kind == "exit") {
          expected_exit = std::stoi(v);
        } else {
          timeout_s = std::stod(v);
          if (!(timeout_s >= least_timeout_s)) {
            std::cerr << "script line " << s.line_no << ": [timeout] under " << least_timeout_s
                      << " s\n";
            return 2;
          }
        }
      } catch (const std::exception&) {
        std::cerr << "script line " << s.line_no << ": [" << s.kind << "] needs a number\n";
        return 2;
      }
    } else if (s.kind == "expect-file-size-at-most") {
      std::string name;
      std::uintmax_t bytes = 0;
      if (!size_bound(s, name, bytes)) {
        std::cerr << "script line " << s.line_no << ": [" << s.kind
                  << "] needs a name and a number\n";
        return 2;
      }
      file_size_limit = std::max<unsigned long long>(file_size_limit, bytes + 1);
    } else if (s.kind == "stdin-null") {
      stdin_null = true;
    } else if (s.kind == "stderr-any") {
      stderr_any = true;
    } else if (s.kind == "input") {
      have_input = true;
      for (const auto& l : s.lines) {
        input += (!l.empty() && l[0] == '\\') ? l.substr(1) : l;
        input += '\n';
      }
    }
  }
  if (stdin_null && have_input) {
    std::cerr << "script: [stdin-null] and [input] exclude each other\n";
    return 2;
  }

  const fs::path root = make_temp_dir();
  const fs::path work = root / "work";
  fs::create_directory(work);
  bool ok = true;
  try {
    for (const auto& s : secs) {
      if (s.kind == "fixtures") {
        for (const auto& l : s.lines) {
          std::istringstream ls(l);
          std::string from, to;
          ls >> from >> to;
          if (to.empty()) to = fs::path(from).filename().string();
          fs::copy(fixtures / from, work / to, fs::copy_options::recursive);
        }
      } else if (s.kind == "file") {
        // A name with a folder ("dir/name") makes the folder first: a script can set a folder
        // where the program expects a file.
        fs::create_directories((work / s.arg).parent_path());
        std::ofstream f(work / s.arg, std::ios::binary);
        for (const auto& l : s.lines) f << ((!l.empty() && l[0] == '\\') ? l.substr(1) : l) << '\n';
      }
    }
    const fs::path in_path = root / "stdin.txt";
    {
      std::ofstream f(in_path, std::ios::binary);
      f << input;
    }
    const fs::path out_path = root / "stdout.txt";
    const fs::path err_path = root / "stderr.txt";
    tavrin::child_files files(stdin_null ? std::string("/dev/null") : in_path.string(),
                              out_path.string(), err_path.string(), file_size_limit);
    files.directory = work.string();
    files.environment = child_env();
    const auto run = tavrin::run_child({binary.string()}, files,
                                       std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::duration<double>(timeout_s)));
    const std::string out = read_all(out_path);
    const std::string errs = read_all(err_path);
    const auto out_lines = split_lines(out);

    if (!run.ended) {
      std::cerr << "TIMEOUT: no end after " << timeout_s << " s (killed)\n";
      ok = false;
    } else if (run.signalled) {
      std::cerr << "KILLED BY SIGNAL " << run.status << ", expected exit status " << expected_exit
                << "\n";
      ok = false;
    } else if (run.status != expected_exit) {
      std::cerr << "EXIT STATUS " << run.status << ", expected " << expected_exit << "\n";
      ok = false;
    }
    if (!stderr_any) {
      bool checked = false;
      for (const auto& s : secs) {
        if (s.kind == "expect-stderr") {
          ok = check_lines(s, split_lines(errs), "standard error", false) && ok;
          checked = true;
        }
      }
      if (!checked && !errs.empty()) {
        std::cerr << "UNEXPECTED STANDARD ERROR:\n" << errs << "\n";
        ok = false;
      }
    }
    // Whatever the answers and the files brought, the console shows no control byte (below 32
    // but TAB and the line end, and DEL): every script checks it.
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto b = static_cast<unsigned char>(out[i]);
      if ((b < 32 && b != '\t' && b != '\n') || b == 127) {
        std::cerr << "CONTROL BYTE " << int{b} << " ON THE CONSOLE, LINE "
                  << std::count(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(i), '\n') + 1
                  << "\n";
        ok = false;
        break;
      }
    }
    for (const auto& s : secs) {
      if (s.kind == "expect-stdout" || s.kind == "expect-stdout-contains") {
        ok = check_lines(s, out_lines, "standard output", s.kind == "expect-stdout-contains") && ok;
      } else if (s.kind == "expect-file" || s.kind == "expect-file-contains") {
        const fs::path p = work / s.arg;
        if (!fs::exists(p)) {
          std::cerr << "MISSING FILE " << s.arg << "\n";
          ok = false;
          continue;
        }
        bool ends_nl = true;
        const auto lines = split_lines(read_all(p), &ends_nl);
        const bool contains = s.kind == "expect-file-contains";
        if (!contains && !ends_nl) {
          std::cerr << "FILE " << s.arg << ": the last line has no line end\n";
          ok = false;
        }
        ok = check_lines(s, lines, "file " + s.arg, contains) && ok;
      } else if (s.kind == "expect-file-size-at-most") {
        std::string name;
        std::uintmax_t limit = 0;
        size_bound(s, name, limit);
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(work / name, ec);
        if (ec) {
          std::cerr << "MISSING FILE " << name << "\n";
          ok = false;
        } else if (size > limit) {
          std::cerr << "FILE " << name << ": " << size << " bytes, more than " << limit << "\n";
          ok = false;
        }
      } else if (s.kind == "expect-segments-at-most") {
        const std::size_t sp = s.arg.rfind(' ');
        const std::string name = sp == std::string::npos ? s.arg : s.arg.substr(0, sp);
        const double limit = sp == std::string::npos ? -1.0 : std::atof(s.arg.c_str() + sp + 1);
        const fs::path p = work / name;
        if (!(limit > 0.0)) {
          std::cerr << "script line " << s.line_no << ": [" << s.kind
                    << "] needs a name and a length\n";
          ok = false;
        } else if (!fs::exists(p)) {
          std::cerr << "MISSING FILE " << name << "\n";
          ok = false;
        } else {
          std::string why;
          if (!tavrin::segments_at_most(split_lines(read_all(p)), limit, why)) {
            std::cerr << "FILE " << name << ": " << why << "\n";
            ok = false;
          }
        }
      } else if (s.kind == "expect-no-file") {
        std::vector<std::string> names = s.lines;
        if (!s.arg.empty()) names.push_back(s.arg);
        for (const auto& n : names) {
          if (fs::exists(work / n)) {
            std::cerr << "FILE " << n << " should not exist\n";
            ok = false;
          }
        }
      }
    }
    if (!ok && out_lines.empty()) std::cerr << "(standard output was empty)\n";
    if (!ok && !errs.empty() && stderr_any) std::cerr << "standard error:\n" << errs << "\n";

    // Every PostScript file the run left must be readable by Ghostscript.
    bool gs_checked = false, gs = false;
    for (const auto& e : fs::recursive_directory_iterator(work)) {
      if (!e.is_regular_file() || e.path().extension() != ".ps") continue;
      if (!gs_checked) {
        gs = tavrin::gs_available();
        gs_checked = true;
        if (!gs) std::cerr << "note: gs not installed, PostScript files not checked\n";
      }
      if (!gs) break;
      const std::string gs_out = tavrin::gs_errors(e.path().string());
      if (!gs_out.empty()) {
        std::cerr << "GHOSTSCRIPT rejects " << e.path().filename().string() << ":\n"
                  << gs_out << "\n";
        ok = false;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "run_dlg: " << e.what() << "\n";
    ok = false;
  }

  const char* keep = std::getenv("TAVRIN_DLG_KEEP");
  if (keep != nullptr && *keep != '\0' && *keep != '0') {
    std::cerr << "kept: " << root.string() << "\n";
  } else {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  if (ok) std::cout << "ok: " << script.filename().string() << "\n";
  return ok ? 0 : 1;
}
