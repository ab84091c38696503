/*
 * Turns sound files into named clips that stay at a fixed address. LoadFolder collects and sorts
 * the paths, LoadFile decodes a WAV at once or leaves a patch to be synthesized later, and Add
 * stores the result under the file's base name.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/audio/SynthPatch.h"
#include "platform/audio/Wav.h"
#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace shamble {

int SoundLibrary::LoadFolder(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file(error) && (extension == ".json" || extension == ".wav")) {
      paths.push_back(entry.path().string());
    }
  }
  if (error) {
    Log::Error(folder + ": cannot list the sounds: " + error.message());
    // A folder that cannot be listed counts as one failure, and nothing from it is loaded.
    return 1;
  }
  std::sort(paths.begin(), paths.end());  // the same order, and the same log, on every machine
  int failed = 0;
  for (const std::string& path : paths) failed += LoadFile(path) ? 0 : 1;
  return failed;
}

bool SoundLibrary::LoadFile(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string name = file.stem().string();
  // The folder is sorted, so "shoot1.json" comes before "shoot1.wav" and the second is refused and
  // counted as failed. This holds even if the first was unreadable, as its silent clip has taken
  // the name.
  if (Find(name)) {
    Log::Error(path + ": a sound named \"" + name + "\" is loaded already; this file is left out");
    return false;
  }
  std::string error;
  std::optional<std::string> bytes = ReadTextFile(path, &error);
  std::optional<SoundClip> clip;
  if (!bytes) {
    error = path + ": " + error;
  } else if (file.extension() == ".wav") {
    clip = ReadWav(*bytes, name, error);
    // ReadWav is not given the path, so it is put in front of the message here; ParseSoundPatch
    // receives it as an argument.
    if (!clip) error = path + ": " + error;
  } else if (std::optional<SoundPatch> patch = ParseSoundPatch(path, *bytes, error)) {
    clip = SynthesizeLater(std::move(*patch), name);
  }
  if (!clip) {
    Log::Error(error);
    SoundClip silent;
    silent.name = name;
    Add(std::move(silent));
    return false;
  }
  Add(std::move(*clip));
  return true;
}

const SoundClip& SoundLibrary::Add(SoundClip clip) {
  // The key is copied from the clip's name before the clip is moved from. A new entry holds a null
  // pointer until the next line fills it.
  auto [place, added] = clips_.try_emplace(clip.name);
  if (added) place->second = std::make_unique<SoundClip>(std::move(clip));
  return *place->second;
}

const SoundClip* SoundLibrary::Find(std::string_view name) const {
  auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second.get();
}

SoundLibrary& Sounds() {
  static SoundLibrary library;
  return library;
}

}  // namespace shamble
