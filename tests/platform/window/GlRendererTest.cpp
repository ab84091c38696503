#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <cstdlib>

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/GlTestWindow.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"

namespace shamble {

namespace {

// Draws into a real window, so it needs an X display (the tests run it under Xvfb).
class GlRendererTest : public test::EngineTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    std::string error;
    ASSERT_TRUE(test::OpenGlTestWindow(64, 64, true, window, catalog, renderer, error)) << error;
  }
  Camera& AddCamera(Color background) { return test::AddTestCamera(world(), background, /*isMain=*/false); }
  // A white square sprite, scaled to `size` world units, at x.
  Sprite& AddSquare(float x, float size, Color color, int order) {
    GameObject& o = world().CreateObject("Square");
    o.transform().SetPosition({x, 0, 0});
    o.transform().SetLocalScale({size / 0.1f, size / 0.1f, 1});  // the white sprite is 0.1 units
    Sprite& s = o.Add<Sprite>();
    s.sprite = {"white"};
    s.color = color;
    s.sortingOrder = order;
    return s;
  }
  void ExpectPixel(int x, int y, int r, int g, int b) {
    unsigned char p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    EXPECT_NEAR(p[0], r, 3) << x << "," << y;
    EXPECT_NEAR(p[1], g, 3) << x << "," << y;
    EXPECT_NEAR(p[2], b, 3) << x << "," << y;
  }
  std::unique_ptr<Window> window;
  SpriteCatalog catalog;
  std::unique_ptr<GlRenderer> renderer;
};

}  // namespace

TEST_F(GlRendererTest, SpritesDrawTintedInSortOrderOnOneBatchAndPlusXIsRight) {
  AddCamera({0, 0, 1, 1});
  AddSquare(0.5f, 1.0f, {0, 1, 0, 1}, 2);  // right half, on top
  AddSquare(0.0f, 1.0f, {1, 0, 0, 1}, 1);  // the middle, below
  renderer->Render(world());
  EXPECT_EQ(renderer->lastDrawCalls(), 1);  // one atlas: one call
  ExpectPixel(4, 32, 0, 0, 255);            // left edge: the background
  ExpectPixel(24, 32, 255, 0, 0);           // left of the centre: red only
  ExpectPixel(40, 32, 0, 255, 0);           // right of the centre: green over red
  ExpectPixel(40, 4, 0, 0, 255);            // below the squares
}

TEST_F(GlRendererTest, ACameraDrawsOnlyInsideItsViewportAfterTheMainOne) {
  AddCamera({0, 0, 0, 1});
  Camera& corner = AddCamera({1, 1, 1, 1});
  corner.viewportPosition = {0.5f, 0.5f};
  corner.viewportSize = {0.5f, 0.5f};
  corner.depth = 1;
  renderer->Render(world());
  ExpectPixel(10, 10, 0, 0, 0);
  ExpectPixel(50, 50, 255, 255, 255);
  ExpectPixel(10, 50, 0, 0, 0);
}

}  // namespace shamble
