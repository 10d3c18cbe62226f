// The real binary's console seen from outside: whatever bytes the answers and the files bring,
// the console shows no control byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/child.h"
#include "support/console.h"

namespace {

// The first byte below 32 (TAB and the line end aside) or 127 in the text, or npos.
std::size_t first_control_byte(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b < 32 && b != '\t' && b != '\n') || b == 127) return i;
  }
  return std::string::npos;
}

std::string fixture(const std::string& name) {
  return tavrin::read_file(std::string(TAVRIN_FIXTURES) + "/" + name);
}

// Echoes of bytes typed, read from a command file and read from data files, each shown with its
// control bytes as "?". The shown texts are the bytes given with ESC (27) and BEL (7) replaced.
TEST(main_console, NoControlByteReachesTheConsole) {
  // read_one.fps with its latitude hemisphere (column 23, the a1 after "f3.0") made ESC.
  std::string esc_fps = fixture("read_one.fps");
  ASSERT_GT(esc_fps.size(), 23u);
  ASSERT_EQ(esc_fps[22], ' ');
  esc_fps[22] = '\x1b';
  const struct case_ {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string answers;  // the keyboard
    std::string shown;    // a console line holds this text
  } cases[] = {
      // Main menu 7 asks yes or no; ESC is a wrong answer, RETURN ends the frame's pause.
      {"first byte of a yes/no answer typed",
       {},
       "\n7\n\x1b[31m\n\nn\n9999\n",
       " incorrect answer: ?"},
      // The same answer (BEL) from a command file; the pause is still the keyboard's.
      {"first byte of a yes/no answer from a command file",
       {{"cmd.txt", "7\n\x07\nn\n5000\n5002\n"}},
       "\n5000\n5001\ncmd.txt\n\n9999\n",
       " incorrect answer: ?"},
      // The reader's listing switch (4) on, a HASH catalogue whose name holds ESC.
      {"catalogue name in the reader's listing",
       {{"cat\x1b[2J.txt", fixture("one_hash.txt")}},
       "\n1000\n4\ny\n1001\ncat\x1b[2J.txt\n99\n9999\n",
       " READING IN HASH FILE: cat?[2J.txt"},
      // Plot parameters, colour table, entry 2, its name (20) typed with ESC, updated.
      {"colour name typed", {}, "\n330\n52\n200\n2\n20\nR\x1b[5med\n99\n99\n99\n9999\n", "R?[5med"},
      // Plot parameters, colour table, read from a file (300) whose name and first colour's
      // name hold BEL and ESC; the names are shown in 8 columns.
      {"colour names from a colour-table file",
       {{"tab\x07.txt", "2\n0 100 100 100 'Wh\x1b[1mite'\n1 0 0 0 'Black'\n2 50 0 0 'Red'\n"}},
       "\n330\n52\n300\ntab\x07.txt\n99\n99\n9999\n",
       "Wh?[1mit"},
      // An FPFIT record whose latitude hemisphere is ESC: the reader's warning shows it.
      {"FPFIT hemisphere letter in the reader's warning",
       {{"esc.fps", esc_fps}},
       "\n1000\n1000\nesc.fps\n\n99\n9999\n",
       " latitude hemisphere = ?"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    tavrin::test_dir dir;
    for (const auto& [name, text] : c.files) tavrin::write_file(name, text);
    tavrin::write_file("answers.txt", c.answers);
    const auto run = tavrin::run_child({TAVRIN_BINARY}, {"answers.txt"});
    ASSERT_TRUE(run.ended) << "no end within the limit (killed)";
    ASSERT_FALSE(run.signalled) << "killed by signal " << run.status;
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.text.find(c.shown), std::string::npos) << "no console line holds " << c.shown;
    const std::size_t at = first_control_byte(run.text);
    EXPECT_EQ(at, std::string::npos)
        << "byte " << int{static_cast<unsigned char>(run.text[at])} << " in the line\n"
        << run.text.substr(run.text.rfind('\n', at) + 1, 80);
    for (const auto& [name, text] : c.files) EXPECT_EQ(tavrin::read_file(name), text);
  }
}

}  // namespace
