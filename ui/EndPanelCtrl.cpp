#include "engine/scene/Templates.h"

namespace {

/// Hides its object's first child each time the object is shown.
class EndPanelCtrl final : public Component {
    void OnCreate() override { _child = Object().Child(0); }
    void OnEnable() override { _child.Hide(); }

    SceneObject _child;
};

REGISTER_COMPONENT(EndPanelCtrl);

}  // namespace
