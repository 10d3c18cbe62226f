#pragma once
// Puts global records back as they were, also when an assertion ends the test early:
//
//   record_guard keep(llpparam, projtype, llorig);   // copies taken here
//   ... change them, assert ...
//                                                    // the copies assigned back here
//
// A fixture holds one as a member so that every test of it gets the records back. The copies
// live on the heap: the event store alone is some 10 MB, more than a stack holds. They are put
// back by assignment, member by member, never through a whole temporary record.

#include <memory>
#include <tuple>
#include <utility>

namespace tavrin {

template <class... R>
class record_guard {
 public:
  explicit record_guard(R&... records)
      : live_(records...), saved_(std::make_unique<R>(records)...) {}
  ~record_guard() { restore(std::index_sequence_for<R...>{}); }
  record_guard(const record_guard&) = delete;
  record_guard& operator=(const record_guard&) = delete;

 private:
  template <std::size_t... I>
  void restore(std::index_sequence<I...>) {
    ((std::get<I>(live_) = *std::get<I>(saved_)), ...);
  }

  std::tuple<R&...> live_;
  std::tuple<std::unique_ptr<R>...> saved_;
};

}  // namespace tavrin
