#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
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
    static constexpr std::size_t maxRecent = 256;

    explicit EventLog(const std::filesystem::path& folder);

    void Write(Event event);
    // Hands the lines written since the last flush to the system.
    void Flush();

    // No earlier run has left a log.
    bool IsFirstRun() const { return firstRun; }
    // How often this was written in this run.
    int Count(Channel channel, const std::string& name) const;
    // The latest events of this run, oldest first.
    const std::deque<Event>& Recent() const { return recent; }

private:
    void StartNewFile();

    std::filesystem::path path;
    std::ofstream file;
    std::size_t fileBytes = 0;
    bool firstRun = false;
    std::map<std::pair<Channel, std::string>, int> counts;
    std::deque<Event> recent;
};

}  // namespace sdk
