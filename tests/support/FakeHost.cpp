#include "FakeHost.h"

#include <algorithm>

namespace holdem::testing {

MsgResult FakeHost::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                           const std::string& title) {
  msgBoxes.push_back({text, buttons, icon, title});
  Log("msgbox " + text);
  if (!msgAnswers.empty()) {
    const MsgResult r = msgAnswers.front();
    msgAnswers.pop_front();
    return r;
  }
  return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Yes;
}

std::optional<std::string> FakeHost::FileDialog(FileDialogMode mode, const std::string& title,
                                                const std::string& filter,
                                                const std::string& initialDir) {
  fileDialogs.push_back({mode, title, filter, initialDir});
  Log(mode == FileDialogMode::Open ? "file Open" : "file Save");
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

int FakeHost::CountSound(const std::string& name) const {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

float ScriptedRandom::Next() {
  if (draws_.empty()) {
    if (fallback) return fallback->Next();
    throw std::runtime_error("ScriptedRandom: the script has no more draws");
  }
  const float r = draws_.front();
  draws_.pop_front();
  return r;
}

}  // namespace holdem::testing
