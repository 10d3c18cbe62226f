// The real binary when its files cannot be written whole: under a file-size limit or on a full
// disk the failed write is reported when the system refuses it, the run is not killed by a
// signal, and it ends with status 1 however it ends (here always by the main menu's quit).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/console.h"
#include "support/text_lines.h"

namespace {

// Runs the binary in the current directory on the answers, every file it writes limited to
// `limit` bytes (0: no limit), its console captured (support/child.h).
tavrin::child_result run_binary(const std::string& answers, unsigned long long limit) {
  tavrin::write_file("answers.txt", answers);
  return tavrin::run_child({TAVRIN_BINARY}, tavrin::child_files("answers.txt", {}, {}, limit));
}

void copy_fixture(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(std::string(TAVRIN_FIXTURES) + "/" + from, to);
}

// Index of the first console line equal to `line`, or the number of lines.
std::size_t find_line(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

const std::string plot_not_whole = " Could not write the whole PostScript plot file";

// The world shoreline on a Mollweide map (the session of the line-file end-to-end test, some
// 320 KB of PostScript) under a 64 KiB limit: the file is cut at the limit; the error frame
// comes while the shoreline is drawn, not at the close, and only once; the quit then ends the
// run with status 1. (The cut file is not given to Ghostscript: it ends inside a record.) The
// frame names the file as every file name is shown: an ESC byte of the name as "?".
TEST(write_failure, world_map_under_a_file_size_limit) {
  const struct case_ {
    std::string file;
    std::string shown;
  } cases[] = {
      {"world.ps", "world.ps"},
      {"w\x1b[7m.ps", "w?[7m.ps"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.shown);
    tavrin::test_dir dir;
    copy_fixture("lines/coast_world_c.gshhs5", "coast.gshhs5");
    const tavrin::child_result r = run_binary(
        "\n2001\n300\n24\n99\n1\n150\n99\n99\n320\n10\n-80 80 20\n20\n-30 330 30\n99\n1000\n\n" +
            c.file +
            "\n99\n5\ncoast.gshhs5\n"
            "\n"  // the RETURN of the error frame's pause
            "99\n99\n9999\n\n",
        65536);
    ASSERT_TRUE(r.ended) << "no end within the time allowed";
    ASSERT_FALSE(r.signalled) << "killed by signal " << r.status;
    EXPECT_EQ(r.status, 1);
    const auto lines = tavrin::split_lines(r.text);
    const std::size_t report = find_line(lines, plot_not_whole);
    const std::size_t drawn = find_line(lines, " total nb of plotted curves =    2159");
    const std::size_t closed = find_line(lines, " The PostScript plot file is closed");
    ASSERT_LT(report, lines.size()) << r.text;
    EXPECT_LT(report, drawn);
    EXPECT_LT(drawn, closed);
    EXPECT_LT(closed, lines.size());
    EXPECT_EQ(lines[report + 1], "   IN FILE: " + c.shown);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), plot_not_whole), 1);
    EXPECT_EQ(std::filesystem::file_size(c.file), 65536u);
  }
}

// A plot file cut at its last write: a file under 64 KiB is handed to the system only at its
// close, so the limit refuses it there (here at 100 bytes, inside the prologue). The close's
// frame names the file as the frame of a loss during the drawing does (an ESC byte as "?"),
// once, and the quit ends the run with status 1.
TEST(write_failure, small_plot_file_cut_at_its_close) {
  const struct case_ {
    std::string file;
    std::string shown;
  } cases[] = {
      {"small.ps", "small.ps"},
      {"s\x1b[7m.ps", "s?[7m.ps"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.shown);
    tavrin::test_dir dir;
    const tavrin::child_result r = run_binary("\n10\n\n" + c.file + "\n9999\n\n", 100);
    ASSERT_TRUE(r.ended) << "no end within the time allowed";
    ASSERT_FALSE(r.signalled) << "killed by signal " << r.status;
    EXPECT_EQ(r.status, 1);
    const auto lines = tavrin::split_lines(r.text);
    const std::size_t report = find_line(lines, plot_not_whole);
    ASSERT_LT(report + 1, lines.size()) << r.text;
    EXPECT_EQ(lines[report + 1], "   IN FILE: " + c.shown);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), plot_not_whole), 1);
    EXPECT_LT(report, find_line(lines, " The PostScript plot file is closed"));
    EXPECT_EQ(std::filesystem::file_size(c.file), 100u);
  }
}

// A catalogue file that cannot be written whole under the limit: the writer's own frame names
// the first record not in the file whole (0: a heading line of the table), and the quit ends
// the run with status 1. Lengths with their line ends: FPFIT record 142, HASH record 115, the
// table's name line 44 and HASH headings line 172. Under 8192 bytes the HASH sample (224
// events) keeps floor(8192 / 115) = 71 records whole, and its table floor((8192 - 216) / 115)
// = 69 record lines after the two heading lines.
TEST(write_failure, catalogue_under_a_file_size_limit) {
  const struct case_ {
    const char* reader;  // the reader's choice and the file it reads
    const char* choice;
    const char* file;
    unsigned long long limit;
    const char* frame_line;
  } cases[] = {
      {"1000\none.fps", "1000", "out.fps", 100, "   WHILE WRITING      1 th DATA"},
      {"1000\none.fps", "2000", "tab.txt", 100, "   WHILE WRITING      0 th DATA"},
      {"1001\nhash.txt", "1001", "out.hash", 8192, "   WHILE WRITING     72 th DATA"},
      {"1001\nhash.txt", "2001", "tab.txt", 8192, "   WHILE WRITING     70 th DATA"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " limit " + std::to_string(c.limit));
    tavrin::test_dir dir;
    copy_fixture("one.fps", "one.fps");
    copy_fixture("scedc_hash_2018_sample.txt", "hash.txt");
    const tavrin::child_result r = run_binary("\n1000\n" + std::string(c.reader) + "\n1200\n" +
                                                  c.choice + "\n" + c.file + "\n\n99\n9999\n",
                                              c.limit);
    ASSERT_TRUE(r.ended);
    ASSERT_FALSE(r.signalled) << "killed by signal " << r.status;
    EXPECT_EQ(r.status, 1);
    const auto lines = tavrin::split_lines(r.text);
    EXPECT_LT(find_line(lines, c.frame_line), lines.size()) << r.text;
    EXPECT_LT(find_line(lines, " @ PROGRAM tavrin"), lines.size());
    EXPECT_EQ(std::filesystem::file_size(c.file), c.limit);
  }
}

