#pragma once

#include <string>

/// Reads SQLite's write-ahead log, `FILE-wal`, and its index, `FILE-shm`, to find saves that are lost or cannot be
/// read. Neither is read through a link, and one that is no regular file reads as empty.
namespace StoredSettings {

/// True if the write-ahead log holds saves that SQLite will drop as damaged: it reads a log only up to its first bad
/// frame, and says nothing of those beyond.
bool LogIsDamaged(const std::string& file);
/// True if the write-ahead log holds committed pages that differ from the file's own: saves that a reader of the
/// file alone misses.
bool LogIsAhead(const std::string& file);
/// True if the log holds fewer sound frames than the index beside it counts, beyond those already in the file: saves
/// deleted, cut off or damaged with the log. A kill leaves the index behind the log, never ahead of it.
bool LogFallsShort(const std::string& file);

}  // namespace StoredSettings
