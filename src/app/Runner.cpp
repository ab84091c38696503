#include "app/Runner.h"

#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "app/Registration.h"
#include "app/WebState.h"
#include "app/WindowedRun.h"
#include "demo/Demo.h"
#include "editor/GameStateManager.h"
#include "menus/HouseAdActions.h"
#include "platform/adservice/AdService.h"
#include "platform/adservice/HouseAdClient.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/sdl/OpenAudio.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/data/FieldCodecs.h"
#include "platform/data/Project.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/gui/GuiContext.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptedInput.h"
#include "platform/locale/Localization.h"
#include "platform/locale/PseudoLocale.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/Screen.h"
#include "platform/runtime/Engine.h"
#include "platform/store/Files.h"
#include "platform/store/Paths.h"
#include "platform/store/Preferences.h"
#include "platform/system/Links.h"
#include "platform/system/Program.h"
#include "state/ConfigFile.h"
#include "state/GameState.h"
#include "state/ProgramState.h"

namespace shamble {

namespace {

// A headless run without --frames or --seconds plays this long.
constexpr long long kDefaultFrames = 1;

std::string ExecutableFolder() {
  std::string buffer(4096, '\0');
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return {};
  buffer.resize(static_cast<size_t>(n));
  return ParentFolder(buffer);
}

std::string SearchUpwards(std::string folder) {
  for (int depth = 0; depth < 8 && !folder.empty(); ++depth) {
    std::string candidate = JoinPath(folder, "data");
    if (FileExists(JoinPath(candidate, "project.json"))) return candidate;
    std::string parent = ParentFolder(folder);
    if (parent == folder || parent == ".") break;
    folder = parent;
  }
  return {};
}

std::string AbsoluteWorkingFolder() {
  std::string buffer(4096, '\0');
  if (!::getcwd(buffer.data(), buffer.size())) return {};
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

// The scene to start in: an index, a name from the list, or the extra scene file.
int ResolveStartScene(const CommandLine& cl, World& world, TemplateLibrary& library) {
  if (!cl.sceneFile.empty()) {
    return world.scenes().Add(cl.sceneFile, SceneFileLoader(cl.sceneFile, library));
  }
  if (cl.scene.empty()) return 0;
  char* end = nullptr;
  errno = 0;
  const long long index = std::strtoll(cl.scene.c_str(), &end, 10);
  if (*end == '\0') {
    const bool fits = errno == 0 && index >= 0 && index <= std::numeric_limits<int>::max();
    if (!fits || !world.scenes().At(static_cast<int>(index))) {
      Log::Error("--scene " + cl.scene + ": the scene list has " + std::to_string(world.scenes().size()) +
                 " scenes");
      return -1;
    }
    return static_cast<int>(index);
  }
  int byName = world.scenes().IndexOf(cl.scene);
  if (byName < 0) Log::Error("--scene " + cl.scene + ": no scene of that name in the scene list");
  return byName;
}

long long FramesToRun(const CommandLine& cl) {
  if (cl.frames) return *cl.frames;
  double seconds = cl.seconds ? *cl.seconds : -1.0;
  if (seconds < 0.0) return kDefaultFrames;
  // The frames whose start lies before `seconds`: frame k starts at k·dt.
  return static_cast<long long>(std::ceil(seconds / cl.dt - 1e-9));
}

}  // namespace

std::string FindDataFolder(const std::string& given) {
  if (!given.empty()) return given;
  if (const char* env = std::getenv("SHAMBLE_DATA"); env && *env) return env;
  std::string found = SearchUpwards(ExecutableFolder());
  if (found.empty()) found = SearchUpwards(AbsoluteWorkingFolder());
#ifdef SHAMBLE_DATA_FROM_BIN
  // Installed: <prefix>/games/shamble reads <prefix>/share/games/shamble/data.
  if (found.empty()) {
    const std::string installed = JoinPath(JoinPath(ExecutableFolder(), SHAMBLE_DATA_FROM_BIN), "data");
    if (FileExists(JoinPath(installed, "project.json"))) found = installed;
  }
#endif
  return found;
}

nlohmann::ordered_json DumpHeader(const World& world, const TypeRegistry& types) {
  nlohmann::ordered_json dump = nlohmann::ordered_json::object();
  dump["version"] = 1;
  dump["scene"] = {{"name", world.activeScene().name}, {"index", world.activeScene().index}};
  dump["statics"] = types.DumpStatics();
  return dump;
}

bool SetPreferenceFromJson(const std::string& key, const nlohmann::json& value) {
  // Whole numbers that an int cannot hold and numbers beyond a float are refused, not wrapped.
  if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
  if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) return false;
    Preferences::WriteInt(key, static_cast<int32_t>(number));
  } else if (value.is_number()) {
    if (!(std::fabs(value.get<double>()) <= static_cast<double>(FLT_MAX))) return false;
    Preferences::WriteFloat(key, value.get<float>());
  } else if (value.is_string()) {
    Preferences::WriteString(key, value.get<std::string>());
  } else {
    return false;
  }
  return true;
}

