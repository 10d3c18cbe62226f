#pragma once
// The one `inter` protocol of every setter and set-up routine.
//
// inter 0,1 start from the caller's values, 2,3 from the stored ones, 4,5 from the defaults;
// an even value then runs the dialogue, an odd one does not; the values are then stored and
// handed back (3 changes nothing, since it stores what it read). Families narrow or widen it:
// the plot attribute setters ask only for 0, 2 and 4 and store nothing (reporting
// "===> NO ACTION") for a value outside 0..5; some routines announce their initial value at 5
// only, others at 4 and 5; some add 6 and 7, 8 and 9, 102 (list only) and 200 (ask without
// storing) on top, which they test for themselves before or after this protocol.

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "gral/errframe.h"
#include "gral/headtail.h"

namespace tavrin {

// ---- the rule, one predicate per question --------------------------------------------------

inline bool inter_from_stored(int32_t inter) { return inter == 2 || inter == 3; }
inline bool inter_from_defaults(int32_t inter) { return inter == 4 || inter == 5; }
inline bool inter_asks(int32_t inter) { return inter % 2 == 0; }

// The starting value by inter: 2,3 the stored one, 4,5 the default, anything else the caller's.
template <typename T>
void setup_start(T& value, int32_t inter, const T& stored, const T& deflt) {
  if (inter_from_stored(inter)) {
    value = stored;
  } else if (inter_from_defaults(inter)) {
    value = deflt;
  }
}

// Where a family departs from the plain rule.
struct setup_rule {
  bool ask_0_2_4_only = false;     // dialogue only for 0, 2, 4 (not for 6, 8, ...)
  bool store_0_to_5_only = false;  // other values: "===> NO ACTION", nothing stored
  bool announce_at_4 = false;      // the initial value is announced at 4 as well as at 5

  bool asks(int32_t inter) const {
    return ask_0_2_4_only ? (inter == 0 || inter == 2 || inter == 4) : inter_asks(inter);
  }
  bool stores(int32_t inter) const { return !store_0_to_5_only || (inter >= 0 && inter <= 5); }
  bool announces(int32_t inter) const { return inter == 5 || (announce_at_4 && inter == 4); }
};

// The attribute setters of the plot layer.
inline constexpr setup_rule plot_setter_rule{true, true, false};

// The set-ups that announce their initial value at 4 as well as at 5, ask for every even value
// and store for every inter: the curve running point's count and the Ab matrix.
inline constexpr setup_rule announce_4_5_rule{false, false, true};

// ---- the lines every set-up prints ----------------------------------------------------------

// Heading of the routine, then each line with one leading blank (the announcement of 4 or 5).
void setup_announce(const routine_id& id, std::initializer_list<std::string_view> lines);

// Warning frame naming the routine with the given lines (each written with one leading blank),
// closed by the warning pause: the "RESET" reports and the NO ACTION report. The frame's kind is
// the caller's call site (gral/errframe.h), whose lines are its own message.
void setup_warning(const routine_id& id, std::initializer_list<std::string_view> lines,
                   frame_site site = {});
// The same with lines gathered by the caller (a frame whose last lines vary).
void setup_warning(const routine_id& id, std::span<const std::string_view> lines,
                   frame_site site = {});

// The report of an inter outside the routine's values: "inter =" with the value in 6 columns,
// "===> NO ACTION", the pause.
void setup_no_action(const routine_id& id, int32_t inter);

// A real that is not finite is never stored (it would end up in a file another program reads):
// a warning frame shows the value refused and the stored value kept, and value becomes the
// stored one. Returns true when the value was refused.
bool setup_refuse_nonfinite(const routine_id& id, float& value, float stored);

// ---- the whole protocol for one value -------------------------------------------------------
//
//   1. starting value by inter (setup_start);                          (float: finite test)
//   2. announcement (rule.announces): the routine's heading and its line;
//   3. test: the routine's own range test; it receives inter and decides itself when it runs;
//   4. dialogue (rule.asks), which asks for the new value;             (float: finite test)
//   5. store when rule.stores(inter) (the field and any device effect); otherwise NO ACTION.
// Any step may be left empty. Returns true when the value was stored.
template <typename T>
struct setup_steps {
  routine_id id;
  T stored;
  T deflt;
  std::function<void(const T&)> announce;
  std::function<void(T&, int32_t)> test;
  std::function<void(T&)> dialogue;
  std::function<bool(T&, int32_t)> store;  // false: refused (the store reports it itself)
};

template <typename T>
bool run_setup(T& value, int32_t inter, const setup_steps<T>& s, const setup_rule& rule = {}) {
  setup_start(value, inter, s.stored, s.deflt);
  if constexpr (std::is_same_v<T, float>) {
    if (!std::isfinite(value)) setup_refuse_nonfinite(s.id, value, s.stored);
  }
  if (rule.announces(inter) && s.announce) s.announce(value);
  if (s.test) s.test(value, inter);
  if (rule.asks(inter) && s.dialogue) {
    s.dialogue(value);
    if constexpr (std::is_same_v<T, float>) {
      if (!std::isfinite(value)) setup_refuse_nonfinite(s.id, value, s.stored);
    }
  }
  if (!rule.stores(inter)) {
    setup_no_action(s.id, inter);
    return false;
  }
  return s.store ? s.store(value, inter) : true;
}

}  // namespace tavrin
