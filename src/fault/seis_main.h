#pragma once
// The main program's menu, its console listing of the store and the catalogue writer.

#include <cstdint>
#include <string_view>

#include "gral/headtail.h"

namespace tavrin {

// The whole run after the console is bound: start-up, then the main menu until the user quits.
// Returns the exit status of a normal end (0). A stop decided elsewhere throws run_stop.
int32_t seis_main_run();

// Main-menu choice 1100: the store listed under the main program's heading.
void fps_main_listing();

// Writer dialogue (main-menu choice 1200) on the given output slot of the file table.
void fpswrite1(int32_t slot);

// Pieces of the store listing shared by the main menu and the writer.
void fps_list_rule();
void fps_list_title();
// Column heading row (last column headed by last_heading), rule, one row per stored event.
void fps_list_rows(std::string_view last_heading);
// Warning frame for a store without a listable data type, under the caller's identity.
void fps_no_listing(const routine_id& id, int32_t choice);

}  // namespace tavrin
