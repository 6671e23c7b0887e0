// The operating conditions dialog without its widgets: fields filled from and read back into the
// case's conditions, the check on OK, and the edit command as one step of the input history.
#include "core/app/operating_fields.h"

#include <gtest/gtest.h>

#include "../dialogs/fake_input_dialogs.h"
#include "../seal/operating_test_data.h"
#include "core/app/input_history.h"
#include "core/app/input_sequence.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/seal/operating_conditions.h"
#include "core/tables/operating_tables.h"

namespace rg4 {
namespace {

OperatingTables Tables() {
  OperatingTables t = test::AluminiumSteelNbrTables();
  t.compounds.push_back(
      {"FKM", "Fluorocarbon rubber", std::nullopt, 70, -20, 200, "Fluorkautschuk"});
  return t;
}

class OperatingFieldsTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallOperatingResolver(
        [](const OperatingInputs& in, int type, OperatingData& d, std::string& error) {
          return ResolveOperatingInputs(in, type, Tables(), d, error);
        });
  }
  static OperatingInputs Full() {
    OperatingInputs in;
    in.TempMin = -40;
    in.TempMax = 120.5;
    in.TempAssembly = 23;
    in.Housing = "AL";
    in.Shaft = "STEEL";
    in.HousingAlpha = 0.1 + 0.2;  // needs all its digits: the text alone would not give it
    in.Compound = "NBR";
    in.CompoundAlpha = 2.35e-4;
    in.Hardness = 80;
    in.Swell = -3.5;
    in.Pressure = 160;
    in.PressureSides = 1;
    in.UnknownKeys = {{"Medium", "HLP46"}};
    return in;
  }
  static OperatingInputs Read(const OperatingFields& f) {
    OperatingInputs in;
    std::string error;
    EXPECT_TRUE(ReadOperatingFields(f, in, error)) << error;
    return in;
  }
};

TEST_F(OperatingFieldsTest, UnchangedFieldsGiveBackTheInputsExactly) {
  for (int separator : {1, 2}) {
    Config().DecimalSeparator = separator;
    const OperatingFields f = FillOperatingFields(Full(), OuterSealing);
    EXPECT_EQ(f.tempMax, separator == 1 ? "120.5" : "120,5");
    EXPECT_EQ(f.compoundAlpha, "235");  // 10^-6/K, as the tables hold it
    EXPECT_FALSE(f.bothSides);
    EXPECT_EQ(Read(f), Full()) << separator;
  }
}

TEST_F(OperatingFieldsTest, TypedTextsBlankFieldsAndBothSides) {
  OperatingFields f = FillOperatingFields({}, OuterSealing);
  EXPECT_EQ(f.metals.front().code, "");  // "none" first
  f.tempMin = " -20 ";
  f.tempMax = "110,5";
  f.housingAlpha = "23";
  f.compound = "NBR";
  f.bothSides = true;
  const OperatingInputs in = Read(f);
  EXPECT_EQ(in.TempMin, -20);
  EXPECT_EQ(in.TempMax, 110.5);
  EXPECT_FALSE(in.TempAssembly);  // blank: not set
  ASSERT_TRUE(in.HousingAlpha);
  EXPECT_DOUBLE_EQ(*in.HousingAlpha, 23e-6);
  EXPECT_EQ(in.Compound, "NBR");
  EXPECT_EQ(in.PressureSides, 2);
  EXPECT_FALSE(in.Pressure);

  // Everything cleared: no key set, so the file gets no block.
  OperatingFields cleared = FillOperatingFields(Full(), OuterSealing);
  for (std::string* t :
       {&cleared.tempMin, &cleared.tempMax, &cleared.tempAssembly, &cleared.housing, &cleared.shaft,
        &cleared.compound, &cleared.housingAlpha, &cleared.shaftAlpha, &cleared.compoundAlpha,
        &cleared.hardness, &cleared.swell, &cleared.pressure})
    t->clear();
  cleared.shown.UnknownKeys.clear();
  cleared.shown.PressureSides.reset();
  EXPECT_FALSE(Read(cleared).Any());
}

