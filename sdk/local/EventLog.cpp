#include "sdk/local/EventLog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <iostream>

#include "engine/storage/PrivateFiles.h"

namespace sdk {
namespace {

constexpr std::array channelNames = {"ads",         "analytics", "profile", "backend",
                                     "attribution", "social",    "review",  "haptics"};

// The events are the player's: a file made here is for them alone. Anything but a regular file is left alone, as a fifo
// would stop the game until someone read it, and a link would send the events, and the change of mode, elsewhere.
bool OpenPrivately(const std::filesystem::path& path, std::ofstream& file, std::ios::openmode mode) {
    // Without a reader, a fifo is refused at once rather than waited on.
    const int made = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    struct stat status {};
    const bool regular = made >= 0 && fstat(made, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular && (made >= 0 || errno == ELOOP || errno == ENXIO || errno == EISDIR)) {
        std::cerr << "warning: " << path.string() << " is not a regular file, so no events are logged\n";
    }
    if (made < 0) return false;
    // As earlier versions of the game left it.
    if (regular && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) fchmod(made, status.st_mode & S_IRWXU);
    // The very file checked, whatever has taken its name since.
    if (regular) file.open(fmt::format("/proc/self/fd/{}", made), mode);
    close(made);
    return regular;
}

}  // namespace

EventLog::EventLog(const std::filesystem::path& folder, std::function<void(const Event&)> witness)
    : path(folder / "events.log"), witness(std::move(witness)) {
    PrivateFiles::MakeFolders(folder);
    struct stat status {};
    firstRun = lstat(path.c_str(), &status) != 0;
    if (!firstRun) fileBytes = static_cast<std::size_t>(status.st_size);
    OpenPrivately(path, file, std::ios::app);
}

void EventLog::Conceal(const std::string& secret, const std::string& standIn) {
    if (!secret.empty()) secrets[secret] = standIn;
}

void EventLog::Write(const Event& event) {
    Properties shown = event.properties;
    for (auto& [key, value] : shown) {
        const std::string* text = std::get_if<std::string>(&value);
        if (const auto secret = text ? secrets.find(*text) : secrets.end(); secret != secrets.end()) {
            value = secret->second;
        }
    }
    const std::string line =
        fmt::format("{} {} {}\n", channelNames.at(static_cast<std::size_t>(event.channel)), event.name, ToJson(shown));
    if (fileBytes + line.size() > maxFileBytes) StartNewFile();
    file << line;
    fileBytes += line.size();
    if (witness) witness(event);
}

void EventLog::Flush() { file.flush(); }

void EventLog::StartNewFile() {
    file.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.parent_path() / "events.old.log", ignored);
    OpenPrivately(path, file, std::ios::trunc);
    fileBytes = 0;
}

}  // namespace sdk
