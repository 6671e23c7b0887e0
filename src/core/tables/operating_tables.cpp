#include "core/tables/operating_tables.h"

#include <cmath>

#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/config/user_tables.h"
#include "core/seal/check_steps.h"
#include "core/seal/design_state.h"
#include "core/tables/dbf_table.h"
#include "core/util/format.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

constexpr double kMicro = 1e-6;

std::optional<double> OptionalNumber(const DbfTable& t, std::string_view field) {
  const std::string text = TrimBlanks(t.GetField(field));
  if (text.empty()) return std::nullopt;
  return ParseReal(text);
}

bool HasField(const DbfTable& t, std::string_view name) {
  for (int n = 1; n <= t.FieldCount(); ++n)
    if (t.FieldName(n) == name) return true;
  return false;
}

// Reads every record that is not deleted from the first of the folders that has the table;
// false when none has it. opened(table) sees the table before its records.
template <typename Opened, typename Fn>
bool ForEachRecordIn(const std::vector<std::string>& folders, const char* name, Opened opened,
                     Fn fn) {
  for (const std::string& folder : folders) {
    DbfTable t;
    if (folder.empty() || !t.Open(folder + name + ".dbf")) continue;
    opened(t);
    for (long r = 1; r <= t.RecCount(); ++r) {
      t.Go(r);
      if (!t.IsDeleted()) fn(t);
    }
    return true;
  }
  return false;
}

template <typename Fn>
bool ForEachRecord(const std::vector<std::string>& folders, const char* name, Fn fn) {
  return ForEachRecordIn(
      folders, name, [](const DbfTable&) {}, fn);
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

const MetalRow* FindMetal(const OperatingTables& t, const std::string& code) {
  for (const auto& m : t.metals)
    if (Upper(m.code) == Upper(code)) return &m;
  return nullptr;
}

const CompoundRow* FindCompound(const OperatingTables& t, const std::string& code) {
  for (const auto& c : t.compounds)
    if (Upper(c.code) == Upper(code)) return &c;
  return nullptr;
}

const std::string& GermanName(const std::string& name, const std::string& germanName) {
  return germanName.empty() ? name : germanName;
}

// A source that reads the same in both languages.
CoefficientSource Plain(const std::string& text) {
  return {text, text};
}

// A table row named by its code and its name in each language, then what follows.
template <typename Row>
CoefficientSource RowSource(const Row& row, const std::string& after) {
  return {row.code + " " + row.name + after,
          row.code + " " + GermanName(row.name, row.germanName) + after};
}

// The coefficient of a metal part: typed in, else from its code, else none (the part keeps its
// size).
bool MetalAlpha(const char* key, const std::string& code, const std::optional<double>& typed,
                const OperatingTables& tables, double& alpha, CoefficientSource& source,
                std::string& error) {
  if (typed) {
    alpha = *typed;
    source = Plain(std::string(key) + "Alpha");
    return true;
  }
  if (code.empty()) {
    alpha = 0;
    source = Plain("-");
    return true;
  }
  const MetalRow* m = FindMetal(tables, code);
  if (m == nullptr) {
    error = std::string("unbekannter Werkstoff ") + key + "=" + code;
    return false;
  }
  alpha = m->alpha;
  source = RowSource(*m, std::string(" (") + MetalTableName + ")");
  return true;
}

}  // namespace

const std::string& LocalName(const MetalRow& row) {
  return TextLanguage(Config().Language) == LanguageGerman ? GermanName(row.name, row.germanName)
                                                           : row.name;
}

const std::string& LocalName(const CompoundRow& row) {
  return TextLanguage(Config().Language) == LanguageGerman ? GermanName(row.name, row.germanName)
                                                           : row.name;
}

