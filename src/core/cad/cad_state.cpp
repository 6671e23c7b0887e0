#include <charconv>

#include "core/base/configuration.h"
#include "core/cad/batch_cad_file.h"
#include "core/cad/cad_internal.h"

namespace rg4 {

CadState& Cad() {
  static CadState state;
  return state;
}

bool& DrawBorder() {
  static bool border = false;
  return border;
}

namespace cad_detail {

Session& Out() {
  static Session session;
  return session;
}

void ResetSession() {
  Out() = Session{};
  ForgetBlocks();
}

}  // namespace cad_detail

void ResetCadState() {
  Cad() = CadState{};
  DrawBorder() = false;
  cad_detail::ReplayEntityLimit() = cad_detail::kDefaultReplayEntityLimit;
  cad_detail::ResetSession();
}

double DimensionUnit() {
  return Cad().dimensionUnit;
}

int CadLayerNumber(int n) {
  if (n < 0) return 0;
  return n > 31 ? n % 16 + 16 : n;
}

std::string CadLayerName(int n) {
  n = CadLayerNumber(n);
  if (n == 0) return "0";
  if (n <= 5) return Config().LayerName[static_cast<std::size_t>(n)];
  return std::to_string(n);
}

int CadLayerFromName(const std::string& name) {
  for (int k = 0; k <= 5; ++k) {
    const std::string& layerName =
        k == 0 ? std::string("0") : Config().LayerName[static_cast<std::size_t>(k)];
    if (name == layerName) return k;
  }
  int n = 0;
  auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec != std::errc() || ptr != name.data() + name.size()) return 0;
  return n;
}

std::string CadTargetExtension(CadTarget t) {
  switch (t) {
    case CadTarget::Dxf:
      return "dxf";
    case CadTarget::Iges:
      return "igs";
    case CadTarget::Text:
      return "txt";
    default:
      return {};
  }
}

std::string BatchCadFileName(const std::string& base, CadTarget t) {
  if (t == CadTarget::Text) return base + "_cad.txt";
  return base + "." + CadTargetExtension(t);
}

}  // namespace rg4
