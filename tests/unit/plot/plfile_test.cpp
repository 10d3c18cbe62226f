#include "plot/plfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "gral/ftext.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "plot/colour.h"
#include "plot/plotparam.h"
#include "plot/plt.h"
#include "plot/psdevice.h"
#include "support/child.h"
#include "support/console.h"
#include "support/ghostscript.h"
#include "support/text_lines.h"
#include "support/unprivileged.h"
#include "unit/plot/plot_file_fixture.h"
#include "unit/plot/plot_fixture.h"

namespace tavrin {
namespace {

// The defaults record: "F" in column 3, "1" in 7, "P" in 9, "2" in 14.
const std::string default_record = "  F   1 P    2";

TEST(ps_settings, RecordLayout) {
  ps_settings s;
  EXPECT_EQ(ps_settings_record(s), default_record);
  s.overlay = true;
  s.copies = 3;
  std::copy_n("LA4", 3, s.system);
  s.type = 1;
  EXPECT_EQ(ps_settings_record(s), "  T   3 LA4  1");
}

// Record 1 in its 14 columns (blank, overlay flag in 2-3, blank, copies in 5-7, blank, page
// system in 9-11, blank, type in 12-14... the type field is columns 13-14). A record that cannot
// be read says which field holds what.
TEST(ps_settings, ReadingTheRecord) {
  struct case_ {
    const char* record;
    bool ok;
    bool overlay;
    int32_t copies;
    const char* system;
    int32_t type;
    const char* reason;
  } cases[] = {
      {"  F   1 P    2", true, false, 1, "P  ", 2, ""},
      {"  T  12 LUS  3", true, true, 12, "LUS", 3, ""},
      {"  F   1 P    7", true, false, 1, "P  ", 2, ""},  // a type outside 1..3 is taken as NeWS
      {"  F   1 LA4  1", true, false, 1, "LA4", 1, ""},
      {"  F   1 P    1", true, false, 1, "P  ", 1, ""},
      // The page system is one of the three codes the record is written with, or the record
      // cannot be read: the dialogue would offer the code as its default and refuse it.
      {"  F   1 XYZ  1", false, false, 1, "P  ", 2,
       "page system (columns 9-11) not P, LUS or LA4: XYZ"},
      {"  F   1 L    1", false, false, 1, "P  ", 2,
       "page system (columns 9-11) not P, LUS or LA4: L  "},
      {"  F   1 lus  1", false, false, 1, "P  ", 2,
       "page system (columns 9-11) not P, LUS or LA4: lus"},
      {"  F   1  P   1", false, false, 1, "P  ", 2,
       "page system (columns 9-11) not P, LUS or LA4:  P "},
      {"  F   1 P", false, false, 1, "P  ", 2, "a line shorter than 14 characters"},
      {"", false, false, 1, "P  ", 2, "a line shorter than 14 characters"},
      {"  X   1 P    2", false, false, 1, "P  ", 2, "overlay flag (columns 2-3) not T or F:  X"},
      {" garbage in it", false, false, 1, "P  ", 2, "overlay flag (columns 2-3) not T or F: ga"},
      {"  F  1x P    2", false, false, 1, "P  ", 2,
       "number of copies (columns 5-7) not an integer:  1x"},
      {"  T   3 P    x", false, false, 1, "P  ", 2,
       "PostScript type (columns 13-14) not an integer:  x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    ps_settings s;
    std::string why;
    EXPECT_EQ(ps_settings_parse(c.record, s, &why), c.ok);
    EXPECT_EQ(s.overlay, c.overlay);
    EXPECT_EQ(s.copies, c.copies);
    EXPECT_EQ(std::string(s.system, 3), c.system);
    EXPECT_EQ(s.type, c.type);
    if (!c.ok) {
      EXPECT_EQ(why, c.reason);
    }
  }
}

// A settings file that is there but cannot be read is the user's: the opening says so, with the
// line and the reason, takes the defaults for this plot file (NeWS, portrait) and leaves the file
// byte for byte as it was when the defaults are accepted. Half a byte-order mark (EF BB without
// BF) is no mark: its bytes stand in the overlay flag's columns.
TEST(plot_file, UnreadableSettingsFileIsSaidAndLeftAsItIs) {
  const struct {
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"\xEF\xBB  F   1 P    2\n",
       {" LINE: \xEF\xBB  F   1 P    2", " REASON: overlay flag (columns 2-3) not T or F: \xBB "}},
      {" garbage\n", {" LINE:  garbage", " REASON: a line shorter than 14 characters"}},
      {"  T   3 P    x\n",
       {" LINE:   T   3 P    x", " REASON: PostScript type (columns 13-14) not an integer:  x"}},
      {"  T \t 3 P    1\n",
       {" LINE:   T <TAB> 3 P    1",
        " REASON: number of copies (columns 5-7) not an integer: <TAB> 3"}},
      {"", {" REASON: end of file before any line"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.back());
    test_dir dir;
    write_file("pslib7_ini.txt", c.content);
    console_capture con("\n\n\n");
    plot_startup();
    ftext<35> name("u.ps");
    plinit(name, 3);
    const auto out = con.lines();
    auto at = std::find(out.begin(), out.end(), " Could not read the settings file pslib7_ini.txt");
    EXPECT_NE(at, out.end());
    for (const std::string& l : c.lines) {
      at = std::find(at, out.end(), l);
      EXPECT_NE(at, out.end()) << l;
    }
    EXPECT_NE(std::find(at, out.end(), " ==> pslib7_ini.txt left as it is"), out.end());
    EXPECT_EQ(count_containing(out, "updated or created"), 0);
    EXPECT_EQ(psparams.ipstype, 2);
    EXPECT_EQ(psparams.pssystem.view(), "P  ");
    close_test_plot();
    EXPECT_EQ(read_file("pslib7_ini.txt"), c.content);
    EXPECT_EQ(con.unread_input(), "");
  }
}

TEST(plot_file, FirstOpeningWithoutSettingsFileNews) {
  test_dir dir;
  console_capture con("\n\n");
  plot_startup();
  ftext<35> name("t1.ps");
  plinit(name, 3);
  plend();
  const auto out = con.lines();
  EXPECT_EQ(count_containing(out, "pslib7_ini.txt updated or created"), 1);
  EXPECT_EQ(count_containing(out, "The PostScript plot file is closed"), 1);
  EXPECT_EQ(read_file("pslib7_ini.txt"), default_record + "\n" + std::string(14, ' ') + "\n");
  const std::vector<std::string> expected = {"%!",
                                             "% Initialize coordinate system and scales",
                                             "%%Pages: (atend)",
                                             "%%BoundingBox: 0 0 595 842",
                                             " 0.000  0.000  0.000 setrgbcolor",
                                             "% Ready to go",
                                             "%%Page:   1   1",
                                             "0.57 setlinewidth",
                                             "showpage",
                                             "%%End Page",
                                             "%%Trailer",
                                             "%%Pages:   1",
                                             "%%EOF"};
  EXPECT_EQ(file_lines("t1.ps"), expected);
  EXPECT_EQ(gs_errors("t1.ps"), "");
  EXPECT_FALSE(iocom.lplotf);

  // The next opening with the defaults leaves the settings file alone.
  const std::string before = read_file("pslib7_ini.txt");
  con.clear_output();
  con.add_input("\n\n");
  plinit(name, 3);
  plend();
  EXPECT_EQ(count_containing(con.lines(), "updated or created"), 0);
  EXPECT_EQ(read_file("pslib7_ini.txt"), before);
}

TEST(plot_file, OpeningResetsTheAttributesInOrder) {
  test_dir dir;
  console_capture con("\n\n");
  plot_startup();
  plt2blk.textsize = 3.0f;
  plt2blk.fillstyle = 0;
  con.clear_output();
  ftext<35> name("reset.ps");
  plinit(name, 3);
  const auto out = con.lines();
  const std::vector<std::string> wanted = {"INITIALIZING PLOT PARAMETERS",
                                           "INITIALIZING SUBPLOT SCALING",
                                           "INITIALISING SUBPLOT =  1",
                                           "INITIALISING LINE THICKNESS TO:",
                                           "INITIALISING LINE COLOR TO:",
                                           "INITIALISING TEXT SIZE TO:",
                                           "INITIALISING TEXT FONT TO: 1 = Helvetica",
                                           "INITIALISING TEXT ANGLE TO: 0.0",
                                           "INITIALISING TEXT ALIGNMENT TO: -1",
                                           "=====> left-bottom trimmed",
                                           "INITIALISING TEXT COLOR TO:",
                                           "INITIALISING FILL STYLE TO: filled",
                                           "INITIALISING FILL COLOR TO:",
                                           "INITIALISING SYMBOL SIZE (cm) =",
                                           "INITIALISING SYMBOL TYPE ="};
  std::size_t at = 0;
  for (const auto& w : wanted) {
    SCOPED_TRACE(w);
    while (at < out.size() && out[at].find(w) == std::string::npos) ++at;
    ASSERT_LT(at, out.size());
  }
  EXPECT_EQ(plt2blk.textsize, 0.5f);
  EXPECT_EQ(plt2blk.fillstyle, 1);
  EXPECT_FLOAT_EQ(psparams.pstextsize, 28.35f * 0.5f);
  close_test_plot();
}

TEST(plot_file, CompressedLandscapeWithCopies) {
  test_dir dir;
  console_capture con("\n\n");
  plot_startup();
  open_test_plot("c.ps", "  F   3 LA4  1");
  close_test_plot();
  const auto l = file_lines("c.ps");
  ASSERT_GE(l.size(), 50u);
  EXPECT_EQ(l[0], "%!");
  EXPECT_EQ(l[1], "%%Pages: (atend)");
  EXPECT_EQ(l[2], "%%BoundingBox: 0 0 595 842");
  EXPECT_EQ(l[3], "%% Define macros etc");
  EXPECT_EQ(l[4], "/L {lineto} def");
  EXPECT_EQ(l[45], "/sd {setdash} def");
  EXPECT_EQ(l[46], "% Initialize coordinate system and scales");
  EXPECT_EQ(l[47], "/#copies   3 def");
  EXPECT_EQ(l[48], " 595 0 translate 90 rotate");
  EXPECT_EQ(l[49], " 0.000  0.000  0.000 setrgbcolor");
  EXPECT_EQ(l[50], "% Ready to go");
  EXPECT_EQ(l[51], "%%Page:   1   1");
  EXPECT_EQ(l[52], "0.57 slw");
  EXPECT_EQ(l.back(), "%%EOF");
  EXPECT_EQ(gs_errors("c.ps"), "");
}

// The copies line: "/#copies", one blank, the count in 3 columns, " def"; written only for more
// than one copy. Ghostscript must take every count the 3 columns hold.
TEST(plot_file, CopiesLineForEveryCountOfThreeColumns) {
  test_dir dir;
  struct case_ {
    const char* settings;
    const char* line;  // nullptr: no copies line
  };
  const case_ cases[] = {{"  F   1 P    1", nullptr},
                         {"  F  99 P    1", "/#copies  99 def"},
                         {"  F 100 P    1", "/#copies 100 def"},
                         {"  F 999 P    1", "/#copies 999 def"}};
  for (const case_& c : cases) {
    SCOPED_TRACE(c.settings);
    console_capture con("\n\n");
    plot_startup();
    open_test_plot("k.ps", c.settings);
    close_test_plot();
    const auto l = file_lines("k.ps");
    if (c.line == nullptr) {
      EXPECT_EQ(count_containing(l, "#copies"), 0);
    } else {
      EXPECT_EQ(find_line(l, c.line),
                find_line(l, "% Initialize coordinate system and scales") + 1);
    }
    EXPECT_EQ(gs_errors("k.ps"), "");
  }
}

TEST(plot_file, NewsLandscapeUsLetterOrientationFollowsTheBox) {
  test_dir dir;
  console_capture con("\n\n");
  plot_startup();
  open_test_plot("n.ps", "  F   5 LUS  2");
  close_test_plot();
  const auto l = file_lines("n.ps");
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[3], "%%BoundingBox: 0 0 595 842");
  EXPECT_EQ(l[4], " 612 0 translate 90 rotate");
  EXPECT_EQ(count_containing(l, "#copies"), 0);  // NeWS ignores the copies
  EXPECT_EQ(gs_errors("n.ps"), "");
}

TEST(plot_file, IllustratorPrologueAndTrailer) {
  test_dir dir;
  console_capture con("\n\n");
  plot_startup();
  open_test_plot("seis.ps", "  T   1 P    3");  // the overlay flag does not shorten it
  close_test_plot();
  const auto l = file_lines("seis.ps");
  ASSERT_EQ(l.size(), 32u);
  EXPECT_EQ(l[0], "%!PS-Adobe-2.0 EPSF-1.2");
  EXPECT_EQ(l[1], "%%Title: seis.ps" + std::string(28, ' '));
  EXPECT_EQ(l[9], "%%BoundingBox: 0 0 595 842");
  EXPECT_EQ(l[20], "%%EndSetup");
  EXPECT_EQ(l[21], " 0.00 G");
  EXPECT_EQ(l[22], " 0.00 g");
  EXPECT_EQ(l[23], " 0.000  0.000  0.000 setrgbcolor");
  EXPECT_EQ(l[24], "0.57 w");
  EXPECT_EQ(l[25], "%%PageTrailer");
  EXPECT_EQ(l[31], "%%EOF");
  EXPECT_EQ(count_containing(l, "showpage"), 0);
  EXPECT_EQ(gs_errors("seis.ps", {illustrator_prologue()}), "");
}

TEST(plot_file, CompressedOverlay) {
  test_dir dir;
  console_capture con("\n\n");
  plot_startup();
  open_test_plot("base.ps", "  F   1 P    1");
  close_test_plot();
  con.add_input("\n\n");
  open_test_plot("o.ps", "  T   1 P    1");
  close_test_plot();
  const std::vector<std::string> expected = {
      "% Ready to go", "0.57 slw", "showpage", "%%End Page", "%%Trailer", "%%Pages:   1", "%%EOF"};
  EXPECT_EQ(file_lines("o.ps"), expected);
  // An overlay draws with the macros of the Compressed file it is laid over.
  EXPECT_EQ(gs_errors("o.ps", {"base.ps"}), "");
}

TEST(plot_file, OpenTwiceAndCloseTwiceOnlyWarn) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("a.ps", default_record);
  const std::string before = read_file("a.ps");  // nothing flushed yet may be shorter
  con.clear_output();
  con.add_input("\n");
  ftext<35> other("b.ps");
  plinit(other, 3);
  auto out = con.lines();
  EXPECT_EQ(count_containing(out, "Plot file or window is already opened"), 1);
  EXPECT_EQ(count_containing(out, "==> appending to current plot file/window"), 1);
  EXPECT_EQ(count_containing(out, "INITIALIZING"), 0);
  EXPECT_EQ(other.str(), ftext<35>("b.ps").str());
  EXPECT_EQ(con.unread_input(), "");
  con.add_input("\n");
  close_test_plot();
  con.clear_output();
  con.add_input("\n");
  plend();
  out = con.lines();
  EXPECT_EQ(count_containing(out, "The plot window or file is already closed"), 1);
  EXPECT_EQ(con.unread_input(), "");
  EXPECT_EQ(file_lines("a.ps").size(), 13u);
  (void)before;
}

// Headings and frames name the routine in its whole 11-column field, trailing blanks included
// (the names given are shorter than the field).
TEST(plot_file, HeadingsNameTheRoutineInItsWholeField) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  con.clear_output();
  open_test_plot("h.ps", default_record);
  EXPECT_TRUE(has_line(con.lines(), " @ subroutine intplinit  "));
  con.clear_output();
  con.add_input("2\n");
  newpage();
  EXPECT_TRUE(has_line(con.lines(), " @ subroutine newpage    "));
  con.clear_output();
  con.add_input("\n");
  close_test_plot();
  EXPECT_TRUE(has_line(con.lines(), " @ subroutine plend      "));
}