TEST_F(OperatingFieldsTest, AFaceGrooveKeepsTheShaftUntouched) {
  OperatingFields f = FillOperatingFields(Full(), AxialSealing);
  EXPECT_FALSE(f.shaftUsed);
  f.shaft = "AL";
  f.shaftAlpha = "99";
  const OperatingInputs in = Read(f);
  EXPECT_EQ(in.Shaft, "STEEL");
  EXPECT_EQ(in.ShaftAlpha, Full().ShaftAlpha);
}

TEST_F(OperatingFieldsTest, ACodeTheTablesLackStaysSelectable) {
  OperatingInputs in;
  in.Compound = "XYZ";
  const OperatingFields f = FillOperatingFields(in, OuterSealing);
  const int index = MaterialIndex(f.compounds, "XYZ");
  ASSERT_GT(index, 0);
  EXPECT_EQ(f.compounds[index].code, "XYZ");
  EXPECT_EQ(MaterialIndex(f.compounds, "NOPE"), 0);
}

TEST_F(OperatingFieldsTest, OkRefusesWhatALoadedFileWouldRefuse) {
  struct Case {
    const char* what;
    std::string OperatingFields::*field;
    const char* text;
    const char* named;
  };
  const Case cases[] = {
      {"text in a number field", &OperatingFields::swell, "viel", "Quellung"},
      // Named by the dialog's fields, not by the data file's keys.
      {"T min above T max", &OperatingFields::tempMin, "130",
       "T min (Betrieb) 130 liegt \xC3\xBC"
       "ber T max (Betrieb) 120.5"},
      {"a compound without expansion over a range", &OperatingFields::compound, "FKM",
       "O-Ring-Werkstoff FKM keinen Ausdehnungskoeffizienten: bitte alpha eintragen"},
      {"negative pressure", &OperatingFields::pressure, "-1", "Druck unter 0 bar"},
      {"a ring swollen to nothing", &OperatingFields::swell, "-100", "Quellung (Volumen)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OperatingFields f = FillOperatingFields(Full(), OuterSealing);
    f.compoundAlpha.clear();  // the table's value for NBR; none for FKM
    f.*c.field = c.text;
    std::string error;
    EXPECT_FALSE(CheckOperatingFields(f, OuterSealing, error));
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
  std::string error;
  EXPECT_TRUE(CheckOperatingFields(FillOperatingFields(Full(), OuterSealing), OuterSealing, error))
      << error;
  EXPECT_TRUE(CheckOperatingFields(FillOperatingFields({}, OuterSealing), OuterSealing, error));
}

// The edit command: one undo step holding the conditions; undo and redo give them back with
// their results.
TEST_F(OperatingFieldsTest, EditingTheConditionsIsOneUndoStep) {
  test::FakeInputDialogs dialogs;
  test::ScopedInputDialogs scope(dialogs);
  ResetDesignState();
  CheckCalculation();
  Shell().Modified = false;
  StartInputHistory();
  dialogs.operating = [] {
    OperatingFields f = FillOperatingFields(CaseOperating(), Design().SealingType);
    f.tempMin = "-20";
    f.tempMax = "100";
    f.compound = "NBR";
    f.swell = "10";
    TakeOverOperatingFields(f);
  };
  EditOperatingCommand();
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"operating"});
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_TRUE(Shell().Modified);
  EXPECT_EQ(CaseOperating().TempMin, -20);
  EXPECT_TRUE(CurrentOperatingOutcome().evaluated);  // recalculated with the conditions
  EXPECT_TRUE(History().CanUndo());

  UndoCommand();
  EXPECT_FALSE(CaseOperating().Any());
  EXPECT_FALSE(CurrentOperatingOutcome().evaluated);
  EXPECT_FALSE(Shell().Modified);  // back at the saved state
  RedoCommand();
  EXPECT_EQ(CaseOperating().Swell, 10);
  EXPECT_TRUE(CurrentOperatingOutcome().evaluated);
  EXPECT_TRUE(Shell().Modified);

  // A cancelled dialog changes nothing and makes no step.
  dialogs.operating = nullptr;
  EditOperatingCommand();
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(CaseOperating().Swell, 10);
  EXPECT_FALSE(History().CanRedo());
  UndoCommand();
  EXPECT_FALSE(History().CanUndo());
}

}  // namespace
}  // namespace rg4
