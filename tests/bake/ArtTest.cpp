/*
 * Bakes small SVG sheets into PNG pictures and an XML index, then reads both back. Bake takes the
 * body of toys.svg, Measures reads a sprite's numbers from the index, and Pixel reads one pixel of
 * its picture. Other sheets must be written with WriteSheet before Bake, which follows the
 * references to them.
 */
#include <png.h>

#include <array>
#include <pugixml.hpp>

#include "tests/bake/BakeTest.h"
#include "tools/bake/Art.h"

namespace bake {
namespace {

using Rgba = std::array<uint8_t, 4>;
using testing::ElementsAre;

class ArtTest : public BakeTest {
protected:
    void WriteSheet(const std::string& name, const std::string& body) {
        WriteFile(folder / name, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>");
    }

    void Bake(const std::string& body) {
        WriteSheet("toys.svg", body);
        BakeArt(folder / "toys.svg", folder / "out", folder / "toys.d");
    }

    std::vector<double> Measures(const char* id) {
        pugi::xml_document index;
        index.load_file((folder / "out/toys.xml").c_str());
        const auto sprite = index.child("Sheet").find_child_by_attribute("Sprite", "id", id);
        std::vector<double> values;
        for (const char* name : {"width", "height", "pivotX", "pivotY", "density", "slice"}) {
            // pugixml gives 0 for a missing sprite or attribute, not an error.
            values.push_back(sprite.attribute(name).as_double());
        }
        return values;
    }

    Rgba Pixel(const std::string& id, int x, int y) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        EXPECT_TRUE(png_image_begin_read_from_file(&image, (folder / "out/toys" / (id + ".png")).c_str()));
        // Four bytes a pixel: the format is left as the file has it, so the picture must have been
        // written as RGBA.
        std::vector<Rgba> pixels(image.width * image.height);
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
        return pixels.at(y * image.width + x);
    }
};

TEST_F(ArtTest, TrimsPadsAndKeepsThePivot) {
    Bake(R"svg(<defs><clipPath id="window"><rect width="5" height="5"/></clipPath></defs>
        <g id="outlined"><rect x="-10" y="-30" width="20" height="30"/></g>
        <g id="far" data-density="50" data-slice="8"><rect x="900" y="-700" width="40" height="20" stroke="none"/></g>
        <g id="clipped"><circle r="90" clip-path="url(toys.svg#window)"/></g>)svg");
    // Density 200 is two pixels a unit. The stroke adds 2 units on each side and the padding 1
    // pixel, so the width is (20 + 4) * 2 + 2 = 50 and the pivot is 12 * 2 + 1 = 25 from the left.
    EXPECT_THAT(Measures("outlined"), ElementsAre(50, 70, 25, 65, 200, 0));
    // Half a pixel a unit: the width is 40 / 2 + 2 = 22, the slice 8 / 2 = 4, and the pivot lies
    // outside the picture at -900 / 2 + 1 = -449.
    EXPECT_THAT(Measures("far"), ElementsAre(22, 12, -449, 351, 50, 4));
    EXPECT_THAT(Measures("clipped"), ElementsAre(12, 12, 1, 1, 200, 0));
}

TEST_F(ArtTest, AlphaIsStraightAndColourBleedsIntoThePadding) {
    Bake(R"(<g id="glass"><rect width="5" height="5" fill="#ff0" opacity="0.4" stroke="none"/></g>)");
    // 0.4 * 255 = 102, and the colour is not multiplied by it. The picture is 5 * 2 + 2 = 12
    // pixels wide, so 0 and 11 are padding: transparent but yellow, or smoothing would darken the
    // edge.
    EXPECT_THAT(Pixel("glass", 1, 1), ElementsAre(255, 255, 0, 102));
    EXPECT_THAT(Pixel("glass", 0, 0), ElementsAre(255, 255, 0, 0));
    EXPECT_THAT(Pixel("glass", 11, 5), ElementsAre(255, 255, 0, 0));
}

TEST_F(ArtTest, FollowsReferencesThroughOtherSheetsAndListsThem) {
    WriteSheet("shapes.svg", R"(<g id="ball"><circle r="8" fill="#00f"/></g>)");
    WriteSheet("props.svg", R"(<defs><g id="ball"><use href="shapes.svg#ball"/></g></defs>)");
    Bake(R"(<g id="ball"><use href="props.svg#ball"/></g>)");
    // The circle with its stroke is 20 units wide, which makes 42 pixels with the padding, so 21
    // is the middle.
    EXPECT_THAT(Pixel("ball", 21, 21), ElementsAre(0, 0, 255, 255));
    std::string rule;
    std::getline(std::ifstream(folder / "toys.d"), rule);
    EXPECT_THAT(rule, testing::ContainsRegex("toys.xml: .*props.svg .*shapes.svg"));
}

TEST_F(ArtTest, ADroppedSpriteLeavesNoPicture) {
    Bake(R"(<g id="old"><circle r="5"/></g>)");
    Bake(R"(<g id="new"><circle r="5"/></g>)");
    EXPECT_FALSE(std::filesystem::exists(folder / "out/toys/old.png"));
}

TEST_F(ArtTest, MistakesNameTheFileAndTheId) {
    // A reference must name its sheet, even its own, so `#handle` is refused although the id is
    // there.
    WriteSheet("props.svg", R"(<g id="cup"><use href="#handle"/></g><g id="handle"><circle r="5"/></g>)");
    const std::pair<const char*, const char*> cases[] = {
        {R"(<use href="#top"/>)", "toys.svg: 'top': reference '#top'"},
        {R"(<use href="gone.svg#cup"/>)", "toys.svg: 'top': reference 'gone.svg#cup'"},
        {R"svg(<circle r="5" fill="url(props.svg#gone)"/>)svg", "toys.svg: 'top': reference 'props.svg#gone'"},
        {R"(<use href="props.svg#cup"/>)", "props.svg: 'cup': reference '#handle'"},
        {R"(<use href="toys.svg#top"/>)", "toys.svg: 'top': refers to itself"},
        {R"(<circle id="top" r="5"/>)", "toys.svg: 'top': duplicate id"},
        {R"(<circle r="5" fill="none" stroke="none"/>)", "toys.svg: 'top': empty sprite"},
        {"", "toys.svg: 'top': empty sprite"},
        {"<circle>", "toys.svg: Start-end tags mismatch"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Bake(std::string(R"(<g id="top">)") + mistake.first + "</g>"); }, FailsWith(mistake.second));
        // A failed bake must leave no index behind.
        EXPECT_FALSE(std::filesystem::exists(folder / "out/toys.xml"));
    }
}

}  // namespace
}  // namespace bake
