#pragma once

#include "engine/scene/Component.h"
#include "interaction/SlideMove.h"

/// Scrolls its object sideways under any drag that does not begin on a controller.
class SlideSceneController final : public Component {
public:
    /// The least and the most that the local x may be.
    float LeftLimt = 0;
    float RightLimit = 0;

    void Bind(Fields& f) override;
    void OnUpdate(float dt) override;

private:
    void Scroll(float dt);

    bool isClick = false;
    SlideMove slide;
};
