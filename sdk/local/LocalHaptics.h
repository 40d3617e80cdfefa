#pragma once

#include "sdk/Haptics.h"
#include "sdk/local/Context.h"

namespace sdk {

// Plays haptics on the host's rumble motor, which knows only strength and length.
class LocalHaptics final : public Haptics {
public:
    explicit LocalHaptics(Context& context) : context(context) {}

    void Play(HapticKind kind) override;
    void StartContinuous(float intensity, float sharpness, float seconds, HapticKind fallback) override;
    void StopContinuous() override;

private:
    Context& context;
};

}  // namespace sdk
