/*
 * Checks the camera's conversions between screen pixels and world points, and that they agree with
 * the view-projection matrix used for drawing. Screen points have their origin at the bottom left
 * and carry the distance in front of the camera as z, so a camera at z = -10 and a screen z of 10
 * give a point on the plane z = 0. Most tests build a camera, set its public fields and compare
 * results with values worked out by hand. The last one covers how the main camera is picked and
 * how the mouse position reaches the world through it.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace shamble {

namespace {

using test::EngineTest;

class CameraTest : public EngineTest {
 protected:
  // Each call adds another object to the world, which owns it; cameras made in a loop therefore
  // live side by side until the test ends.
  Camera& MakeCamera(Vector3 position, Projection projection, float degreesAboutZ = 0.0f) {
    GameObject& object = world().CreateObject("Camera");
    object.transform().SetPosition(position);
    object.transform().SetEulerZ(degreesAboutZ);
    Camera& camera = object.Add<Camera>();
    camera.projection = projection;
    return camera;
  }
  // The centre is (400, 300) and the aspect 4/3; the pixel positions in the tests rest on this.
  static constexpr Vector2 kScreen{800.0f, 600.0f};
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(CameraTest, RightOfTheScreenCentreIsPlusXAndAboveIsPlusYInBothProjections) {
  for (Projection projection : {Projection::Perspective, Projection::Orthographic}) {
    Camera& camera = MakeCamera({0, 0, -10}, projection);
    // Halfway between the centre and the right edge, at the height of the centre, so only x may
    // differ from the camera's.
    const Vector3 right = camera.ScreenToWorld({600, 300, 10}, kScreen);
    const Vector3 up = camera.ScreenToWorld({400, 500, 10}, kScreen);
    EXPECT_GT(right.x, 0.0f);
    EXPECT_NEAR(right.y, 0.0f, 1e-4f);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_NEAR(right.z, 0.0f, 1e-4f);
    // The matrices the GPU gets agree: +x lands right of the centre, +y above it.
    const Matrix4 vp = camera.ViewProjection(kScreen);
    EXPECT_GT(vp.TransformPoint({1, 0, 0}).x, 0.0f);
    EXPECT_GT(vp.TransformPoint({0, 1, 0}).y, 0.0f);
  }
}

TEST_F(CameraTest, KnownEdgesOfTheView) {
  Camera& perspective = MakeCamera({0, 0, -6}, Projection::Perspective);
  perspective.fieldOfView = 90.0f;  // half-height = distance
  // The top right corner: half the height is 6 * tan(45 degrees) = 6 and half the width 6 * 4/3 =
  // 8, giving (8, 6, 0).
  ExpectNear(perspective.ScreenToWorld({800, 600, 6}, kScreen), {6.0f * 800 / 600, 6.0f, 0.0f});
  Camera& orthographic = MakeCamera({1, 2, -6}, Projection::Orthographic);
  orthographic.orthographicSize = 5.0f;
  // The bottom left corner: the orthographic size is half the height, so the view reaches 5 down
  // and 5 * 4/3 = 6.67 left of (1, 2), giving about (-5.67, -3, 0).
  ExpectNear(orthographic.ScreenToWorld({0, 0, 6}, kScreen), {1 - 5.0f * 800 / 600, 2 - 5.0f, 0.0f});
}

TEST_F(CameraTest, TheNarrowerSideKeepsItsReachWhenTheScreenTurnsUpright) {
  // At 6 units a 90-degree view and an orthographic size of 6 both reach 6 units from the centre.
  struct Case {
    Projection projection;
    float size;
  } cases[] = {{Projection::Perspective, 90.0f}, {Projection::Orthographic, 6.0f}};
  const Vector2 landscape{1600, 900}, portrait{900, 1600};
  for (const Case& c : cases) {
    Camera& camera = MakeCamera({0, 0, -6}, c.projection);
    // Both fields get the number, but each projection is expected to go by its own: degrees for
    // perspective, world units for orthographic.
    camera.fieldOfView = c.size;
    camera.orthographicSize = c.size;
    // The middle of the top edge on the wide screen, then the middle of the right edge on the
    // upright one: the 6 units move from the height to the width. The upright screen's height then
    // shows 6 * 1600 / 900 = 10.67 units each way.
    ExpectNear(camera.ScreenToWorld({800, 900, 6}, landscape), {0, 6, 0});
    ExpectNear(camera.ScreenToWorld({900, 800, 6}, portrait), {6, 0, 0});
    ExpectNear(camera.ScreenToWorld({450, 1600, 6}, portrait), {0, 6.0f * 1600 / 900, 0});
    // What the GPU draws agrees: the point 6 units to the side lands on the portrait's edge.
    EXPECT_NEAR(camera.ViewProjection(portrait).TransformPoint({6, 0, 0}).x, 1.0f, 1e-4f);
    EXPECT_NEAR(camera.ViewProjection(landscape).TransformPoint({0, 6, 0}).y, 1.0f, 1e-4f);
  }
}

TEST_F(CameraTest, ScreenAndWorldConvertBothWaysAndMatchTheMatrices) {
  struct Case {
    Projection projection;
    Vector3 position;
    float rotation;
    Vector2 viewportPosition;
    Vector2 viewportSize;
  } cases[] = {
      {Projection::Perspective, {0, 0, -6}, 0, {0, 0}, {1, 1}},
      {Projection::Perspective, {2, -3, -8}, 30, {0, 0}, {1, 1}},
      {Projection::Orthographic, {-1, 4, -10}, 135, {0, 0}, {1, 1}},
      {Projection::Orthographic, {0, 0, -10}, 0, {0.75f, 0.75f}, {0.25f, 0.25f}},
      {Projection::Perspective, {5, 5, -4}, 270, {0.1f, 0.5f}, {0.3f, 0.4f}},
      {Projection::Orthographic, {1, 1, -10}, 60, {0.0f, 0.0f}, {0.2f, 0.9f}},  // an upright viewport
  };
  // The last point lies off the z = 0 plane, so a conversion that assumed that plane would fail
  // the round trip.
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2.0f, 0}, {-3, 2.5f, 0.5f}};
  for (const Case& c : cases) {
    Camera& camera = MakeCamera(c.position, c.projection, c.rotation);
    camera.viewportPosition = c.viewportPosition;
    camera.viewportSize = c.viewportSize;
    // The viewport fields are fractions of the screen: {0.75, 0.75} with size {0.25, 0.25} on 800
    // x 600 is a rectangle 200 x 150 pixels at (600, 450).
    const PixelRect rect = camera.PixelViewport(kScreen);
    const Matrix4 vp = camera.ViewProjection(kScreen);
    for (Vector3 p : points) {
      const Vector3 screen = camera.WorldToScreen(p, kScreen);
      // Works only because WorldToScreen leaves the distance in z, which ScreenToWorld needs to
      // find the same point again.
      ExpectNear(camera.ScreenToWorld(screen, kScreen), p);
      const Vector3 ndc = vp.TransformPoint(p);
      // Maps the matrix result from -1..1 onto the pixel rectangle. With the rectangle at 600 and
      // 200 wide, 0 becomes 600 + 0.5 * 200 = 700.
      EXPECT_NEAR(rect.x + (ndc.x + 1) * 0.5f * rect.width, screen.x, 0.05f);
      EXPECT_NEAR(rect.y + (ndc.y + 1) * 0.5f * rect.height, screen.y, 0.05f);
    }
  }
}

TEST_F(CameraTest, AViewportCentreShowsWhatTheCameraStandsOver) {
  Camera& minimap = MakeCamera({3, -2, -10}, Projection::Orthographic);
  minimap.viewportPosition = {0.75f, 0.75f};
  minimap.viewportSize = {0.25f, 0.25f};
  ExpectNear(minimap.ScreenToWorld({700, 525, 10}, kScreen), {3, -2, 0});
  // Equal fractions of width and height keep the screen's shape: 200 / 150 is 800 / 600.
  EXPECT_FLOAT_EQ(minimap.Aspect(kScreen), 800.0f / 600.0f);
}

TEST_F(CameraTest, TheMainCameraIsTheActiveOneMarkedMainAndGivesThePointer) {
  EXPECT_EQ(Camera::Main(world()), nullptr);
  EXPECT_FALSE(PointerOnPlane(world()));
  // Made first and marked main, so a search that ignored the active state could return this one.
  Camera& hidden = MakeCamera({0, 0, -5}, Projection::Orthographic);
  hidden.isMain = true;
  hidden.gameObject().SetActive(false);
  MakeCamera({0, 0, -5}, Projection::Orthographic);  // not marked
  Camera& main = MakeCamera({10, 0, -5}, Projection::Orthographic);
  main.isMain = true;
  EXPECT_EQ(Camera::Main(world()), &main);

  // PointerOnPlane is given only the world; the screen size and the mouse position come from the
  // shared Input state, so both are set before the call.
  Input::SetScreenSize(800, 600);
  Input::State().MoveMouse({400, 300});
  std::optional<Vector2> pointer = PointerOnPlane(world());
  ASSERT_TRUE(pointer);
  // The mouse is at the screen's centre, so the result is the camera's own x and y. The other two
  // cameras stand at x = 0, so 10 can only come from the main one.
  EXPECT_NEAR(pointer->x, 10.0f, 1e-4f);
  EXPECT_NEAR(pointer->y, 0.0f, 1e-4f);
}

}  // namespace shamble
