#pragma once

#include <memory>
#include <string>

#include "engine/base/Errors.h"
#include "engine/base/Math.h"

class Texture;

struct SpriteData {
    std::string name;  ///< Its id within the sheet.
    std::shared_ptr<Texture> texture;
    Rect bounds;      ///< Of what is drawn, in world units about the pivot.
    float texel = 0;  ///< World units to a texel; the texture has one clear texel more all round.
    float slice = 0;  ///< The nine-slice border, in world units.

    Rect TextureBounds() const { return {bounds.min - texel, bounds.max + texel}; }
};

/// A baked picture, or none.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data(std::move(data)) {}

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;
    const SpriteData* operator->() const {
        if (!data) throw ScriptError("use of an empty sprite");
        return data.get();
    }

private:
    std::shared_ptr<const SpriteData> data;
};
