#pragma once
// The platform's file chooser and the one question about files the opener puts to the
// platform, behind narrow functions so that tests can replace the chooser. The console chooser
// has no window: the path is the next line typed, read through the line source its caller
// hands it. An empty result is a cancelled choice. Nothing here talks to the user: whether an
// existing file may be replaced is the opener's question.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The platform's two dialogs: pick an existing file, or name a file to write.
enum class chooser_dialog { open, save };

// The next line typed, or none when the keyboard has no more to give.
using chooser_line_source = std::function<std::optional<std::string>()>;

// Lets the user pick a file in the given dialog. Returns the path as chosen, or an empty text
// when the choice was cancelled. The console chooser reads its lines from next_line.
std::string filechooser_pick(chooser_dialog dialog, const chooser_line_source& next_line);

// Replaces the chooser (tests); an empty function brings back the console chooser.
void set_filechooser(std::function<std::string(chooser_dialog)> chooser);

// True when something that a file written under path would replace exists there: a file or
// a device, not a folder (nor a link to one).
bool replaceable_exists(std::string_view path);

}  // namespace tavrin
