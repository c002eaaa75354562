// The settings reader, as start-up uses it: the file in the program folder,
// or the design settings when it is missing or not understood.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FakeHost.h"
#include "FuzzCheck.h"
#include "shell/Settings.h"
#include "table/Game.h"

using namespace holdem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto parsed = ParseSettings(bytes);
  fuzz::WriteScratch(kSettingsFileName, bytes);
  testing::FakeHost host;
  SeededRandom random(1);
  auto game = std::make_unique<Game>(host, random);
  game->Form_Load(fuzz::ScratchFolder().string());
  const GameSettings expected = parsed.value_or(GameSettings{});
  FUZZ_CHECK(game->GameSpeed == expected.GameSpeed, "the speed is not the file's");
  FUZZ_CHECK(game->SoundOn == expected.SoundOn && game->mnuSound.Checked == expected.SoundOn,
             "the sound setting is not the file's");
  FUZZ_CHECK(game->ShowTips == expected.ShowTips && game->mnuTips.Checked == expected.ShowTips,
             "the tips setting is not the file's");
  FUZZ_CHECK(game->EnabledTimerCount() == 0, "start-up runs a hand timer");
  return 0;
}
