// A fuzz target without libFuzzer, for the test suite: every seed file, then
// a fixed number of mutations of each (bytes flipped, cut, doubled, mixed
// with another seed), drawn from a fixed seed so a run repeats exactly.
//
//   fuzz_<name>_replay [--mutations N] FOLDER_OR_FILE...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadSeeds(const std::vector<fs::path>& places) {
  std::vector<fs::path> files;
  for (const fs::path& place : places) {
    if (fs::is_directory(place)) {
      for (const auto& e : fs::directory_iterator(place))
        if (e.is_regular_file()) files.push_back(e.path());
    } else {
      files.push_back(place);
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> seeds;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

std::string Mutate(std::string s, const std::vector<std::string>& seeds, std::mt19937& rng) {
  const auto below = [&](size_t n) { return n == 0 ? size_t{0} : size_t{rng() % n}; };
  static const char kInteresting[] = {'\r', '\n', ',', '"', '-', '0', '9', ' ', '\0', '\xFF'};
  for (int edits = 1 + static_cast<int>(below(4)); edits > 0; --edits) {
    const size_t at = below(s.size() + 1);
    switch (below(7)) {
      case 0:  // one byte to anything
        if (!s.empty()) s[below(s.size())] = static_cast<char>(rng());
        break;
      case 1:  // one byte to a byte the readers look for
        if (!s.empty()) s[below(s.size())] = kInteresting[below(sizeof kInteresting)];
        break;
      case 2:  // cut short
        s.resize(at);
        break;
      case 3:  // a run taken out
        s.erase(at, below(64));
        break;
      case 4:  // a run doubled
        s.insert(at, s.substr(at, below(128)));
        break;
      case 5: {  // a piece of another seed
        const std::string& other = seeds[below(seeds.size())];
        const size_t from = below(other.size());
        s.insert(at, other.substr(from, below(256)));
        break;
      }
      default:  // a number grown long
        s.insert(at, std::string(1 + below(12), static_cast<char>('0' + below(10))));
        break;
    }
  }
  return s;
}

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  int mutations = 100;
  std::vector<fs::path> places;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--mutations" && i + 1 < argc) {
      mutations = std::atoi(argv[++i]);
    } else {
      places.emplace_back(arg);
    }
  }
  const std::vector<std::string> seeds = ReadSeeds(places);
  if (seeds.empty()) {
    std::fprintf(stderr, "no seed files\n");
    return 1;
  }
  std::mt19937 rng(20240611);
  size_t runs = 0;
  for (const std::string& seed : seeds) {
    Run(seed);
    ++runs;
    for (int m = 0; m < mutations; ++m, ++runs) Run(Mutate(seed, seeds, rng));
  }
  Run("");
  std::printf("%zu runs, no broken rule\n", runs + 1);
  return 0;
}
