#include "sdk/local/LocalServices.h"

namespace sdk {

LocalServices::LocalServices(const std::filesystem::path& dataFolder, const Host& host)
    : context{.host = host, .log = EventLog(dataFolder, host.witness)} {}

void LocalServices::Step(float seconds) {
    analytics.SendKept();
    ads.Step(seconds);
    context.replies.Step(seconds);
    context.log.Flush();
}

}  // namespace sdk
