// Small drawings compared with their CAD code text files as once checked by eye.
// RG4_UPDATE_GOLDEN=1 rewrites the files from the current output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/base/configuration.h"
#include "core/cad/cad_code.h"
#include "core/drawings/dimensions.h"
#include "core/drawings/drawing_table.h"
#include "core/drawings/seal_section.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "drawing_test_support.h"

namespace rg4 {
namespace {

void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(RG4_FIXTURE_DIR) + "/golden/drawings/" + name;
  const char* update = std::getenv("RG4_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  EXPECT_EQ(test::ReadBytes(path), actual) << "golden " << name << " differs";
}

class DrawingGolden : public testing::Test {
 protected:
  void SetUp() override {
    drawing_test::ResetDrawingModules();
    Config().CadDecimals = 3;  // short, readable records
    CheckCalculation();
  }
};

TEST_F(DrawingGolden, Dimensions) {
  ExpectGolden("dimensions.txt", drawing_test::CaptureCadText([] {
                 CadSetScale(0.5);
                 DimensionHorizontal(-7.5, 0, 7.5, 0, -5, TextsOf(Design().d4));
                 DimensionVertical(8, 1.2, 8, -1.2, 10, TextsOf(Design().b1));
               }));
}

TEST_F(DrawingGolden, ORingTable) {
  ExpectGolden("oring_table.txt", drawing_test::CaptureCadText([] { DrawORingTable(2, 55, 2); }));
}

TEST_F(DrawingGolden, ORingAloneOfEachSealingType) {
  for (int type : {OuterSealing, AxialSealing}) {
    Design().SealingType = type;
    CheckCalculation();
    ExpectGolden("oring_" + std::to_string(type) + ".txt",
                 drawing_test::CaptureCadText([] { DrawSealSection(ORingPart); }));
  }
}

}  // namespace
}  // namespace rg4
