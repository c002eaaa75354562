// Start-up, the settings file and the Settings menu.
#include "shell/Settings.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "shell/SafeFile.h"
#include "table/Game.h"

namespace holdem {

namespace {

// A settings line is a couple of dozen bytes; a file is never read further
// than this, however large it is.
constexpr std::size_t kMaxSettingsBytes = 4096;

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<int16_t> ParseInteger(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int16_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

std::optional<bool> ParseBoolean(std::string_view s) {
  s = Trim(s);
  if (SameIgnoringCase(s, "#TRUE#")) return true;
  if (SameIgnoringCase(s, "#FALSE#")) return false;
  return std::nullopt;
}

// Design state of the check marks and intervals is kept for any other speed.
struct SpeedRow {
  int16_t speed;
  int deal, bet, handOver;
};
constexpr std::array<SpeedRow, 3> kSpeedIntervals = {{
    {1, 350, 800, 1000},
    {2, 450, 1200, 1200},
    {3, 550, 1600, 1600},
}};

constexpr std::array<TimerId, 4> kDealTimers = {TimerId::DealHole, TimerId::DealFlop,
                                                TimerId::DealTurn, TimerId::DealRiver};
constexpr std::array<TimerId, 4> kBetTimers = {TimerId::BetHole, TimerId::BetFlop, TimerId::BetTurn,
                                               TimerId::BetRiver};

}  // namespace

std::optional<GameSettings> ParseSettings(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find_first_of("\r\n"));
  std::array<std::string_view, 3> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t comma = bytes.find(',');
    if (comma == std::string_view::npos && i + 1 < fields.size()) return std::nullopt;
    fields[i] = bytes.substr(0, comma);
    bytes = comma == std::string_view::npos ? std::string_view() : bytes.substr(comma + 1);
  }
  const auto speed = ParseInteger(fields[0]);
  const auto sound = ParseBoolean(fields[1]);
  const auto tips = ParseBoolean(fields[2]);
  if (!speed || !sound || !tips) return std::nullopt;
  return GameSettings{*speed, *sound, *tips};
}

std::optional<GameSettings> ReadSettingsFile(const std::string& path) {
  std::string bytes;
  if (!ReadFilePrefix(path, kMaxSettingsBytes, bytes)) return std::nullopt;
  return ParseSettings(bytes);
}

void Game::Form_Load(const std::string& programFolder) {
  // An empty folder would put the data files at the file system's root.
  const std::string folder = programFolder.empty() ? "." : programFolder;
  AppPath = folder.back() == '/' ? folder : folder + "/";
  // A missing or damaged file starts with the design settings, and the
  // design intervals and check marks stay as they are; the exit writes a
  // good file back.
  const std::optional<GameSettings> read = ReadSettingsFile(AppPath + kSettingsFileName);
  const GameSettings settings = read.value_or(GameSettings{});
  GameSpeed = settings.GameSpeed;
  SoundOn = settings.SoundOn;
  ShowTips = settings.ShowTips;
  if (read) ApplyGameSpeed();
  mnuSound.Checked = SoundOn;
  StandingsPath = AppPath + "stnd.dat";
  mnuTips.Checked = ShowTips;
}

void Game::ApplyGameSpeed() {
  const auto row = std::find_if(kSpeedIntervals.begin(), kSpeedIntervals.end(),
                                [&](const SpeedRow& r) { return r.speed == GameSpeed; });
  if (row == kSpeedIntervals.end()) return;
  mnuFastSpeed.Checked = GameSpeed == 1;
  mnuMediumSpeed.Checked = GameSpeed == 2;
  mnuSlowSpeed.Checked = GameSpeed == 3;
  for (TimerId id : kDealTimers) Timer(id).Interval = row->deal;
  for (TimerId id : kBetTimers) Timer(id).Interval = row->bet;
  Timer(TimerId::HandOver).Interval = row->handOver;
}

void Game::mnuFastSpeed_Click() {
  GameSpeed = 1;
  ApplyGameSpeed();
}

void Game::mnuMediumSpeed_Click() {
  GameSpeed = 2;
  ApplyGameSpeed();
}

void Game::mnuSlowSpeed_Click() {
  GameSpeed = 3;
  ApplyGameSpeed();
}

void Game::mnuSound_Click() {
  mnuSound.Checked = !mnuSound.Checked;
  SoundOn = mnuSound.Checked;
}

void Game::mnuTips_Click() {
  mnuTips.Checked = !mnuTips.Checked;
  ShowTips = mnuTips.Checked;
}

}  // namespace holdem
