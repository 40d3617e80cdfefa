#pragma once

#include <optional>
#include <vector>

#include "sdk/Analytics.h"
#include "sdk/local/Context.h"

namespace sdk {

// Writes events and changes to the player's profile to the event log. It does not watch for crashes.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(Context& context) : context(context) {}
    // Sends the automatic end event.
    ~LocalAnalytics() override;

    void Start() override { started = true; }
    // The device's own clock is all there is.
    void CalibrateTime(const std::string&) override {}
    PresetProperties Presets() const override { return context.host.presets; }
    void SetDynamicSuperProperties(std::function<Properties()> source) override;
    void EnableAutoTrack(AutoEvent event, Properties properties) override;
    void Identify(const std::string& id) override;
    void Login(const std::string& id) override;
    void Logout() override;
    void Track(const std::string& name, Properties properties) override;
    void TrackFirst(const std::string& name, const std::string& firstCheckId) override;
    void UserSet(Properties properties) override;
    void UserSetOnce(Properties properties) override;
    void UserAdd(Properties properties) override;

    // Sends what was kept, once started. Start itself does not, so that those events get the super properties too.
    void SendKept();

private:
    void Report(Event event);

    Context& context;
    bool started = false;
    std::function<Properties()> superProperties;
    std::optional<Properties> endProperties;
    std::vector<Event> kept;
};

}  // namespace sdk
