#include "engine/storage/Salvage.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/storage/SettingsTable.h"

namespace StoredSettings {

Salvage::Salvage(const std::string& file, Database::Access access) {
    try {
        Database database(file, access);
        // Otherwise a file shorter than its header says is not read at all.
        database.Execute("PRAGMA writable_schema = ON");
        // A damaged page ends a walk through the keys; walking the other way finds those beyond it.
        complete = ReadRows(database, Forward, values, lostAfter);
        if (!complete) ReadRows(database, Backward, values, lostBefore);
    } catch (const DatabaseError&) {
        // Not even its first page can be read.
    }
}

std::set<std::string> Salvage::Unsure() const {
    std::set<std::string> unsure;
    for (const auto& key : {lostAfter, lostBefore}) {
        if (key && !complete) unsure.insert(*key);
    }
    return unsure;
}

std::string Salvage::Lost() const {
    if (complete) return "nothing was lost";
    if (values.empty()) return "none of its settings could be read";
    // The keys beside the damage may be damaged themselves.
    const auto range = !lostAfter    ? fmt::format("before \"{}\"", Log::Escaped(*lostBefore))
                       : !lostBefore ? fmt::format("after \"{}\"", Log::Escaped(*lostAfter))
                                     : fmt::format("after \"{}\" and before \"{}\"", Log::Escaped(*lostAfter),
                                                   Log::Escaped(*lostBefore));
    return fmt::format("{} settings were read; lost are those whose names sort {}", values.size(), range);
}

}  // namespace StoredSettings
