// The shipped operating tables (metals, compounds, extrusion limits, back-up ring grooves) built
// from their sources as the build does, read back and resolved against case inputs.
#include "core/tables/operating_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/base/messages.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/tables/csv_table_source.h"
#include "core/util/format.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::ScratchDir;

class OperatingTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new ScratchDir;
    const std::string sources = std::string(RG4_SOURCE_DATA_DIR) + "/tables/";
    for (const char* name :
         {MetalTableName, CompoundTableName, ExtrusionTableName, BackupTableName}) {
      std::string csv;
      ASSERT_EQ(ReadTableFile(sources + name + ".csv", csv), "") << name;
      ASSERT_EQ(BuildTableFromCsv(csv, dir_->File(std::string(name) + ".dbf")), "") << name;
    }
    tables_ = new OperatingTables(ReadOperatingTables(dir_->path()));
  }
  static void TearDownTestSuite() {
    delete tables_;
    delete dir_;
  }
  static OperatingData Resolve(const OperatingInputs& in, int type = OuterSealing) {
    OperatingData d;
    std::string error;
    EXPECT_TRUE(ResolveOperatingInputs(in, type, *tables_, d, error)) << error;
    return d;
  }
  static std::string Error(const OperatingInputs& in, int type = OuterSealing) {
    OperatingData d;
    std::string error;
    EXPECT_FALSE(ResolveOperatingInputs(in, type, *tables_, d, error));
    return error;
  }
  static ScratchDir* dir_;
  static OperatingTables* tables_;
};

ScratchDir* OperatingTablesTest::dir_ = nullptr;
OperatingTables* OperatingTablesTest::tables_ = nullptr;

TEST_F(OperatingTablesTest, ShippedRowsHaveTheirMeaning) {
  ASSERT_EQ(tables_->metals.size(), 7u);
  for (const auto& m : tables_->metals) {
    // Metals expand between about 8 and 24 millionths per kelvin.
    EXPECT_GT(m.alpha, 8e-6) << m.code;
    EXPECT_LT(m.alpha, 25e-6) << m.code;
  }
  // Every shipped row is named in German as well, and differently where the words differ.
  for (const auto& m : tables_->metals) {
    EXPECT_NE(m.germanName, "") << m.code;
    if (m.code != "BRONZE") EXPECT_NE(m.germanName, m.name) << m.code;
  }
  for (const auto& c : tables_->compounds) {
    EXPECT_NE(c.germanName, "") << c.code;
    EXPECT_NE(c.germanName, c.name) << c.code;
  }
  for (const char* code : {"NBR", "HNBR", "FKM", "EPDM", "VMQ", "FFKM"}) {
    const auto it = std::find_if(tables_->compounds.begin(), tables_->compounds.end(),
                                 [&](const CompoundRow& c) { return c.code == code; });
    ASSERT_NE(it, tables_->compounds.end()) << code;
    EXPECT_TRUE(it->tempMin && it->tempMax && *it->tempMin < *it->tempMax) << code;
    // Where a coefficient is given, an elastomer expands about ten to twenty times as much
    // as steel.
    if (it->alpha) {
      EXPECT_GT(*it->alpha, 100e-6) << code;
    }
  }
  // The shipped compound coefficients (10^-6/K) as their sources give them, and the compounds
  // without a published value left empty.
  const std::pair<const char*, std::optional<double>> kAlpha[] = {
      {"NBR", 235e-6},       {"VMQ", 270e-6},     {"FKM", 160e-6},        {"EPDM", 160e-6},
      {"FFKM", 230e-6},      {"CR", 218e-6},      {"HNBR", std::nullopt}, {"FVMQ", std::nullopt},
      {"ACM", std::nullopt}, {"AU", std::nullopt}};
  for (const auto& [code, alpha] : kAlpha) {
    const auto it = std::find_if(tables_->compounds.begin(), tables_->compounds.end(),
                                 [&](const CompoundRow& c) { return c.code == code; });
    ASSERT_NE(it, tables_->compounds.end()) << code;
    ASSERT_EQ(it->alpha.has_value(), alpha.has_value()) << code;
    if (alpha) EXPECT_DOUBLE_EQ(*it->alpha, *alpha) << code;
  }
  // Extrusion limits: rising pressure, falling admissible gap, harder rings take larger gaps.
  const auto& rows = tables_->extrusionLimits;
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i].gap[0] && rows[i].gap[2]);
    EXPECT_LT(*rows[i].gap[0], *rows[i].gap[2]);
    if (i > 0) {
      EXPECT_GT(rows[i].pressure, rows[i - 1].pressure);
      EXPECT_LT(*rows[i].gap[0], *rows[i - 1].gap[0]);
      EXPECT_LT(*rows[i].gap[2], *rows[i - 1].gap[2]);
    }
  }
  // Back-up grooves are wider than the plain groove and wider again for two rings.
  ASSERT_EQ(tables_->backupGrooves.size(), 5u);
  for (const auto& b : tables_->backupGrooves) {
    EXPECT_GT(b.widthOne, 1.3 * b.d2) << b.d2;
    EXPECT_GT(b.widthTwo, b.widthOne) << b.d2;
  }
}

