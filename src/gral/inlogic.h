#pragma once
// Yes-or-no questions. Only the first character of the answer counts: y Y 1 yes, n N 0 no,
// an empty answer or a leading blank the default, h H the help table, anything else an error
// frame and the help table. ierr is 0 on every return. lval and the variable passed as ldef may
// be the same (ldef is taken by value).

#include <cstdint>
#include <string_view>

namespace tavrin {

// On the console units of iocom (answers from isiu, lines on isou, level 2 governs the extras).
void inlogicdef(bool& lval, std::string_view question, bool ldef, int32_t& ierr);

// On the caller's units, whatever the output levels. Its callers ask STOP/RESUME on the error
// units: when that input has ended the default is taken.
void inlogicdef2(bool& lval, std::string_view question, bool ldef, int32_t inunit, int32_t outunit,
                 int32_t& ierr);

}  // namespace tavrin