TEST(plot_file, PageBreaks) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("p.ps", "  F   1 P    1");
  con.add_input("0\n0\n\n");
  newpage();
  newpage();
  close_test_plot();
  const auto l = file_lines("p.ps");
  const int p2 = find_line(l, "%%Page:   2   2");
  ASSERT_GE(p2, 3);
  EXPECT_EQ(l[static_cast<std::size_t>(p2) - 3], "gsave showpage");
  EXPECT_EQ(l[static_cast<std::size_t>(p2) - 2], "%%End Page");
  EXPECT_EQ(l[static_cast<std::size_t>(p2) - 1], "grestore");
  EXPECT_GT(find_line(l, "%%Page:   3   3"), p2);
  EXPECT_EQ(l[l.size() - 2], "%%Pages:   3");
  EXPECT_EQ(gs_errors("p.ps"), "");
  EXPECT_EQ(gs_pages("p.ps"), 3);
}

TEST(plot_file, PageNumbersBeyondThreeColumnsAreWidened) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("many.ps", "  F   1 P    1");
  psparams.ipspage = 999;
  con.add_input("0\n\n");
  newpage();
  close_test_plot();
  const auto l = file_lines("many.ps");
  EXPECT_GE(find_line(l, "%%Page: 1000 1000"), 0);
  EXPECT_EQ(l[l.size() - 2], "%%Pages: 1000");
}

