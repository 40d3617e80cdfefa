/*
 * Draws small pictures with SDL's software renderer into a 40 by 40 surface in memory and compares
 * single pixels with colours worked out by hand. Quad and Plain build the batches and textures,
 * Draw renders them through a new Renderer, and At reads a pixel back. Other tests keep one
 * Renderer or TextureUploads across several draws, to check that changed texels, moved quads and
 * reused addresses are noticed. Scene y runs upward, while the rows that At reads run downward.
 */
#include "engine/draw/Renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/draw/Snapshot.h"
#include "engine/draw/TextureUploads.h"

namespace {

constexpr Texel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
constexpr PixelSize Screen{40, 40};
const Rect Whole{{}, Screen};

// Makes two triangles that share the diagonal from rect.min to rect.max. The texture's v runs
// against y, so its first row lands on the upper edge. A rect whose min.x exceeds its max.x is
// allowed and mirrors the picture.
Batch Quad(Rect rect, std::shared_ptr<Texture> texture, Color color = White, std::optional<Rect> clip = {}) {
    return {std::move(texture),
            color,
            clip,
            {{rect.min, {0, 1}}, {rect.At({1, 0}), {1, 1}}, {rect.max, {1, 0}}, {rect.At({0, 1}), {0, 0}}},
            {0, 1, 2, 0, 2, 3}};
}

std::shared_ptr<Texture> Plain(PixelSize size, Texel texel) {
    return std::make_shared<Texture>(size, Bitmap::Filled(size, texel).texels);
}

// The renderer draws into the surface's pixels, so surface is declared first: it is built before
// output and destroyed after it.
class RendererTest : public testing::Test {
protected:
    void Draw(const Batch& batch, const Rect& target = Whole, float degrees = 0) {
        Renderer(output.get()).Draw({Screen, White, {batch}}, target, degrees);
    }
    unsigned At(int x, int y) {
        // SDL may queue draw commands, so they must be flushed before the pixels are read
        // directly. The mask then drops alpha, leaving 0xRRGGBB.
        SDL_RenderFlush(output.get());
        return static_cast<const Uint32*>(surface->pixels)[y * Screen.x + x] & 0xffffff;
    }

