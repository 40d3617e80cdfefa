#include "engine/storage/WriteAheadLog.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/RegularFile.h"
#include "engine/storage/PrivateFiles.h"

namespace StoredSettings {

namespace {

std::uint32_t Word(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// The running sums of a write-ahead log, over pairs of words read in the order that its magic number names.
struct LogSums {
    bool bigEndian = true;
    std::uint32_t first = 0, second = 0;

    void Add(const unsigned char* bytes, std::size_t size) {
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            const auto read = [&](std::size_t offset) {
                const std::uint32_t value = Word(bytes + at + offset);
                return bigEndian ? value : __builtin_bswap32(value);
            };
            first += read(0) + second;
            second += read(4) + first;
        }
    }
};

/// The store or a file beside it, to be read: never through a link, and never waiting on a fifo. One that is not a
/// regular file reads as empty; it is set aside when the store opens.
std::ifstream ReadSafely(const std::string& path) {
    const RegularFile opened(path, RegularFile::Links::Refuse);
    return opened.IsOpen() ? std::ifstream(opened.Reopenable(), std::ios::binary) : std::ifstream();
}

/// The sound frames at the start of a write-ahead log: those of this log whose sums hold.
struct LogFrames {
    struct Frame {
        std::uint32_t page;
        bool commits;
        std::streamoff at;  ///< Where its page lies in the log.
    };

    std::uint32_t pageSize = 0;
    std::array<unsigned char, 8> salts{};
    std::vector<Frame> frames;

    /// None if the log has no sound header.
    static std::optional<LogFrames> Read(std::ifstream& log) {
        std::array<unsigned char, 32> header{};
        if (!log.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
        const std::uint32_t magic = Word(header.data());
        LogFrames read;
        read.pageSize = Word(&header[8]);
        if ((magic != 0x377f0682 && magic != 0x377f0683) || read.pageSize < 512 || read.pageSize > 65536) {
            return std::nullopt;
        }
        LogSums sums{.bigEndian = magic == 0x377f0683};
        sums.Add(header.data(), 24);
        if (sums.first != Word(&header[24]) || sums.second != Word(&header[28])) return std::nullopt;
        std::copy_n(&header[16], 8, read.salts.begin());
        std::vector<unsigned char> frame(24 + read.pageSize);
        for (std::streamoff at = 32;
             log.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
             at += static_cast<std::streamoff>(frame.size())) {
            if (!std::equal(read.salts.begin(), read.salts.end(), &frame[8])) break;
            sums.Add(frame.data(), 8);
            sums.Add(frame.data() + 24, read.pageSize);
            if (sums.first != Word(&frame[16]) || sums.second != Word(&frame[20])) break;
            read.frames.push_back({Word(frame.data()), Word(&frame[4]) != 0, at + 24});
        }
        log.clear();
        return read;
    }
};

}  // namespace

bool LogIsDamaged(const std::string& file) {
    // Not through a link, and never waiting on a fifo: one that is not a regular file is set aside when the file opens.
    std::ifstream log = ReadSafely(file + "-wal");
    std::array<unsigned char, 32> header{};
    if (!log.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    const std::uint32_t magic = Word(header.data());
    if (magic != 0x377f0682 && magic != 0x377f0683) return true;
    LogSums sums{.bigEndian = magic == 0x377f0683};
    sums.Add(header.data(), 24);
    if (sums.first != Word(&header[24]) || sums.second != Word(&header[28])) return true;
    const std::uint32_t pageSize = Word(&header[8]);
    if (pageSize < 512 || pageSize > 65536) return true;
    std::vector<unsigned char> frame(24 + pageSize);
    bool bad = false;
    while (log.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        // A frame of an earlier log, left behind when the log started again, ends this one.
        if (Word(&frame[8]) != Word(&header[16]) || Word(&frame[12]) != Word(&header[20])) return false;
        // A kill between writing a frame's header and its page spoils only the last frame; one further on is damage.
        if (bad) return true;
        sums.Add(frame.data(), 8);
        sums.Add(frame.data() + 24, pageSize);
        bad = sums.first != Word(&frame[16]) || sums.second != Word(&frame[20]);
    }
    return false;
}

bool LogIsAhead(const std::string& file) {
    const std::string logFile = file + "-wal";
    if (PrivateFiles::IsOdd(logFile) || PrivateFiles::IsOdd(file)) return false;
    std::ifstream log = ReadSafely(logFile);
    const auto read = LogFrames::Read(log);
    if (!read) return false;
    // Where the last committed form of each page lies in the log.
    std::map<std::uint32_t, std::streamoff> committed, pending;
    for (const auto& frame : read->frames) {
        pending[frame.page] = frame.at;
        if (!frame.commits) continue;
        for (const auto& [page, place] : pending) committed[page] = place;
        pending.clear();
    }
    std::ifstream main = ReadSafely(file);
    std::vector<unsigned char> logged(read->pageSize), held(read->pageSize);
    const auto fill = [&](std::ifstream& from, std::vector<unsigned char>& into) {
        const bool whole = static_cast<bool>(from.read(reinterpret_cast<char*>(into.data()), read->pageSize));
        from.clear();
        return whole;
    };
    for (const auto& [page, place] : committed) {
        log.seekg(place);
        main.seekg(static_cast<std::streamoff>(page - 1) * read->pageSize);
        if (!fill(log, logged)) return false;
        if (!fill(main, held) || logged != held) return true;
    }
    return false;
}

bool LogFallsShort(const std::string& file) {
    const std::string index = file + "-shm";
    const std::string logFile = file + "-wal";
    if (PrivateFiles::IsOdd(index) || PrivateFiles::IsOdd(logFile)) return false;
    // Two copies of the index's header, in this machine's byte order, then the count of frames in the file.
    std::array<unsigned char, 100> head{};
    std::ifstream shm = ReadSafely(index);
    if (!shm.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    const auto native = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, &head[at], sizeof value);
        return value;
    };
    constexpr std::uint32_t version = 3007000;
    if (native(0) != version || head[12] == 0 || !std::equal(&head[0], &head[48], &head[48])) return false;
    const std::uint32_t counted = native(16);
    if (counted <= native(96)) return false;
    std::ifstream log = ReadSafely(logFile);
    const auto read = LogFrames::Read(log);
    return !read || !std::equal(read->salts.begin(), read->salts.end(), &head[32]) || read->frames.size() < counted;
}

}  // namespace StoredSettings