TEST(newpage, CloseAndOpenAnotherOrAppend) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("first.ps", "  F   1 P    2");
  // 2: nothing; 1: close (RETURN), the opening again (defaults, then the name asked).
  con.add_input("2\n1\n\n\nsecond_plot_with_a_long_name.ps\n");
  newpage();
  newpage();
  EXPECT_TRUE(iocom.lplotf);
  EXPECT_EQ(con.unread_input(), "");
  con.add_input("\n");
  close_test_plot();
  EXPECT_EQ(file_lines("first.ps").size(), 13u);
  EXPECT_EQ(gs_errors("first.ps"), "");
  EXPECT_EQ(file_lines("second_plot_with_a_long_name.ps").size(), 13u);
}

// A settings file that is there but is no regular file, or may not be read, goes the way of any
// unreadable one: said so with the reason, the defaults serve the plot file, and it is left as
// it is. Settings changed in the dialogue are then written over it only where a file may take
// its place: a FIFO (never opened: the opening would wait for a reader or a writer for ever)
// and a folder are refused with the reason, the plot file opening all the same; a file the user
// may not read is replaced, keeping its permissions. Run as an unprivileged user (root may read
// any file) in a child that the test waits for within a limit, since a FIFO could hang it.
TEST(plot_file, SettingsFileThatIsNoReadableFileIsLeftAlone) {
  const struct case_ {
    std::string kind;
    std::string read_reason;
    std::string write_reason;  // empty: the changed settings replace the file
    std::string after;         // what stands under the name afterwards
  } cases[] = {
      {"fifo", "not a regular file", "not a regular file", "fifo"},
      {"folder", std::strerror(EISDIR), std::strerror(EISDIR), "folder: keep"},
      // Defaults, and 2 copies typed: "F" in column 3, "2" in 7, "P" in 9, "2" in 14.
      {"mode 000", std::strerror(EACCES), "",
       "file, mode 000:   F   2 P    2;" + std::string(14, ' ') + ";"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.kind);
    test_dir dir;
    const unprivileged_result r = run_unprivileged("user", [&c] {
      namespace fs = std::filesystem;
      if (c.kind == "fifo" && ::mkfifo("pslib7_ini.txt", 0644) != 0)
        return "skip: no FIFO can be made here: " + std::string(std::strerror(errno));
      if (c.kind == "folder") {
        fs::create_directory("pslib7_ini.txt");
        write_file("pslib7_ini.txt/keep", "folder content\n");
      }
      if (c.kind == "mode 000") {
        write_file("pslib7_ini.txt", "  T   3 LA4  1\n");
        fs::permissions("pslib7_ini.txt", fs::perms::none);
      }
      std::string report;
      {
        // The read frame's pause, the defaults taken, the close pause.
        console_capture con("\n\n\n");
        plot_startup();
        ftext<35> name("u.ps");
        plinit(name, 3);
        plend();
        // The read frame's pause, no, overlay kept, 2 copies, page system and type kept, the
        // write frame's pause where the write is refused, the close pause.
        con.add_input(c.write_reason.empty() ? "\nn\n\n2\n\n\n\n" : "\nn\n\n2\n\n\n\n\n");
        plinit(name, 3);
        plend();
        report += con.output();
        report += "unread: " + con.unread_input() + "\n";
      }
      const fs::file_status st = fs::symlink_status("pslib7_ini.txt");
      if (fs::is_fifo(st)) {
        report += "after: fifo\n";
      } else if (fs::is_directory(st)) {
        report += "after: folder:";
        for (const auto& e : fs::directory_iterator("pslib7_ini.txt"))
          report += " " + e.path().filename().string();
        report += "\n";
      } else if (fs::is_regular_file(st)) {
        const bool none = (st.permissions() & fs::perms::all) == fs::perms::none;
        fs::permissions("pslib7_ini.txt", fs::perms::owner_read);
        std::string text = read_file("pslib7_ini.txt");
        std::replace(text.begin(), text.end(), '\n', ';');
        report += std::string("after: file, mode ") + (none ? "000" : "other") + ": " + text + "\n";
        fs::permissions("pslib7_ini.txt", fs::perms::owner_all);
      }
      // Nothing else is left in the folder: no half-written settings file beside it.
      std::vector<std::string> names;
      for (const auto& e : fs::directory_iterator("."))
        names.push_back(e.path().filename().string());
      std::sort(names.begin(), names.end());
      report += "folder:";
      for (const std::string& n : names) report += " " + n;
      return report + "\n";
    });
    ASSERT_TRUE(r.ended) << "the child did not end within the limit, or failed: " << r.text;
    if (!r.ran) GTEST_SKIP() << r.text;
    if (r.text.starts_with("skip: ")) GTEST_SKIP() << r.text;
    const std::vector<std::string> out = split_lines(r.text);
    EXPECT_EQ(count_exact(out, " Could not read the settings file pslib7_ini.txt"), 2);
    EXPECT_EQ(count_exact(out, " REASON: " + c.read_reason),
              c.write_reason == c.read_reason ? 3 : 2);
    EXPECT_EQ(count_exact(out, " ==> pslib7_ini.txt left as it is"), 2);
    const int write_frame = find_line(out, " Could not write the settings file pslib7_ini.txt");
    if (c.write_reason.empty()) {
      EXPECT_EQ(write_frame, -1);
      EXPECT_EQ(count_exact(out, " pslib7_ini.txt updated or created"), 1);
    } else {
      ASSERT_GE(write_frame, 0) << r.text;
      EXPECT_EQ(out[write_frame + 1], " REASON: " + c.write_reason);
      EXPECT_EQ(out[write_frame + 2], " ==> settings used for this plot file only");
      EXPECT_EQ(count_containing(out, "updated or created"), 0);
    }
    EXPECT_EQ(count_exact(out, " The PostScript plot file is closed"), 2);
    EXPECT_TRUE(has_line(out, "unread: ")) << r.text;
    EXPECT_TRUE(has_line(out, "after: " + c.after)) << r.text;
    EXPECT_EQ(out.back(), "folder: pslib7_ini.txt u.ps");
    EXPECT_EQ(gs_errors("user/u.ps", {}), "");
  }
}

