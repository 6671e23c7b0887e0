#include "core/seal/iso_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/messages.h"
#include "core/base/shell_state.h"

namespace rg4 {
namespace {

constexpr double kTol = 1e-6;

// The stepping indices, the shell flags and the message list are process-wide.
class IsoFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFitStepping();
    ResetShell();
    ClearMessages();
  }
  void TearDown() override { SetUp(); }

  static IsoFitResult Fit(double nominal, std::string designation) {
    return IsoFit(nominal, designation);
  }
};

// --- ParseFit ---------------------------------------------------------------------------

struct ParseCase {
  const char* text;
  const char* letters;
  int grade;
};

class IsoParseFitTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IsoParseFitTest, SplitsLettersAndGrade) {
  const ParseCase& c = GetParam();
  const FitDesignation fit = ParseFit(c.text);
  EXPECT_EQ(fit.letters, c.letters);
  EXPECT_EQ(fit.grade, c.grade);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, IsoParseFitTest,
    ::testing::Values(ParseCase{"", "", 0},          // empty
                      ParseCase{"H 8", "H", 8},      // blank after one letter
                      ParseCase{"a b", "a", 0},      // ... with no number after it
                      ParseCase{"js 6", "js", 6},    // blank after two letters
                      ParseCase{"ab c", "ab", 0},    // ... with no number after it
                      ParseCase{"H8", "H", 8},       // digit after one letter
                      ParseCase{"H11", "H", 11},     // two-digit grade
                      ParseCase{" 8", " ", 8},       // the letter may be anything
                      ParseCase{"js6", "js", 6},     // digit after two letters
                      ParseCase{"zc10", "zc", 10},   // two letters, two digits
                      ParseCase{"H-5", "H-", 5},     // rule order: third character digit
                      ParseCase{"H8x", "H", 0},      // trailing junk makes the number 0
                      ParseCase{"H 255", "H", 255},  // largest grade kept
                      ParseCase{"H 300", "H", 0},    // beyond 255 is no grade
                      ParseCase{"H", "  ", 0},       // letter alone: two blanks
                      ParseCase{"js", "  ", 0},      // letters alone
                      ParseCase{"Hx", "  ", 0}));    // no digit where one is expected

// --- FitLetter --------------------------------------------------------------------------

TEST(IsoFitLetterTest, ListsBothKindsInOrderAndNothingElse) {
  EXPECT_EQ(FitLetter(FitKindShaft, 1), "a");
  EXPECT_EQ(FitLetter(FitKindShaft, 4), "cd");
  EXPECT_EQ(FitLetter(FitKindShaft, 13), "js");
  EXPECT_EQ(FitLetter(FitKindShaft, 28), "zc");
  EXPECT_EQ(FitLetter(FitKindHole, 1), "A");
  EXPECT_EQ(FitLetter(FitKindHole, 11), "H");
  EXPECT_EQ(FitLetter(FitKindHole, 28), "ZC");
  EXPECT_EQ(FitLetter(FitKindShaft, 0), "");
  EXPECT_EQ(FitLetter(FitKindShaft, 29), "");
  EXPECT_EQ(FitLetter(FitKindHole, -1), "");
  EXPECT_EQ(FitLetter(0, 5), "");
  EXPECT_EQ(FitLetter(3, 5), "");
}

// --- IsoFit: designations ----------------------------------------------------------------

TEST_F(IsoFitTest, TypicalFits) {
  auto h9 = Fit(12.2, "h9");
  EXPECT_NEAR(h9.upper_um, 0, kTol);
  EXPECT_NEAR(h9.lower_um, -43, kTol);
  auto h8 = Fit(15, "H8");
  EXPECT_NEAR(h8.upper_um, 27, kTol);
  EXPECT_NEAR(h8.lower_um, 0, kTol);
  auto f7 = Fit(15, "f7");
  EXPECT_NEAR(f7.upper_um, -16, kTol);
  EXPECT_NEAR(f7.lower_um, -34, kTol);
  EXPECT_EQ(f7.message, "");
}

