/*
 * Edits the inherited text from typed bytes, counting and deleting by UTF-8 character, and paints
 * a caret or a hint line over it. The focus is held by the engine's input, not here: a press
 * points it at this field, and HasFocus compares against it.
 */
#include "engine/canvas/InputField.h"

#include "engine/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(InputField);

namespace {

// Bytes from 0x80 to 0xbf continue a character: of the two bytes c3 a9, only the first begins one.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

InputField::InputField() {
    style.rich = false;
    style.wrap = false;
}

bool InputField::HasFocus() const { return Engine::Current().input.focus.Get() == this; }

void InputField::Type(std::string_view typed) {
    for (const char byte : typed) {
        if (byte == '\b') {
            DropLastCharacter(text);
        } else if (static_cast<unsigned char>(byte) >= ' ') {
            // Other control bytes are dropped. Without the unsigned cast, the bytes of non-ASCII
            // characters would count as negative where char is signed, and be dropped too.
            text += byte;
        }
    }
    // Trimming takes characters off the end: at a limit of 12, a text of 14 loses its last two.
    for (auto count = std::ranges::count_if(text, BeginsCharacter); count > characterLimit; --count) {
        DropLastCharacter(text);
    }
}

void InputField::Bind(Fields& f) {
    Text::Bind(f);
    f("characterLimit", characterLimit);
    // Must follow Text::Bind, since the fallback is a third of the bound size.
    if (style.minSize <= 0) style.minSize = style.size / 3;
}

void InputField::Paint(Painter& painter) {
    Text::Paint(painter);
    const Vec2 end = Layout().Bounds().At({1, 0.5f});
    const float em = Layout().FontSize();
    if (HasFocus()) {
        const bool lit = std::fmod(GameTime(), 1.f) < 0.6f;
        if (lit) painter.Quad({}, Rect::Around(end + Vec2{em * 0.08f, 0}, {em * 0.07f, em}), color);
    } else if (text.empty()) {
        // A pale line to write on says that this is a place for typing, in every language.
        const Rect box = Object().LocalRect();
        const Vec2 size{box.Size().x * 0.6f, em * 0.07f};
        painter.Quad({}, Rect::Around(box.Centre() - Vec2{0, em * 0.4f}, size), color * Color{1, 1, 1, 0.25f});
    }
}

void InputField::OnPointerDown(Pointer&) { Engine::Current().input.focus = this; }
