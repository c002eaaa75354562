// Tip of the day: the tips file and the tip shown.
#include "shell/Tips.h"

#include <algorithm>

#include "tournament/RosterFile.h"

namespace holdem {

std::vector<std::string> SplitTips(std::string_view bytes) {
  std::vector<std::string> tips;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
    tips.push_back(Cp1252ToUtf8(bytes.substr(0, end)));
    std::size_t next = end;
    if (next < bytes.size() && bytes[next] == '\r') ++next;
    if (next < bytes.size() && bytes[next] == '\n') ++next;
    bytes.remove_prefix(next);
  }
  return tips;
}

std::string MissingTipsText() {
  const std::string file = kTipFileName;
  return "That the " + file + " file was not found? " + "\r\n\r\n" + "Create a text file named " +
         file + " using NotePad with 1 tip per line. " +
         "Then place it in the same directory as the application. ";
}

void TipOfTheDay::Form_Load() {
  chkLoadTipsAtStartup = true;
  rnd_.Reseed();
  if (!LoadTips(programFolder_ + kTipFileName)) lblTipText = MissingTipsText();
}

bool TipOfTheDay::LoadTips(const std::string& sFile) {
  std::string bytes;
  if (sFile.empty() || !ReadFilePrefix(sFile, kMaxTipsFileBytes + 1, bytes)) return false;
  // A file cut short by the limit loses its last, unfinished line.
  if (bytes.size() > kMaxTipsFileBytes) {
    const std::size_t lastEnd = bytes.find_last_of("\r\n", kMaxTipsFileBytes - 1);
    bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
  }
  Tips = SplitTips(bytes);
  DoNextTip();
  return true;
}

void TipOfTheDay::DoNextTip() {
  const auto count = static_cast<double>(Tips.size());
  const double drawn = static_cast<double>(rnd_.Next()) * count + 1.0;
  CurrentTip = static_cast<int32_t>(std::clamp(drawn, 1.0, std::max(count, 1.0)));
  DisplayCurrentTip();
}

void TipOfTheDay::DisplayCurrentTip() {
  if (CurrentTip < 1 || static_cast<std::size_t>(CurrentTip) > Tips.size()) return;
  lblTipText = Tips[static_cast<std::size_t>(CurrentTip) - 1];
}

void TipOfTheDay::chkLoadTipsAtStartup_Click() {
  game_.SetShowTips(chkLoadTipsAtStartup);
  mnuTips_.SetChecked(chkLoadTipsAtStartup);
}

}  // namespace holdem
