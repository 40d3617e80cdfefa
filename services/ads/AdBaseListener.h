#pragma once

#include <string>
#include <string_view>

#include "sdk/Ads.h"

/// What the three ad formats share. It is subscribed to its format for as long as it lives.
class AdBaseListener : public sdk::AdListener {
public:
    AdBaseListener(const AdBaseListener&) = delete;
    ~AdBaseListener() override;

    bool IsReady() const;

    const std::string unit;
    /// Failed loads in a row.
    int loadRetryAttempt = 0;

protected:
    AdBaseListener(sdk::AdFormat format, std::string_view tag, std::string unit);

    void Load();
    /// After 2, 4, 8 and then always 16 seconds.
    void LoadAgainLater();
    void Show() const;
    void EventLog(std::string_view info) const;
    static void TrackAdRevenue(const sdk::AdInfo& ad);

private:
    const sdk::AdFormat format;
    const std::string_view tag;
};