// Changed settings replace the file whole, also where the user may not write the file itself but
// may write in its folder (the new file takes the old one's permissions): the file is written
// under another name beside it and renamed over it once complete. Unprivileged, as above.
TEST(plot_file, ChangedSettingsReplaceAReadOnlyFile) {
  test_dir dir;
  const unprivileged_result r = run_unprivileged("user", [] {
    namespace fs = std::filesystem;
    write_file("pslib7_ini.txt", "  F   1 P    2\n" + std::string(14, ' ') + "\n");
    fs::permissions("pslib7_ini.txt", fs::perms::owner_read | fs::perms::group_read);
    std::string report;
    {
      // No, overlay and copies kept, LUS, type 1, the close pause.
      console_capture con("n\n\n\nLUS\n1\n\n");
      plot_startup();
      ftext<35> name("r.ps");
      plinit(name, 3);
      plend();
      report += con.output();
    }
    const fs::perms p = fs::status("pslib7_ini.txt").permissions() & fs::perms::all;
    report += p == (fs::perms::owner_read | fs::perms::group_read) ? "mode kept\n" : "mode lost\n";
    report += "file: " + read_file("pslib7_ini.txt");
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++n;
    return report + "entries: " + std::to_string(n) + "\n";
  });
  ASSERT_TRUE(r.ended) << "the child did not end within the limit, or failed: " << r.text;
  if (!r.ran) GTEST_SKIP() << r.text;
  const std::vector<std::string> out = split_lines(r.text);
  EXPECT_EQ(count_exact(out, " pslib7_ini.txt updated or created"), 1) << r.text;
  EXPECT_EQ(count_containing(out, "Could not write"), 0);
  EXPECT_TRUE(has_line(out, "mode kept"));
  // Overlay "F" in column 3, copies 1 in 7, LUS in 9-11, type 1 in 14; the blank record.
  const auto file = std::find(out.begin(), out.end(), "file:   F   1 LUS  1");
  ASSERT_NE(file, out.end()) << r.text;
  EXPECT_EQ(*(file + 1), std::string(14, ' '));
  EXPECT_EQ(out.back(), "entries: 2");  // the settings file and r.ps
  EXPECT_EQ(gs_errors("user/r.ps", {}), "");
}

