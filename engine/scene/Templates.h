#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// Builds the template `path` ("Level/Level1") below `parent` and runs its creation steps.
/// A faulty template throws ResourceError and leaves nothing behind.
SceneObject Instantiate(std::string_view path, SceneObject parent);
SceneObject Instantiate(const XmlFile& file, SceneObject parent);

using ComponentFactory = std::shared_ptr<Component> (*)();
bool RegisterComponent(std::string_view element, ComponentFactory factory);

/// Lets templates use the class as an element of the same name.
#define REGISTER_COMPONENT(Class)                     \
    [[maybe_unused]] static const bool Class##Known = \
        RegisterComponent(#Class, []() -> std::shared_ptr<Component> { return std::make_shared<Class>(); })
