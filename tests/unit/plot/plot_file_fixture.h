#pragma once
// Helpers of the plot tests: a plot file opened in a chosen dialect through the real opening
// (settings file written first, defaults accepted, the file named without asking), the lines
// of a file, and Ghostscript runs on what was written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/ghostscript.h"

namespace tavrin {

// Writes "pslib7_ini.txt" with the record given (14 columns) and a blank record.
void write_settings_file(std::string_view record);

// Angle constants, colour table, symbol size and subplot as the main program's start-up leaves them
// (prints on the console in use).
void plot_startup();

// Opens `name` with the settings record given (defaults question answered with RETURN,
// file opened without asking), then sets subplot 1 to origin (10, 10) cm, 1 cm per unit.
// The console must hold no pending input; output is left in the console.
void open_test_plot(std::string_view name, std::string_view settings);

// Closes the plot (the console must hold the RETURN of the close pause), then has
// Ghostscript render the file (Illustrator files after the test prologue; overlays not).
void close_test_plot();

std::vector<std::string> file_lines(const std::string& name);

// The drawing of page 1: the lines after the line width written at opening, up to the
// trailer (or the first page break).
std::vector<std::string> drawing_lines(const std::string& name);

// Lines holding `part`, lines equal to `line`; whether some line equals `line`.
int count_containing(const std::vector<std::string>& lines, std::string_view part);
int count_exact(const std::vector<std::string>& lines, std::string_view line);
bool has_line(const std::vector<std::string>& lines, std::string_view line);

// Index of the first line equal to `line` at or after `from`, or -1.
int find_line(const std::vector<std::string>& lines, std::string_view line, std::size_t from = 0);

// Pages Ghostscript renders.
int gs_pages(const std::string& file);

// Pixels darker than white when the file (after `before`) is rendered at 72 dpi in grey.
long gs_dark_pixels(const std::string& file, const std::vector<std::string>& before = {});

// The test-only prologue that defines the Illustrator procedures, so that Ghostscript renders
// Illustrator files.
std::string illustrator_prologue();

}  // namespace tavrin
