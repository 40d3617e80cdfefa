#pragma once

#include "engine/draw/Texture.h"

/// Something that holds a copy of a texture.
class TextureObserver {
public:
    virtual ~TextureObserver() = default;

    virtual void OnChanged(const Texture& texture, Region region) = 0;
    virtual void OnDestroyed(const Texture& texture) = 0;
};
