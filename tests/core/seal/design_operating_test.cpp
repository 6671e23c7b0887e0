// Batch designs of cases with operating conditions over the shipped O-ring tables: the groove
// the design proposes keeps the operating squeeze and fill inside their limits where such a
// groove exists, and keeps the condition that no groove meets as an error line otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/seal/operating_conditions.h"
#include "design_grid.h"
#include "operating_test_data.h"
#include "shipped_tables_in_memory.h"

namespace rg4 {
namespace {

// The shipped coefficients (oringmet, oringmat), typed in so that the designs depend on the
// design code alone.
constexpr double kAluminium = test::kAluminiumAlpha;
constexpr double kSteel = test::kSteelAlpha;
constexpr double kNbr = test::kNbrAlpha;
constexpr double kVmq = 270e-6;

struct Conditions {
  double tempMin;
  double tempMax;
  double housingAlpha;
  double shaftAlpha;
  double compoundAlpha;
  double swellPct;
};

class DesignWithOperating : public testing::Test {
 protected:
  void SetUp() override {
    InstallOperatingResolver([this](const OperatingInputs&, int, OperatingData& d, std::string&) {
      d = {};
      d.active = true;
      d.tempMin = conditions_.tempMin;
      d.tempMax = conditions_.tempMax;
      d.housingAlpha = conditions_.housingAlpha;
      d.shaftAlpha = conditions_.shaftAlpha;
      d.compoundAlpha = conditions_.compoundAlpha;
      d.swellPct = conditions_.swellPct;
      return true;
    });
  }
  void TearDown() override {
    InstallOperatingResolver(nullptr);
    ResetDesignState();
  }

  // Designs the case under the conditions; returns its error lines.
  std::vector<std::string> DesignUnder(const test::GridCase& c, const Conditions& conditions) {
    conditions_ = conditions;
    ForgetResolvedOperatingData();
    OperatingInputs inputs;
    inputs.TempMin = conditions.tempMin;
    return test::DesignErrors(c, inputs);
  }

  test::ShippedTablesInMemory tables_;
  ScopedORingTableAccess scope_{tables_};
  Conditions conditions_{};
};

// Cases whose design used to aim at the assembly state alone and so left the operating squeeze
// or fill beyond its limit (sqT, gfT), though a groove keeping both inside exists.
TEST_F(DesignWithOperating, GrooveKeepsOperatingSqueezeAndFillInsideTheirLimits) {
  const Conditions nbrInAluminium{-30, 100, kAluminium, kSteel, kNbr, 0};
  const struct {
    const char* name;
    test::GridCase c;
    Conditions conditions;
  } cases[] = {
      // was "sqT < 8.2 %": the piston seal moves, its squeeze aims at the middle of the band
      {"NBR piston seal, aluminium cylinder",
       {OuterSealing, InnerPressure, Dynamic, Pneumatic, 0, 0, 2.62, 50},
       nbrInAluminium},
      // was "sqT < 5.9 %" (with an O-ring of the other series)
      {"NBR piston seal 5.33",
       {OuterSealing, InnerPressure, Dynamic, Pneumatic, 0, 0, 5.33, 50},
       nbrInAluminium},
      // was "sqT > 25.2 %" and "gfT > 85 %"
      {"VMQ static piston seal, -55...150 degC",
       {OuterSealing, InnerPressure, Static, Pneumatic, 0, 0, 5.33, 50},
       {-55, 150, kAluminium, kSteel, kVmq, 0}},
      // was "gfT > 85 %": the width follows the fill at heat
      {"NBR static piston seal 1.78",
       {OuterSealing, InnerPressure, Static, Pneumatic, 0, 0, 1.78, 50},
       nbrInAluminium},
      // was "sqT > 27.0 %" and "gfT > 85 %": a rod seal whose groove lies in the housing
      {"NBR rod seal with 8 % swell",
       {InnerSealing, InnerPressure, Static, Pneumatic, 0, 0, 3.53, 33},
       {-30, 100, kAluminium, kSteel, kNbr, 8}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(DesignUnder(k.c, k.conditions), std::vector<std::string>{});
    const OperatingOutcome& out = CurrentOperatingOutcome();
    ASSERT_TRUE(out.evaluated);
    const minmaxtype& adm = Design().SqueezeAdmPct;
    EXPECT_GE(out.worst.SqueezePct.min, adm.min);
    EXPECT_LE(out.worst.SqueezePct.max, adm.max);
    EXPECT_LE(out.worst.GrooveFillPct.max, 85);
    // The assembly state stays inside the band as well.
    EXPECT_GE(Design().SqueezePct.min, adm.min);
    EXPECT_LE(Design().SqueezePct.max, adm.max);
  }
}

// Silicone over -55...200 degC swollen by 20 %: the operating squeeze spans more than the band
// allows, so no groove meets it. The design keeps to the grooves the assembly check accepts and
// the condition stays as an error line (the batch design's exit 3 names it).
TEST_F(DesignWithOperating, ASqueezeNoGrooveMeetsStaysAnErrorLine) {
  const std::vector<std::string> errors =
      DesignUnder({OuterSealing, InnerPressure, Static, Pneumatic, 0, 0, 2.62, 50},
                  {-55, 200, kAluminium, kSteel, kVmq, 20});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Fehler : sqT > ", 0), 0u) << errors[0];
  const minmaxtype& adm = Design().SqueezeAdmPct;
  EXPECT_GE(Design().SqueezePct.min, 0.9 * adm.min);
  EXPECT_LE(Design().SqueezePct.max, 1.15 * adm.max);
}

// An aluminium bore shrinks onto a steel piston in the cold and an aluminium piston grows into a
// steel bore in the heat: H8/f7 jams there, so the design gives the shaft the first looser
// preferred fit that stays clear at both ends. Without conditions, or with metals that keep the
// clearance, the fit stays f7; when no fit helps it stays f7 and the check says the parts jam.
TEST_F(DesignWithOperating, ShaftFitLoosensUntilThePartsStayClearOverTheRange) {
  const test::GridCase piston{OuterSealing, InnerPressure, Dynamic, Pneumatic, 0, 0, 2.62, 50};
  const struct {
    const char* name;
    Conditions conditions;
    const char* fit;
    bool jams;
  } cases[] = {
      {"steel in steel", {-30, 100, kSteel, kSteel, kNbr, 0}, "f 7", false},
      {"aluminium bore, steel piston, cold", {-30, 100, kAluminium, kSteel, kNbr, 0}, "e 8", false},
      {"steel bore, aluminium piston, hot", {20, 150, kSteel, kAluminium, kNbr, 0}, "d 9", false},
      {"no fit is loose enough", {20, 150, kSteel, 2e-3, kNbr, 0}, "f 7", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const std::vector<std::string> errors = DesignUnder(piston, k.conditions);
    EXPECT_EQ(Design().d4.iso, "H 8");
    EXPECT_EQ(Design().d5.iso, k.fit);
    bool jams = false;
    for (const std::string& e : errors) jams = jams || e.rfind("Fehler : Teile klemmen", 0) == 0;
    EXPECT_EQ(jams, k.jams);
    if (!k.jams) {
      EXPECT_GE(CurrentOperatingOutcome().worst.Gap.min, 0);
    }
  }
}

}  // namespace
}  // namespace rg4
