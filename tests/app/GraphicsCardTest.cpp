/*
 * Checks that a render driver counts as named only when it is neither null nor empty.
 */
#include "app/GraphicsCard.h"

#include <gtest/gtest.h>

TEST(GraphicsCardTest, OnlyANamedRenderDriverOverridesTheGamesChoice) {
    EXPECT_FALSE(RenderDriverNamed(nullptr));
    EXPECT_FALSE(RenderDriverNamed(""));
    EXPECT_TRUE(RenderDriverNamed("opengl"));
    EXPECT_TRUE(RenderDriverNamed("software"));
}
