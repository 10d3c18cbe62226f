#pragma once
// A fixed-capacity array of texts, 1-based like farray, whose slots cost nothing until used.
// Its storage is zero bytes, so in static storage it sits in the zero-filled part of the image
// and a run touches only the pages it reaches; a slot becomes a blank text the first time it is
// reached. Every read sees what a blank-filled array would show: a slot never reached reads
// blank. The event store holds three such columns of 60000 texts (1.9 MB): blank-filling them
// at start-up would fault in every page on each run, and building them blank in the program
// image takes more evaluation steps than a compiler grants a constant initialiser.

#include <cstddef>
#include <new>

#include "gral/farray.h"
#include "gral/ftext.h"

namespace tavrin {

template <std::size_t N, std::size_t Cap>
class ftext_array {
 public:
  ftext<N>& operator()(long i) {
    check(i);
    if (i > nready_) make_blank(i);
    return *slot(static_cast<std::size_t>(i - 1));
  }
  const ftext<N>& operator()(long i) const {
    check(i);
    if (i > nready_) return blank_;
    return *slot(static_cast<std::size_t>(i - 1));
  }
  // Slots 1..n as a checked view, for a routine that indexes the storage directly (a sheet
  // receives the labels of the n stored events): those slots are made first, and only they can
  // be reached. Making all the capacity instead would touch every page on each call.
  fspan<const ftext<N>> first(long n) {
    if (n < 0 || n > ncap) index_fault("ftext_array count", n, ncap);
    if (n == 0) return {};
    if (n > nready_) make_blank(n);
    return {slot(0), n};
  }
  static constexpr std::size_t size() { return Cap; }
  // Every text blank again: the slots are made anew as they are next reached.
  void clear() { nready_ = 0; }

 private:
  static constexpr long ncap = static_cast<long>(Cap);
  static constexpr ftext<N> blank_{};

  static void check(long i) {
    if (i < 1 || i > ncap) index_fault("ftext_array", i, ncap);
  }
  ftext<N>* slot(std::size_t k) {
    return std::launder(reinterpret_cast<ftext<N>*>(raw_ + k * sizeof(ftext<N>)));
  }
  const ftext<N>* slot(std::size_t k) const {
    return std::launder(reinterpret_cast<const ftext<N>*>(raw_ + k * sizeof(ftext<N>)));
  }
  // Slots nready_+1 .. i become blank texts (ftext's constructor blank-fills).
  void make_blank(long i) {
    for (long k = nready_; k < i; ++k)
      ::new (raw_ + static_cast<std::size_t>(k) * sizeof(ftext<N>)) ftext<N>();
    nready_ = i;
  }

  long nready_ = 0;  // slots 1..nready_ hold texts; the others are still zero bytes
  alignas(ftext<N>) unsigned char raw_[Cap * sizeof(ftext<N>)]{};
};

}  // namespace tavrin