nlohmann::ordered_json DumpState(World& world, const TypeRegistry& types) {
  using Json = nlohmann::ordered_json;
  Json dump = DumpHeader(world, types);
  Json objects = Json::array();
  for (const auto& object : world.objects()) {
    if (object->IsDestroying()) continue;
    Json entry = Json::object();
    entry["name"] = object->name();
    entry["tag"] = object->tag();
    entry["layer"] = object->layer();
    entry["active"] = object->activeInTree();
    entry["activeSelf"] = object->ownActive();
    const Transform* parent = object->transform().parent();
    entry["parent"] = parent ? Json(parent->gameObject().name()) : Json(nullptr);
    entry["position"] = WriteVector3(object->transform().position());
    entry["rotation"] = WriteFloat(object->transform().eulerZ());
    entry["scale"] = WriteVector3(object->transform().localScale());
    Json components = Json::array();
    for (const auto& component : object->components()) {
      const char* type = types.TypeName(*component);
      if (!type) continue;  // engine-internal parts have no declared fields
      components.push_back(
          {{"type", type}, {"enabled", component->enabled()}, {"fields", types.DumpFields(*component)}});
    }
    entry["components"] = std::move(components);
    objects.push_back(std::move(entry));
  }
  dump["objects"] = std::move(objects);
  dump["preferences"] = Preferences::ToJson();
  Json log = Json::array();
  for (const LogEntry& line : Log::Entries())
    log.push_back({{"level", LogLevelName(line.level)}, {"text", line.text}});
  dump["log"] = std::move(log);
  return dump;
}

