// Apart from the rest, since X's headers take names such as Window for themselves.

#include "app/BoxFont.h"

#include <X11/Xlib.h>

#include <clocale>
#include <string>

struct BoxFont::X {
    X(Display* display, XFontSet fonts) : display(display), fonts(fonts) {}
    ~X() {
        XFreeFontSet(display, fonts);
        XCloseDisplay(display);
    }
    X(const X&) = delete;
    X& operator=(const X&) = delete;

    Display* display;
    XFontSet fonts;
    int lineHeight = 0;
};

namespace {

// The name that SDL 2's box asks the X server for, in the locale that it sets for the box.
constexpr char boxFontName[] = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";

int CodePoints(std::string_view text) {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

BoxFont::BoxFont() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    char** missing = nullptr;
    int missingCount = 0;
    XFontSet fonts = XCreateFontSet(display, boxFontName, &missing, &missingCount, nullptr);
    if (missing) XFreeStringList(missing);
    std::setlocale(LC_ALL, locale.c_str());
    if (!fonts) {
        XCloseDisplay(display);
        return;
    }
    x = std::make_unique<X>(display, fonts);
    XRectangle ink{}, logical{};
    Xutf8TextExtents(fonts, "Ag", 2, &ink, &logical);
    x->lineHeight = logical.height;
}

BoxFont::~BoxFont() = default;

int BoxFont::Width(std::string_view text) const {
    if (!x) return CodePoints(text) * 12;
    XRectangle ink{}, logical{};
    Xutf8TextExtents(x->fonts, text.data(), static_cast<int>(text.size()), &ink, &logical);
    return logical.width;
}

// SDL keeps a line's height and two pixels clear.
int BoxFont::Margin() const { return x ? x->lineHeight + 2 : 24; }
