#include "resources/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace holdem {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
double Pitch(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A mono sample buffer at one rate; sounds are mixed into it in seconds.
class Mix {
 public:
  Mix(int rate, std::size_t count) : rate_(rate), samples_(count, 0.0) {}

  int Rate() const { return rate_; }
  std::vector<double>& Samples() { return samples_; }

  // Adds voice(t) for t in [0, length) seconds, starting at `start`.
  void Add(double start, double length, const std::function<double(double)>& voice) {
    const auto first = static_cast<std::size_t>(std::max(0.0, std::round(start * rate_)));
    for (std::size_t i = first; i < samples_.size(); ++i) {
      const double t = static_cast<double>(i - first) / rate_;
      if (t >= length) break;
      samples_[i] += voice(t);
    }
  }

 private:
  int rate_;
  std::vector<double> samples_;
};

// Struck-bell timbre: a few slightly inharmonic partials, each dying away
// faster than the one below, after a soft 4 ms attack.
void Chime(Mix& mix, double start, double freq, double amp, double decay) {
  static constexpr double kRatio[] = {1.0, 2.0, 3.01, 4.17};
  static constexpr double kLevel[] = {1.0, 0.45, 0.18, 0.08};
  mix.Add(start, decay * 6.0, [=](double t) {
    const double attack = std::min(1.0, t / 0.004);
    double v = 0.0;
    for (int k = 0; k < 4; ++k)
      v +=
          kLevel[k] * std::exp(-t * (1.0 + k) / decay) * std::sin(2.0 * kPi * freq * kRatio[k] * t);
    return amp * attack * v;
  });
}

// Brass-like tone: harmonics falling off as 1/n, with a short swell at the
// start, a little vibrato once held, and a release at the end.
void Horn(Mix& mix, double start, double length, double freq, double amp) {
  const double release = std::min(0.12, length / 3.0);
  mix.Add(start, length, [=](double t) {
    const double attack = std::min(1.0, t / 0.025);
    const double tail = std::min(1.0, (length - t) / release);
    const double vibrato = 1.0 + 0.004 * std::sin(2.0 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
    const double bright = 0.55 + 0.45 * std::exp(-t / 0.15);
    double v = 0.0;
    for (int n = 1; n <= 8; ++n)
      v += std::pow(bright, n - 1) * std::sin(2.0 * kPi * freq * vibrato * n * t) / n;
    return amp * attack * tail * v;
  });
}

// Soft organ-like tone for the slow, sad phrase.
void Pad(Mix& mix, double start, double length, double freq, double amp) {
  const double release = std::min(0.4, length / 2.0);
  mix.Add(start, length, [=](double t) {
    const double attack = std::min(1.0, t / 0.06);
    const double tail = std::min(1.0, (length - t) / release);
    const double v = std::sin(2.0 * kPi * freq * t) + 0.35 * std::sin(4.0 * kPi * freq * t) +
                     0.12 * std::sin(6.0 * kPi * freq * t);
    return amp * attack * tail * tail * v;
  });
}

// Deterministic white noise: the same bytes on every build.
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
  }

 private:
  uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Noise through a two-pole band-pass (a state-variable filter) under an
// envelope, for the snap and swish of a card.
void FilteredNoise(Mix& mix, double start, double length, double centre, double q,
                   const std::function<double(double)>& envelope) {
  Noise noise;
  const double f = 2.0 * std::sin(kPi * centre / mix.Rate());
  double low = 0.0, band = 0.0;
  mix.Add(start, length, [=, &noise, &low, &band](double t) mutable {
    const double high = noise.Next() - low - band / q;
    band += f * high;
    low += f * band;
    return envelope(t) * band;
  });
}

void ButtonClick(Mix& mix) {
  mix.Add(0.0, 0.05, [](double t) {
    const double body = std::exp(-t / 0.0035);
    return body * (std::sin(2.0 * kPi * 1850.0 * t) + 0.4 * std::sin(2.0 * kPi * 3700.0 * t));
  });
  FilteredNoise(mix, 0.0, 0.02, 4000.0, 1.5, [](double t) { return 0.5 * std::exp(-t / 0.002); });
}

void Deal(Mix& mix) {
  // The swish of the card sliding, then the snap as it lands.
  FilteredNoise(mix, 0.0, 0.13, 2600.0, 0.9, [](double t) {
    const double rise = std::min(1.0, t / 0.05);
    return rise * std::exp(-std::max(0.0, t - 0.05) / 0.03);
  });
  FilteredNoise(mix, 0.09, 0.09, 1500.0, 2.0, [](double t) { return 1.2 * std::exp(-t / 0.012); });
}

void WonHand(Mix& mix) {
  const int notes[] = {72, 76, 79, 84};  // C E G C
  for (int i = 0; i < 4; ++i) Chime(mix, 0.075 * i, Pitch(notes[i]), i == 3 ? 0.6 : 0.45, 0.13);
}

void LostHand(Mix& mix) {
  double phase = 0.0;
  mix.Add(0.0, 0.2, [&phase, rate = mix.Rate()](double t) {
    const double freq = 247.0 * std::pow(0.75, t / 0.2);  // B3 sliding down a fourth
    phase += 2.0 * kPi * freq / rate;
    const double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.09);
    return env * (std::sin(phase) + 0.3 * std::sin(2.0 * phase));
  });
}

