#include "engine/canvas/Canvas.h"

#include "engine/Runtime.h"
#include "engine/canvas/Clip.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Clip);

void Canvas::OnCreate() {
    const float height = Width * Screen::Size().y / Screen::Size().x;
    Object().SetSize({Width, height});
    Object().SetScale(Camera::Height / height);
}
