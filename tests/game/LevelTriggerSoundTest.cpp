/*
 * Checks the sounds that levels start by contact or at creation: a music box that plays, pauses
 * and fades with the player's distance from its speaker, a chime that restarts at each touch, and
 * a sound played once. Components are filled in while their object is being made, because they
 * look up their source and clip at creation. The tests then call the overlap handlers or
 * ToggleMusic directly and read the state, play count and volume of the source. All volumes are
 * scaled by the menu's volume.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/PlaySound.h"
#include "level/PlaySoundOnTrigger.h"
#include "level/SoundBox.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

using State = SoundSource::State;

// A sound box 10 units from the player's start, its music switched by the player's own collider.
class SoundBoxTest : public LevelTest {
 protected:
  // A volume other than 1 makes the factor visible: a sound that ignored the setting would miss
  // the expected products.
  SoundBoxTest() { Game().mainMenu.volume = 0.8f; }

  // The speaker may be null, for the test of an unassigned one. The player must already have a
  // collider, since that very collider becomes the switch.
  SoundBox& MakeBox(GameObject* speaker, GameObject& player) {
    // The switch zone stands out of everyone's way: the tests make its contacts themselves.
    GameObject& object = Make("Box",
                              [&](GameObject& root) {
                                root.Add<BoxCollider>().SetIsTrigger(true);
                                SoundBox& box = root.Add<SoundBox>();
                                box.soundBox = speaker;
                                box.player = player;
                                box.backgroundClip = SoundRef{"music"};
                                box.musicTrigger = player.Get<Collider>();
                              },
                              {0.0f, -50.0f});
    return Need<SoundBox>(object);
  }
};

}  // namespace

TEST_F(SoundBoxTest, TheMusicStartsPausesResumesAndStopsWhenThePlayerWalksOutOfRange) {
  GameObject& speaker = Place("Speaker", {10.0f, 0.0f});
  GameObject& player = Visitor({});
  SoundBox& box = MakeBox(&speaker, player);
  SoundSource* source = speaker.Get<SoundSource>();
  ASSERT_TRUE(source) << "a source is added to the speaker";
  EXPECT_EQ(box.emitter(), source);
  EXPECT_EQ(source->clip.name, "music");
  EXPECT_FALSE(source->loop);
  EXPECT_EQ(source->state, State::Stopped) << "silent until switched";

  player.transform().SetPosition({5.0f, 0.0f, 0.0f});
  Frames(1);
  // The speaker is at x 10 and the player at x 5, so half of the 10-unit range is left: 0.5 times
  // the menu's 0.8 gives 0.4.
  EXPECT_FLOAT_EQ(source->volume, 0.5f * 0.8f) << "the volume follows the distance while it is still silent";

  GameObject& other = Visitor({20.0f, 20.0f}, "Player");
  // This visitor carries the Player tag as well, so the tag alone must not be enough; the collider
  // itself is compared.
  box.OnOverlapBegin(Need<Collider>(other));
  EXPECT_EQ(source->state, State::Stopped) << "only musicTrigger switches it";

  Collider& trigger = Need<Collider>(player);
  const State cycle[] = {State::Playing, State::Paused, State::Playing};
  // The same collider enters three times with no leaving in between, and each entry moves the
  // music one step on.
  for (State expected : cycle) {
    box.OnOverlapBegin(trigger);
    EXPECT_EQ(source->state, expected);
  }
  EXPECT_EQ(source->playCount(), 1u) << "resumed, not restarted";
  // Gives the clip time to move on; otherwise the time of 0 expected after the restart below would
  // prove little.
  Frames(30);

  player.transform().SetPosition({-0.5f, 0.0f, 0.0f});  // 10.5 from the speaker
  Frames(1);
  EXPECT_EQ(source->state, State::Stopped);
  EXPECT_FALSE(box.playing());
  EXPECT_FALSE(box.musicStarted());
  // Back within range, 2 units from the speaker, before the switch. Walking out stopped the music
  // instead of pausing it, so this toggle counts as a second play.
  player.transform().SetPosition({8.0f, 0.0f, 0.0f});
  box.ToggleMusic();
  EXPECT_EQ(source->state, State::Playing);
  EXPECT_EQ(source->time, 0.0f) << "from the beginning";
  EXPECT_EQ(source->playCount(), 2u);

  box.ToggleMusic();  // paused music outside the range stays paused
  player.transform().SetPosition({-5.0f, 0.0f, 0.0f});
  Frames(2);
  // The player is now 15 units away, farther than the 10.5 that stopped playing music above. A
  // pause keeps musicStarted true, whereas that stop cleared it.
  EXPECT_EQ(source->state, State::Paused);
  EXPECT_TRUE(box.musicStarted());
}

TEST_F(SoundBoxTest, MusicThatRanToItsEndStartsAgainAtTheNextSwitch) {
  GameObject& speaker = Place("Speaker", {1.0f, 0.0f});
  // Added before the box is made, so that the box finds a source and does not add a second one.
  speaker.Add<SoundSource>();
  GameObject& player = Visitor({});
  SoundBox& box = MakeBox(&speaker, player);
  EXPECT_EQ(speaker.GetAll<SoundSource>().size(), 1u) << "the speaker's own source is used";
  SoundSource& source = *box.emitter();
  box.ToggleMusic();
  // The box is not told about this stop. If it went on counting the music as playing, the next
  // toggle would pause instead of starting it again.
  source.Stop();  // what the audio system does when a clip that does not loop reaches its end
  Frames(1);
  box.ToggleMusic();
  EXPECT_EQ(source.state, State::Playing);
  EXPECT_EQ(source.playCount(), 2u);
}

TEST_F(SoundBoxTest, ABoxWithoutItsSpeakerWarnsAndDoesNothing) {
  GameObject& player = Visitor({});
  SoundBox& box = MakeBox(nullptr, player);
  // An unassigned speaker is logged as a warning, which is why the error count at the end can
  // still be 0.
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Sound Box SceneNode is not assigned."));
  EXPECT_EQ(box.emitter(), nullptr);
  box.ToggleMusic();
  Frames(2);
  EXPECT_FALSE(box.playing());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SoundBoxTest, TriggerSoundsPlayFromTheStartForThePlayer) {
  GameObject& object = Make("Chime", [](GameObject& root) {
    root.Add<BoxCollider>().SetIsTrigger(true);
    // Set to true on purpose: the false expected below shows that the trigger component overrides
    // the source's own setting.
    root.Add<SoundSource>().loop = true;
    root.Add<PlaySoundOnTrigger>().soundClip = SoundRef{"bonus"};
  });
  SoundSource& source = Need<SoundSource>(object);
  EXPECT_EQ(source.clip.name, "bonus");
  EXPECT_FALSE(source.loop);
  EXPECT_FLOAT_EQ(source.volume, 0.8f);
  PlaySoundOnTrigger& chime = Need<PlaySoundOnTrigger>(object);
  chime.OnOverlapBegin(Need<Collider>(Visitor({5.0f, 5.0f}, "Enemy", 9)));
  EXPECT_EQ(source.playCount(), 0u);
  Collider& player = Need<Collider>(Visitor({-5.0f, 5.0f}));
  chime.OnOverlapBegin(player);
  chime.OnOverlapBegin(player);
  EXPECT_EQ(source.state, State::Playing);
  EXPECT_EQ(source.playCount(), 2u) << "a clip still playing restarts";

  GameObject& silent = Make("Silent", [](GameObject& root) {
    root.Add<SoundSource>();
    root.Add<PlaySoundOnTrigger>();
  });
  Need<PlaySoundOnTrigger>(silent).OnOverlapBegin(player);
  EXPECT_EQ(Need<SoundSource>(silent).playCount(), 0u) << "no clip: nothing plays";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SoundBoxTest, PlaySoundPlaysOnceAtCreationAtItsShareOfTheVolume) {
  // The sound is played during creation, so volume and clip have to be set inside this setup;
  // afterwards would be too late. The shot's scale is 0.5 times 0.8, which is 0.4.
  GameObject& object = Make("Bang", [](GameObject& root) {
    root.Add<SoundSource>();
    PlaySound& play = root.Add<PlaySound>();
    play.volume = 0.5f;
    play.sound = SoundRef{"door"};
  });
  const auto& shots = Need<SoundSource>(object).oneShots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip.name, "door");
  EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.5f * 0.8f);

  Make("Mute", [](GameObject& root) { root.Add<PlaySound>().sound = SoundRef{"door"}; });
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "PlaySound \"Mute\": no sound source"));
}

}  // namespace shamble::test