// One two-note chime per player who joined the table, so the count can be
// heard; the motifs fill the sound's length and the last one rings out.
void Moved(Mix& mix, int count, double seconds) {
  const double ring = 0.9;
  const double gap = std::clamp((seconds - ring) / count, 0.3, 0.6);
  for (int i = 0; i < count; ++i) {
    Chime(mix, gap * i, Pitch(76), 0.4, 0.18);         // E
    Chime(mix, gap * i + 0.09, Pitch(81), 0.5, 0.25);  // A
  }
}

void GameOver(Mix& mix) {
  // A falling line in A minor over a held low chord.
  const int melody[] = {76, 74, 72, 71, 69};
  for (int i = 0; i < 5; ++i) {
    const double length = i == 4 ? 1.6 : 0.5;
    Pad(mix, 0.45 * i, length, Pitch(melody[i]), 0.35);
  }
  Pad(mix, 0.0, 3.4, Pitch(45), 0.22);
  Pad(mix, 1.8, 1.6, Pitch(52), 0.14);
  Pad(mix, 1.8, 1.6, Pitch(57), 0.12);
}

void Win(Mix& mix) {
  struct Note {
    double start, length;
    int midi;
  };
  static constexpr Note kFanfare[] = {{0.0, 0.14, 67},  {0.16, 0.14, 67}, {0.32, 0.14, 67},
                                      {0.48, 0.55, 72}, {1.05, 0.2, 67},  {1.27, 0.2, 72},
                                      {1.49, 2.9, 76}};
  for (const Note& n : kFanfare) Horn(mix, n.start, n.length, Pitch(n.midi), 0.35);
  // The closing chord under the last note, and a sparkle of bells.
  for (int midi : {60, 64, 67}) Horn(mix, 1.49, 2.9, Pitch(midi), 0.09);
  const int bells[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) Chime(mix, 1.55 + 0.11 * i, Pitch(bells[i]), 0.12, 0.35);
}

struct Recipe {
  std::function<void(Mix&, double)> draw;
  double peak;  // loudest sample as a fraction of full scale
};

const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"BUTTONCLICK", {[](Mix& m, double) { ButtonClick(m); }, 0.45}},
      {"DEAL", {[](Mix& m, double) { Deal(m); }, 0.5}},
      {"WONHAND", {[](Mix& m, double) { WonHand(m); }, 0.7}},
      {"LOSTHAND", {[](Mix& m, double) { LostHand(m); }, 0.6}},
      {"MOVED", {[](Mix& m, double s) { Moved(m, 1, s); }, 0.65}},
      {"TWOMOVED", {[](Mix& m, double s) { Moved(m, 2, s); }, 0.65}},
      {"THREEMOVED", {[](Mix& m, double s) { Moved(m, 3, s); }, 0.65}},
      {"FOURMOVED", {[](Mix& m, double s) { Moved(m, 4, s); }, 0.65}},
      {"FIVEMOVED", {[](Mix& m, double s) { Moved(m, 5, s); }, 0.65}},
      {"SIXMOVED", {[](Mix& m, double s) { Moved(m, 6, s); }, 0.65}},
      {"GAMEOVER", {[](Mix& m, double) { GameOver(m); }, 0.7}},
      {"WIN", {[](Mix& m, double) { Win(m); }, 0.75}}};
  return recipes;
}

// Short fades at both ends so a sound never starts or stops with a click.
void Fade(std::vector<double>& s, int rate) {
  const std::size_t in = std::min(s.size() / 2, static_cast<std::size_t>(rate * 0.002));
  const std::size_t out = std::min(s.size() / 2, static_cast<std::size_t>(rate * 0.015));
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<double>(i) / in;
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / out;
}

void Normalise(std::vector<double>& s, double peak) {
  double top = 0.0;
  for (double v : s) top = std::max(top, std::abs(v));
  if (top > 0.0)
    for (double& v : s) v *= peak / top;
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

std::vector<uint8_t> WaveFile(const std::vector<double>& samples, int rate) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);        // format chunk size
  PutLe(out, 1, 2);         // PCM
  PutLe(out, 1, 2);         // mono
  PutLe(out, rate, 4);      // samples per second
  PutLe(out, rate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);         // bytes per sample frame
  PutLe(out, 16, 2);        // bits per sample
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (double v : samples) {
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    PutLe(out, static_cast<uint32_t>(static_cast<int16_t>(q)), 2);
  }
  return out;
}

}  // namespace

const std::vector<SoundFormat>& SoundFormats() {
  static const std::vector<SoundFormat> formats = {
      {"BUTTONCLICK", 22050, 0.05}, {"DEAL", 44100, 0.18},      {"WONHAND", 44100, 0.51},
      {"LOSTHAND", 44100, 0.20},    {"MOVED", 44100, 1.68},     {"TWOMOVED", 44100, 2.98},
      {"THREEMOVED", 44100, 2.54},  {"FOURMOVED", 44100, 2.59}, {"FIVEMOVED", 44100, 2.73},
      {"SIXMOVED", 44100, 2.30},    {"GAMEOVER", 44100, 3.48},  {"WIN", 44100, 4.62}};
  return formats;
}

std::vector<uint8_t> SynthesiseWave(const SoundFormat& sound) {
  Mix mix(sound.sampleRate, static_cast<std::size_t>(std::lround(sound.sampleRate * sound.seconds)));
  const auto recipe = Recipes().find(sound.name);
  if (recipe != Recipes().end()) {
    recipe->second.draw(mix, sound.seconds);
    Fade(mix.Samples(), sound.sampleRate);
    Normalise(mix.Samples(), recipe->second.peak);
  }
  return WaveFile(mix.Samples(), sound.sampleRate);
}

}  // namespace holdem
