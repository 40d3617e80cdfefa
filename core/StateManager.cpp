/*
 * Only registers the component; its methods are defined inline in the header.
 */
#include "core/StateManager.h"

#include "engine/scene/Templates.h"

REGISTER_COMPONENT(StateManager);
