/*
 * Draws fixed text figures on iocom.isou through one routine, show_figure, which writes a
 * margin-plus-two-blanks line, then each figure line padded to the figure's width after the left
 * margin, then another margin-plus-two-blanks line. The two faces are put together from a shared
 * outline and eyes, a five-row mouth and a shared chin. The two strata figures are worked out cell
 * by cell instead of stored. No function keeps state between calls.
 */
#include "gral/figures.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gral/sio.h"
#include "gral/units.h"

namespace tavrin {

namespace {

// width - l.size() is unsigned, so every line must be at most width characters; a shorter one is
// padded, e.g. a 28-character line at width 30 gets 2 trailing blanks.
void show_figure(std::span<const std::string_view> lines, std::size_t width, std::size_t margin) {
  const std::string pad(margin, ' ');
  wline(iocom.isou, pad + "  ");
  for (std::string_view l : lines) {
    std::string s = pad;
    s += l;
    s.append(width - l.size(), ' ');
    wline(iocom.isou, s);
  }
  wline(iocom.isou, pad + "  ");
}

}  // namespace

// clang-format off
// The two faces share their outline and eyes; only the five rows of the mouth differ.
constexpr std::string_view face_top[] = {
    "                 &&&&&&                 ",
    "           &&&&&        &&&&&           ",
    "        &&&                  &&&        ",
    "     &&&                        &&&     ",
    "    &&                            &&    ",
    "   &&      &&&            &&&      &&   ",
    "  &&       &&&            &&&       &&  ",
    " &&                                  && ",
    " &&                                  && ",
    " &&                                  && ",
};
constexpr std::string_view face_bottom[] = {
    "        &&&                  &&&        ",
    "           &&&&&        &&&&&           ",
    "                 &&&&&&                 ",
};

// The span's fixed extent of 5 makes a mouth of any other length a compile error; the figure is 10
// + 5 + 3 = 18 lines of 40 characters, shown after a margin of 4.
void show_face(std::span<const std::string_view, 5> mouth) {
  std::vector<std::string_view> lines(std::begin(face_top), std::end(face_top));
  lines.insert(lines.end(), mouth.begin(), mouth.end());
  lines.insert(lines.end(), std::begin(face_bottom), std::end(face_bottom));
  show_figure(lines, 40, 4);
}

void happyface() {
  static constexpr std::string_view mouth[5] = {
      " &&                                  && ",
      "  &&     &                    &     &&  ",
      "   &&     &&                &&     &&   ",
      "    &&      &&&          &&&      &&    ",
      "     &&&       &&&&&&&&&&       &&&     ",
  };
  show_face(mouth);
}

void sorryface() {
  static constexpr std::string_view mouth[5] = {
      " &&            &&&&&&&&&&            && ",
      "  &&        &&&          &&&        &&  ",
      "   &&     &&                &&     &&   ",
      "    &&   &                    &   &&    ",
      "     &&&                        &&&     ",
  };
  show_face(mouth);
}

void tetrakis() {
  static constexpr std::string_view lines[] = {
      "",
      "                     O      ",
      "                   O   O    ",
      "                 O   O   O  ",
      "               O   O   O   O",
      "",
  };
  show_figure(lines, 30, 1);
}

void tetratemple1() {
  static constexpr std::string_view lines[] = {
      "",
      "                 O",
      "               O   O",
      "             O   O   O",
      "           O   O   O   O",
      "      =======================",
      "       | |      | |      | |",
      "       | |      | |      | |",
      "       | |      | |      | |",
      "       | |      | |      | |",
      "       | |      | |      | |",
      "    ===========================",
      "",
  };
  show_figure(lines, 35, 1);
}

void tetratemple2() {
  static constexpr std::string_view lines[] = {
      "",
      "                O",
      "              O   O",
      "            O   O   O",
      "          O   O   O   O",
      "     =======================",
      "    /                     / |",
      "   =======================  |",
      "    | |      | |      | |  | |",
      "    | |      | |      | |  | |",
      "    | |      | |      | |  | |",
      "    | |      | |      | |  | |",
      "    | |      | |      | |  | |",
      "    | |      | |      | |  | |",
      "   =======================  /",
      "  /                     / /",
      " =======================  ",
      "",
  };
  show_figure(lines, 35, 1);
}

void endfun1() {
  static constexpr std::string_view lines[] = {
      "      ,,,            ,,,            ,,,",
      "     (o o)          (o o)          (o o)",
      "  ooO-(_)-Ooo    ooO-(_)-Ooo    ooO-(_)-Ooo",
      "|------------------------------------------|",
      "|                                          |",
      "|            THAT'S ALL FOLKS !            |",
      "|                                          |",
      "|------------------------------------------|",
  };
  show_figure(lines, 44, 1);
}

void carmag33() {
  static constexpr std::string_view lines[] = {
      "              -------------",
      "              | 8 | 1 | 6 |",
      "              |---|---|---|",
      "              | 3 | 5 | 7 |",
      "              |---|---|---|",
      "              | 4 | 9 | 2 |",
      "              -------------",
  };
  show_figure(lines, 30, 1);
}

namespace {

// Strata cut by three faults into four blocks, each block lowered one row more than the one
// on its left. Layers from the top: "-", "&", "0", "=", "#", then the byte 0xA4 down to the
// bottom. Fault i crosses row r at column 6 + 11i + r, drawn with backslashes, for normal faults
// (the block beyond slid down the plane), and at column 15 + 11i - r, drawn with "/", for
// reverse faults (the block before rode up it). Each block's top-left corner is a "+".
std::vector<std::string> strata(bool normal) {
  constexpr int width = 43, rows = 10, faults = 3;
  constexpr char layer[] = {'-', '&', '0', '=', '#'};
  std::vector<std::string> lines(rows, std::string(width, ' '));
  // Fault i on row r: for normal faults column 6 + 11i + r, leaning right going down; for reverse
  // faults column 15 + 11i - r, leaning left. For i = 1, r = 2 that is column 19 (normal) or 24
  // (reverse).
  auto fault_col = [&](int i, int r) { return normal ? 6 + 11 * i + r : 6 + 11 * i + 9 - r; };
  for (int r = 0; r < rows; ++r) {
    for (int x = 0; x < width; ++x) {
      // block counts the faults left of x, so a cell's block number is how many faults it lies
      // beyond. For example, with normal faults on row 3 the faults sit at 9, 20 and 31, so x = 30
      // is in block 2.
      int block = 0;
      bool on_fault = false;
      for (int i = 0; i < faults; ++i) {
        const int c = fault_col(i, r);
        if (x == c) {
          on_fault = true;
          // Fault i is drawn only from row i down, the row where block i's top layer starts; above
          // that its column stays blank.
          if (r >= i) lines[r][x] = normal ? '\\' : '/';
        }
        if (x > c) ++block;
      }
      // Each block is lowered one row per block number: for row 3, block 2, depth is 1, which
      // draws '&'.
      const int depth = r - block;
      // Fault cells and cells above a block's top (negative depth) are left blank.
      if (on_fault || depth < 0) continue;
      // Depths 5 to 9 all take the byte 0xA4, one character per cell.
      lines[r][x] = depth < 5 ? layer[depth] : '\xA4';
    }
  }
  // Block 0's corner is row 0, column 0; block b's is row b, one column right of fault b-1 on that
  // row. For b = 1 that is column 8 for normal faults (fault at 7) and column 15 for reverse ones
  // (fault at 14).
  for (int b = 0; b < faults + 1; ++b) lines[b][b == 0 ? 0 : fault_col(b - 1, b) + 1] = '+';
  return lines;
}

void show_strata(bool normal) {
  const std::vector<std::string> lines = strata(normal);
  // The views point into lines, which lives until the end of this function and so outlasts the
  // show_figure call.
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  show_figure(views, 43, 1);
}

}  // namespace

void offsetnf() { show_strata(true); }

void offsetrf() { show_strata(false); }

void sator() {
  static constexpr std::string_view lines[] = {
      "                 S A T O R",
      "                 A R E P O",
      "                 T E N E T",
      "                 O P E R A",
      "                 R O T A S",
  };
  show_figure(lines, 30, 1);
}

// clang-format on

}  // namespace tavrin
