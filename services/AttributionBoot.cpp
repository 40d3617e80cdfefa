#include "engine/scene/Templates.h"
#include "services/OutsideServices.h"

namespace {

/// Starts attribution without waiting for the ads, which start it again with the bare token.
class AttributionBoot final : public Component {
    void OnStart() override {
        Sdk().attribution.Start("{" + ServiceSetting("AttributionAppToken") + "}", sdk::Environment::Production);
    }
};

REGISTER_COMPONENT(AttributionBoot);

}  // namespace
