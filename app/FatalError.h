#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Tells the player why the game cannot go on: logged as an error, which goes to stderr, and in a message box when a
/// display is there, since a game started from the desktop has no terminal to read.
void ShowFatalError(const std::string& message);

/// Whether a message box can reach a person: a display is named, and SDL is not told to draw nowhere.
bool CanShowMessageBox(const char* x11Display, const char* waylandDisplay, const char* videoDriver);

/// The message in lines no wider than `width` by `measure`, since the system's box is as wide as its longest line.
/// Lines break at spaces; a command in double quotes stays whole on its line, and only what is wider than a line by
/// itself is broken, after a slash where it can be.
std::string WrapToWidth(std::string_view message, int width, const std::function<int(std::string_view)>& measure);