namespace {

// A folder of its own for a replay that brings its preferences, so the player's are never touched.
class TemporaryHome {
 public:
  TemporaryHome() {
    std::string pattern = "/tmp/shamble-replay-XXXXXX";
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TemporaryHome() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;
  std::string path;
};

void LoadReplayPreferences(const nlohmann::json& preferences) {
  Preferences::EraseAll();
  for (auto it = preferences.begin(); it != preferences.end(); ++it)
    SetPreferenceFromJson(it.key(), it.value());
}

// The input script and what a recorded game brings with it.
struct RunInput {
  std::unique_ptr<ScriptedInput> script;
  const ReplayInfo* replay = nullptr;
  std::unique_ptr<TemporaryHome> replayHome;
};

// Reads --input. A recorded game brings its seed, sizes, preferences and time steps; the command
// line may still say otherwise. False when the script cannot be read (it said why).
bool LoadInput(CommandLine& cl, RunInput& in) {
  if (cl.input.empty()) return true;
  in.script = ScriptedInput::Load(cl.input);
  if (!in.script) return false;
  in.replay = in.script->replay() ? &*in.script->replay() : nullptr;
  if (!in.replay) return true;
  if (!cl.seed) cl.seed = in.replay->seed;
  // A recording that leaves a size out keeps the command line's (a screen of 0 would divide by 0).
  if (!cl.sizeGiven && in.replay->screenWidth > 0)
    cl.size = {in.replay->screenWidth, in.replay->screenHeight};
  if (!cl.display && in.replay->displayWidth > 0)
    cl.display = ScreenSize{in.replay->displayWidth, in.replay->displayHeight};
  if (cl.home.empty()) {
    in.replayHome = std::make_unique<TemporaryHome>();
    cl.home = in.replayHome->path;
  }
  return true;
}

// The seed, the display and the screen, and the preferences (a recording's own when it has them).
void ApplyRunSettings(const CommandLine& cl, const RunInput& in) {
  Random::Seed(cl.seed ? *cl.seed : 0);
  Display::SetSize(cl.displaySize().width, cl.displaySize().height);
  Screen::Reset(cl.size.width, cl.size.height, cl.fullscreen);
  if (!cl.home.empty()) StoragePaths::SetHome(cl.home);
  Preferences::Open(StoragePaths::PreferencesFile());
  // The preferences clear their own; the save's temporaries go at the start as well, before
  // any scene may write it.
  for (const std::string& stale :
       RemoveStaleTemporaries(JoinPath(StoragePaths::DataFolder(), GameStateManager::kSaveFileName)))
    Log::Info("Removed " + stale + ", left half-written by a save that was stopped");
  if (in.replay) LoadReplayPreferences(in.replay->preferences);
}

// The data folder and its project file; false, with an error line, without them.
bool FindProject(const CommandLine& cl, std::string& data, std::optional<Project>& project) {
  data = FindDataFolder(cl.dataDir);
  if (data.empty()) {
    Log::Error("No data folder: give --data DIR or SHAMBLE_DATA (a folder with project.json)");
    return false;
  }
  std::string error;
  project = ReadProjectFile(JoinPath(data, "project.json"), error);
  if (!project) {
    Log::Error(error);
    return false;
  }
  return true;
}

// The sounds, the texts and the game's configuration. The clips are the program's for its whole
// life (backends hold on to them once played), so a second run in one process, as in the tests,
// keeps them.
void LoadSoundsTextsAndConfig(const std::string& data) {
  if (Sounds().size() == 0) Sounds().LoadFolder(JoinPath(data, "sounds"));
  Localization::Load(JoinPath(data, "locale"));
  GameConfig::Defaults().Apply();
  LoadConfigFile(JoinPath(data, "config.json"));
}

// --locale: the language the run starts in (the pseudo-locale made first when asked for); false,
// with an error line, for a language the data does not have.
bool SelectStartLocale(const CommandLine& cl, const std::string& data) {
  if (cl.locale.empty()) return true;
  if (cl.locale == kPseudoLocale) Localization::AddPseudoLocale();
  if (Localization::SelectLocale(cl.locale)) return true;
  Log::Error("--locale " + cl.locale + ": no such language in " + JoinPath(data, "locale"));
  return false;
}

// The script's "set" events and --set; false, with an error line, when a --set does not take.
bool ApplySets(const CommandLine& cl, TypeRegistry& types, ScriptedInput* script) {
  if (script) {
    script->OnSet([&types](const std::string& name, const nlohmann::json& value, std::string& why) {
      return types.SetStatic(name, value, why);
    });
  }
  for (const auto& [name, text] : cl.sets) {
    std::string error;
    if (!types.SetStaticFromText(name, text, error)) {
      Log::Error("--set " + name + "=" + text + ": " + error);
      return false;
    }
  }
  return true;
}

// --record: a recorder that starts with what a replay needs to play the run again.
std::unique_ptr<InputRecorder> OpenRecorder(const CommandLine& cl) {
  if (cl.record.empty()) return nullptr;
  auto recorder = std::make_unique<InputRecorder>(cl.record);
  ReplayInfo info;
  info.seed = cl.seed ? *cl.seed : 0;
  info.screenWidth = cl.size.width;
  info.screenHeight = cl.size.height;
  info.displayWidth = cl.displaySize().width;
  info.displayHeight = cl.displaySize().height;
  info.preferences = Preferences::ToJson();
  recorder->SetReplayInfo(std::move(info));
  return recorder;
}

// The engine's physics, GUI pass, per-frame hooks (sound, particles, quitting) and input.
void WireEngine(Engine& engine, PhysicsWorld& physics, AudioSystem& audio, GuiContext& gui,
                const Project& project, ScriptedInput* script, InputRecorder* recorder) {
  engine.SetPhysics(&physics);
  engine.SetGuiPass(&gui);
  engine.AddHook(FramePoint::AfterLateTick, [&audio] { audio.Update(Time::FrameSeconds()); });
  // A scene's sounds are made while it loads, not in its first frame.
  engine.world().AddSceneLoadedListener([&audio](const SceneInfo&) { audio.PrepareSceneSounds(); });
  engine.AddHook(FramePoint::AfterLateTick,
                 [&engine] { StepParticles(engine.world(), Time::FrameSeconds()); });
  // The game asks to quit through the system services; the frame loop stops after this frame.
  engine.AddHook(FramePoint::AfterGui, [&engine] {
    if (Program::QuitRequested()) engine.RequestQuit();
  });
  engine.SetPhysicsRate(project.physicsRate);
  engine.SetInputSource(script);
  engine.SetInputRecorder(recorder);
}

// --frames or --seconds at --dt; a recording without either plays its own time steps.
void RunHeadless(const CommandLine& cl, const ReplayInfo* replay, Engine& engine) {
  const bool replaySteps = replay && !cl.frames && !cl.seconds;
  const long long frames = replaySteps ? static_cast<long long>(replay->frameSteps.size()) : FramesToRun(cl);
  for (long long i = 0; i < frames && !engine.QuitRequested(); ++i) {
    engine.RunFrame(replaySteps ? replay->frameSteps[static_cast<size_t>(i)] : cl.dt);
  }
}

// --dump; false, with an error line, when the file cannot be written.
bool WriteDump(const CommandLine& cl, World& world, const TypeRegistry& types) {
  if (cl.dump.empty()) return true;
  std::string why;
  // Text that is not UTF-8 is written replaced, never thrown over.
  const std::string text =
      DumpState(world, types).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (WriteFileAtomic(cl.dump, text, &why)) return true;
  Log::Error("--dump " + cl.dump + ": " + why);
  return false;
}

// The built-in ads' settings: the config's latency and fill, the run's seed, links and actions
// through the engine.
HouseAdClient::Settings HouseAdSettings(const CommandLine& cl, Engine& engine) {
  HouseAdClient::Settings settings;
  settings.loadSeconds = Game().config.houseAdLoadSeconds;
  settings.failureShare = Game().config.houseAdFailureShare;
  // On the desktop the system's handler opens it, on the web a new tab.
  settings.openLink = [](const std::string& link) { OpenLink(link); };
  settings.seed = cl.seed ? static_cast<uint32_t>(*cl.seed) + 1u : 1u;
  settings.doAction = [&engine](const std::string& action) { FollowHouseAdAction(engine.world(), action); };
  // Headless runs count the ads' time in game time, so a run replays alike.
  if (cl.headless) settings.clock = [&engine] { return engine.time(); };
  return settings;
}

// Starts the first scene and plays, in a window or headless; the exit code so far.
int StartAndRun(const CommandLine& cl, const RunHooks& hooks, const RunInput& in, Engine& engine,
                GuiContext& gui, TemplateLibrary& library, const std::string& data) {
  const int start = ResolveStartScene(cl, engine.world(), library);
  const bool started = start >= 0 && engine.Start(start);
  if (started && hooks.started) hooks.started(engine);
  if (!started) return 1;
  if (!cl.headless) return RunWindowed(cl, engine, &gui, data, in.script != nullptr || hooks.ownInput);
  RunHeadless(cl, in.replay, engine);
  return 0;
}

}  // namespace

int RunGame(const CommandLine& given, const RunHooks& hooks) {
  CommandLine cl = given;
  ResetDemoState();
  ResetProgramState();
  Program::ResetQuit();

  std::string pathError;
  if (!CheckCommandLinePaths(cl, pathError)) {
    Log::Error(pathError);
    return 2;
  }
  RunInput in;
  if (!LoadInput(cl, in)) return 1;
  ApplyRunSettings(cl, in);

  TypeRegistry& types = Types();
  if (!types.Find("Body")) RegisterAllTypes(types);
  std::string data;
  std::optional<Project> project;
  if (!FindProject(cl, data, project)) return 1;
  TemplateLibrary library(types, JoinPath(data, "templates"), &project->layers);
  LoadSoundsTextsAndConfig(data);
  if (!SelectStartLocale(cl, data)) return 2;
  if (!ApplySets(cl, types, in.script.get())) return 2;
  std::unique_ptr<InputRecorder> recorder = OpenRecorder(cl);

  int exitCode = 0;
  {
    // The physics outlives the engine: the last scene's colliders leave it as the world goes.
    PhysicsWorld physics;
    physics.layers().Assign(project->layers, project->collision);
    AudioSystem audio(Sounds(), OpenAudioBackend(/*silent=*/cl.headless));
    GuiContext gui;
    Engine engine;
    HouseAdClient houseAds(HouseAdSettings(cl, engine), LoadHouseAdCards(JoinPath(data, "ads")));
    WebStateScope webState(engine);
    AdServiceScope adService(engine, houseAds);
    WireEngine(engine, physics, audio, gui, *project, in.script.get(), recorder.get());
    AddProjectScenes(engine.world().scenes(), *project, JoinPath(data, "scenes"), library);
    exitCode = StartAndRun(cl, hooks, in, engine, gui, library, data);
    if (!WriteDump(cl, engine.world(), types)) exitCode = 1;
    engine.Shutdown();
  }
  if (recorder && !recorder->Close()) exitCode = 1;
  if (in.script && in.script->FailedSets() > 0) exitCode = 1;
  Preferences::Close();
  if (in.replayHome) StoragePaths::SetHome("");
  return exitCode;
}

}  // namespace shamble