TEST_F(OperatingTablesTest, DefaultsTypedValuesAndCodes) {
  OperatingInputs in;
  in.TempMax = 120;
  in.Housing = "AL";
  in.Shaft = "steel";  // codes compare without case
  in.Compound = "NBR";
  const OperatingData d = Resolve(in);
  EXPECT_TRUE(d.active);
  EXPECT_EQ(d.tempAssembly, 20);
  EXPECT_EQ(d.tempMin, 20);  // TempMin defaults to the assembly temperature
  EXPECT_EQ(d.tempMax, 120);
  EXPECT_DOUBLE_EQ(d.housingAlpha, 23.6e-6);
  EXPECT_DOUBLE_EQ(d.shaftAlpha, 11.7e-6);
  EXPECT_DOUBLE_EQ(d.compoundAlpha, 235e-6);
  EXPECT_EQ(d.hardness, 70);
  EXPECT_EQ(d.serviceMin, -30);
  EXPECT_EQ(d.serviceMax, 120);
  EXPECT_EQ(d.swellPct, 0);
  EXPECT_EQ(d.pressureBar, 0);
  EXPECT_EQ(d.housingSource.english, "AL Aluminium alloy (6061) (oringmet)");
  EXPECT_EQ(d.housingSource.german, "AL Aluminiumlegierung (6061) (oringmet)");
  EXPECT_EQ(d.compoundSource.german, "NBR Acrylnitril-Butadien-Kautschuk (oringmat)");

  // Typed coefficients and hardness win over the tables.
  in.HousingAlpha = 2.3e-05;
  in.CompoundAlpha = 1.5e-4;
  in.Hardness = 90;
  const OperatingData typed = Resolve(in);
  EXPECT_EQ(typed.housingAlpha, 2.3e-05);
  EXPECT_EQ(typed.compoundAlpha, 1.5e-4);
  EXPECT_EQ(typed.hardness, 90);
  EXPECT_EQ(typed.housingSource.english, "HousingAlpha");
  EXPECT_EQ(typed.housingSource.german, "HousingAlpha");
  EXPECT_EQ(typed.compoundSource.german, "NBR Acrylnitril-Butadien-Kautschuk, CompoundAlpha");

  // Unknown keys alone are no conditions.
  OperatingInputs unknownOnly;
  unknownOnly.UnknownKeys = {{"Colour", "red"}};
  EXPECT_FALSE(Resolve(unknownOnly).active);
}

TEST_F(OperatingTablesTest, UnknownCodesAndMissingValuesNameTheirKey) {
  OperatingInputs in;
  in.Housing = "UNOBT";
  EXPECT_EQ(Error(in), "unbekannter Werkstoff Housing=UNOBT");
  in.Housing = "AL";
  in.Shaft = "WOOD";
  EXPECT_EQ(Error(in), "unbekannter Werkstoff Shaft=WOOD");
  // A face groove has no shaft: its code is not looked at.
  EXPECT_TRUE(Resolve(in, AxialSealing).active);
  in.Shaft.clear();
  in.Compound = "XNBR";
  EXPECT_EQ(Error(in), "unbekannter Werkstoff Compound=XNBR");
  // HNBR has no shipped coefficient: a temperature range needs one typed in.
  in.Compound = "HNBR";
  EXPECT_TRUE(Resolve(in).active);
  in.TempMin = -20;
  EXPECT_EQ(Error(in), "kein Ausdehnungskoeffizient f\x81r Compound=HNBR: CompoundAlpha angeben");
  in.CompoundAlpha = 1.6e-4;
  EXPECT_TRUE(Resolve(in).active);
  in.TempMax = -30;
  EXPECT_EQ(Error(in), "TempMin > TempMax");
  in.TempMax = 100;
  in.Pressure = -1;
  EXPECT_EQ(Error(in), "Pressure < 0");
  in.Pressure = 10;
  in.PressureSides = 3;
  EXPECT_EQ(Error(in), "PressureSides nicht 1 oder 2");
}

