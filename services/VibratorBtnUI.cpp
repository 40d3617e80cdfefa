/*
 * Lets a button flip the haptics switch and show its state; the sprite follows VibratorManager's
 * event, not the press itself.
 */
#include "engine/canvas/Button.h"
#include "engine/scene/Templates.h"
#include "services/VibratorManager.h"

namespace {

/// Makes a canvas button the switch for haptics. It hides on devices that have no motor.
class VibratorBtnUI final : public Component {
    void Bind(Fields& f) override {
        f("vibratorOnSprite", vibratorOnSprite);
        f("vibratorOffSprite", vibratorOffSprite);
    }

    void OnCreate() override {
        // Returns before the click handler is added, so a hidden button has none.
        if (VibratorManager::IsiPadOriPod()) return Object().Hide();
        Object().Get<Button>()->Clicked += OnClick;
    }

    void OnStart() override {
        // BindEvent calls back at once, which sets the first sprite. The Ref is tested because the
        // subscription can outlast this button.
        VibratorManager::BindEvent([self = Ref(this)](bool enabled) {
            if (self) self->UpdateInfo(enabled);
        });
    }

    static void OnClick() {
        VibratorManager::Switch();
        // Comes after the switch, so turning haptics on is felt and turning them off is not.
        VibratorManager::Trigger(HapticKind::Selection);
    }

    void UpdateInfo(bool isVibratorEnable) const {
        Object().SetSprite(isVibratorEnable ? vibratorOnSprite : vibratorOffSprite);
    }

    Sprite vibratorOnSprite;
    Sprite vibratorOffSprite;
};

REGISTER_COMPONENT(VibratorBtnUI);

}  // namespace
