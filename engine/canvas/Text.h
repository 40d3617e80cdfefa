#pragma once

#include <optional>
#include <string>

#include "engine/draw/Graphic.h"
#include "engine/text/TextLayout.h"

/// Text in the object's rectangle. Sizes are in the object's own units: canvas units, or world units in a level.
class Text : public Graphic {
public:
    Text();

    std::string text;
    TextStyle style;

    /// The text as it stands now.
    const TextLayout& Layout();

    void Bind(Fields& f) override;
    void Paint(Painter& painter) override;
    void OnDisable() override;

private:
    struct LaidOut {
        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
        float density = 0;
        std::vector<TextPicture> pictures;
    };
    std::optional<LaidOut> laidOut;
};
