/*
 * Plays whole runs of the game without a window, in the test's own process, and checks what they
 * leave: the JSON dump of objects, class-wide fields, preferences and log, the exit code, and
 * files in the home folder. Input scripts and scenes are written into home and passed as
 * command-line arguments; expected positions are worked out by hand from speed, frames and time
 * step. Messages are read from the process-wide Log, so they must be checked before it is cleared.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "platform/core/Log.h"
#include "platform/locale/PseudoLocale.h"
#include "platform/store/Files.h"
#include "support/RunnerFixture.h"
#include "support/Statics.h"

namespace shamble {

namespace {

// Runs the real runner on the project's data with `args` and returns the dump it wrote.
class HeadlessRun : public test::RunnerTest {};

}  // namespace

// 120 frames of 1/60 s make two seconds: W is held for the first, and D goes down and up at the
// same t = 1.5, which must still count as a press.
TEST_F(HeadlessRun, TheDemoSceneWalksByScriptAndTheDumpShowsIt) {
  // W from t = 0 to t = 1 at the default speed of 2: 60 frames of 1/60 s walk 2 units up.
  std::string script = Script(R"([{"t": 0, "key": "W", "down": true}, {"t": 1.0, "key": "W", "down": false},
                                  {"t": 1.5, "key": "D", "down": true}, {"t": 1.5, "key": "D", "down": false}])");
  nlohmann::json dump = Run({"--scene", "Demo", "--frames", "120", "--input", script});
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["version"], 1);
  EXPECT_EQ(dump["scene"]["name"], "Demo");
  EXPECT_EQ(dump["scene"]["index"], 10);
  EXPECT_EQ(dump["statics"]["DemoWalker.keyPresses"], 2);

  const nlohmann::json* walker = Object(dump, "Walker");
  ASSERT_TRUE(walker);
  EXPECT_EQ((*walker)["tag"], "Player");
  EXPECT_NEAR((*walker)["position"][1].get<double>(), 2.0, 1e-4);
  // The D tap lasts one frame: 2/60 of a unit to the right.
  EXPECT_NEAR((*walker)["position"][0].get<double>(), 2.0 / 60.0, 1e-4);
  EXPECT_EQ((*walker)["components"][0]["type"], "DemoWalker");
  // The distance adds up the path, 2 up plus 1/30 to the right, about 2.0333; the straight line
  // from the start would be only about 2.0003.
  EXPECT_NEAR((*walker)["components"][0]["fields"]["distance"].get<double>(), 2.0 + 2.0 / 60.0, 1e-4);

  // 45 degrees a second for two seconds.
  const nlohmann::json* spinner = Object(dump, "Spinner");
  ASSERT_TRUE(spinner);
  EXPECT_NEAR((*spinner)["rotation"].get<double>(), 90.0, 1e-3);
  const nlohmann::json* arm = Object(dump, "Arm");
  ASSERT_TRUE(arm);
  EXPECT_EQ((*arm)["parent"], "Spinner");
  EXPECT_NEAR((*arm)["position"][1].get<double>(), 1.0, 1e-4);  // turned a quarter round the spinner
  EXPECT_TRUE(dump["preferences"].is_object());
  EXPECT_TRUE(dump["log"].is_array());
}

// Sets the same field twice in one run: --set gives 4 before the scene loads, and the script's
// later 0 replaces it, so the dump must end with 0.
TEST_F(HeadlessRun, SetChangesAClassWideFieldBeforeTheFirstSceneAndScriptsCanSetOneMidRun) {
  std::string script =
      Script(R"([{"t": 0, "key": "W", "down": true}, {"t": 0.5, "set": "DemoWalker.speed", "value": 0}])");
  nlohmann::json dump =
      Run({"--scene", "Demo", "--seconds", "1", "--set", "DemoWalker.speed=4", "--input", script});
  // 4 units a second for the 30 frames before t = 0.5, then standing still.
  EXPECT_NEAR((*Object(dump, "Walker"))["position"][1].get<double>(), 2.0, 1e-4);
  EXPECT_EQ(dump["statics"]["DemoWalker.speed"], 0.0);
}

// Three runs in one process: the first records the starting fields, the second changes each of
// them, and the third must show the starting values again. A field that kept its changed value
// between runs would fail the last comparison.
TEST_F(HeadlessRun, ARunLeavesNoClassWideFieldBehindForTheNextRun) {
  const nlohmann::json before = Run({"--scene", "Demo", "--frames", "1"})["statics"];
  ASSERT_TRUE(before.is_object());
  std::vector<std::string> changeAll = {"--scene", "Demo", "--frames", "1"};
  for (const auto& [name, value] : before.items()) {
    changeAll.push_back("--set");
    changeAll.push_back(name + "=" + test::AnotherValue(name, value).dump());
  }
  const nlohmann::json changed = Run(changeAll)["statics"];
  // Without this check a --set that had no effect would let the last comparison pass while proving
  // nothing.
  for (const auto& [name, value] : before.items()) EXPECT_NE(changed[name], value) << name;
  EXPECT_EQ(Run({"--scene", "Demo", "--frames", "1"})["statics"], before);
}

// The exit code tells failures apart: here a bad script, scene or scene file ends in 1, while an
// unknown field in --set is refused with 2, as are the bad paths and the unknown language in the
// tests below. The log line must also name the culprit.
TEST_F(HeadlessRun, BadInputIsAnErrorLineAndAFailingExitCode) {
  std::string broken = Script(R"([{"t": 0, "key": "Enterr", "down": true}])");
  Run({"--input", broken}, 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "events[0].key: unknown key \"Enterr\""));
  Run({"--scene", "Nowhere"}, 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "--scene Nowhere: no scene of that name"));
  // 2^32 once wrapped round to scene 0.
  Run({"--scene", "4294967296"}, 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "--scene 4294967296: the scene list has"));
  // The field exists but holds a number, so text is refused; the message must lead back to the
  // script's path, the event's index and the field.
  const std::string badSet = Script(R"([{"t": 0, "set": "DemoWalker.speed", "value": "fast"}])");
  Run({"--scene", "Demo", "--input", badSet}, 1);
  EXPECT_TRUE(
      Log::Contains(LogLevel::Error, "Input script " + badSet + ": events[0].set: DemoWalker.speed: "))
      << (Log::Entries().empty() ? "" : Log::Entries().back().text);
  Run({"--set", "Player.nothing=1"}, 2);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Player.nothing"));
  std::string badScene = home / "bad.json";
  WriteFileAtomic(badScene,
                  R"({"version": 1, "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  Run({"--scene-file", badScene}, 1);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "could not be loaded"));
}

// A pipe once blocked the run for ever, /dev/zero grew its memory by a gigabyte a second and a
// folder read as a syntax error: every path is checked for what it must be before the run.
TEST_F(HeadlessRun, PathsOfTheWrongKindAreRefusedBeforeTheRun) {
  const std::string pipe = home / "pipe";
  // Nothing writes to this pipe, so opening it for reading would block; its kind has to be found
  // out from the path without such an open.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  ASSERT_TRUE(CreateFolders(home / "folder"));
  const std::string file = Script("[]");
  const struct {
    const char* option;
    std::string path;
    const char* why;
  } cases[] = {
      {"--input", pipe, "not a regular file"},
      {"--input", "/dev/zero", "not a regular file"},
      {"--input", home / "folder", "not a regular file"},
      {"--input", home / "none.json", "no such file or folder"},
      {"--scene-file", pipe, "not a regular file"},
      {"--scene-file", "/dev/zero", "not a regular file"},
      {"--record", pipe, "not a regular file"},
      {"--record", home / "folder", "not a regular file"},
      {"--dump", "/dev/null", "not a regular file"},
      {"--home", file, "not a folder"},
      {"--home", "/dev/zero", "not a folder"},
      {"--data", file, "not a folder"},
      {"--data", home / "none", "no such file or folder"},
  };
  // Each case passes one bad path and expects code 2 and a message made of option, path and
  // reason. A missing file is listed for --input but not for --record, which may name a file still
  // to be created, as the recording test does.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.path);
    Run({c.option, c.path}, 2);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, std::string(c.option) + " " + c.path + ": " + c.why));
  }
  // A save that renames a finished temporary over its target would have replaced the pipe with a
  // regular file.
  EXPECT_EQ(KindOfPath(pipe), PathKind::Other) << "the pipe is left as it was";
}

// The preferences' temporaries were removed at the start, the save's stayed for ever.
TEST_F(HeadlessRun, TemporariesOfStoppedSavesAreRemovedAtTheStart) {
  // A child that exits at once supplies a process number that no longer belongs to a running
  // writer. It leaves through _exit so that it neither runs the test program's exit handlers nor
  // flushes its copied buffers a second time.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  // Until it is waited for, an exited child remains as a zombie and its number still counts as in
  // use.
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string stale = home / ("savegame.json.tmp-" + std::to_string(gone));
  // The test's parent is a process still running, so a temporary bearing its number must be kept.
  // Both files hold the same cut-off text, so only the number in the name can make the difference.
  const std::string running = home / ("savegame.json.tmp-" + std::to_string(::getppid()));
  ASSERT_TRUE(WriteFileAtomic(stale, "{\"playerPos"));
  ASSERT_TRUE(WriteFileAtomic(running, "{\"playerPos"));
  Run({"--scene", "Demo", "--frames", "1"});
  EXPECT_FALSE(FileExists(stale));
  EXPECT_TRUE(FileExists(running)) << "its writer may still be writing";
  EXPECT_TRUE(
      Log::Contains(LogLevel::Info, "Removed " + stale + ", left half-written by a save that was stopped"));
}

TEST_F(HeadlessRun, PhysicsComponentsComeFromSceneFilesAndShowInTheDump) {
  // Bodies and colliders read from a scene file, stepped by the real physics, dumped with their settings.
  std::string scene = home / "physics.json";
  WriteFileAtomic(scene, R"({"version": 1, "objects": [
    {"name": "Ball", "layer": "Player", "position": [0, 0],
     "components": [{"type": "Body", "mass": 2, "linearDamping": 0.5, "bodyType": "Dynamic"},
                    {"type": "CircleCollider", "radius": 0.25}]},
    {"name": "Wall", "position": [0, -1],
     "components": [{"type": "BoxCollider", "size": [10, 1], "friction": 0.1}]}]})");
  nlohmann::json dump = Run({"--scene-file", scene, "--frames", "60"});
  const nlohmann::json* ball = Object(dump, "Ball");
  ASSERT_TRUE(ball);
  EXPECT_EQ((*ball)["layer"], 10);
  EXPECT_EQ((*ball)["components"][0]["type"], "Body");
  EXPECT_EQ((*ball)["components"][0]["fields"]["mass"], 2.0);
  EXPECT_EQ((*ball)["components"][0]["fields"]["bodyType"], "Dynamic");
  EXPECT_EQ((*ball)["components"][1]["fields"]["radius"], 0.25);
  EXPECT_EQ((*Object(dump, "Wall"))["components"][0]["fields"]["friction"], 0.1);
}

TEST_F(HeadlessRun, ARecordingReplaysToTheSameEndAndCarriesItsSettings) {
  // A run with its own time step (1/50 s), seed, screen size and stored preferences: the replay
  // needs none of them on its command line.
  std::string script = Script(R"([{"t": 0.1, "key": "W", "down": true}, {"t": 0.7, "key": "W", "down": false},
                                  {"t": 0.3, "key": "D", "down": true}, {"t": 0.9, "key": "D", "down": false}])");
  {
    std::string path = home / "preferences.json";
    WriteFileAtomic(path, R"({"version": 1, "entries": {"money": {"int": 140}, "sound": {"float": 0.25}}})");
  }
  const std::string recording = home / "recording.json";
  nlohmann::json original =
      Run({"--scene", "Demo", "--input", script, "--record", recording, "--frames", "75", "--dt", "0.02",
           "--seed", "9", "--size", "1280x720", "--set", "DemoWalker.speed=3"});
  ASSERT_TRUE(FileExists(recording));
  auto text = ReadTextFile(recording);
  ASSERT_TRUE(text);
  nlohmann::json recorded = nlohmann::json::parse(*text, nullptr, false);
  EXPECT_EQ(recorded["replay"]["seed"], 9);
  EXPECT_EQ(recorded["replay"]["screen"], nlohmann::json::array({1280, 720}));
  EXPECT_EQ(recorded["replay"]["preferences"]["money"], 140);
  // One step is stored for each frame, so the replay can follow the same times whatever its own
  // default.
  EXPECT_EQ(recorded["replay"]["frameSteps"].size(), 75u);

  // The replay runs in a home of its own: the recorded preferences, not these, are in force.
  WriteFileAtomic(home / "preferences.json", R"({"version": 1, "entries": {"money": {"int": 1}}})");
  Log::Clear();
  // Only the scene and the --set are repeated. The frame count, time step, seed and screen size
  // are left out, so they have to come from the recording.
  std::vector<std::string> args = {"--headless",
                                   "--data",
                                   std::string(SHAMBLE_SOURCE_DIR) + "/data",
                                   "--dump",
                                   home / "replay.json",
                                   "--scene",
                                   "Demo",
                                   "--input",
                                   recording,
                                   "--set",
                                   "DemoWalker.speed=3"};
  std::string error;
  auto cl = ParseCommandLine(args, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(RunGame(*cl), 0);
  // With exceptions off, a missing or broken dump parses to a discarded value, which the is_object
  // check turns into a plain failure.
  nlohmann::json replayed =
      nlohmann::json::parse(ReadTextFile(home / "replay.json").value_or(""), nullptr, false);
  ASSERT_TRUE(replayed.is_object());
  EXPECT_EQ(replayed["objects"], original["objects"]);
  EXPECT_EQ(replayed["statics"], original["statics"]);
  EXPECT_EQ(replayed["preferences"]["money"], 140);
  // The recorded 140 held only during the replay; the file in home still has its own 1.
  EXPECT_EQ(ReadTextFile(home / "preferences.json").value_or(""),
            R"({"version": 1, "entries": {"money": {"int": 1}}})");
}

TEST_F(HeadlessRun, LocaleStartsInALanguageAndThePseudoLocaleReachesTheScenesLabels) {
  // Every localized label of the demo scene, by its entry: the text it shows.
  auto labels = [](const nlohmann::json& dump) {
    std::map<std::string, std::string> texts;
    for (const auto& o : dump["objects"]) {
      for (const auto& c : o["components"]) {
        // A label whose entry is not a string is passed over, because get would throw on it.
        if (c["type"] == "LocalizedLabel" && c["fields"]["entry"].is_string())
          texts[c["fields"]["entry"].get<std::string>()] = c["fields"]["text"].get<std::string>();
      }
    }
    return texts;
  };
  const auto pseudo = labels(Run({"--scene", "Demo", "--locale", "pseudo"}));
  // Checked first because at() throws on a missing key.
  ASSERT_TRUE(pseudo.count("string:Demo/button"));
  EXPECT_EQ(pseudo.at("string:Demo/button"), PseudoLocalize("Tap here"));
  EXPECT_EQ(labels(Run({"--scene", "Demo", "--locale", "de"})).at("string:Demo/button"), "Tippe hier");

  Run({"--scene", "Demo", "--locale", "xx"}, 2);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "--locale xx: no such language"));
  Log::Clear();  // the runs after this one read the log as theirs
}

}  // namespace shamble
