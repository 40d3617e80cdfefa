#include "sdk/local/EventLog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <iostream>

#include "engine/storage/PrivateFiles.h"

namespace sdk {
namespace {

constexpr std::array channelNames = {"ads",         "analytics", "profile", "backend",
                                     "attribution", "social",    "review",  "haptics"};

// The events are the player's: a file made here is for them alone. Anything but a regular file is left alone, as a fifo
// would stop the game until someone read it.
bool OpenPrivately(const std::filesystem::path& path, std::ofstream& file, std::ios::openmode mode) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        std::cerr << "warning: " << path.string() << " is not a regular file, so no events are logged\n";
        return false;
    }
    // Without a reader, a fifo that took the file's place since is refused at once rather than waited on.
    const int made = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0) return false;
    const bool regular = fstat(made, &status) == 0 && S_ISREG(status.st_mode);
    // As earlier versions of the game left it.
    if (regular && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) fchmod(made, status.st_mode & S_IRWXU);
    close(made);
    if (regular) file.open(path, mode);
    return regular;
}

}  // namespace

EventLog::EventLog(const std::filesystem::path& folder, std::function<void(const Event&)> witness)
    : path(folder / "events.log"), witness(std::move(witness)) {
    PrivateFiles::MakeFolders(folder);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    firstRun = static_cast<bool>(error);
    if (!firstRun) fileBytes = size;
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