OperatingTables ReadOperatingTables(const std::string& folder, const std::string& shipped) {
  OperatingTables t;
  const std::vector<std::string> folders = {folder, shipped == folder ? std::string() : shipped};
  ForEachRecord(folders, MetalTableName, [&](const DbfTable& r) {
    const auto alpha = OptionalNumber(r, "ALPHA");
    if (alpha)
      t.metals.push_back({TrimBlanks(r.GetField("CODE")), TrimBlanks(r.GetField("NAME")),
                          *alpha * kMicro, TrimBlanks(r.GetField("NAMEDE"))});
  });
  bool withAlpha = true;
  const auto opened = [&](const DbfTable& table) { withAlpha = HasField(table, "ALPHA"); };
  ForEachRecordIn(folders, CompoundTableName, opened, [&](const DbfTable& r) {
    CompoundRow c;
    c.code = TrimBlanks(r.GetField("CODE"));
    c.name = TrimBlanks(r.GetField("NAME"));
    c.germanName = TrimBlanks(r.GetField("NAMEDE"));
    if (const auto a = OptionalNumber(r, "ALPHA")) c.alpha = *a * kMicro;
    c.hardness = OptionalNumber(r, "SHORE");
    c.tempMin = OptionalNumber(r, "TMIN");
    c.tempMax = OptionalNumber(r, "TMAX");
    t.compounds.push_back(c);
  });
  // A material table of an older version has no expansion: the shipped one's, by code.
  if (!withAlpha && !shipped.empty() && shipped != folder) {
    const OperatingTables fromShipped = ReadOperatingTables(shipped);
    for (CompoundRow& c : t.compounds)
      for (const CompoundRow& s : fromShipped.compounds)
        if (s.code == c.code) c.alpha = s.alpha;
  }
  ForEachRecord(folders, ExtrusionTableName, [&](const DbfTable& r) {
    ExtrusionLimitRow row;
    row.pressure = OptionalNumber(r, "PRESSURE").value_or(0);
    row.gap[0] = OptionalNumber(r, "GAP70");
    row.gap[1] = OptionalNumber(r, "GAP80");
    row.gap[2] = OptionalNumber(r, "GAP90");
    t.extrusionLimits.push_back(row);
  });
  ForEachRecord(folders, BackupTableName, [&](const DbfTable& r) {
    t.backupGrooves.push_back({OptionalNumber(r, "D2").value_or(0),
                               OptionalNumber(r, "B1BU").value_or(0),
                               OptionalNumber(r, "B2BU").value_or(0)});
  });
  return t;
}

bool ResolveOperatingInputs(const OperatingInputs& in, int sealingType,
                            const OperatingTables& tables, OperatingData& d, std::string& error) {
  d = OperatingData{};
  OperatingInputs known = in;
  known.UnknownKeys.clear();
  d.active = known.Any();
  if (!d.active) return true;
  d.tempAssembly = in.TempAssembly.value_or(DefaultAssemblyTemperature);
  d.tempMin = in.TempMin.value_or(d.tempAssembly);
  d.tempMax = in.TempMax.value_or(d.tempAssembly);
  if (d.tempMin > d.tempMax) {
    error = "TempMin > TempMax";
    return false;
  }
  if (!MetalAlpha("Housing", in.Housing, in.HousingAlpha, tables, d.housingAlpha, d.housingSource,
                  error))
    return false;
  // A face groove has no shaft.
  if (!check::IsAxial(sealingType) &&
      !MetalAlpha("Shaft", in.Shaft, in.ShaftAlpha, tables, d.shaftAlpha, d.shaftSource, error))
    return false;

  const CompoundRow* compound = nullptr;
  if (!in.Compound.empty()) {
    compound = FindCompound(tables, in.Compound);
    if (compound == nullptr) {
      error = "unbekannter Werkstoff Compound=" + in.Compound;
      return false;
    }
    d.serviceMin = compound->tempMin;
    d.serviceMax = compound->tempMax;
    d.hardness = compound->hardness;
  }
  const bool temperatureRange = d.tempMin != d.tempAssembly || d.tempMax != d.tempAssembly;
  if (in.CompoundAlpha) {
    d.compoundAlpha = *in.CompoundAlpha;
    d.compoundSource =
        compound != nullptr ? RowSource(*compound, ", CompoundAlpha") : Plain("CompoundAlpha");
  } else if (compound != nullptr && compound->alpha) {
    d.compoundAlpha = *compound->alpha;
    d.compoundSource = RowSource(*compound, std::string(" (") + CompoundTableName + ")");
  } else if (temperatureRange) {
    error = compound != nullptr ? "kein Ausdehnungskoeffizient f\x81r Compound=" + in.Compound +
                                      ": CompoundAlpha angeben"
                                : "Compound oder CompoundAlpha fehlt";
    return false;
  } else {
    d.compoundSource = compound != nullptr ? RowSource(*compound, "") : Plain("-");
  }
  if (in.Hardness) d.hardness = *in.Hardness;
  d.swellPct = in.Swell.value_or(0);
  if (d.swellPct <= -100) {
    error = "Swell <= -100";
    return false;
  }
  d.pressureBar = in.Pressure.value_or(0);
  if (d.pressureBar < 0) {
    error = "Pressure < 0";
    return false;
  }
  if (in.PressureSides && *in.PressureSides != 1 && *in.PressureSides != 2) {
    error = "PressureSides nicht 1 oder 2";
    return false;
  }
  d.pressureSides = in.PressureSides.value_or(1) >= 2 ? 2 : 1;
  d.extrusionLimits = tables.extrusionLimits;
  d.backupGrooves = tables.backupGrooves;
  return true;
}

void InstallOperatingTables() {
  InstallOperatingResolver(
      [](const OperatingInputs& inputs, int sealingType, OperatingData& data, std::string& error) {
        const std::string folder = NormalizeFolder(Config().DbfDir);
        return ResolveOperatingInputs(
            inputs, sealingType, ReadOperatingTables(folder, ShippedTableFolder()), data, error);
      });
}

}  // namespace rg4
