// Build tool: writes the game's sounds as WAVE files into the folder given.
#include <fstream>
#include <iostream>

#include "resources/SoundSynth.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds FOLDER\n";
    return 2;
  }
  for (const auto& sound : holdem::SoundFormats()) {
    const auto bytes = holdem::SynthesiseWave(sound);
    std::ofstream out(std::string(argv[1]) + "/" + sound.name + ".wav", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return 1;
  }
  return 0;
}
