#pragma once
// What the fuzz targets share: a check that stops the run on a broken rule
// (libFuzzer then keeps the input that broke it), and a scratch folder of
// the process's own for the files a reader must open by name.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition, what)                                                 \
  do {                                                                              \
    if (!(condition)) {                                                             \
      std::fprintf(stderr, "broken rule at %s:%d: %s\n", __FILE__, __LINE__, what); \
      std::abort();                                                                 \
    }                                                                               \
  } while (false)

namespace holdem::fuzz {

// A folder removed when the process ends normally; in memory when the
// system offers a memory file system, as the files are rewritten per input.
inline const std::filesystem::path& ScratchFolder() {
  static const struct Folder {
    std::filesystem::path path;
    Folder() {
      const std::filesystem::path shm = "/dev/shm";
      std::error_code error;
      const auto base =
          std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
      path = base / ("holdem_fuzz_" + std::to_string(::getpid()));
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code error;
      std::filesystem::remove_all(path, error);
    }
  } folder;
  return folder.path;
}

// Writes the input to a file of the scratch folder and returns its path.
inline std::string WriteScratch(const char* name, std::string_view bytes) {
  const std::filesystem::path path = ScratchFolder() / name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  FUZZ_CHECK(f != nullptr, "the scratch file cannot be written");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path.string();
}

}  // namespace holdem::fuzz
