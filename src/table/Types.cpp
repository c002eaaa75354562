#include "table/Types.h"

namespace holdem {

std::string FormatMoney(double amount) {
  const long long value = std::llround(std::nearbyint(amount));
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return negative ? "-" + out : out;
}

}  // namespace holdem
