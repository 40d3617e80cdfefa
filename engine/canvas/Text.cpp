/*
 * Lays out text and paints it from rendered pictures, keeping both in `laidOut`. Layout replaces
 * them when the text, style or box has changed, and the new entry's density of 0 makes Paint
 * render afresh. OnDisable resets the density in the same way but keeps the layout.
 */
#include "engine/canvas/Text.h"

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(Text);

Text::Text() {
    color = Rgb(0x3b2a26);
    style.language = Phone::Language();
}

void Text::Bind(Fields& f) {
    f("text", text);
    f("color", color);
    f("fontSize", style.size);
    f("minFontSize", style.minSize);
    f("align", style.align);
    f("wrap", style.wrap);
}

const TextLayout& Text::Layout() {
    const Rect box = Object().LocalRect();
    if (!laidOut || laidOut->text != text || laidOut->style != style || laidOut->box != box) {
        laidOut.emplace(LaidOut{text, style, box, TextLayout(text, style, box)});
    }
    return laidOut->layout;
}

void Text::Paint(Painter& painter) {
    if (text.empty()) return;
    Layout();
    // A text that pops in is rendered once, for the size that it ends at.
    const float density = std::max(painter.Density(), painter.OnCanvas() ? Screen::Size().y / Canvas::Height : 0);
    // Pictures rendered at density 2 serve up to 2.4, and for anything smaller, so slight growth
    // costs no new rendering.
    if (density > laidOut->density * 1.2f) {
        laidOut->density = density;
        laidOut->pictures = laidOut->layout.Render(density);
    }
    for (const TextPicture& picture : laidOut->pictures) {
        // A picture with a colour of its own takes only the alpha of the text's colour.
        painter.Quad(picture.texture, picture.rect, picture.color ? *picture.color * Color{1, 1, 1, color.a} : color);
    }
}

// Hidden panels hold no pictures.
void Text::OnDisable() {
    if (!laidOut) return;
    laidOut->density = 0;
    laidOut->pictures.clear();
}
