#pragma once
// Synthesis of the game's twelve sounds as 16-bit mono PCM WAVE files.
#include <cstdint>
#include <string>
#include <vector>

namespace holdem {

struct SoundFormat {
  const char* name;
  int sampleRate;
  double seconds;
};

// The twelve sounds with their rates and lengths.
const std::vector<SoundFormat>& SoundFormats();

// The bytes of a complete RIFF/WAVE file for the named sound.
std::vector<uint8_t> SynthesiseWave(const SoundFormat& sound);

}  // namespace holdem