    SdlHandle<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, Screen.x, Screen.y, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlHandle<SDL_Renderer> output{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST_F(RendererTest, ATranslucentQuadHasNoSeam) {
    // Half red over white gives 0xff7f7f everywhere. A diagonal covered by both triangles would be
    // blended twice, and one covered by neither would stay white. The second reach tries corners
    // far outside the screen.
    for (const float reach : {20.f, 1e6f}) {
        Draw(Quad(Rect::Around({20, 20}, Vec2(2 * reach)), Plain({3, 3}, Red), {1, 1, 1, 0.5f}));
        for (int i = 0; i < Screen.x * Screen.y; ++i) ASSERT_EQ(At(i % Screen.x, i / Screen.x), 0xff7f7fu) << i;
    }
}

TEST_F(RendererTest, ScalesClipsAndTurnsTheScreen) {
    const Batch topLeft = Quad({{-99, -99}, {99, 99}}, nullptr, Rgb(0xff0000), Rect{{-50, 20}, {20, 90}});
    // The clip leaves the upper left quarter of the scene red. At half size from pixel 10, scene x
    // 20 falls on 10 + 20 / 2 = 20, so pixel 19 is the last red one and 20 is white. Pixel 9 lies
    // outside the target and stays black.
    Draw(topLeft, {{10, 10}, {30, 30}});
    EXPECT_EQ(At(9, 10), 0u);
    EXPECT_EQ(At(19, 19), 0xff0000u);
    EXPECT_EQ(At(20, 19), 0xffffffu);
    EXPECT_EQ(At(19, 20), 0xffffffu);
    // A quarter turn anticlockwise takes the upper left quarter to the lower left.
    Draw(topLeft, Whole, 90);
    EXPECT_EQ(At(10, 30), 0xff0000u);
    EXPECT_EQ(At(10, 10), 0xffffffu);
}

TEST_F(RendererTest, MirrorsAndFiltersTextures) {
    const auto texture = std::make_shared<Texture>(PixelSize{2, 2}, std::vector{Red, Blue, Blue, Blue});
    // With min.x at 40 and max.x at 0 the texture's left column lands on the right, so its red
    // first texel shows in the upper right corner.
    Draw(Quad({{40, 0}, {0, 40}}, texture));
    EXPECT_EQ(At(39, 0), 0xff0000u);
    EXPECT_EQ(At(0, 0), 0x0000ffu);
    EXPECT_EQ(At(39, 39), 0x0000ffu);
    // Pixel 20 lies about midway between the centres of a blue and a red texel, so smooth
    // filtering gives about half of the blue.
    EXPECT_NEAR(At(20, 0) & 255, 128, 10);
}

TEST_F(RendererTest, ThinLinesSurviveShrinkingWithoutADarkFringe) {
    const auto texture = Plain(Screen * 4, {0, 0, 0, 0});
    const Batch quad = Quad(Whole, texture);
    Draw(quad);
    EXPECT_EQ(At(7, 7), 0xffffffu);
    // The texture is 160 texels wide, a multiple of 4, so every fourth texel forms upright lines
    // one texel wide.
    for (std::size_t i = 0; i < texture->Texels().size(); i += 4) texture->Texels()[i] = Red;
    texture->MarkChanged({-5, -5}, {999, 999});
    Draw(quad);
    // One texel in four is opaque, so white keeps three quarters of its green and blue: 255 * 3 /
    // 4 = 191, or 0xbf. Red stays at 0xff only if the colour of the transparent black texels is
    // left out of the average.
    EXPECT_EQ(At(7, 7), 0xffbfbfu);
}

TEST_F(RendererTest, AKeptRendererShowsEachChangeOfThePicture) {
    Renderer kept(output.get());
    const auto show = [&](const std::vector<Batch>& batches, Color background = White) {
        kept.Draw({Screen, background, batches}, Whole);
    };
    auto texture = Plain({1, 1}, Red);
    const Rect top{{0, 20}, {40, 40}}, bottom{{0, 0}, {40, 20}};
    show({Quad(top, texture)});
    EXPECT_EQ(At(5, 5), 0xff0000u);
    EXPECT_EQ(At(5, 35), 0xffffffu);

    show({Quad(bottom, texture)});  // moved
    EXPECT_EQ(At(5, 5), 0xffffffu);
    EXPECT_EQ(At(5, 35), 0xff0000u);

    texture->Texels()[0] = Blue;  // changed in place
    texture->MarkChanged({0, 0}, {1, 1});
    show({Quad(bottom, texture)});
    EXPECT_EQ(At(5, 35), 0x0000ffu);

    // The address stays the same while the texture changes, so a renderer that recognised textures
    // by pointer alone would go on showing the blue one.
    std::destroy_at(texture.get());  // a new texture where the old one was
    std::construct_at(texture.get(), PixelSize{1, 1}, std::vector{Red});
    show({Quad(bottom, texture)});
    EXPECT_EQ(At(5, 35), 0xff0000u);

    show({Quad(bottom, texture, {1, 1, 1, 0.5f})}, Rgb(0x0000ff));  // tint and background
    EXPECT_EQ(At(5, 35), 0x80007fu);
    EXPECT_EQ(At(5, 5), 0x0000ffu);
}

// Draw makes a new Renderer each time, so the fact that the fault was already reported has to
// outlive the renderer.
TEST_F(RendererTest, AnUnreadablePictureIsReportedOnce) {
    std::vector<std::string> errors;
    Log::Divert([&](Log::Level, std::string_view message) { errors.emplace_back(message); });
    const Batch quad = Quad(Whole, std::make_shared<Texture>("/nowhere/cat.png", Screen));
    Draw(quad);
    Draw(quad);
    Log::Divert({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cat.png"), std::string::npos);
    EXPECT_EQ(At(20, 20), 0xffffffu);
    EXPECT_THROW(quad.texture->Texels(), ResourceError);
}

TEST_F(RendererTest, UploadsFollowTheirTextures) {
    auto uploads = std::make_shared<TextureUploads>(output.get());
    auto texture = Plain(Screen, Red);
    uploads->Get(*texture, 0);
    // Both changes are marked before the next Get, so the upload has to take in the two areas and
    // not just the later one.
    for (const int i : {3, 30}) {
        texture->Texels()[i * Screen.x + i] = Blue;
        texture->MarkChanged({i, i}, {i + 1, i + 1});
    }
    SDL_RenderCopy(output.get(), uploads->Get(*texture, 0), nullptr, nullptr);
    EXPECT_EQ(At(3, 3), 0x0000ffu);
    EXPECT_EQ(At(30, 30), 0x0000ffu);
    EXPECT_EQ(At(4, 3), 0xff0000u);

    // A new texture at a dead one's address must not inherit its upload.
    std::destroy_at(texture.get());
    std::construct_at(texture.get(), PixelSize{1, 1}, std::vector{Blue});
    SDL_RenderCopy(output.get(), uploads->Get(*texture, 0), nullptr, nullptr);
    EXPECT_EQ(At(4, 3), 0x0000ffu);
    // The uploads go first here, and marking a change on the texture that outlives them must still
    // work.
    uploads.reset();
    texture->MarkChanged({0, 0}, {1, 1});
}

TEST_F(RendererTest, ASnapshotLoadsAsATextureThatKeepsItsTexelsOnlyIfAsked) {
    const std::filesystem::path file = testing::TempDir() + "snapshot" + std::to_string(getpid()) + ".png";
    const DrawList picture{Screen, White, {Quad({{0, 20}, {40, 40}}, Plain({1, 1}, Blue))}};
    SaveSnapshot(picture, file);
    // Only edited is asked for its texels before the upload. Once the file is gone it still has
    // them, while drawn would have to read the file again and throws.
    Texture edited(file, Screen), drawn(file, Screen);
    // The first texel belongs to the blue upper half and the last to the white lower half.
    EXPECT_EQ(edited.Texels().front().r, 0);
    EXPECT_EQ(edited.Texels().back().r, 255);

    const auto uploads = std::make_shared<TextureUploads>(output.get());
    ASSERT_TRUE(uploads->Get(edited, 0) && uploads->Get(drawn, 0));
    std::filesystem::remove(file);
    EXPECT_NO_THROW(edited.Texels());
    EXPECT_THROW(drawn.Texels(), ResourceError);
    EXPECT_THROW(SaveSnapshot(picture, "/nowhere/snapshot.png"), std::runtime_error);
}

}  // namespace
