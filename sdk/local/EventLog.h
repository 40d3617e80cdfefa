#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "sdk/Properties.h"

namespace sdk {

// Who was told. Profile is the analytics service's record of the player.
enum class Channel { Ads, Analytics, Profile, Backend, Attribution, Social, Review, Haptics };

struct Event {
    Channel channel;
    std::string name;
    Properties properties;
};

// What would have left the device, a line each in "events.log". A full file replaces "events.old.log".
// A folder that cannot be written costs only the file.
class EventLog {
public:
    static constexpr std::size_t maxFileBytes = 256 * 1024;

    // `witness` may be empty; it sees every event as it is written.
    EventLog(const std::filesystem::path& folder, std::function<void(const Event&)> witness);

    // The file shows `standIn` wherever a text property is `secret`, such as an ad unit; the witness sees it all.
    void Conceal(const std::string& secret, const std::string& standIn);
    void Write(const Event& event);
    // Hands the lines written since the last flush to the system.
    void Flush();

    // No earlier run has left a log.
    bool IsFirstRun() const { return firstRun; }

private:
    void StartNewFile();

    std::filesystem::path path;
    std::function<void(const Event&)> witness;
    std::map<std::string, std::string> secrets;
    std::ofstream file;
    std::size_t fileBytes = 0;
    bool firstRun = false;
};

}  // namespace sdk
