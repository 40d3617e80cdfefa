/*
 * Queues analytics events and profile changes and writes them to the event log once started.
 * Everything passes through Report, which appends to kept and then lets SendKept empty the list,
 * so the order is preserved across the start. Super properties are added at sending time, and only
 * to events on the Analytics channel.
 */
#include "sdk/local/LocalAnalytics.h"

#include <algorithm>
#include <utility>

namespace sdk {

LocalAnalytics::~LocalAnalytics() {
    superProperties = nullptr;  // its owner may be gone
    // The end event takes the ordinary path, so it is lost if Start was never called.
    if (endProperties) Track("app_end", *endProperties);
}

void LocalAnalytics::SetDynamicSuperProperties(std::function<Properties()> source) {
    superProperties = std::move(source);
}

void LocalAnalytics::EnableAutoTrack(AutoEvent event, Properties properties) {
    switch (event) {
        case AutoEvent::Install:
            if (context.log.IsFirstRun()) Track("app_install", std::move(properties));
            break;
        case AutoEvent::Start:
            Track("app_start", std::move(properties));
            break;
        case AutoEvent::End:
            // Only stored here; the destructor sends it. A repeated call replaces the properties.
            endProperties = std::move(properties);
            break;
        case AutoEvent::Crash:
            break;
    }
}

void LocalAnalytics::Identify(const std::string& id) { Report({Channel::Profile, "identify", {{"id", id}}}); }

void LocalAnalytics::Login(const std::string& id) { Report({Channel::Profile, "sign_in", {{"id", id}}}); }

void LocalAnalytics::Logout() { Report({Channel::Profile, "sign_out", {}}); }

void LocalAnalytics::Track(const std::string& name, Properties properties) {
    Report({Channel::Analytics, name, std::move(properties)});
}

void LocalAnalytics::TrackFirst(const std::string& name, const std::string& firstCheckId) {
    Track(name, {{"#first_check_id", firstCheckId}});
}

void LocalAnalytics::UserSet(Properties properties) { Report({Channel::Profile, "set", std::move(properties)}); }

void LocalAnalytics::UserSetOnce(Properties properties) {
    Report({Channel::Profile, "set_once", std::move(properties)});
}

void LocalAnalytics::UserAdd(Properties properties) { Report({Channel::Profile, "add", std::move(properties)}); }

void LocalAnalytics::SendKept() {
    if (!started) return;
    // The list is swapped out first, so a report made while the source of super properties runs
    // does not change the vector being walked.
    for (Event& event : std::exchange(kept, {})) {
        if (event.channel == Channel::Analytics && superProperties) {
            // The event's own value wins over a super property of the same name.
            const auto named = [&event](const std::string& key) {
                return std::ranges::count(event.properties, key, &Properties::value_type::first) > 0;
            };
            // With level 3 in the event and super properties level 5 and coins 10, the log gets
            // level 3 and coins 10.
            for (auto& property : superProperties()) {
                if (!named(property.first)) event.properties.push_back(std::move(property));
            }
        }
        // With the fault on, the event has already left kept and is not sent again later.
        if (!context.faults.analytics) context.log.Write(event);
    }
}

void LocalAnalytics::Report(Event event) {
    kept.push_back(std::move(event));
    SendKept();
}

}  // namespace sdk
