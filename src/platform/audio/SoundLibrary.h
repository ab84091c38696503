#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/SoundClip.h"
#include "platform/core/Assets.h"

namespace shamble {

// The program's sounds by name ("sound:shoot1" names "shoot1"): synthesized from
// data/sounds/NAME.json or read from data/sounds/NAME.wav at start-up. A file that cannot be
// read gives one error line and a silent clip of its name, so the game plays on without it.
class SoundLibrary {
 public:
  // Loads every .json and .wav in `folder`; returns how many files failed.
  int LoadFolder(const std::string& folder);
  // One file; its base name is the clip's name. False (with an error line) on failure.
  bool LoadFile(const std::string& path);
  // Keeps the clip already under that name, if any: backends hold on to clips once played.
  const SoundClip& Add(SoundClip clip);

  // Null for a name no file gave.
  const SoundClip* Find(std::string_view name) const;
  const SoundClip* Find(const SoundRef& ref) const { return Find(ref.name); }
  size_t size() const { return clips_.size(); }
  const std::map<std::string, std::unique_ptr<SoundClip>, std::less<>>& clips() const { return clips_; }

 private:
  // Clips live on the heap so pointers to them stay valid as the map grows.
  std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
};

// The program's library, filled at start-up.
SoundLibrary& Sounds();

}  // namespace shamble
