#pragma once
// The settings file: one line "GameSpeed,SoundOn,ShowTips" ended by CR LF,
// for example 2,#TRUE#,#FALSE#.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace holdem {

inline constexpr const char* kSettingsFileName = "settings.dft";

struct GameSettings {
  int16_t GameSpeed = 2;
  bool SoundOn = true;
  bool ShowTips = true;

  bool operator==(const GameSettings&) const = default;
};

// The three fields of the file's first line; nothing when a field is missing
// or not understood. Accepted: a decimal integer that fits 16 bits (sign and
// blanks around it allowed) and "#TRUE#" / "#FALSE#" in any letter case.
std::optional<GameSettings> ParseSettings(std::string_view bytes);

// Reads the settings file; nothing when it is missing, unreadable, not a
// regular file or not understood.
std::optional<GameSettings> ReadSettingsFile(const std::string& path);

}  // namespace holdem
