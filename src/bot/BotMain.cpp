#include "bot/BotMain.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "app/WindowSettingsFile.h"
#include "bot/CampaignBot.h"
#include "bot/PlaythroughBot.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/store/Files.h"
#include "platform/store/Preferences.h"
#include "state/ControlMode.h"
#include "state/PreferenceKeys.h"

namespace shamble {

namespace {

// Long enough for any level a bot should be able to finish; --seconds says otherwise.
constexpr const char* kDefaultSeconds = "600";

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The game's command line with the bot's own options taken out of it.
struct BotOptions {
  CommandLine commandLine;
  ControlScheme scheme = ControlScheme::Touch;
  bool windowed = false;
  bool campaign = false;  // from scene 0 through every level, as a player goes
};

// What the bot's run leaves behind for its report.
struct BotRun {
  std::unique_ptr<PlaythroughBot> bot;
  std::string level;
  bool unreadable = false;  // the route or the window settings could not be read
};

// Takes --controls and --windowed, refuses what would fight the bot's own input, and parses the
// rest as the game's command line. 0, or the exit code with its line on stderr.
int ParseBotCommandLine(const std::vector<std::string>& args, BotOptions& options) {
  std::vector<std::string> all;
  bool seconds = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--controls") {
      const std::optional<ControlScheme> named =
          i + 1 < args.size() ? ControlSchemeFromName(args[i + 1]) : std::nullopt;
      if (!named) {
        std::fprintf(stderr, "shamble-bot: --controls: expected touch, mouse or gamepad\n");
        return 2;
      }
      options.scheme = *named;
      ++i;
      continue;
    }
    if (arg == "--input" || arg == "--frames" || arg == "--fullscreen") {
      std::fprintf(stderr, "shamble-bot: %s: the bot plays the level itself, until --seconds\n", arg.c_str());
      return 2;
    }
    if (arg == "--windowed") {
      options.windowed = true;
      continue;
    }
    if (arg == "--campaign") {
      options.campaign = true;
      continue;
    }
    seconds = seconds || arg == "--seconds";
    all.push_back(arg);
  }
  if (!seconds) all.insert(all.end(), {"--seconds", kDefaultSeconds});
  // In a window it plays in real time, to be watched; the window's run counts frames, not seconds.
  all.insert(all.begin(), options.windowed ? "--windowed" : "--headless");
  std::string error;
  auto commandLine = ParseCommandLine(all, error);
  if (!commandLine) {
    std::fprintf(stderr, "shamble-bot: %s\n", error.c_str());
    return 2;
  }
  options.commandLine = std::move(*commandLine);
  CommandLine& cl = options.commandLine;
  // A window's run is as long as its frames: the time limit at the usual 60 a second.
  if (options.windowed) cl.frames = static_cast<long long>(cl.seconds.value_or(0.0) * 60.0);
  // It plays as if it came from the main menu: the default joystick, and the control mode its
  // controls need, chosen there before the level as a player would. The command line's own
  // --set values come after these and win.
  cl.sets.insert(cl.sets.begin(), {{"MainMenu.ControlMode", ControlModeName(ControlModeFor(options.scheme))},
                                   {"MainMenu.joystickSize", std::to_string(PreferenceDefaults::kJoystick)}});
  if (options.campaign && (!cl.scene.empty() || !cl.sceneFile.empty())) {
    std::fprintf(stderr, "shamble-bot: --campaign starts at scene 0, as a player does; no --scene\n");
    return 2;
  }
  return 0;
}

// Once the level has started: reads its route (and a pad's touch zones) and plugs the bot in as
// the engine's input.
RunHooks BotHooks(const BotOptions& options, BotRun& run) {
  RunHooks hooks;
  hooks.ownInput = true;
  hooks.started = [&options, &run](Engine& engine) {
    const ControlScheme scheme = options.scheme;
    run.level = engine.world().activeScene().name;
    const std::string data = FindDataFolder(options.commandLine.dataDir);
    std::string why;
    std::optional<Route> route =
        LoadRoute(JoinPath(JoinPath(data, "scenes"), run.level + ".route.json"), why);
    // A pad plays through the zones a windowed game gives its pads.
    std::optional<WindowedSettings> settings = WindowedSettings{};
    if (route && scheme == ControlScheme::Gamepad)
      settings = ReadWindowedSettings(JoinPath(data, "window.json"), why);
    if (!route || !settings) {
      Log::Error("shamble-bot: " + why);
      run.unreadable = true;
      engine.RequestQuit();
      return;
    }
    // The menu's control-mode button stores the mode it leaves; nothing reads it back.
    if (scheme == ControlScheme::Mouse)
      Preferences::WriteString(PreferenceKeys::kControlMode, ControlModeName(ControlModeFor(scheme)));
    run.bot = std::make_unique<PlaythroughBot>(engine, std::move(*route),
                                               MakeControls(scheme, engine.world(), settings->gamepad));
    engine.SetInputSource(run.bot.get());
  };
  return hooks;
}

