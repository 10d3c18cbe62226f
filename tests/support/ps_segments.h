#pragma once
// The straight segments a PostScript plot file draws, for the dialogue runner's
// [expect-segments-at-most NAME POINTS] and for the tests that hold that reading against the
// plot device's own words.

#include <cstddef>
#include <string>
#include <vector>

namespace tavrin {

struct ps_segments {
  std::size_t count = 0;  // segments found
  double longest = 0.0;   // the longest, in points
  std::string where;      // the line that ends the longest
};

ps_segments read_ps_segments(const std::vector<std::string>& lines);

// The check: true when the file draws at least one segment and none longer than `limit`
// points; otherwise false, with the reason in `why`.
bool segments_at_most(const std::vector<std::string>& lines, double limit, std::string& why);

}  // namespace tavrin
