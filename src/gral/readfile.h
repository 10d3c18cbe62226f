#pragma once
// Column data files: numbers arranged in columns of a text file, after header lines that may hold
// a title and the names of the columns, read into a real array of the caller.
//
// The entry is readreal6. Around the reading it runs two set-ups: the layout of the header
// (sfheader1, with a preview of the open file) and the correspondence between the caller's
// variables, the columns of its array and the columns of the file (scol2var2). getfreal then
// reads the data lines. The set-ups share the record readrealsetup, kept for the whole run.
//
// Every routine that reads the file leaves it rewound to its first line, so the next one counts
// lines from the start. Titles, names and values are read in free format (editfmt's read_free):
// blanks, TABs and commas separate (so "1,5" is two values, never a decimal comma); a text
// holding blanks is quoted; a read that finds fewer values on its line goes on to the next
// line; a value that is not a finite single-precision number is a read error of its line.
// Titles and names are stored with every byte of the file; the console shows control bytes
// as "?".
//
// The inter convention (set-up mode): 0,1 the caller's values, 2,3 the saved ones, 4,5 the
// defaults; an even value runs the dialogue. readreal6 with 4 or 5 only sets the defaults.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "gral/farray.h"
#include "gral/ftext.h"

namespace tavrin {

// An array of blank-padded texts of the caller's length (n texts of len characters), 1-based:
// a(i) is text i. Made from a farray of ftext, or from any contiguous run of equal texts.
struct text_array {
  char* p = nullptr;
  std::size_t len = 0;     // length of one text
  std::size_t stride = 0;  // distance from one text to the next
  std::size_t n = 0;       // number of texts

  text_array() = default;
  text_array(char* first, std::size_t length, std::size_t count)
      : p(first), len(length), stride(length), n(count) {}
  template <std::size_t L, std::size_t N>
  text_array(farray<ftext<L>, N>& a)  // NOLINT: the caller's array of texts as it stands
      : p(a[0].c), len(L), stride(sizeof(ftext<L>)), n(N) {}

  std::span<char> operator()(long i) const {
    if (i < 1 || i > static_cast<long>(n)) index_fault("text_array", i, static_cast<long>(n));
    return {p + static_cast<std::size_t>(i - 1) * stride, len};
  }
  std::size_t size() const { return n; }
};

// The set-up shared by the routines of the reader. Names are 11 characters. Until the first
// call that saves into it, its numbers are 0 and its names blank.
struct readrealsetup_rec {
  int32_t ndisplay = 0;           // lines shown by the header preview
  int32_t iskip = 0;              // header lines before the first data line
  int32_t ititle = 0;             // line of the title, 0: none read
  int32_t iheader = 0;            // line of the column names, 0: none read
  farray<int32_t, 99> jcol;       // array column that receives variable i
  farray<int32_t, 99> jfcol;      // file column that feeds variable i
  int32_t nvar = 0;               // number of variables
  int32_t nfcol = 0;              // values taken from each data line: the largest file column
  farray<float, 99> rr;           // the values of the data line being read
  farray<ftext<11>, 99> namvar;   // name of variable i
  farray<ftext<11>, 99> namfcol;  // name of file column k

