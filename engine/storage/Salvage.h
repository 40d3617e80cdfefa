#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/storage/Database.h"
#include "engine/storage/StoredValue.h"

namespace StoredSettings {

/// What can still be read of a damaged file.
struct Salvage {
    Values values;
    /// The keys of the rows lost lie between these two, which are read; none means from the first or to the last.
    std::optional<std::string> lostAfter, lostBefore;
    bool complete = false;

    /// Only a file open for writing shows the saves that are still in its write-ahead log.
    Salvage(const std::string& file, Database::Access access);

    /// The rows beside the damage, whose values may be damaged themselves.
    std::set<std::string> Unsure() const;
    /// What was lost, for the log.
    std::string Lost() const;
};

}  // namespace StoredSettings
