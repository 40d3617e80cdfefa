#include "sdk/local/EventLog.h"

#include <fmt/format.h>

#include <array>

namespace sdk {
namespace {

constexpr std::array channelNames = {"ads",         "analytics", "profile", "backend",
                                     "attribution", "social",    "review",  "haptics"};

}  // namespace

EventLog::EventLog(const std::filesystem::path& folder, std::function<void(const Event&)> witness)
    : path(folder / "events.log"), witness(std::move(witness)) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto size = std::filesystem::file_size(path, error);
    firstRun = static_cast<bool>(error);
    if (!firstRun) fileBytes = size;
    file.open(path, std::ios::app);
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
    file.open(path, std::ios::trunc);
    fileBytes = 0;
}

}  // namespace sdk
