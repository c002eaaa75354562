#include "resources/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace holdem {
namespace {

uint32_t Le(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

bool TagAt(const std::vector<uint8_t>& b, std::size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Expected {
  const char* name;
  uint32_t rate;
  double seconds;
};

// The sound table as the game's rules give it.
constexpr Expected kSounds[] = {
    {"BUTTONCLICK", 22050, 0.05}, {"DEAL", 44100, 0.18},      {"WONHAND", 44100, 0.51},
    {"LOSTHAND", 44100, 0.20},    {"MOVED", 44100, 1.68},     {"TWOMOVED", 44100, 2.98},
    {"THREEMOVED", 44100, 2.54},  {"FOURMOVED", 44100, 2.59}, {"FIVEMOVED", 44100, 2.73},
    {"SIXMOVED", 44100, 2.30},    {"GAMEOVER", 44100, 3.48},  {"WIN", 44100, 4.62}};

const SoundFormat* Find(const std::string& name) {
  for (const auto& sound : SoundFormats())
    if (name == sound.name) return &sound;
  return nullptr;
}

TEST(SoundSynth, TwelveSoundsAsTheTableGivesThem) {
  EXPECT_EQ(SoundFormats().size(), std::size(kSounds));
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    const SoundFormat* sound = Find(e.name);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(sound->sampleRate), e.rate);
    EXPECT_DOUBLE_EQ(sound->seconds, e.seconds);
  }
}

// Each file is a complete 16-bit mono PCM WAVE of the right rate and length,
// audible, unclipped, and silent at both ends so it starts and stops cleanly.
TEST(SoundSynth, EverySoundIsAWellFormedWaveOfItsLength) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    const auto b = SynthesiseWave(*Find(e.name));
    ASSERT_GE(b.size(), 44u);
    EXPECT_TRUE(TagAt(b, 0, "RIFF"));
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_TRUE(TagAt(b, 8, "WAVE"));
    EXPECT_TRUE(TagAt(b, 12, "fmt "));
    EXPECT_EQ(Le(b, 16, 4), 16u);
    EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 1u);  // one channel
    EXPECT_EQ(Le(b, 24, 4), e.rate);
    EXPECT_EQ(Le(b, 28, 4), e.rate * 2);
    EXPECT_EQ(Le(b, 32, 2), 2u);
    EXPECT_EQ(Le(b, 34, 2), 16u);
    ASSERT_TRUE(TagAt(b, 36, "data"));
    const uint32_t dataBytes = Le(b, 40, 4);
    ASSERT_EQ(dataBytes, b.size() - 44);
    const double samples = dataBytes / 2.0;
    EXPECT_LE(std::abs(samples - e.rate * e.seconds), 1.0);

    int peak = 0;
    for (std::size_t i = 44; i < b.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int16_t>(Le(b, i, 2))));
    EXPECT_GT(peak, 8000);
    EXPECT_LT(peak, 32767);
    EXPECT_EQ(static_cast<int16_t>(Le(b, 44, 2)), 0);
    EXPECT_EQ(static_cast<int16_t>(Le(b, b.size() - 2, 2)), 0);
  }
}

TEST(SoundSynth, SynthesisIsDeterministic) {
  const SoundFormat& deal = *Find("DEAL");
  EXPECT_EQ(SynthesiseWave(deal), SynthesiseWave(deal));
}

}  // namespace
}  // namespace holdem
