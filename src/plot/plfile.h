#pragma once
// The life cycle of the one PostScript plot file: the settings file "pslib7_ini.txt" and its
// dialogue, the opening with the prologue of the dialect, page breaks, the trailer and the
// closing; and the plot layer's entry points that keep the plot-open flag.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrin {

// Plot layer. name: the proposed file name in, the opened one out (a name longer than the
// field is refused and asked again, never cut). inter 2 or 3 resets with 7, any other with 5.
void plinit(std::span<char> name, int32_t inter);
void plend();
void newpage();  // only while the plot file is open

// The plot-file step of a drawing module's menu, after every answer: 20 closes the file; 1000
// with the file open starts a new page (newpage); 10 with it open only warns (plinit's own
// warning); 10 or 1000 with none open opens it under name. Says what it did: after an opening
// the module sets what an opening resets.
enum class plot_step { none, closed, new_page, opened };
plot_step module_plot_step(int32_t choice, std::span<char> name);

// A run that stops (run_stop) with the plot file open: the open path is stroked, the page
// finished and the dialect's trailer written, as the close at the quit writes them, but without
// its pause (the input may have ended, the console may be gone); then the file is closed and
// the plot marked closed. Without it the file would end inside its last page, which a viewer
// never shows. Nothing happens when no plot file is open.
void close_plot_file_at_stop();

// Device side.
void intplinit(std::span<char> name, int32_t inter);
void intplend();
void intnewpage();
void psend();

// The settings kept in "pslib7_ini.txt" (record 1, 14 columns; record 2 blank).
struct ps_settings {
  bool overlay = false;
  int32_t copies = 1;
  char system[3] = {'P', ' ', ' '};
  int32_t type = 2;

  bool operator==(const ps_settings&) const = default;
};
// Reads record 1 from the text of the record; false when it cannot be read (a field that is no
// value of its kind, a page system other than "P  ", "LUS" and "LA4"), and then why, when given,
// receives the reason (the field and what stands in it). A type outside 1..3 is taken as 2.
bool ps_settings_parse(std::string_view record, ps_settings& s, std::string* why = nullptr);
std::string ps_settings_record(const ps_settings& s);

}  // namespace tavrin
