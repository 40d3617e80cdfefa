// Tells whether two pictures of the window are the same within what filtering may change: the ways of drawing
// differ in how they round and blend, never in what is where.
//
//   picture_diff A.png B.png    exit 0 if alike, 1 if not, 2 if either cannot be read

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

struct Picture {
    png_uint_32 width = 0, height = 0;
    std::vector<png_byte> rgba;
};

bool Read(const char* file, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file)) return false;
    image.format = PNG_FORMAT_RGBA;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

// A channel further off than this is a pixel that differs; fewer than this share of them may, along edges.
constexpr int Off = 24;
constexpr double MostOff = 0.01;
constexpr double MostMeanDifference = 2.0;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_diff A.png B.png\n");
        return 2;
    }
    Picture a, b;
    for (auto [file, picture] : {std::pair{argv[1], &a}, std::pair{argv[2], &b}}) {
        if (!Read(file, *picture)) {
            std::fprintf(stderr, "picture_diff: cannot read %s\n", file);
            return 2;
        }
    }
    if (a.width != b.width || a.height != b.height) {
        std::printf("the sizes differ: %ux%u and %ux%u\n", a.width, a.height, b.width, b.height);
        return 1;
    }
    long total = 0, offPixels = 0;
    for (std::size_t pixel = 0; pixel < a.rgba.size(); pixel += 4) {
        int worst = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int difference = std::abs(a.rgba[pixel + channel] - b.rgba[pixel + channel]);
            total += difference;
            worst = std::max(worst, difference);
        }
        offPixels += worst > Off;
    }
    const double pixels = static_cast<double>(a.width) * a.height;
    const double mean = static_cast<double>(total) / (pixels * 3), share = static_cast<double>(offPixels) / pixels;
    std::printf("mean difference %.3f of 255, %.3f %% of the pixels off by more than %d\n", mean, share * 100, Off);
    return mean <= MostMeanDifference && share <= MostOff ? 0 : 1;
}
