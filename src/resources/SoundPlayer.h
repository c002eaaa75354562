#pragma once
// Plays the game's sounds from the program's resources, one at a time: a new
// sound stops the one playing. A machine without audio plays nothing.

#include <memory>
#include <string>

namespace holdem {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  // A name without a sound plays nothing. The first sound loads the sound
  // output from the program folder; without it the game plays no sound.
  void Play(const std::string& waveName);
  // True once the sound output is loaded.
  bool Loaded() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace holdem