// The outcome's line and exit code.
int ReportOutcome(const BotOptions& options, const BotRun& run, double wall) {
  const PlaythroughBot& bot = *run.bot;
  const std::string where = "\"" + run.level + "\"";
  switch (bot.outcome()) {
    case PlaythroughBot::Outcome::Finished:
      Log::Info("shamble-bot: left " + where + " through its exit after " + OneDecimal(bot.endTime()) +
                " s of game time (" + OneDecimal(wall) + " s of wall time); " + std::to_string(bot.kills()) +
                " kills, " + OneDecimal(bot.healthLost()) + " health lost");
      return 0;
    case PlaythroughBot::Outcome::Died:
      Log::Error("shamble-bot: the player died in " + where + " after " + OneDecimal(bot.endTime()) +
                 " s of game time, " + bot.Progress());
      return kBotDied;
    case PlaythroughBot::Outcome::Playing:
      break;
  }
  Log::Error("shamble-bot: timed out in " + where + " after " +
             OneDecimal(options.commandLine.seconds.value_or(0.0)) + " s, " + bot.Progress());
  return kBotTimedOut;
}

// The campaign: the bot goes through the language screen and the menu into each level in turn.
int RunCampaign(CommandLine& commandLine, ControlScheme scheme) {
  std::unique_ptr<CampaignBot> bot;
  bool unreadable = false;
  RunHooks hooks;
  hooks.ownInput = true;
  hooks.started = [&](Engine& engine) {
    const std::string data = FindDataFolder(commandLine.dataDir);
    std::string why;
    std::optional<WindowedSettings> settings = WindowedSettings{};
    if (scheme == ControlScheme::Gamepad) settings = ReadWindowedSettings(JoinPath(data, "window.json"), why);
    if (!settings) {
      Log::Error("shamble-bot: " + why);
      unreadable = true;
      engine.RequestQuit();
      return;
    }
    bot = std::make_unique<CampaignBot>(engine, scheme, data, settings->gamepad);
    engine.SetInputSource(bot.get());
  };
  const int code = RunGame(commandLine, hooks);
  if (code != 0) return code;
  if (unreadable) return 1;
  for (const CampaignBot::LevelLine& line : bot->finished()) {
    Log::Info("shamble-bot: level " + std::to_string(line.level) + " \"" + line.name +
              "\": " + OneDecimal(line.seconds) + " s, " + std::to_string(line.kills) + " kills, " +
              std::to_string(line.money) + " money");
  }
  switch (bot->result()) {
    case CampaignBot::Result::Done:
      Log::Info("shamble-bot: campaign over after " + std::to_string(bot->finished().size()) +
                " levels: " + bot->why());
      return 0;
    case CampaignBot::Result::Died:
      Log::Error("shamble-bot: " + bot->why());
      return kBotDied;
    case CampaignBot::Result::Stuck:
      Log::Error("shamble-bot: " + bot->why());
      return 1;
    case CampaignBot::Result::Playing:
      break;
  }
  Log::Error("shamble-bot: timed out in the campaign after " + OneDecimal(commandLine.seconds.value_or(0.0)) +
             " s, " + std::to_string(bot->finished().size()) + " levels finished");
  return kBotTimedOut;
}

}  // namespace

const char* BotUsageText() {
  return "usage: shamble-bot --scene N|NAME [--controls touch|mouse|gamepad] [--seconds S] [--dump FILE]\n"
         "                  [--windowed] [the game's other headless options]\n"
         "       shamble-bot --campaign [--controls touch|mouse|gamepad] [--seconds S] [--windowed]\n"
         "       shamble-bot --help | --version\n"
         "\n"
         "  --scene N|NAME    play this level along its route (data/scenes/<level>.route.json)\n"
         "  --campaign        start at scene 0 as a player does and play every level in turn\n"
         "  --controls ...    play by touch (the default), keys and mouse, or a gamepad\n"
         "  --seconds S       give up after S seconds of game time (default 600)\n"
         "  --windowed        play in a window, in real time, to be watched\n"
         "  --dump FILE       write the state dump at the end (docs/cli.md)\n"
         "exit codes: 0 done, 1 unreadable data, 2 bad command line, 3 timed out, 4 the player died\n";
}

int RunBot(const std::vector<std::string>& args) {
  // Asked what it is, it answers and plays nothing, whatever else the line says.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::fputs(BotUsageText(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::fputs((std::string("shamble-bot ") + SHAMBLE_VERSION + "\n").c_str(), stdout);
      return 0;
    }
  }
  BotOptions options;
  if (const int code = ParseBotCommandLine(args, options); code != 0) return code;
  if (options.campaign) return RunCampaign(options.commandLine, options.scheme);
  BotRun run;
  const auto wallStart = std::chrono::steady_clock::now();
  const int code = RunGame(options.commandLine, BotHooks(options, run));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (code != 0) return code;
  if (run.unreadable) return 1;
  return ReportOutcome(options, run, wall);
}

}  // namespace shamble
