#pragma once

#include <memory>
#include <string_view>

/// How the system's message box draws text: SDL draws its box on X with a font of the X server's that it picks by
/// name, and sizes the box to the text.
class BoxFont {
public:
    BoxFont();
    ~BoxFont();
    BoxFont(const BoxFont&) = delete;
    BoxFont& operator=(const BoxFont&) = delete;

    /// Pixels across that text takes; without the X font, a guess on the wide side.
    int Width(std::string_view text) const;
    /// Pixels that the box keeps clear on either side of its text.
    int Margin() const;

private:
    struct X;
    std::unique_ptr<X> x;
};
