#include "sdk/local/LocalServices.h"

#include <utility>

namespace sdk {

LocalServices::LocalServices(const std::filesystem::path& dataFolder, Host host)
    : context{.host = std::move(host), .log = EventLog(dataFolder)} {}

void LocalServices::Step(float seconds) {
    analytics.SendKept();
    ads.Step(seconds);
    context.replies.Step(seconds);
    context.log.Flush();
}

int LocalServices::Sent(const std::string& name) const {
    return context.log.Count(Channel::Analytics, name) + context.log.Count(Channel::Backend, name);
}

}  // namespace sdk
