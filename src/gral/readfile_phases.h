#pragma once
// The phases of the two long routines of the column data file reader, callable one by one:
// scol2var2 (load the columns, read the title, derive the columns, show and edit, save) and
// readreal6 (defaults, opening, the road of one opened file, recovery). The documented
// routines of readfile.h are thin adapters that gather their arguments into these structs.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gral/ftext.h"
#include "gral/readfile.h"

namespace tavrin::readfile_phases {

// The caller's side of the correspondence: its variable arrays (nvarmax entries each), the
// names of its array columns (ncolmax) and the counts handed back. The accessors are 1-based
// and checked: an index beyond the caller's arrays is a programming fault.
struct corr_arrays {
  std::span<int32_t> jc;
  std::span<int32_t> jfc;
  text_array namvara;
  int32_t& nvar;
  int32_t nvarmax;
  text_array namrcol;
  int32_t& ncolused;
  int32_t ncolmax;

  int32_t& jcola(int32_t i) const;
  int32_t& jfcola(int32_t i) const;
  // Stops on arrays smaller than the counts say.
  void check_sizes() const;
};

// The largest number of variables: the caller's arrays, and never more than 99.
int32_t corr_nmax(const corr_arrays& a);

// Starting values by inter: the caller's (0, 1, any other value after cinvin), the saved ones
// (2, 3) or the defaults (4, 5). A count outside 0..nmax is brought inside it, in a warning
// frame for the caller's count and an error frame for a saved one.
void corr_load(corr_arrays& a, int32_t inter);

// The title shown on the status screen, read once per call for an even inter (odd: left as
// passed). Returns 1 when the title of the open file could not be read, else 0.
int32_t corr_title(ftext<50>& title, bool open, std::string_view fname, int32_t iunit,
                   int32_t inter);

// One pass of the checks and derivations: file and array columns brought inside their ranges,
// nfcol and ncolused, the file column names (from the open file or the defaults) and the array
// column names. Returns 1 when the names of the open file could not be read, else 0.
int32_t corr_derive(corr_arrays& a, bool open, std::string_view fname, int32_t iunit,
                    int32_t inter);

// The status screen, the menu and one answer, acted upon. Returns false on 99 (leave).
bool corr_edit(corr_arrays& a, std::string_view fname, std::string_view title, int32_t modlev,
               int32_t& ilist);

// The correspondence saved in readrealsetup.
void corr_save(const corr_arrays& a);

// The whole of scol2var2 on the gathered arrays: load, title, then derive and edit until the
// menu is left (once for an odd inter), save. Returns scol2var2's status.
int32_t corr_run(corr_arrays& a, std::string_view fname, int32_t iunit, int32_t modlev,
                 int32_t inter);

// ---- readreal6 -------------------------------------------------------------------------------

// Everything one call of readreal6 works on.
struct reader_call {
  std::span<char> title;
  std::span<char> fname;
  std::string_view fexpl;
  int32_t iunit;
  int32_t& ndisplay;
  int32_t& iskip;
  int32_t& ititle;
  int32_t& iheader;
  corr_arrays corr;
  std::span<float> rdat;
  int32_t& nlines;
  int32_t maxlines;
  int32_t modlev;
  int32_t inter;
};

// inter 4 or 5: the announcement and both set-ups on their defaults; nothing opened.
void reader_defaults(reader_call& c);

// Opens the file (the name asked for an even inter), hands the name back to the caller's
// field and keeps it whole in name.
void reader_open(reader_call& c, std::string& name);

// How the road over one opened file ended; failure names the step for a recovery.
struct road_result {
  enum class end { read, left, recovery } how = end::recovery;
  std::string_view failure;  // empty for a recovery asked for by an unlisted answer
};

// The road over the opened file: header, title, correspondence, question, data.
road_result reader_road(reader_call& c, std::string_view name);

// The recovery menu after a failure or an unlisted answer; the file is rewound (answer 1) or
// closed (any other answer). Returns the answer.
int32_t reader_recovery(const reader_call& c, std::string_view name, std::string_view failure);

}  // namespace tavrin::readfile_phases
