// The tips reader: the tips file as the tip window loads it, and the tips
// it then shows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FakeHost.h"
#include "FuzzCheck.h"
#include "shell/Tips.h"
#include "table/Game.h"

using namespace holdem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::WriteScratch(kTipFileName, bytes);
  testing::FakeHost host;
  SeededRandom random(static_cast<uint32_t>(size));
  auto game = std::make_unique<Game>(host, random);
  TipOfTheDay tips(PublicVariables(*game), TipsMenuItem(game->mnuTips), random, game->AppPath);
  FUZZ_CHECK(tips.LoadTips(path), "an ordinary file is not read");
  for (const std::string& tip : tips.Tips)
    FUZZ_CHECK(tip.find_first_of("\r\n") == std::string::npos, "a tip holds a line end");
  for (int next = 0; next < 3; ++next) {
    if (tips.Tips.empty()) break;
    FUZZ_CHECK(tips.CurrentTip >= 1 && static_cast<size_t>(tips.CurrentTip) <= tips.Tips.size(),
               "the tip shown is not in the file");
    FUZZ_CHECK(tips.lblTipText == tips.Tips[tips.CurrentTip - 1], "the label is not the tip");
    tips.cmdNextTip_Click();
  }
  return 0;
}
