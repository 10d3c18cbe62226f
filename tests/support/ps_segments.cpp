#include "support/ps_segments.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

namespace tavrin {

namespace {

// What a word does to the path. The words are those of the three dialects the plot device
// writes: plain PostScript, the macros of the compressed prologue (M L G D np sk cp gs gr sh)
// and Illustrator's operators (m l L, S s b B f F).
enum class word { move, line, rmove, rline, close, close_paint, clear, lost, save, restore, other };

word word_of(std::string_view w) {
  if (w == "moveto" || w == "M" || w == "m") return word::move;
  if (w == "lineto" || w == "L" || w == "l") return word::line;
  // Illustrator's "G" (the grey of strokes) takes one operand: with fewer than two numbers
  // before it a relative word is not one.
  if (w == "rmoveto" || w == "G") return word::rmove;
  if (w == "rlineto" || w == "D") return word::rline;
  if (w == "closepath" || w == "cp") return word::close;
  // Illustrator: close, then stroke (s), fill and stroke (b), fill (f).
  if (w == "s" || w == "b" || w == "f") return word::close_paint;
  if (w == "newpath" || w == "np" || w == "stroke" || w == "sk" || w == "fill" || w == "eofill" ||
      w == "S" || w == "B" || w == "F") {
    return word::clear;
  }
  // The current point moves where this reading cannot follow: after a text, or an arc.
  if (w == "show" || w == "sh" || w == "arc" || w == "arcn") return word::lost;
  if (w == "gsave" || w == "gs") return word::save;
  if (w == "grestore" || w == "gr") return word::restore;
  return word::other;
}

std::optional<double> number_of(std::string_view t) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  double v = 0.0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return v;
}

bool delimiter(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '(' || c == ')' || c == '<' ||
         c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' || c == '%';
}

// The path's current point and the start of its subpath.
struct pen {
  bool have = false;
  double cx = 0.0, cy = 0.0, sx = 0.0, sy = 0.0;
};

class reader {
 public:
  void line(const std::string& l) {
    where_ = &l;
    std::size_t i = 0;
    while (i < l.size()) {
      const char c = l[i];
      if (string_depth_ > 0) {
        if (c == '\\') {
          i += 2;
          continue;
        }
        if (c == '(') ++string_depth_;
        if (c == ')' && --string_depth_ == 0) operand({});
        ++i;
      } else if (c == '%') {
        return;  // a comment to the end of the line
      } else if (c == '(') {
        string_depth_ = 1;
        ++i;
      } else if (c == '{') {
        ++proc_depth_;
        ++i;
      } else if (c == '}') {
        // A procedure body is not executed where it stands (the prologue's macros).
        if (proc_depth_ > 0 && --proc_depth_ == 0) operand({});
        ++i;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f') {
        ++i;
      } else if (c == '<' || c == '>' || c == '[' || c == ']' || c == ')') {
        token(std::string_view(l).substr(i, 1));  // a word of one character
        ++i;
      } else {
        // A word, a number or a name given as an operand ("/name"), up to the next delimiter.
        std::size_t j = i + 1;
        while (j < l.size() && !delimiter(l[j])) ++j;
        token(std::string_view(l).substr(i, j - i));
        i = j;
      }
    }
  }
  const ps_segments& result() const { return r_; }

 private:
  void operand(std::optional<double> v) {
    if (proc_depth_ == 0) stack_.push_back(v);
  }
  void token(std::string_view t) {
    if (proc_depth_ > 0) return;
    if (t.front() == '/') {
      operand({});  // a name given as an operand
      return;
    }
    if (const std::optional<double> v = number_of(t)) {
      operand(v);
      return;
    }
    // Operands are taken by the word that follows them: the last two, when they are numbers.
    std::optional<double> x, y;
    if (stack_.size() >= 2) {
      x = stack_[stack_.size() - 2];
      y = stack_.back();
    }
    stack_.clear();
    const bool xy = x.has_value() && y.has_value();
    switch (word_of(t)) {
      case word::move:
        if (xy) p_ = {true, *x, *y, *x, *y};
        break;
      case word::line:
        if (!xy) break;
        // A draw without a current point draws nothing; it starts the subpath.
        if (p_.have) {
          segment(*x, *y);
        } else {
          p_ = {true, *x, *y, *x, *y};
        }
        break;
      case word::rmove:
        if (xy && p_.have) p_ = {true, p_.cx + *x, p_.cy + *y, p_.cx + *x, p_.cy + *y};
        break;
      case word::rline:
        if (xy && p_.have) segment(p_.cx + *x, p_.cy + *y);
        break;
      case word::close:
        close();
        break;
      case word::close_paint:
        close();
        p_.have = false;
        break;
      case word::clear:
      case word::lost:
        p_.have = false;
        break;
      case word::save:
        saved_.push_back(p_);
        break;
      case word::restore:
        if (!saved_.empty()) {
          p_ = saved_.back();
          saved_.pop_back();
        }
        break;
      case word::other:
        break;
    }
  }
  void close() {
    if (!p_.have) return;
    segment(p_.sx, p_.sy);
  }
  void segment(double x, double y) {
    const double d = std::hypot(x - p_.cx, y - p_.cy);
    ++r_.count;
    if (d > r_.longest || r_.count == 1) {
      r_.longest = d;
      r_.where = *where_;
    }
    p_.cx = x;
    p_.cy = y;
  }

  ps_segments r_;
  pen p_;
  std::vector<pen> saved_;
  std::vector<std::optional<double>> stack_;
  int string_depth_ = 0;
  int proc_depth_ = 0;
  const std::string* where_ = nullptr;
};

}  // namespace

ps_segments read_ps_segments(const std::vector<std::string>& lines) {
  reader r;
  for (const std::string& l : lines) r.line(l);
  return r.result();
}

bool segments_at_most(const std::vector<std::string>& lines, double limit, std::string& why) {
  const ps_segments s = read_ps_segments(lines);
  if (s.count == 0) {
    why = "no segment drawn";
    return false;
  }
  if (s.longest > limit) {
    std::ostringstream o;
    o << "a segment of " << s.longest << " points, more than " << limit << ", ends at: " << s.where;
    why = o.str();
    return false;
  }
  return true;
}

}  // namespace tavrin