// The stress-axis table of a map run under a file-size limit, the plot file sent to /dev/null
// (which the limit does not reach). Every line of the table is 109 columns and its line end:
// the header (line 0) and event k's line end at 110 (k + 1) bytes, so under a limit of L bytes
// the first line not in the file whole is line floor(L / 110), and the frame names it however
// late the refusal shows: the table goes out in blocks of 64 KiB, so it shows while a later
// line is written or only at the flush that ends the run's table. The HASH sample has 224
// events; three copies of it make 672, whose table (73920 bytes) is more than one block.
TEST(write_failure, stress_axis_table_under_a_file_size_limit) {
  const struct case_ {
    int copies;
    unsigned long long limit;
    int named;
  } cases[] = {
      {1, 100, 0},              // the header cut
      {1, 110, 1},              // the header whole, nothing of event 1
      {1, 8192, 74},            // the shell's ulimit -f 8: the file ends inside its line 75
      {1, 110 * 50, 50},        // 49 events whole, shown only at the flush
      {3, 30000, 272},          // shown when the first block is refused, at event 595
      {3, 110 * 600 + 5, 600},  // the first block whole, the second refused at the flush
  };
  for (const case_& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    tavrin::test_dir dir;
    std::string events;
    for (int k = 0; k < c.copies; ++k)
      events += tavrin::read_file(std::string(TAVRIN_FIXTURES) + "/scedc_hash_2018_sample.txt");
    tavrin::write_file("events.hash", events);
    const tavrin::child_result r = run_binary(
        "\n1000\n1001\nevents.hash\n7\ny\n2001\nsish.txt\n1000\n\n/dev/null\ny\n99\n"
        "\n"  // the RETURN of the error frame's pause
        "99\n99\n9999\n\n",
        c.limit);
    ASSERT_TRUE(r.ended);
    ASSERT_FALSE(r.signalled) << "killed by signal " << r.status;
    EXPECT_EQ(r.status, 1);
    const auto lines = tavrin::split_lines(r.text);
    const std::size_t frame = find_line(lines, " STRESS-AXIS TABLE NOT WRITTEN");
    ASSERT_LT(frame + 2, lines.size()) << r.text;
    const std::string nb = std::to_string(c.named);
    EXPECT_EQ(lines[frame + 1], "   AT LINE OF DATA NB " + std::string(6 - nb.size(), ' ') + nb);
    EXPECT_EQ(lines[frame + 2], "   IN FILE: sish.txt" + std::string(32, ' '));
    EXPECT_LT(find_line(lines, " @ PROGRAM tavrin"), lines.size());
    EXPECT_EQ(std::filesystem::file_size("sish.txt"), c.limit);
  }
}

// A full disk (/dev/full, picked in the chooser and confirmed): the stress-axis table's frame
// while the map is drawn, or the plot file's frame at its close (nothing of it was handed to the
// system before); either way the quit ends the run with status 1.
TEST(write_failure, full_disk) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const struct case_ {
    const char* what;
    std::string answers;
    std::string frame_line;
    std::size_t name_line;  // the frame's line that names the file, after its first
  } cases[] = {
      {"stress-axis table",
       "\n1000\n1000\nfpfit.fps\n7\ny\n2001\n/dev/full\ny\n1000\n\nmap.ps\n99\n"
       "\n"  // the RETURN of the error frame's pause
       "99\n99\n9999\n\n",
       " STRESS-AXIS TABLE NOT WRITTEN", 2},
      {"plot file", "\n10\n\n/dev/full\ny\n9999\n\n", plot_not_whole, 1},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.what);
    tavrin::test_dir dir;
    copy_fixture("fpfit_campi_flegrei_2025.fps", "fpfit.fps");
    const tavrin::child_result r = run_binary(c.answers, 0);
    ASSERT_TRUE(r.ended);
    ASSERT_FALSE(r.signalled) << "killed by signal " << r.status;
    EXPECT_EQ(r.status, 1);
    const auto lines = tavrin::split_lines(r.text);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.frame_line), 1) << r.text;
    const std::size_t frame = find_line(lines, c.frame_line);
    ASSERT_LT(frame + c.name_line, lines.size());
    // Both frames name the file the system refused (the table's in its 40-character field).
    EXPECT_EQ(lines[frame + c.name_line].substr(0, 21), "   IN FILE: /dev/full");
    EXPECT_LT(find_line(lines, " @ PROGRAM tavrin"), lines.size());
  }
}

}  // namespace
