#include "engine/scene/Templates.h"
#include "ui/UIPanel.h"

namespace {

/// A panel with no behaviour of its own.
class GamePanel final : public UIPanel {};

REGISTER_COMPONENT(GamePanel);

}  // namespace