TEST_F(IsoFitTest, RewritesDesignationWithBlankAndReportsParts) {
  std::string designation = "H8";
  const IsoFitResult fit = IsoFit(15, designation);
  EXPECT_EQ(designation, "H 8");
  EXPECT_EQ(fit.letters, "H");
  EXPECT_EQ(fit.grade, 8);

  std::string spaced = "H 8";
  const IsoFitResult same = IsoFit(15, spaced);
  EXPECT_EQ(spaced, "H 8");
  EXPECT_EQ(same.upper_um, fit.upper_um);
  EXPECT_EQ(same.lower_um, fit.lower_um);
}

TEST_F(IsoFitTest, EmptyOrSingleBlankDesignationDoesNothing) {
  for (const char* text : {"", " "}) {
    std::string designation = text;
    const IsoFitResult fit = IsoFit(15, designation);
    EXPECT_EQ(designation, text);
    EXPECT_EQ(fit.message, "");
    EXPECT_EQ(fit.letters, "");
    EXPECT_EQ(fit.grade, 0);
    EXPECT_EQ(fit.upper_um, 0);
    EXPECT_EQ(fit.lower_um, 0);
  }
}

TEST_F(IsoFitTest, DesignationWithoutGradeIsClearedAndRejected) {
  for (const char* text : {"H", "js", "H0", "Hx", "  "}) {
    SCOPED_TRACE(text);
    std::string designation = text;
    const IsoFitResult fit = IsoFit(15, designation);
    EXPECT_EQ(designation, "");
    EXPECT_EQ(fit.message, "ung\x81ltige ISO-Toleranz");
    EXPECT_EQ(fit.grade, 0);
    EXPECT_EQ(fit.upper_um, 0);
    EXPECT_EQ(fit.lower_um, 0);
  }
}

TEST_F(IsoFitTest, AlternativeSpellingsOfJAndJs) {
  // "i" reads as "j" and "is" as "js", in both cases; other trailing letters are ignored.
  auto j = Fit(15, "i6");
  EXPECT_NEAR(j.upper_um, 8, kTol);
  EXPECT_NEAR(j.lower_um, -3, kTol);
  auto js = Fit(25, "is7");
  EXPECT_NEAR(js.upper_um, 10.5, kTol);
  EXPECT_NEAR(js.lower_um, -10.5, kTol);
  auto hole_j = Fit(20, "I7");
  EXPECT_NEAR(hole_j.upper_um, 12, kTol);
  EXPECT_NEAR(hole_j.lower_um, -9, kTol);
  auto hole_js = Fit(12, "IS9");
  EXPECT_NEAR(hole_js.upper_um, 21.5, kTol);
  EXPECT_NEAR(hole_js.lower_um, -21.5, kTol);
  auto h = Fit(15, "hx7");
  EXPECT_EQ(h.letters, "hx");
  EXPECT_NEAR(h.upper_um, 0, kTol);
  EXPECT_NEAR(h.lower_um, -18, kTol);
  auto mixed = Fit(8, "Cd8");  // not the two-letter name: C
  EXPECT_NEAR(mixed.lower_um, 80, kTol);
  EXPECT_NEAR(mixed.upper_um, 102, kTol);
}

TEST_F(IsoFitTest, UnknownPosition) {
  for (const char* text : {"q7", "L7", "o6", "  7", "17"}) {
    SCOPED_TRACE(text);
    auto fit = Fit(15, text);
    EXPECT_EQ(fit.message, "unbekannte Toleranzlage");
    EXPECT_EQ(fit.upper_um, 0);
    EXPECT_EQ(fit.lower_um, 0);
  }
}

// --- Size ranges -------------------------------------------------------------------------

struct BorderCase {
  double nominal;
  const char* fit;
  double upper;
  double lower;
};

