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
  // A name without a sound plays nothing.
  void Play(const std::string& waveName);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace holdem
