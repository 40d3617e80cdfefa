#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Fields.h"

/// The two sets of pictures between which a panel's images blink.
class BlinkFrames {
public:
    void Bind(Fields& f) {
        f("sprites", sprites);
        f("sprites1", sprites1);
    }
    /// The set that was not given last time.
    const std::vector<Sprite>& Next() { return std::exchange(isChange, !isChange) ? sprites : sprites1; }

private:
    std::vector<Sprite> sprites;
    std::vector<Sprite> sprites1;
    bool isChange = false;
};
