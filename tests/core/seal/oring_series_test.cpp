#include "core/seal/oring_series.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/base/messages.h"
#include "core/seal/design_state.h"
#include "core/seal/oring_tables.h"

namespace rg4 {
namespace {

using Texts = std::vector<std::string>;

TEST(CrossSectionTolerance, ClassRowsThenCommonRows) {
  struct Case {
    int cls;
    double d2;
    double tol;
  };
  const Case cases[] = {
      {0, 1.78, 0.08},
      {0, 3.15, 0.08},
      {0, 3.16, 0.10},
      {1, 2.25, 0.08},
      {1, 2.26, 0.09},
      {1, 3.15, 0.09},
      {1, 3.16, 0.10},
      {0, 4.5, 0.10},
      {1, 4.51, 0.13},
      {0, 6.3, 0.13},
      {0, 6.31, 0.15},
      {1, 8.4, 0.15},
      {0, 8.41, 0.18},
      {0, 20, 0.18},
      // The free class has no rows of its own.
      {2, 1.78, 0.10},
      {2, 5, 0.13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CrossSectionTolerance(c.cls, c.d2), c.tol) << "class " << c.cls << " d2 " << c.d2;
  }
}

TEST(InsideDiameterTolerance, ClassATableByHundredths) {
  struct Case {
    double d1;
    double tol;
  };
  const Case cases[] = {
      {0.5, 0},
      {0.674, 0},
      {0.68, 0.10},
      {1.53, 0.10},
      {1.535, 0.13},
      {1.54, 0.13},
      {11.69, 0.13},
      {11.89, 0.15},
      {13.46, 0.15},
      {13.465, 0.15},  // 1346.5 rounds to the even 1346, not up to 1347
      {13.47, 0.18},
      {20.575, 0.23},
      {100, 0.71},
      {101.61, 0.76},
      {1320.8, 5.08},
      {1320.81, 0},
      {-11.89, 0},
      {1e300, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsideDiameterTolerance(0, c.d1), c.tol) << "d1 " << c.d1;
  }
}

TEST(InsideDiameterTolerance, ClassBFormula) {
  EXPECT_DOUBLE_EQ(InsideDiameterTolerance(1, 11.89), 0.2);  // 0.2046 rounded
  EXPECT_DOUBLE_EQ(InsideDiameterTolerance(1, 100), 0.82);   // 0.8249
  EXPECT_DOUBLE_EQ(InsideDiameterTolerance(2, 100), 0.82);   // every class but A
  EXPECT_DOUBLE_EQ(InsideDiameterTolerance(1, 0), 0.11);
  EXPECT_EQ(MessageCount(), 0u);
  EXPECT_DOUBLE_EQ(InsideDiameterTolerance(1, -5), 0.15);
  EXPECT_EQ(MessageText(1), "tol B (pow)");
}

TEST(RootRadius, ByCrossSection) {
  EXPECT_EQ(RootRadius(0.99), 0.2);
  EXPECT_EQ(RootRadius(1), 0.3);
  EXPECT_EQ(RootRadius(2.65), 0.3);
  EXPECT_EQ(RootRadius(2.66), 0.6);
  EXPECT_EQ(RootRadius(5.49), 0.6);
  EXPECT_EQ(RootRadius(5.5), 1.0);
  EXPECT_EQ(RootRadiusTolerance(0.3), 0.1);
  EXPECT_EQ(RootRadiusTolerance(2.65), 0.1);
  EXPECT_EQ(RootRadiusTolerance(2.66), 0.2);
}

TEST(RecommendedCrossSections, SeriesTablesByPosition) {
  struct Case {
    int series;
    int sealing;
    int pressure;
    double x;
    Texts expected;
  };
  const Case cases[] = {
      {0, OuterSealing, InnerPressure, 15, {"1.78", "2.62", "3.53"}},
      {1, InnerSealing, InnerPressure, 15, {"1.80", "2.65", "3.55"}},
      // 134 is the exclusive upper bound of 1.78 for the inner position only.
      {0, InnerSealing, InnerPressure, 134, {"2.62", "3.53", "5.33", "6.99"}},
      {0, OuterSealing, InnerPressure, 134, {"1.78", "2.62", "3.53", "5.33", "6.99"}},
      // Axial with inner pressure: outer position (x = d7); with outer pressure: inner (x = d8).
      {0, AxialSealing, InnerPressure, 3.3, {"1.27", "1.52"}},
      {0, AxialSealing, OuterPressure, 3.3, {"1.78", "2.62"}},
      {0, OuterSealing, InnerPressure, 2, {"1.02"}},  // 2 is the open lower bound of 1.27
      {1, OuterSealing, InnerPressure, 129, {"2.65", "3.55", "5.30"}},
      {1, InnerSealing, InnerPressure, 108.5, {"1.80", "2.65", "3.55", "5.30"}},  // not 7.00
      {0, OuterSealing, InnerPressure, 700, {}},
      {3, OuterSealing, InnerPressure, 15, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecommendedCrossSections(c.series, c.sealing, c.pressure, c.x, {}), c.expected)
        << "series " << c.series << " sealing " << c.sealing << " pressure " << c.pressure << " x "
        << c.x;
  }
}

TEST(RecommendedCrossSections, AllSizesOfferTheWholeTableUnfiltered) {
  const Texts all{"0.50", "1.78", "9.00"};
  EXPECT_EQ(RecommendedCrossSections(2, OuterSealing, InnerPressure, 0, all), all);

  struct Tables : ORingTableAccess {
    bool FindInTable(int) override { return false; }
    void PickFromTable(int, bool) override {}
    void PickORingNear(double, double, bool) override {}
    Texts AllCrossSections() override { return {"1.00", "2.00"}; }
  } tables;
  ScopedORingTableAccess scope(tables);
  EXPECT_EQ(RecommendedCrossSections(2, InnerSealing, InnerPressure, 15), (Texts{"1.00", "2.00"}));
  EXPECT_EQ(RecommendedCrossSections(0, InnerSealing, InnerPressure, 15),
            (Texts{"1.78", "2.62", "3.53", "5.33"}));
}

}  // namespace
}  // namespace rg4