// A write that fails half way (here every byte refused: the file-size limit of `ulimit -f 0`,
// SIGXFSZ ignored as the program ignores it) leaves the user's file byte for byte, further
// lines included, and says the settings serve this plot file only; nothing else is left beside
// it. Run in a child process, which alone takes the limit; the plot goes to /dev/null, which no
// size limit reaches.
TEST(plot_file, FailedSettingsWriteLeavesTheOldFile) {
  test_dir dir;
  const std::string old_file = "  T   3 LA4  1\n" + std::string(14, ' ') + "\nmy own notes\n";
  write_file("pslib7_ini.txt", old_file);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(fds[0]);
    std::string text;
    {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit rl{0, 0};
      if (::setrlimit(RLIMIT_FSIZE, &rl) == 0) {
        // No, overlay kept, 5 copies, page system and type kept, the write frame's pause.
        console_capture con("n\n\n5\n\n\n\n");
        plot_startup();
        ftext<35> name("/dev/null");
        plinit(name, 3);
        text = con.output() + "unread: " + con.unread_input() + "\n";
      } else {
        text = "no file-size limit\n";
      }
    }
    const bool sent =
        ::write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fds[1]);
    ::_exit(sent ? 0 : 1);
  }
  ::close(fds[1]);
  std::string text;
  const auto deadline = deadline_in();
  EXPECT_TRUE(read_within(fds[0], text, deadline)) << "the child's console did not end in time";
  ::close(fds[0]);
  int st = 0;
  ASSERT_TRUE(wait_within(pid, st, deadline)) << "no end within the limit (killed)";
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  const std::vector<std::string> out = split_lines(text);
  const int frame = find_line(out, " Could not write the settings file pslib7_ini.txt");
  ASSERT_GE(frame, 0) << text;
  EXPECT_EQ(out[frame + 1], " REASON: " + std::string(std::strerror(EFBIG)));
  EXPECT_EQ(out[frame + 2], " ==> settings used for this plot file only");
  EXPECT_EQ(count_containing(out, "updated or created"), 0);
  EXPECT_TRUE(has_line(out, "unread: "));
  EXPECT_EQ(read_file("pslib7_ini.txt"), old_file);
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++n;
  EXPECT_EQ(n, 1u);
}

