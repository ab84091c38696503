#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/Registration.h"
#include "platform/core/Log.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace shamble::test {

// The project's corpses: left where an enemy died, they lie still for a while, then fade and
// are gone, so a room full of the dead does not look like a room full of the living.
TEST_F(GameTest, CorpsesLieAWhileThenFadeAndAreRemoved) {
  TypeRegistry types;
  RegisterAllTypes(types);
  Log::Clear();  // the fixture's own set-up lines
  TemplateLibrary library{types, std::string(SHAMBLE_SOURCE_DIR) + "/data/templates"};
  for (const char* name : {"BloodDead_Zombie", "BloodDead_Rifleman"}) {
    std::vector<std::string> errors;
    const Template* corpse = library.Find(name, errors);
    ASSERT_TRUE(corpse) << (errors.empty() ? name : errors.front());
    Ref<GameObject> body = world().Spawn(*corpse, Vector3{}, Quaternion::Identity());
    const Sprite* sprite = body->Get<Sprite>();
    ASSERT_TRUE(sprite) << name;
    EXPECT_LT(sprite->sortingOrder, 0) << name << ": under the living";

    struct Moment {
      float seconds;  // since death
      float minAlpha, maxAlpha;
    };
    // Whole for 15 seconds, then fading to nothing over 6.
    const Moment moments[] = {{14.5f, 1.0f, 1.0f}, {18.0f, 0.4f, 0.6f}, {20.5f, 0.0f, 0.15f}};
    float elapsed = 0.0f;
    for (const Moment& m : moments) {
      Frames(static_cast<int>((m.seconds - elapsed) * 60.0f));
      elapsed = m.seconds;
      ASSERT_TRUE(body) << name << " gone at " << m.seconds;
      EXPECT_GE(sprite->color.a, m.minAlpha) << name << " at " << m.seconds;
      EXPECT_LE(sprite->color.a, m.maxAlpha) << name << " at " << m.seconds;
    }
    Frames(120);
    EXPECT_FALSE(body) << name << " still there after 22.5 seconds";
  }
  EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
}

}  // namespace shamble::test