  void clear() { *this = readrealsetup_rec{}; }
};

extern readrealsetup_rec readrealsetup;

// ---- header layout (file open on iunit, or not) ----------------------------------------------

// Header set-up: starting values by inter, the checks of the title and names lines against
// iskip, then for an even inter the preview-menu dialogue until 99; the four values are saved in
// readrealsetup and handed back. ierr is the status of the last preview (0 shown, 1 failed);
// it is left as passed when no preview ran.
void sfheader1(int32_t& ierr, int32_t& ndisplay, int32_t& iskip, int32_t& ititle, int32_t& iheader,
               std::string_view fname, int32_t iunit, int32_t inter);

// Preview of the first ndisplay lines of the open file, each labelled with its role.
// ierr 0 shown; 1 a line was unreadable or the file ended within its iskip header lines. The
// end of the file among the data lines is noted in the preview ("==> END OF FILE AFTER n
// LINES") with ierr 0: a file shorter than the preview can still be read. Control bytes of
// the lines are shown as "?". The file is left rewound.
void showfhead1(int32_t& ierr, std::string_view fname, int32_t iunit, int32_t ndisplay,
                int32_t iskip, int32_t ititle, int32_t iheader);

// The title from line ititle (one text value), "Untitled" when ititle < 1 or on a failure.
// ierr 0 read or not asked for; 1 the title line unreadable; 2 a line before it unreadable.
// An odd iflag suppresses the report after a successful read.
void getftitle1(int32_t& ierr, std::span<char> title, std::string_view fname, int32_t iunit,
                int32_t ititle, int32_t iflag);

// The names of file columns 1..nfcol from line iheader, "File.col." and k by default.
// ierr 0 read or not asked for; 1 the names line unreadable; 2 a line before it unreadable.
// A nonzero iflag suppresses the listing of the names.
void getfnamcol(int32_t& ierr, farray<ftext<11>, 99>& namfcol, int32_t nfcolmax, int32_t nfcol,
                std::string_view fname, int32_t iunit, int32_t iheader, int32_t iflag);

// ---- correspondence --------------------------------------------------------------------------

// Variable i takes file column jfcola(i) of every data line into array column jcola(i).
// modlev: 1 the user may change the file column, 2 also the array column, 3 also the name,
// 4 also the number of variables; any other value nothing. ierr 1 when the title or the column
// names of the open file could not be read. jcola, jfcola and namvara hold nvarmax entries,
// namrcol ncolmax.
void scol2var2(int32_t& ierr, std::span<int32_t> jcola, std::span<int32_t> jfcola,
               text_array namvara, int32_t& nvar, int32_t nvarmax, text_array namrcol,
               int32_t& ncolused, int32_t ncolmax, std::string_view fname, int32_t iunit,
               int32_t modlev, int32_t inter);

// ---- data lines ------------------------------------------------------------------------------

// Reads the data lines of the open file under the saved set-up into rdat, a column-major
// maxlines x ncolmax array (row i, column c at rdat[(i-1) + maxlines*(c-1)]).
// ierr 0 read; 1 a header or data line unreadable (the file is left open and rewound, nlines
// not written); 2 an array column was reset to fit the array, the data read with it.
// After a complete reading the file is closed.
void getfreal(int32_t& ierr, int32_t& nlines, int32_t& ncolused, std::span<float> rdat,
              int32_t maxlines, int32_t ncolmax, std::string_view fname, int32_t iunit,
              int32_t inter);

// ---- the reader ------------------------------------------------------------------------------

// Opens the file (opef2, status old; the name asked for an even inter, fname opened as it
// stands for an odd one), sets up its header and its correspondence, reads its data lines, with
// a recovery menu after a failure. ierr 0: the data were read; 1: the reader was left without
// data. fname receives the name opened, which always fits it: a longer answer is refused and
// asked again, since cut it would name another file. inter 4 or 5 sets the defaults and opens
// nothing.
// jcola, jfcola and namvara hold nvarmax entries; rdat maxlines x ncolmax reals (column-major);
// namrcol ncolmax texts. Every return after an opening leaves iunit closed.
void readreal6(int32_t& ierr, std::span<char> title, std::span<char> fname, std::string_view fexpl,
               int32_t iunit, int32_t& ndisplay, int32_t& iskip, int32_t& ititle, int32_t& iheader,
               std::span<int32_t> jcola, std::span<int32_t> jfcola, text_array namvara,
               int32_t& nvar, int32_t nvarmax, std::span<float> rdat, text_array namrcol,
               int32_t& nlines, int32_t& ncolused, int32_t maxlines, int32_t ncolmax,
               int32_t modlev, int32_t inter);

}  // namespace tavrin