// The file is rewritten only when a value changed: answering no and keeping every value (with
// RETURN, or typing the same ones) leaves it byte for byte, the user's further lines included.
// A changed value writes the two records, as the layout has them.
TEST(plot_file, SettingsFileRewrittenOnlyWhenAValueChanged) {
  const std::string blank(14, ' ');
  const std::string old_file = "  T   3 LA4  1\n" + blank + "\nmy own notes\n";
  const struct case_ {
    const char* answers;  // the defaults question, then the dialogue's answers
    std::string file;     // the settings file afterwards
  } cases[] = {
      {"\n", old_file},
      {"n\n\n\n\n\n", old_file},
      {"n\ny\n3\nla4\n1\n", old_file},
      {"n\n\n4\n\n\n", "  T   4 LA4  1\n" + blank + "\n"},
      {"n\nn\n\n\n\n", "  F   3 LA4  1\n" + blank + "\n"},
      {"n\n\n\nP\n\n", "  T   3 P    1\n" + blank + "\n"},
      {"n\n\n\n\n2\n", "  T   3 LA4  2\n" + blank + "\n"},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(c.answers);
    test_dir dir;
    write_file("pslib7_ini.txt", old_file);
    console_capture con(std::string(c.answers) + "\n");
    plot_startup();
    ftext<35> name("k.ps");
    plinit(name, 3);
    EXPECT_EQ(count_exact(con.lines(), " pslib7_ini.txt updated or created"),
              c.file == old_file ? 0 : 1);
    close_test_plot();
    EXPECT_EQ(read_file("pslib7_ini.txt"), c.file);
    EXPECT_EQ(con.unread_input(), "");
  }
}

// A settings file reached through a symbolic link (one settings file shared by several working
// folders): changed settings replace the file the link names, and the link stays.
TEST(plot_file, ChangedSettingsReplaceTheFileALinkNames) {
  namespace fs = std::filesystem;
  test_dir dir;
  fs::create_directory("shared");
  write_file("shared/ini.txt", "  F   1 P    2\n" + std::string(14, ' ') + "\n");
  fs::create_symlink("shared/ini.txt", "pslib7_ini.txt");
  console_capture con("n\n\n7\n\n\n\n");
  plot_startup();
  ftext<35> name("l.ps");
  plinit(name, 3);
  close_test_plot();
  EXPECT_EQ(count_exact(con.lines(), " pslib7_ini.txt updated or created"), 1);
  EXPECT_TRUE(fs::is_symlink("pslib7_ini.txt"));
  EXPECT_EQ(read_file("shared/ini.txt"), "  F   7 P    2\n" + std::string(14, ' ') + "\n");
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("shared")) ++n;
  EXPECT_EQ(n, 1u);
}

