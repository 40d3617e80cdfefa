#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "engine/storage/SettingsWriter.h"
#include "engine/storage/StoredValue.h"

/// What a store holds, and its work, which its parts share: opening and saving (SettingsStore.cpp), the rescue of a
/// damaged file (Rescue.cpp) and the copy kept of the last good file (StoreCopy.cpp).
struct SettingsStore::State {
    using Values = StoredSettings::Values;
    using Value = StoredSettings::Value;

    std::string file;
    Values values;
    std::set<std::string> unsaved;
    std::unique_ptr<StoredSettings::Writer> writer;
    bool warned = false;
    bool failing = false;
    bool damaged = false;
    /// Damage of the file or its log itself, rather than a whole file that held less than its copy.
    bool harmed = false;
    bool nothingRead = false;
    bool missedNewer = false;
    bool copied = false;
    /// What a damaged file and the copy gave, for a start that could not make a new file of it.
    std::optional<Values> carried;
    bool toldOfDamage = false;
    /// The damage that the player is still to be told of, as the file keeps it, and what the next save keeps in its
    /// place: empty once they have been told.
    std::optional<std::string> untoldInFile, untoldChange;

    /// The damage found, in the words that the file keeps it in until the player has been told.
    std::string DamageToTell() const;
    /// Takes up the damage that an earlier start found and could not tell of.
    void Remember(const std::string& untold);

    /// Opens the file for saving and returns what it holds.
    Values Open(std::chrono::milliseconds patience);
    /// After a start that could not open the file for saving, each save tries again, and then writes everything.
    /// What changed in memory meanwhile wins, but for progress; for the rest the file may know better, as what was
    /// read without writing missed the saves still in its write-ahead log.
    void Reopen();
    void Fail(const DatabaseError& error);
    /// Another file stands where the one being written stood, or none: a sync tool renamed its own into its place, or
    /// the player deleted it. SQLite would go on writing the old one, and leave its log to be played into the new.
    bool Displaced() const;
    /// Saves into the file that now stands there, or a new one, as a start would open it, and without the old file's
    /// log: what memory holds wins, but for progress that the file holds further on.
    void TakeFileNowThere();

    // The rescue of a damaged file.

    /// Opens the file; one that is damaged, or is no file at all, is set aside, and every row that it or the copy of
    /// the last good file still gives goes into a new one.
    /// `fillFromCopy`: a sound file takes from the copy what it lacks.
    Values OpenOrStartFresh(std::chrono::milliseconds patience, bool fillFromCopy = true);
    std::string Fresh() const { return file + ".new"; }
    /// Makes the new file for a damaged one whole under another name: until it takes the damaged file's place, a kill
    /// or a full disk leaves the damaged file where it was, to be read again.
    void MakeFresh(const Values& rows, const std::string& untold) const;
    /// A start killed between making the new file for a damaged one and putting it in its place left it beside.
    void FinishFresh();
    /// The name it was set aside as, or none if it could not be; an earlier damaged file keeps its own name.
    std::optional<std::string> SetAside() const;
    /// What a file gives without writing anything, damaged or not.
    static Values ReadWithoutWriting(const std::string& file);

    // The copy of the last good file.

    std::string Copy() const { return file + ".backup"; }
    /// A file that was deleted, emptied or lost saves with its write-ahead log holds less than the copy: it takes
    /// what it lacks, for progress the further of the two, and for the rest the copy's where the file's changed its
    /// kind, as damage that SQLite's checks pass leaves it; where its progress is behind the copy's, it lost saves, and
    /// the copy's values count for every key. Such rows are saved before the copy is kept again.
    Values TakeFromCopy(Values read);
    /// Keeps a copy of the file as it stands, written whole before it takes the place of the last.
    void KeepCopy();

    template <class T>
    const T* Find(const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(const std::string& key, Value value) {
        const auto [entry, added] = values.try_emplace(key, value);
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        unsaved.insert(key);
    }
};
