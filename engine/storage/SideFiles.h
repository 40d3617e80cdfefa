#pragma once

#include <string>

/// The files beside a settings file: its write-ahead log and index, its journal, its copy and the new file made for
/// it when it was damaged.
namespace StoredSettings {

/// A side file, the copy, or the new file for a damaged one, that is not a regular file would stop every launch
/// from saving, from keeping a copy or from mending the damage, and SQLite would say so every time without
/// mending it. They are the folder's own, so they are set aside.
void SetAsideOddFiles(const std::string& file);
/// A launch that could not write the file left side files it may not write either, which would stop every later
/// save once the file is writable again.
void MendSideFiles(const std::string& file);

}  // namespace StoredSettings
