/*
 * Records attribution reports in the event log by name, keeping the tokens only in memory; each
 * call ends in Report, which drops the entry while the attribution fault is on.
 */
#include "sdk/local/LocalAttribution.h"

#include <utility>

namespace sdk {

void LocalAttribution::Start(const std::string& appToken, Environment environment) {
    // Stored before Report looks at the fault, so Tokens also holds the tokens of reports that
    // were lost.
    tokens.push_back(appToken);
    Report("start", {{"production", environment == Environment::Production}});
}

void LocalAttribution::TrackEvent(const std::string& eventToken) {
    tokens.push_back(eventToken);
    Report("event", {});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Report("ad_revenue", {{"source", revenue.source},
                          {"amount", static_cast<float>(revenue.amount)},
                          {"currency", revenue.currency},
                          {"network", revenue.network},
                          {"unit", revenue.unit},
                          {"placement", revenue.placement}});
}

void LocalAttribution::Report(const std::string& name, Properties properties) {
    if (!context.faults.attribution) context.log.Write({Channel::Attribution, name, std::move(properties)});
}

}  // namespace sdk
