#pragma once
// A colour as red, green and blue 0..255, so that the engine can say which
// colour a control takes without knowing how the window draws it.

#include <cstdint>

namespace holdem {

struct Rgb {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace holdem
