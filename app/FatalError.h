#pragma once

#include <string>

/// Tells the player why the game cannot go on: logged as an error, which goes to stderr, and in a message box when a
/// display is there, since a game started from the desktop has no terminal to read.
void ShowFatalError(const std::string& message);

/// Whether a message box can reach a person: a display is named, and SDL is not told to draw nowhere.
bool CanShowMessageBox(const char* x11Display, const char* waylandDisplay, const char* videoDriver);
