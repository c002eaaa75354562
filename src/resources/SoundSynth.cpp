#include "resources/SoundSynth.h"

namespace holdem {

const std::vector<SoundSpec>& SoundSpecs() {
  static const std::vector<SoundSpec> specs = {
      {"BUTTONCLICK", 22050, 0.05}, {"DEAL", 44100, 0.18},       {"WONHAND", 44100, 0.51},
      {"LOSTHAND", 44100, 0.20},    {"MOVED", 44100, 1.68},      {"TWOMOVED", 44100, 2.98},
      {"THREEMOVED", 44100, 2.54},  {"FOURMOVED", 44100, 2.59},  {"FIVEMOVED", 44100, 2.73},
      {"SIXMOVED", 44100, 2.30},    {"GAMEOVER", 44100, 3.48},   {"WIN", 44100, 4.62}};
  return specs;
}

std::vector<uint8_t> SynthesiseWave(const SoundSpec&) { return {}; }

}  // namespace holdem
