#include "engine/scene/Templates.h"
#include "services/OutsideServices.h"

namespace {

/// Tells the social network that the app was opened.
class SocialSdkBoot final : public Component {
    void OnCreate() override {
        if (Sdk().social.IsInitialized()) {
            Activate();
        } else {
            Sdk().social.Initialize(Activate);
        }
    }

    static void Activate() { Sdk().social.ActivateApp(); }
};

REGISTER_COMPONENT(SocialSdkBoot);

}  // namespace
