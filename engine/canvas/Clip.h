#pragma once

#include "engine/scene/Component.h"

/// The object's children are seen and pressed only within its rectangle, which must stand upright.
class Clip : public Component {};