// A user's table folder from an older version: its material table has no expansion field and
// the new tables are missing; both come from the shipped folder, the user's service limits stay.
TEST_F(OperatingTablesTest, OlderUserTablesTakeTheShippedExpansion) {
  ScratchDir user;
  ASSERT_EQ(BuildTableFromCsv("CODE:C:6,NAME:C:64,TMIN:N:4:0,TMAX:N:4:0,SHORE:N:3:0\r\n"
                              "NBR,Own nitrile,-25,110,75\r\n",
                              user.File("oringmat.dbf")),
            "");
  const OperatingTables t = ReadOperatingTables(user.path(), dir_->path());
  ASSERT_EQ(t.compounds.size(), 1u);
  EXPECT_EQ(t.compounds[0].name, "Own nitrile");
  EXPECT_EQ(t.compounds[0].tempMin, -25);
  EXPECT_DOUBLE_EQ(*t.compounds[0].alpha, 235e-6);
  EXPECT_EQ(t.metals.size(), 7u);
  EXPECT_EQ(t.extrusionLimits.size(), 5u);
  // Without a shipped folder the user's tables are all there is.
  EXPECT_FALSE(ReadOperatingTables(user.path()).compounds[0].alpha);
}

// The German name of a row where the table has one; its English name in English, and in German
// where the German one is blank or the table has no such field (a user's table of an older
// version, which loads as it is, without its names taken from elsewhere).
TEST_F(OperatingTablesTest, GermanNamesFallBackToTheEnglishName) {
  ScratchDir withField;
  ASSERT_EQ(BuildTableFromCsv("CODE:C:6,NAME:C:40,ALPHA:N:5:1,NAMEDE:C:40\r\n"
                              "STEEL,Steel,11.7,Stahl\r\n"
                              "AL,Aluminium,23.6,\r\n",
                              withField.File("oringmet.dbf")),
            "");
  ASSERT_EQ(BuildTableFromCsv("CODE:C:6,NAME:C:64,TMIN:N:4:0,TMAX:N:4:0,SHORE:N:3:0,ALPHA:N:5:0,"
                              "NAMEDE:C:64\r\n"
                              "NBR,Nitrile,-30,120,70,235,Nitrilkautschuk\r\n"
                              "FKM,Fluorocarbon,-20,200,70,160,   \r\n",
                              withField.File("oringmat.dbf")),
            "");
  ScratchDir older;
  ASSERT_EQ(BuildTableFromCsv("CODE:C:6,NAME:C:40,ALPHA:N:5:1\r\nAL,Own aluminium,23.6\r\n",
                              older.File("oringmet.dbf")),
            "");
  ASSERT_EQ(BuildTableFromCsv("CODE:C:6,NAME:C:64,TMIN:N:4:0,TMAX:N:4:0,SHORE:N:3:0\r\n"
                              "NBR,Own nitrile,-25,110,75\r\n",
                              older.File("oringmat.dbf")),
            "");
  const std::string olderMetals = table_test::ReadBytes(older.File("oringmet.dbf"));
  const std::string olderCompounds = table_test::ReadBytes(older.File("oringmat.dbf"));
  struct Case {
    const ScratchDir& folder;
    const char* housing;
    const char* compound;
    // The names expected: the housing's and the compound's, in German and in English.
    const char* german;
    const char* germanCompound;
    const char* english;
    const char* englishCompound;
  };
  struct KeepLanguage {
    int language = Config().Language;
    ~KeepLanguage() { Config().Language = language; }
  } keep;
  const Case cases[] = {
      {withField, "STEEL", "NBR", "Stahl", "Nitrilkautschuk", "Steel", "Nitrile"},
      {withField, "AL", "FKM", "Aluminium", "Fluorocarbon", "Aluminium", "Fluorocarbon"},
      {older, "AL", "NBR", "Own aluminium", "Own nitrile", "Own aluminium", "Own nitrile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.housing);
    const OperatingTables t = ReadOperatingTables(c.folder.path(), dir_->path());
    const auto metal = std::find_if(t.metals.begin(), t.metals.end(),
                                    [&](const MetalRow& m) { return m.code == c.housing; });
    const auto compound = std::find_if(t.compounds.begin(), t.compounds.end(),
                                       [&](const CompoundRow& m) { return m.code == c.compound; });
    ASSERT_NE(metal, t.metals.end());
    ASSERT_NE(compound, t.compounds.end());
    // The older table's rows are read as before: its expansion from the shipped table.
    EXPECT_TRUE(compound->alpha);
    OperatingInputs in;
    in.Housing = c.housing;
    in.Compound = c.compound;
    OperatingData d;
    std::string error;
    ASSERT_TRUE(ResolveOperatingInputs(in, OuterSealing, t, d, error)) << error;
    for (const int language : {LanguageGerman, LanguageEnglish}) {
      Config().Language = language;
      const bool german = language == LanguageGerman;
      EXPECT_EQ(LocalName(*metal), german ? c.german : c.english);
      EXPECT_EQ(LocalName(*compound), german ? c.germanCompound : c.englishCompound);
    }
    EXPECT_EQ(d.housingSource.german, std::string(c.housing) + " " + c.german + " (oringmet)");
    EXPECT_EQ(d.housingSource.english, std::string(c.housing) + " " + c.english + " (oringmet)");
    EXPECT_EQ(d.compoundSource.german,
              std::string(c.compound) + " " + c.germanCompound + " (oringmat)");
  }
  // Read, never rewritten.
  EXPECT_EQ(table_test::ReadBytes(older.File("oringmet.dbf")), olderMetals);
  EXPECT_EQ(table_test::ReadBytes(older.File("oringmat.dbf")), olderCompounds);
}

// A 50 mm aluminium bore on a steel piston from 20 to 120 °C: the diametral gap grows by
// 50 · (α_Al − α_steel) · 100 with the shipped coefficients, to the printed digit.
TEST_F(OperatingTablesTest, AluminiumBoreOnSteelPistonWithTheShippedCoefficients) {
  DesignState& s = Design();
  s.SealingType = OuterSealing;
  s.d4 = {50, 0, 0, 0, 0, ""};
  s.d5 = {50, 0, 0, 0, 0, ""};
  s.d3 = {44.4, -0.062, 0, 0, 0, "h9"};
  s.d1 = {44.2, -0.37, 0.37};
  s.d2 = {3.53, -0.1, 0.1};
  s.b1 = {4.8, 0, 0.25};
  CheckCalculation();
  OperatingInputs in;
  in.TempMax = 120;
  in.Housing = "AL";
  in.Shaft = "STEEL";
  in.Compound = "NBR";
  const OperatingData data = Resolve(in);
  const OperatingOutcome out = EvaluateOperating(s, data);
  ASSERT_TRUE(out.evaluated);
  const double growth = out.atMax.GapEcc.max - s.GapEcc.max;
  const double expected = 50 * (data.housingAlpha - data.shaftAlpha) * 100;
  EXPECT_NEAR(growth, expected, 1e-12);
  EXPECT_NEAR(growth, 0.0595, 1e-9);  // 23.6 and 11.7 millionths per kelvin
  // The assembly gap is nil, so the printed "s exz op" maximum is the growth: within half of
  // its last digit. (0.0595 is a tie at three decimals; the subtraction of the two hot
  // diameters lands just below it, so the printout shows 0.059.)
  EXPECT_EQ(s.GapEcc.max, 0);
  const std::string printed = FormatLengthFixed(out.worst.GapEcc.max, 3, 3);
  EXPECT_LE(std::fabs(ParseReal(printed) - expected), 0.0005 + 1e-12) << printed;
}

// 100 bar against the shipped extrusion table: a gap of up to 0.26 mm is beyond 70 Shore A
// (0.15 mm) and gives the error and the advice of one back-up ring with its groove width from
// the shipped back-up table; 90 Shore A (0.51 mm) takes the same gap.
TEST_F(OperatingTablesTest, ShippedExtrusionLimitsAt100Bar) {
  DesignState& s = Design();
  s.SealingType = OuterSealing;
  s.d4 = {50, 0, 0.039, 0, 0, "H8"};
  s.d5 = {49.8, -0.021, 0, 0, 0, ""};
  s.d3 = {44.4, -0.062, 0, 0, 0, "h9"};
  s.d1 = {44.2, -0.37, 0.37};
  s.d2 = {3.53, -0.1, 0.1};
  s.b1 = {4.8, 0, 0.25};
  s.r1 = {0.6, -0.2, 0.2};
  CheckCalculation();
  ASSERT_FALSE(CalcFatal());
  OperatingInputs in;
  in.Compound = "NBR";
  in.Pressure = 100;
  in.Hardness = 70;
  const auto messages = [&] {
    const OperatingData data = Resolve(in);
    std::vector<std::string> texts;
    for (const auto& m : OperatingMessages(s, data, EvaluateOperating(s, data)))
      texts.push_back(m.text);
    return texts;
  };
  const auto has = [](const std::vector<std::string>& m, const std::string& text) {
    return std::find(m.begin(), m.end(), text) != m.end();
  };
  auto m = messages();
  EXPECT_TRUE(has(m, "Fehler : s exz 0.26>0.15 100bar H70")) << ::testing::PrintToString(m);
  EXPECT_TRUE(has(m, "Warnung: St\x81tzring 1x, b1 5.280 mm")) << ::testing::PrintToString(m);
  in.Hardness = 90;
  m = messages();
  for (const auto& text : m) EXPECT_EQ(text.find("s exz"), std::string::npos) << text;
  for (const auto& text : m) EXPECT_EQ(text.find("St\x81tzring"), std::string::npos) << text;
}

}  // namespace
}  // namespace rg4