// A file open on another unit (written as a table, say) is not replaced under it: the unit would
// go on writing a file that no name reaches any more.
TEST(plot_file, SettingsFileOpenOnAnotherUnitIsNotReplaced) {
  test_dir dir;
  write_file("pslib7_ini.txt", "  F   1 P    2\n" + std::string(14, ' ') + "\n");
  // No, overlay kept, 2 copies, page system and type kept, the write frame's pause, the close.
  console_capture con("n\n\n2\n\n\n\n\n");
  ASSERT_EQ(unit_open(61, "pslib7_ini.txt", open_status::unknown), 0);
  plot_startup();
  ftext<35> name("h.ps");
  plinit(name, 3);
  const auto out = con.lines();
  const int frame = find_line(out, " Could not write the settings file pslib7_ini.txt");
  ASSERT_GE(frame, 0);
  EXPECT_EQ(out[frame + 1], " REASON: the file is open on another unit");
  close_test_plot();
  wline(61, "a table");
  EXPECT_EQ(unit_close(61), 0);
  EXPECT_EQ(read_file("pslib7_ini.txt"), "a table\n");
  EXPECT_EQ(con.unread_input(), "");
}

// A settings file in a folder that takes no new file: the same frame with the system's reason.
// A folder the user may not write in: as an unprivileged user, also where the tests run as root.
// The plot file goes to the folder above, the settings file would go to the read-only one.
TEST(plot_file, SettingsFileInAReadOnlyFolderIsNotSaidUpdated) {
  test_dir dir;
  const unprivileged_result r = run_unprivileged("user", [] {
    std::filesystem::create_directory("ro");
    std::filesystem::permissions(
        "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::filesystem::current_path("ro");
    std::string report;
    {
      console_capture con("\n\n\n");
      plot_startup();
      ftext<35> name("../w.ps");
      plinit(name, 3);
      for (const std::string& l : con.lines()) report += l + "\n";
      plend();
    }
    report += std::filesystem::exists("pslib7_ini.txt") ? "written\n" : "none\n";
    std::filesystem::current_path("..");
    std::filesystem::permissions("ro", std::filesystem::perms::owner_all);
    return report;
  });
  ASSERT_TRUE(r.ended) << "the child did not end within the limit, or failed: " << r.text;
  if (!r.ran) GTEST_SKIP() << r.text;
  std::vector<std::string> out;
  std::istringstream in(r.text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  EXPECT_EQ(count_containing(out, "updated or created"), 0);
  const auto frame =
      std::find(out.begin(), out.end(), " Could not write the settings file pslib7_ini.txt");
  ASSERT_NE(frame, out.end()) << r.text;
  EXPECT_EQ(*(frame + 1), " REASON: " + std::string(std::strerror(EACCES)));
  EXPECT_EQ(out.back(), "none");
  // The plot file, written by the child in the folder above, renders.
  EXPECT_EQ(gs_errors("user/w.ps", {}), "");
}

// The close question is a pause: at the end of the keyboard input it ends like every RETURN
// pause (no stop), and the trailer is written. With a RETURN it is echoed as a prompt's answer.
TEST(plot_file, ClosePauseAtEndOfInputStillWritesTheTrailer) {
  test_dir dir;
  for (const char* answer : {"", "\n"}) {
    SCOPED_TRACE(answer);
    console_capture con("\n");
    plot_startup();
    open_test_plot("e.ps", "  F   1 P    1");
    con.clear_output();
    con.add_input(answer);
    EXPECT_NO_THROW(plend());
    EXPECT_FALSE(iocom.lplotf);
    const auto out = con.lines();
    EXPECT_EQ(count_of(out, " Enter CR = Return to close the PostScript file"), 1);
    EXPECT_EQ(count_of(out, " New value =  "), *answer == '\0' ? 0 : 1);
    EXPECT_EQ(count_of(out, " The PostScript plot file is closed"), 1);
    EXPECT_EQ(count_containing(out, "END OF STANDARD INPUT"), 0);
    EXPECT_EQ(file_lines("e.ps").back(), "%%EOF");
    EXPECT_EQ(gs_errors("e.ps"), "");
  }
}

// A run stopped with the plot file open (here the keyboard ends at the new-page question of a
// second page, with a path still open) keeps its pages: the path is stroked and the dialect's
// trailer written, as the close at the quit writes them, without its pause or its lines on the
// console. The trailers are those of the plain close (IllustratorPrologueAndTrailer,
// PageBreaks).
TEST(plot_file, StoppedRunFinishesThePageAndWritesTheTrailer) {
  struct case_ {
    const char* settings;
    const char* stroke;
    std::vector<std::string> trailer;
  } cases[] = {
      {"  F   1 P    1", "sk", {"showpage", "%%End Page", "%%Trailer", "%%Pages:   2", "%%EOF"}},
      {"  F   1 P    2",
       "stroke",
       {"showpage", "%%End Page", "%%Trailer", "%%Pages:   2", "%%EOF"}},
      {"  F   1 P    3",
       "S",
       {"%%PageTrailer", "%%Trailer", "Adobe_Illustrator881 /terminate get exec",
        "Adobe_customcolor /terminate get exec", "Adobe_cshow /terminate get exec",
        "Adobe_packedarray /terminate get exec", "%%EOF"}},
  };
  test_dir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    console_capture con("\n");
    plot_startup();
    open_test_plot("s.ps", c.settings);
    const bool illustrator = psparams.ipstype == 3;
    con.add_input("0\n");
    newpage();
    float x = 100.0f;
    float y = 100.0f;
    psmoveto(x, y, 1);
    float xs[1] = {300.0f};
    float ys[1] = {400.0f};
    pslineto(xs, ys, 1);
    con.clear_output();
    EXPECT_THROW(newpage(), run_stop);  // nothing left to answer the question with
    con.clear_output();
    close_plot_file_at_stop();
    EXPECT_FALSE(iocom.lplotf);
    EXPECT_FALSE(unit_is_open(ps_plot_unit));
    EXPECT_EQ(con.output(), "");
    const auto l = file_lines("s.ps");
    ASSERT_GT(l.size(), c.trailer.size() + 1);
    const std::vector<std::string> tail(l.end() - static_cast<std::ptrdiff_t>(c.trailer.size()),
                                        l.end());
    EXPECT_EQ(tail, c.trailer);
    EXPECT_EQ(l[l.size() - c.trailer.size() - 1], c.stroke);
    if (illustrator) {
      EXPECT_EQ(gs_errors("s.ps", {illustrator_prologue()}), "");
    } else {
      EXPECT_EQ(gs_errors("s.ps"), "");
      EXPECT_EQ(gs_pages("s.ps"), 2);  // the page being drawn when the run stopped is shown
    }
    // Once closed, a second call (a stop met inside the close) finds nothing to do.
    close_plot_file_at_stop();
    EXPECT_EQ(file_lines("s.ps"), l);
  }
}

// With no plot file open a stop has nothing to finish: no file, no line.
TEST(plot_file, StoppedRunWithoutPlotFileWritesNothing) {
  test_dir dir;
  console_capture con;
  close_plot_file_at_stop();
  EXPECT_FALSE(iocom.lplotf);
  EXPECT_EQ(con.output(), "");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// At output level 2 the opening lists nine credit lines (a framed title, a column header, three
// libraries, a rule, the device version, its date, a rule) before the default settings; the
// overlay question ends with " ?" as the other yes/no questions of the opening.
TEST(plot_file, CreditsAndOverlayQuestion) {
  test_dir dir;
  write_settings_file("  F   1 P    2");
  console_capture con("n\nn\n\nP\n\n\n");
  plot_startup();
  con.clear_output();
  ftext<35> name("q.ps");
  plinit(name, 3);
  plend();
  const std::string rule(38, '-');
  const std::vector<std::string> credits = {" @==========================================",
                                            " |      POSTSCRIPT PLOT DEVICE        |",
                                            " library     date        author",
                                            " pltlib      14-05-2010  tavrin",
                                            " int_ps      19-03-2009  tavrin",
                                            " pslib7      19-03-2009  tavrin",
                                            " " + rule,
                                            " device version   8.0",
                                            " last modified    19-03-2009",
                                            " " + rule,
                                            "          Default Settings:            "};
  const auto out = con.lines();
  EXPECT_GE(find_run(out, credits), 0);
  EXPECT_EQ(count_of(out, " (zerpal) Is this an overlay ?"), 1);
  EXPECT_EQ(count_containing(out, "overlay? ?"), 0);
  EXPECT_EQ(con.unread_input(), "");
}

TEST(plot_file, SettingsDialogue) {
  test_dir dir;
  // no; overlay no; copies 1000 refused then 3; page system Lus refused, then la4; type 1.
  console_capture con("n\nn\n1000\n\n3\nLus\nla4\n1\n\n");
  plot_startup();
  ftext<35> name("d.ps");
  plinit(name, 3);
  plend();
  EXPECT_EQ(read_file("pslib7_ini.txt"), "  F   3 LA4  1\n" + std::string(14, ' ') + "\n");
  const auto out = con.lines();
  EXPECT_EQ(count_containing(out, "Unknown command ==> Asking again"), 1);
  EXPECT_EQ(count_containing(out, "updated or created"), 1);
  const auto l = file_lines("d.ps");
  EXPECT_GE(find_line(l, "/#copies   3 def"), 0);
  EXPECT_EQ(gs_errors("d.ps"), "");
}

TEST(plot_file, BlackAndWhiteFileHasNoColourLine) {
  test_dir dir;
  console_capture con("\n");
  plot_startup();
  open_test_plot("c1.ps", default_record);
  // 50, 10: one colour; 99 updates (the fill colour 8 is wrapped: one warning pause); 99.
  con.add_input("50\n10\n1\n99\n\n99\n\n");
  splotparam2(0);
  EXPECT_EQ(plt2blk.lcolorplot, 0);
  close_test_plot();
  // the opening's reset wraps the default fill colour 8 into the one colour: one pause
  con.add_input("\n\n\n");
  open_test_plot("c2.ps", default_record);
  close_test_plot();
  EXPECT_EQ(count_containing(file_lines("c2.ps"), "setrgbcolor"), 0);
  EXPECT_EQ(gs_errors("c2.ps"), "");
  scolortable(5);  // back to colour for the other tests
}

}  // namespace
}  // namespace tavrin
