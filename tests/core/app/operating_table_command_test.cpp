// The tables behind the operating conditions in the table browser: each opens for editing under
// its own title, and what the user changes there is what the next check of the case uses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../tables/table_fixture.h"
#include "core/app/commands.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/seal/operating_conditions.h"
#include "core/seal/oring_tables.h"
#include "core/tables/csv_table_source.h"
#include "core/tables/operating_table_browse.h"
#include "core/tables/operating_tables.h"
#include "core/tables/oring_table_access.h"
#include "core/tables/table_browser.h"

namespace rg4 {
namespace {

using table_test::ScratchDir;

class OperatingTableBrowsing : public testing::Test {
 protected:
  void SetUp() override {
    const std::string sources = std::string(RG4_SOURCE_DATA_DIR) + "/tables/";
    for (const char* name : {"oringmet", "oringmat", "oringext", "oringbu"}) {
      std::string csv;
      ASSERT_EQ(ReadTableFile(sources + name + ".csv", csv), "") << name;
      ASSERT_EQ(BuildTableFromCsv(csv, tables_.File(std::string(name) + ".dbf")), "") << name;
    }
    ResetDesignState();
    table_test::UseFolders(tables_.path(), temp_.path());
    SetPlatform(&platform_);
    InstallOperatingTables();
  }
  void TearDown() override {
    SetTableBrowser({});
    InstallOperatingResolver(nullptr);
    CaseOperating() = {};
    SetPlatform(nullptr);
  }
  ScratchDir tables_;
  ScratchDir temp_;
  HeadlessPlatform platform_;
};

TEST_F(OperatingTableBrowsing, AnEditedCoefficientIsWhatTheNextCheckUses) {
  CaseOperating().TempMin = 20;
  CaseOperating().TempMax = 120;
  CaseOperating().Housing = "AL";
  CaseOperating().Shaft = "STEEL";
  CaseOperating().Compound = "NBR";
  CheckCalculation();
  ASSERT_TRUE(CurrentOperatingOutcome().evaluated);
  const double gapBefore = CurrentOperatingOutcome().worst.GapEcc.max;

  // The user doubles the housing's expansion in the browser.
  std::vector<BrowseRequest> shown;
  SetTableBrowser([&](DbfTable& table, const BrowseRequest& request) {
    shown.push_back(request);
    for (long r = 1; r <= table.RecCount(); ++r) {
      table.Go(r);
      if (table.GetField("CODE") == "AL") {
        table.SetCField("ALPHA", "47.2");
        EXPECT_TRUE(table.Replace()) << table.LastError();
      }
    }
    return true;
  });
  OperatingTableCommand("oringmet");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title1, "oringmet");
  EXPECT_EQ(shown[0].title2, OperatingTableTitle("oringmet"));
  EXPECT_NE(shown[0].mode, 1) << "opened for editing, not for picking";
  ASSERT_TRUE(CurrentOperatingOutcome().evaluated);
  // The gap grows by the doubled difference of expansion over 100 K: more than before.
  EXPECT_GT(CurrentOperatingOutcome().worst.GapEcc.max, gapBefore + 0.02);
}

// The German name is a field of the browser like the others: what the user writes there is the
// name the next printout gives, for a metal (its own menu item) and for the compound (the
// material table's item).
TEST_F(OperatingTableBrowsing, AnEditedGermanNameIsWhatThePrintoutNames) {
  DbfORingTables oringTables;
  ScopedORingTableAccess access(oringTables);
  struct Case {
    const char* table;
    const char* code;
    std::function<void()> open;
    CoefficientSource OperatingData::*source;
  };
  const Case cases[] = {
      {"oringmet", "AL", [] { OperatingTableCommand("oringmet"); }, &OperatingData::housingSource},
      {"oringmat", "NBR", [] { DatabaseCommand(MaterialTable); }, &OperatingData::compoundSource},
  };
  CaseOperating().Housing = "AL";
  CaseOperating().Compound = "NBR";
  CheckCalculation();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    bool edited = false;
    SetTableBrowser([&](DbfTable& table, const BrowseRequest& request) {
      EXPECT_EQ(request.title1, c.table);
      EXPECT_NE(request.mode, 1) << "opened for editing, not for picking";
      for (long r = 1; r <= table.RecCount(); ++r) {
        table.Go(r);
        if (table.GetField("CODE") != c.code) continue;
        table.SetCField("NAMEDE", "Eigener Name");
        EXPECT_TRUE(table.Replace()) << table.LastError();
        edited = true;
      }
      return true;
    });
    c.open();
    ASSERT_TRUE(edited);
    const OperatingData* data = CurrentOperatingData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ((data->*c.source).german, std::string(c.code) + " Eigener Name (" + c.table + ")");
  }
}

TEST_F(OperatingTableBrowsing, EveryOperatingTableOpensAndNoOtherName) {
  std::vector<std::string> shown;
  SetTableBrowser([&](DbfTable& table, const BrowseRequest& request) {
    shown.push_back(request.title1);
    EXPECT_GT(table.RecCount(), 0) << request.title1;
    EXPECT_FALSE(request.title2.empty()) << request.title1;
    return true;
  });
  for (const char* name : {"oringmet", "oringext", "oringbu", "oring", "../oringmet", ""})
    OperatingTableCommand(name);
  EXPECT_EQ(shown, (std::vector<std::string>{"oringmet", "oringext", "oringbu"}));
}

}  // namespace
}  // namespace rg4
