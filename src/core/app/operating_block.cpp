#include "core/app/operating_block.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace rg4 {

namespace {

using Number = std::optional<double> OperatingInputs::*;
using Code = std::string OperatingInputs::*;

struct NumberKey {
  const char* key;
  Number field;
};
struct CodeKey {
  const char* key;
  Code field;
};

// In the order the block is written.
constexpr NumberKey kTemperatures[] = {{"TempMin", &OperatingInputs::TempMin},
                                       {"TempMax", &OperatingInputs::TempMax},
                                       {"TempAssembly", &OperatingInputs::TempAssembly}};
constexpr CodeKey kMetals[] = {{"Housing", &OperatingInputs::Housing},
                               {"Shaft", &OperatingInputs::Shaft}};
constexpr NumberKey kMetalAlphas[] = {{"HousingAlpha", &OperatingInputs::HousingAlpha},
                                      {"ShaftAlpha", &OperatingInputs::ShaftAlpha}};
constexpr CodeKey kCompound = {"Compound", &OperatingInputs::Compound};
constexpr NumberKey kRing[] = {{"CompoundAlpha", &OperatingInputs::CompoundAlpha},
                               {"Hardness", &OperatingInputs::Hardness},
                               {"Swell", &OperatingInputs::Swell},
                               {"Pressure", &OperatingInputs::Pressure},
                               {"PressureSides", &OperatingInputs::PressureSides}};

template <typename Fn>
void ForEachKey(Fn fn) {
  for (const auto& k : kTemperatures) fn(k);
  for (const auto& k : kMetals) fn(k);
  for (const auto& k : kMetalAlphas) fn(k);
  fn(kCompound);
  for (const auto& k : kRing) fn(k);
}

void Line(std::string& out, std::string_view key, std::string_view value) {
  out.append(key);
  out.push_back('=');
  out.append(value);
  out.append("\r\n");
}

bool IsAscii(std::string_view t) {
  for (unsigned char c : t)
    if (c >= 0x80 || (c < 0x20 && c != '\t')) return false;
  return true;
}

bool IsBlank(std::string_view t) {
  return t.find_first_not_of(" \t") == std::string_view::npos;
}

// A C-locale number, the whole text, finite.
std::optional<double> ParseNumber(std::string_view t) {
  if (t.empty() || t.front() == '+') return std::nullopt;
  double value = 0;
  const auto [end, ec] =
      std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string OperatingNumber(double value) {
  char buffer[32];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string ComposeOperatingBlock(const OperatingInputs& in) {
  if (!in.Any()) return "";
  std::string out;
  out.append(OperatingBlockHeader);
  out.append("\r\n");
  ForEachKey([&](const auto& k) {
    const auto& value = in.*(k.field);
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
      if (!value.empty()) Line(out, k.key, value);
    } else {
      if (value) Line(out, k.key, OperatingNumber(*value));
    }
  });
  for (const auto& [key, value] : in.UnknownKeys) Line(out, key, value);
  return out;
}

bool ParseOperatingBlock(const std::vector<std::string>& lines, std::size_t first,
                         OperatingInputs& result, std::string& error) {
  OperatingInputs in;
  std::size_t i = first;
  while (i < lines.size() && IsBlank(lines[i])) ++i;
  if (i == lines.size()) {
    result = in;
    return true;
  }
  auto fail = [&](std::size_t line, const std::string& why) {
    error = "Zeile " + std::to_string(line + 1) + ": " + why;
    return false;
  };
  if (lines[i] != OperatingBlockHeader)
    return fail(i, std::string("erwartet ") + OperatingBlockHeader);
  std::set<std::string> seen;
  for (++i; i < lines.size(); ++i) {
    const std::string& text = lines[i];
    if (IsBlank(text)) continue;
    if (!IsAscii(text)) return fail(i, "kein ASCII-Text");
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return fail(i, "kein key=value");
    const std::string key = text.substr(0, eq);
    const std::string value = text.substr(eq + 1);
    if (key.find_first_of(" \t") != std::string::npos || value.empty() || value.front() == ' ' ||
        value.back() == ' ')
      return fail(i, "Leerzeichen oder leerer Wert bei " + key);
    if (!seen.insert(key).second) return fail(i, "doppelter Schl\x81ssel " + key);
    bool known = false;
    bool ok = true;
    ForEachKey([&](const auto& k) {
      if (known || key != k.key) return;
      known = true;
      auto& field = in.*(k.field);
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
        field = value;
      } else {
        field = ParseNumber(value);
        ok = field.has_value();
      }
    });
    if (!ok) return fail(i, "keine Zahl: " + text);
    if (!known) in.UnknownKeys.push_back({key, value});
  }
  result = in;
  return true;
}

}  // namespace rg4
