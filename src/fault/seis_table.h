#pragma once
// Lines of the tab-separated catalogue tables: a quoted name line, a quoted headings line and one
// line of fixed-width fields per event, exactly one TAB between neighbouring fields.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// " '" + the name field whole (trailing blanks kept) + "'".
std::string fps_table_name_line(std::string_view oufnam);
// The quoted headings, TAB-separated: idtype 1 the FPFIT table (297 bytes), 2 the HASH table (171).
std::string fps_table_heading_line(int32_t idtype);
// Record line of event k of the store: FPFIT table (158 bytes) or HASH table (114 bytes),
// appended to s or as a text of its own.
void format_fpfit_table_line(std::string& s, int32_t k);
void format_hash_table_line(std::string& s, int32_t k);
std::string fps_table_fpfit_line(int32_t k);
std::string fps_table_hash_line(int32_t k);

}  // namespace tavrin
