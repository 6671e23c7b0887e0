#include "core/graphics/hpgl_state.h"

namespace rg4 {

HpglState& Hpgl() {
  static HpglState state;
  return state;
}

void ResetHpglState() {
  Hpgl() = HpglState{};
}

int HpglPenColor(int pen) {
  static constexpr int kColor[8] = {0, 12, 14, 10, 11, 9, 13, 15};
  return pen >= 1 && pen <= 7 ? kColor[pen] : pen;
}

}  // namespace rg4
