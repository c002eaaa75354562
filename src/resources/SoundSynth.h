#pragma once
// Synthesis of the game's twelve sounds as 16-bit mono PCM WAVE files.
#include <cstdint>
#include <string>
#include <vector>

namespace holdem {

struct SoundSpec {
  const char* name;
  int sampleRate;
  double seconds;
};

// The twelve sounds with their rates and lengths.
const std::vector<SoundSpec>& SoundSpecs();

// The bytes of a complete RIFF/WAVE file for the named sound.
std::vector<uint8_t> SynthesiseWave(const SoundSpec& spec);

}  // namespace holdem