class IsoRangeBorderTest : public IsoFitTest, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(IsoRangeBorderTest, SizeJustAboveALimitCountsBelow) {
  const BorderCase& c = GetParam();
  const IsoFitResult fit = Fit(c.nominal, c.fit);
  EXPECT_EQ(fit.message, "");
  EXPECT_NEAR(fit.upper_um, c.upper, kTol);
  EXPECT_NEAR(fit.lower_um, c.lower, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    Borders, IsoRangeBorderTest,
    ::testing::Values(BorderCase{0, "H7", 10, 0},  // zero size: first range
                      BorderCase{3, "H7", 10, 0},  // main list
                      BorderCase{3.002, "H7", 12, 0}, BorderCase{10, "H7", 15, 0},
                      BorderCase{10.0005, "H7", 15, 0}, BorderCase{10.002, "H7", 18, 0},
                      BorderCase{500, "H7", 63, 0}, BorderCase{500.002, "H7", 70, 0},
                      BorderCase{3150, "H7", 210, 0}, BorderCase{3150.0005, "H7", 210, 0},
                      BorderCase{40, "a11", -310, -470},  // intermediate list
                      BorderCase{40.002, "a11", -320, -480}, BorderCase{2800, "s6", 1385, 1250},
                      BorderCase{2800.002, "s6", 1535, 1400},
                      BorderCase{14, "x6", 51, 40},  // fine list
                      BorderCase{14.002, "x6", 56, 45}, BorderCase{24, "u6", 54, 41},
                      BorderCase{24.002, "u6", 61, 48},
                      BorderCase{-15, "H7", 18, 0},  // placed by magnitude
                      BorderCase{-15, "f7", -16, -34}));

TEST_F(IsoFitTest, SizeFrom3150UpIsUndefined) {
  for (double nominal : {3150.002, 3200.0, -3150.0, 1e9}) {
    auto fit = Fit(nominal, "H7");
    EXPECT_EQ(fit.message, "Undefinierter Nennmassbereich");
    EXPECT_EQ(fit.upper_um, 0);
    EXPECT_EQ(fit.lower_um, 0);
  }
}

// --- Messages ----------------------------------------------------------------------------

struct MessageCase {
  double nominal;
  const char* fit;
  const char* message;
};

class IsoMessageTest : public IsoFitTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(IsoMessageTest, RejectsWithoutValues) {
  const MessageCase& c = GetParam();
  const IsoFitResult fit = Fit(c.nominal, c.fit);
  EXPECT_EQ(fit.message, c.message);
  EXPECT_EQ(fit.upper_um, 0);
  EXPECT_EQ(fit.lower_um, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SizeLimits, IsoMessageTest,
    ::testing::Values(MessageCase{600, "a11", "d>500 nicht definiert f\x81r Lage a"},
                      MessageCase{500.0005, "a11", "d>500 nicht definiert f\x81r Lage a"},
                      MessageCase{501, "B11", "d>500 nicht definiert f\x81r Lage B"},
                      MessageCase{700, "c11", "d>500 nicht definiert f\x81r Lage c"},
                      MessageCase{600, "cd7", "d>500 nicht definiert f\x81r Lage cd"},
                      MessageCase{600, "j6", "d>500 nicht definiert f\x81r Lage j"},
                      MessageCase{600, "J7", "d>500 nicht definiert f\x81r Lage J"},
                      MessageCase{600, "x6", "d>500 nicht definiert f\x81r Lage x"},
                      MessageCase{600, "ZC8", "d>500 nicht definiert f\x81r Lage ZC"},
                      MessageCase{600, "V7", "d>500 nicht definiert f\x81r Lage V"},
                      MessageCase{15, "cd7", "cd ist nur im Bereich 1 bis 10 mm definiert"},
                      MessageCase{10.0005, "cd7", "cd ist nur im Bereich 1 bis 10 mm definiert"},
                      MessageCase{15, "ef5", "ef ist nur im Bereich 1 bis 10 mm definiert"},
                      MessageCase{15, "fg5", "fg ist nur im Bereich 1 bis 10 mm definiert"},
                      MessageCase{15, "CD7", "CD ist nur im Bereich 1 bis 10 mm definiert"},
                      MessageCase{12, "EF5", "EF 5 ist nur im Bereich 1 bis 10 mm definiert"},
                      MessageCase{12, "FG6", "FG 6 ist nur im Bereich 1 bis 10 mm definiert"},
                      MessageCase{20, "t6", "t ist nur im Bereich > 24 mm definiert"},
                      MessageCase{24, "t6", "t ist nur im Bereich > 24 mm definiert"},
                      MessageCase{24.0005, "t6", "t ist nur im Bereich > 24 mm definiert"},
                      MessageCase{20, "T7", "T ist nur im Bereich > 24 mm definiert"},
                      MessageCase{10, "v6", "v ist nur im Bereich > 14 bis 500 mm definiert"},
                      MessageCase{14, "v6", "v ist nur im Bereich > 14 bis 500 mm definiert"},
                      MessageCase{15, "y6", "y ist nur im Bereich > 18 bis 500 mm definiert"},
                      MessageCase{10, "V7", "V 7 ist nur im Bereich > 14 mm definiert"},
                      MessageCase{15, "Y7", "Y 7 ist nur im Bereich > 18 mm definiert"},
                      // Negative sizes pass the signed tests but find no table value.
                      MessageCase{-15, "cd7", "cd ist nur im Bereich 1 bis 10 mm definiert"},
                      MessageCase{-600, "a11", "d>500 nicht definiert f\x81r Lage a"},
                      MessageCase{-600, "Z7", "d>500 nicht definiert f\x81r Lage Z"}));

INSTANTIATE_TEST_SUITE_P(
    GradeLimits, IsoMessageTest,
    ::testing::Values(
        MessageCase{15, "za5", "Toleranzgrad 5 nicht definiert f\x81r Lage za"},
        MessageCase{15, "za12", "Toleranzgrad 12 nicht definiert f\x81r Lage za"},
        MessageCase{15, "zb6", "Toleranzgrad 6 nicht definiert f\x81r Lage zb"},
        MessageCase{15, "zc12", "Toleranzgrad 12 nicht definiert f\x81r Lage zc"},
        MessageCase{15, "j4", "Toleranzgrad 4 nicht definiert f\x81r Lage j"},
        MessageCase{15, "j9", "Toleranzgrad 9 nicht definiert f\x81r Lage j"},
        MessageCase{15, "i4", "Toleranzgrad 4 nicht definiert f\x81r Lage j"},
        MessageCase{15, "j8", "Toleranzgrad 8 nicht definiert f\x81r Lage j"},  // j8 only to 3 mm
        MessageCase{15, "h19", "Toleranzgrad 19 nicht definiert f\x81r Lage h"},
        MessageCase{15, "js 255", "Toleranzgrad 255 nicht definiert f\x81r Lage js"},
        MessageCase{15, "A8", "Toleranzgrad 8 nicht definiert f\x81r Lage A"},
        MessageCase{15, "A14", "Toleranzgrad 14 nicht definiert f\x81r Lage A"},
        MessageCase{15, "B7", "Toleranzgrad 7 nicht definiert f\x81r Lage B"},
        MessageCase{15, "C14", "Toleranzgrad 14 nicht definiert f\x81r Lage C"},
        MessageCase{5, "CD5", "Toleranzgrad 5 nicht definiert f\x81r Lage CD"},
        MessageCase{15, "D5", "Toleranzgrad 5 nicht definiert f\x81r Lage D"},
        MessageCase{15, "D14", "Toleranzgrad 14 nicht definiert f\x81r Lage D"},
        MessageCase{15, "E4", "Toleranzgrad 4 nicht definiert f\x81r Lage E"},
        MessageCase{15, "E11", "Toleranzgrad 11 nicht definiert f\x81r Lage E"},
        MessageCase{5, "EF2", "Toleranzgrad 2 nicht definiert f\x81r Lage EF"},
        MessageCase{15, "F11", "Toleranzgrad 11 nicht definiert f\x81r Lage F"},
        MessageCase{15, "G2", "Toleranzgrad 2 nicht definiert f\x81r Lage G"},
        MessageCase{15, "H19", "Toleranzgrad 19 nicht definiert f\x81r Lage H"},
        MessageCase{15, "J5", "Toleranzgrad 5 nicht definiert f\x81r Lage J"},
        MessageCase{15, "I9", "Toleranzgrad 9 nicht definiert f\x81r Lage J"},
        MessageCase{15, "K2", "Toleranzgrad 2 nicht definiert f\x81r Lage K"},
        MessageCase{15, "M1", "Toleranzgrad 1 nicht definiert f\x81r Lage M"},
        MessageCase{15, "N2", "Toleranzgrad 2 nicht definiert f\x81r Lage N"},
        MessageCase{15, "N12", "Toleranzgrad 12 nicht definiert f\x81r Lage N"},
        MessageCase{15, "P2", "Toleranzgrad 2 nicht definiert f\x81r Lage P"},
        MessageCase{30, "T1", "Toleranzgrad 1 nicht definiert f\x81r Lage T"},
        MessageCase{15, "ZC2", "Toleranzgrad 2 nicht definiert f\x81r Lage ZC"},
        MessageCase{15, "R19", "Toleranzgrad 19 nicht definiert f\x81r Lage R"}));

TEST_F(IsoFitTest, UpToTenMillimetresIncludesTen) {
  auto cd = Fit(10, "cd7");
  EXPECT_EQ(cd.message, "");
  EXPECT_NEAR(cd.upper_um, -56, kTol);
  EXPECT_NEAR(cd.lower_um, -71, kTol);
}

TEST_F(IsoFitTest, HolesKToUAboveFiveHundredTakeTheTableValueForEveryGrade) {
  // Above 500 mm there is no delta and no grade split: ES = -table (K: 0) for grades 1..18.
  auto k = Fit(700, "K2");
  EXPECT_EQ(k.message, "");
  EXPECT_NEAR(k.upper_um, 0, kTol);
  EXPECT_NEAR(k.lower_um, -13, kTol);
  auto m = Fit(600, "M1");
  EXPECT_NEAR(m.upper_um, -26, kTol);
  EXPECT_NEAR(m.lower_um, -35, kTol);
  auto n = Fit(600, "N12");
  EXPECT_EQ(n.message, "");
  EXPECT_NEAR(n.upper_um, -44, kTol);
  EXPECT_NEAR(n.lower_um, -744, kTol);
  auto p = Fit(600, "P2");
  EXPECT_NEAR(p.upper_um, -78, kTol);
  EXPECT_NEAR(p.lower_um, -89, kTol);
  EXPECT_EQ(Fit(600, "K19").message, "Toleranzgrad 19 nicht definiert f\x81r Lage K");
}

TEST_F(IsoFitTest, AboveFiveHundredIsTestedOnTheSizeItself) {
  // Less than 0.001 mm above 500 still uses the 400-500 mm IT values, but K is already on the
  // zero line.
  auto k = Fit(500.0005, "K7");
  EXPECT_NEAR(k.upper_um, 0, kTol);
  EXPECT_NEAR(k.lower_um, -63, kTol);
}

TEST_F(IsoFitTest, SizeLimitIsTestedBeforeGrade) {
  EXPECT_EQ(Fit(600, "za3").message, "d>500 nicht definiert f\x81r Lage za");
  EXPECT_EQ(Fit(20, "t30").message, "t ist nur im Bereich > 24 mm definiert");
}

struct AdviceCase {
  double nominal;
  const char* fit;
  double upper;
  double lower;
  const char* message;
};

class IsoAdviceTest : public IsoFitTest, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(IsoAdviceTest, GivesValuesAndTheRecommendedRange) {
  const AdviceCase& c = GetParam();
  const IsoFitResult fit = Fit(c.nominal, c.fit);
  EXPECT_EQ(fit.message, c.message);
  EXPECT_NEAR(fit.upper_um, c.upper, kTol);
  EXPECT_NEAR(fit.lower_um, c.lower, kTol);
}

INSTANTIATE_TEST_SUITE_P(
    OutsideRecommendedGrades, IsoAdviceTest,
    ::testing::Values(
        AdviceCase{15, "c7", -95, -113, "c8..c12"}, AdviceCase{15, "c13", -95, -365, "c8..c12"},
        AdviceCase{15, "a7", -290, -308, "a9..a13"}, AdviceCase{15, "b14", -150, -580, "b8..b13"},
        AdviceCase{5, "cd4", -46, -50, "cd 5 .. cd 10"}, AdviceCase{15, "d4", -50, -55, "d5..d13"},
        AdviceCase{600, "d14", -260, -2010, "d5..d13"}, AdviceCase{15, "e11", -32, -142, "e5..e10"},
        AdviceCase{5, "ef2", -14, -15.5, "ef 3 .. ef 10"},
        AdviceCase{15, "f11", -16, -126, "f3..f10"},
        AdviceCase{5, "fg2", -6, -7.5, "fg 3 .. fg 10"}, AdviceCase{15, "g2", -6, -8, "g3..g10"},
        AdviceCase{15, "m10", 77, 7, "m3..m9"}, AdviceCase{15, "n2", 14, 12, "n3..n9"},
        AdviceCase{15, "p11", 128, 18, "p3..p10"}, AdviceCase{15, "r2", 25, 23, "r3..r10"},
        AdviceCase{15, "s11", 138, 28, "s3..s10"}, AdviceCase{30, "t10", 125, 41, "t5..t9"},
        AdviceCase{15, "u4", 38, 33, "u5..u9"}, AdviceCase{16, "v9", 82, 39, "v5..v8"},
        AdviceCase{15, "x12", 225, 45, "x5..x11"}, AdviceCase{20, "y4", 69, 63, "y5..y10"},
        AdviceCase{15, "z5", 68, 60, "z6..z11"}));

TEST_F(IsoFitTest, NoAdviceInsideTheRecommendedGrades) {
  EXPECT_EQ(Fit(15, "c8").message, "");
  EXPECT_EQ(Fit(15, "c12").message, "");
  EXPECT_EQ(Fit(15, "h1").message, "");
  EXPECT_EQ(Fit(15, "h18").message, "");
  EXPECT_EQ(Fit(15, "k18").message, "");
}

// --- Stepping ----------------------------------------------------------------------------

TEST_F(IsoFitTest, StepsFromNothingToTheFirstPosition) {
  std::string letters = "<w";
  const IsoDeviationResult r = IsoDeviations(15, letters, 11);
  EXPECT_EQ(letters, "a");
  EXPECT_EQ(CurrentShaftIndex(), 1);
  EXPECT_EQ(CurrentHoleIndex(), 0);
  EXPECT_NEAR(r.upper_um, -290, kTol);
  EXPECT_NEAR(r.lower_um, -400, kTol);

  std::string hole = ">B";
  IsoDeviations(15, hole, 7);
  EXPECT_EQ(hole, "A");
  EXPECT_EQ(CurrentHoleIndex(), 1);
}

TEST_F(IsoFitTest, SteppingStaysInsideTheList) {
  std::string zc = "ZC";
  IsoDeviations(15, zc, 8);
  EXPECT_EQ(CurrentHoleIndex(), 28);
  std::string up = ">B";
  IsoDeviations(15, up, 8);
  EXPECT_EQ(up, "ZC");
  EXPECT_EQ(CurrentHoleIndex(), 28);

  std::string a = "a";
  IsoDeviations(15, a, 11);
  std::string down = "<w";
  IsoDeviations(15, down, 11);
  EXPECT_EQ(down, "a");
  EXPECT_EQ(CurrentShaftIndex(), 1);
}

TEST_F(IsoFitTest, TypedPositionIsWhereSteppingContinues) {
  std::string f = "f";
  IsoDeviations(15, f, 7);
  EXPECT_EQ(CurrentShaftIndex(), 8);
  std::string next = ">w";
  IsoDeviations(5, next, 7);
  EXPECT_EQ(next, "fg");

  std::string h = "H";
  IsoDeviations(15, h, 7);
  EXPECT_EQ(CurrentHoleIndex(), 11);
  std::string previous = "<B";
  const IsoDeviationResult g = IsoDeviations(15, previous, 7);
  EXPECT_EQ(previous, "G");
  EXPECT_NEAR(g.upper_um, 24, kTol);
  EXPECT_NEAR(g.lower_um, 6, kTol);
  EXPECT_EQ(CurrentShaftIndex(), 9);  // the other list kept its place
}

TEST_F(IsoFitTest, SteppingHappensEvenOutsideTheRanges) {
  std::string letters = ">w";
  const IsoDeviationResult r = IsoDeviations(3200, letters, 7);
  EXPECT_EQ(letters, "a");
  EXPECT_EQ(r.message, "Undefinierter Nennmassbereich");
}

TEST_F(IsoFitTest, UnknownStepCommand) {
  for (const char* command : {"<x", ">b", "<W", "<"}) {
    std::string letters = command;
    const IsoDeviationResult r = IsoDeviations(15, letters, 7);
    EXPECT_EQ(r.message, "unknown command character !");
    EXPECT_EQ(letters, command);
  }
  EXPECT_EQ(CurrentShaftIndex(), 0);
  EXPECT_EQ(CurrentHoleIndex(), 0);
}

TEST_F(IsoFitTest, SteppingThroughADesignation) {
  std::string designation = ">w7";
  const IsoFitResult fit = IsoFit(15, designation);
  EXPECT_EQ(designation, ">w 7");
  EXPECT_EQ(fit.letters, "a");
  EXPECT_EQ(fit.message, "a9..a13");
}

// --- IsoFitReport and IsoFitMm -----------------------------------------------------------

TEST_F(IsoFitTest, ReportGivesMicrometresAndRewritesDesignation) {
  std::string designation = "H8";
  const FitDeviations d = IsoFitReport(15, designation);
  EXPECT_NEAR(d.upper, 27, kTol);
  EXPECT_NEAR(d.lower, 0, kTol);
  EXPECT_EQ(designation, "H 8");
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(MessageCount(), 0u);
}

TEST_F(IsoFitTest, ReportRecordsMessageAndCancels) {
  std::string designation = "H7";
  const FitDeviations d = IsoFitReport(3200, designation);
  EXPECT_EQ(d.upper, 0);
  EXPECT_EQ(d.lower, 0);
  EXPECT_TRUE(Shell().Cancelled);
  ASSERT_EQ(MessageCount(), 1u);
  EXPECT_EQ(MessageText(1), "Undefinierter Nennmassbereich");
  EXPECT_EQ(designation, "H 7");
}

TEST_F(IsoFitTest, ReportKeepsAdvisoryValues) {
  std::string designation = "c7";
  const FitDeviations d = IsoFitReport(15, designation);
  EXPECT_NEAR(d.upper, -95, kTol);
  EXPECT_NEAR(d.lower, -113, kTol);
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(MessageText(1), "c8..c12");
}

TEST_F(IsoFitTest, ReportWritesTheSteppedPosition) {
  std::string designation = "<B7";
  IsoFitReport(15, designation);
  EXPECT_EQ(designation, "A 7");
  EXPECT_EQ(
      MessageText(1),
      std::string("Toleranzgrad 7 nicht definiert f\x81r Lage A").substr(0, MessageMaxLength));
}

TEST_F(IsoFitTest, ReportLeavesEmptyAndInvalidDesignationsEmpty) {
  std::string empty;
  IsoFitReport(15, empty);
  EXPECT_EQ(empty, "");
  EXPECT_FALSE(Shell().Cancelled);

  std::string invalid = "H";
  const FitDeviations d = IsoFitReport(15, invalid);
  EXPECT_EQ(invalid, "");
  EXPECT_EQ(d.upper, 0);
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(MessageText(1), "ung\x81ltige ISO-Toleranz");
}

TEST_F(IsoFitTest, MmGivesMillimetres) {
  std::string designation = "f7";
  const FitDeviations d = IsoFitMm(15, designation);
  EXPECT_NEAR(d.upper, -0.016, 1e-9);
  EXPECT_NEAR(d.lower, -0.034, 1e-9);
  EXPECT_EQ(designation, "f 7");
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(IsoFitTest, MmRecordsMessageAndCancels) {
  std::string designation = "h11";
  const FitDeviations d = IsoFitMm(600, designation);
  EXPECT_NEAR(d.upper, 0, 1e-9);
  EXPECT_NEAR(d.lower, -0.44, 1e-9);
  EXPECT_FALSE(Shell().Cancelled);

  std::string a = "a11";
  const FitDeviations rejected = IsoFitMm(600, a);
  EXPECT_EQ(rejected.upper, 0);
  EXPECT_EQ(rejected.lower, 0);
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(MessageCount(), 1u);
}

}  // namespace
}  // namespace rg4
