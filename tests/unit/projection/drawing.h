#pragma once
// The drawing of a Compressed-dialect plot file read back as figures: each stroked path as a
// polyline, each text with the point it was moved to, in the order written. Points are given
// back in user units of a subplot whose transform is (x0, y0) cm plus k cm per unit on both
// axes: u = (p / 28.35 - x0) / k.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace tavrin {

struct drawn {
  enum class kind { path, text } k;
  std::vector<std::pair<double, double>> pts;  // path points, or the text's move point
  std::string text;                            // body between the parentheses
  bool centred = false;                        // moved back by half its width ("-2 div")
};

inline std::vector<drawn> read_drawing(const std::vector<std::string>& lines, double x0, double y0,
                                       double k) {
  std::vector<drawn> out;
  std::pair<double, double> last_move{0, 0};
  bool in_path = false;
  auto user = [&](double px, double py) {
    return std::make_pair((px / 28.35 - x0) / k, (py / 28.35 - y0) / k);
  };
  for (const auto& l : lines) {
    double px = 0;
    double py = 0;
    char op[8] = {};
    if (l == "np") {
      out.push_back({drawn::kind::path, {}, {}, false});
      in_path = true;
    } else if (l == "sk") {
      in_path = false;
    } else if (std::sscanf(l.c_str(), "%lf %lf %7s", &px, &py, op) == 3 &&
               (std::string(op) == "M" || std::string(op) == "L")) {
      if (in_path) {
        out.back().pts.push_back(user(px, py));
      } else {
        last_move = user(px, py);
      }
    } else if (!l.empty() && l[0] == '(') {
      const auto e = l.rfind(')');
      out.push_back({drawn::kind::text, {last_move}, l.substr(1, e - 1), false});
    } else if (l.find("-2 div") != std::string::npos && !out.empty()) {
      out.back().centred = true;
    }
  }
  return out;
}

inline std::vector<drawn> paths_of(const std::vector<drawn>& d) {
  std::vector<drawn> p;
  for (const auto& f : d) {
    if (f.k == drawn::kind::path) p.push_back(f);
  }
  return p;
}

inline std::vector<drawn> texts_of(const std::vector<drawn>& d) {
  std::vector<drawn> p;
  for (const auto& f : d) {
    if (f.k == drawn::kind::text) p.push_back(f);
  }
  return p;
}

}  // namespace tavrin
