#include "core/cad/dxf_writer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cad_test_support.h"
#include "core/base/configuration.h"

namespace rg4 {
namespace {

using cad_test::Lines;

// The code/value pairs of DXF text, the code line kept as written.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& dxf) {
  const auto lines = Lines(dxf);
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) out.emplace_back(lines[i], lines[i + 1]);
  return out;
}

using PairList = std::vector<std::pair<std::string, std::string>>;

TEST(DxfWriterTest, LineWithTwoDecimalsWritesEachValueAfterItsGroupCode) {
  DxfWriter w(2);
  w.SetLayer("KONTUR");
  w.Line(0, 0, 10.5, 3);
  EXPECT_EQ(w.Output(),
            "  0\r\nLINE\r\n  8\r\nKONTUR\r\n 10\r\n0.00\r\n 20\r\n0.00\r\n 11\r\n10.50\r\n"
            " 21\r\n3.00\r\n");
}

TEST(DxfWriterTest, RealValuesAreFixedPointWithAPointAndNoNegativeZero) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {1.0 / 3, 6, "0.333333"},    {-2.5, 1, "-2.5"},
      {-0.0000001, 6, "0.000000"}, {-0.0, 3, "0.000"},
      {123456.75, 0, "123457"},    {NAN, 2, "0.00"},
      {INFINITY, 2, "0.00"},       {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(DxfWriter::Real(c.v, c.decimals), c.text) << c.v;
}

TEST(DxfWriterTest, ArcsThatCloseAreWrittenAsCircles) {
  struct Case {
    double a1, a2;
    bool circle;
  } cases[] = {{0, 360, true},     {360, 0, true}, {45, 45, true},   {10, 10.000001, true},
               {0, 359.99, false}, {0, 90, false}, {-360, 0, false}, {360, 360.00002, false}};
  for (const auto& c : cases) {
    DxfWriter w(6);
    w.Arc(1, 2, 3, c.a1, c.a2);
    const auto p = Pairs(w.Output());
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0].second, c.circle ? "CIRCLE" : "ARC") << c.a1 << " " << c.a2;
    EXPECT_EQ(p.size(), c.circle ? 5u : 7u);
  }
}

TEST(DxfWriterTest, ArcGroupsCarryRadiusAndAngles) {
  DxfWriter w(1);
  w.Arc(1, 2, 3, 30, 120);
  EXPECT_EQ(Pairs(w.Output()), (PairList{{"  0", "ARC"},
                                         {"  8", "0"},
                                         {" 10", "1.0"},
                                         {" 20", "2.0"},
                                         {" 40", "3.0"},
                                         {" 50", "30.0"},
                                         {" 51", "120.0"}}));
}

TEST(DxfWriterTest, PolylineFlagsAndBulgesAreWrittenOnlyWhenNonZero) {
  DxfWriter w(6);
  w.Polyline(0);
  w.Vertex(0, 0, 0);
  w.Vertex(10, 0, std::atan(1.0) * 2);  // quarter circle corner
  w.Vertex(10, 10, -std::atan(1.0) * 4);
  w.SeqEnd();
  w.Polyline(1);
  EXPECT_EQ(
      Pairs(w.Output()),
      (PairList{
          {"  0", "POLYLINE"},  {"  8", "0"},         {" 66", "1"},         {"  0", "VERTEX"},
          {"  8", "0"},         {" 10", "0.000000"},  {" 20", "0.000000"},  {"  0", "VERTEX"},
          {"  8", "0"},         {" 10", "10.000000"}, {" 20", "0.000000"},  {" 42", "0.414214"},
          {"  0", "VERTEX"},    {"  8", "0"},         {" 10", "10.000000"}, {" 20", "10.000000"},
          {" 42", "-1.000000"}, {"  0", "SEQEND"},    {"  8", "0"},         {"  0", "POLYLINE"},
          {"  8", "0"},         {" 66", "1"},         {" 70", "1"}}));
}

TEST(DxfWriterTest, TextUsesTheStyleCompactNumbersAndTheCadTextMode) {
  Config().CadTextMode = 3;
  Config().DecimalSeparator = 2;  // never reaches a DXF file
  DxfWriter w(3);
  w.Text(1.25, 2, "\x84\x94\x81\xE1 \x8E\nx", {2.5, 1.25, 0.000001, -12.5});
  EXPECT_EQ(Pairs(w.Output()), (PairList{{"  0", "TEXT"},
                                         {"  8", "0"},
                                         {" 10", "1.250"},
                                         {" 20", "2.000"},
                                         {" 40", "2.500"},
                                         {"  1", "aeoeuess Ae x"},
                                         {"  7", "STANDARD"},
                                         {" 41", "1.25"},
                                         {" 50", "0"},
                                         {" 51", "-12.5"}}));
}

TEST(DxfWriterTest, InsertAndSolidKeepCallOrder) {
  DxfWriter w(1);
  w.SetLayer("3");
  w.Solid(1, 2, 3, 4, 5, 6, 7, 8);
  w.Insert("diag1", 10, 20, 0.5, 2, 90);
  EXPECT_EQ(Pairs(w.Output()), (PairList{{"  0", "SOLID"},
                                         {"  8", "3"},
                                         {" 10", "1.0"},
                                         {" 20", "2.0"},
                                         {" 11", "3.0"},
                                         {" 21", "4.0"},
                                         {" 12", "5.0"},
                                         {" 22", "6.0"},
                                         {" 13", "7.0"},
                                         {" 23", "8.0"},
                                         {"  0", "INSERT"},
                                         {"  8", "3"},
                                         {"  2", "diag1"},
                                         {" 10", "10.0"},
                                         {" 20", "20.0"},
                                         {" 41", "0.5"},
                                         {" 42", "2.0"},
                                         {" 50", "90.0"}}));
}

// The layer table as (name, colour, line type) from the written tables.
std::vector<std::tuple<std::string, std::string, std::string>> LayerTable(const std::string& dxf) {
  const auto p = Pairs(dxf);
  std::vector<std::tuple<std::string, std::string, std::string>> out;
  for (std::size_t i = 0; i + 4 < p.size(); ++i)
    if (p[i].second == "LAYER" && p[i].first == "  0")
      out.emplace_back(p[i + 1].second, p[i + 3].second, p[i + 4].second);
  return out;
}

TEST(DxfWriterTest, LayerTableFollowsTheConfiguredLayers) {
  Configuration& c = Config();
  c.LayerName = {"0", "MITTE", "VERDECKT", "KONTUR", "MASS", "TEXT"};
  c.LayerColor = {9, 2, 3, 4, 5, 6};
  c.ColorLayer[0] = 300;  // only the low byte is written
  DxfWriter w(6);
  w.Tables();
  const auto layers = LayerTable(w.Output());
  ASSERT_EQ(layers.size(), 22u);
  EXPECT_EQ(layers[0], std::make_tuple("0", "1", "CONTINUOUS"));
  EXPECT_EQ(layers[1], std::make_tuple("MITTE", "2", "DASHDOT"));
  EXPECT_EQ(layers[2], std::make_tuple("VERDECKT", "3", "DASHED"));
  EXPECT_EQ(layers[5], std::make_tuple("TEXT", "6", "CONTINUOUS"));
  EXPECT_EQ(layers[6], std::make_tuple("16", "44", "CONTINUOUS"));
  EXPECT_EQ(layers[21], std::make_tuple("31", "16", "CONTINUOUS"));

  c.LayerMonochrome = true;
  DxfWriter mono(6);
  mono.Tables();
  for (const auto& layer : LayerTable(mono.Output())) EXPECT_EQ(std::get<1>(layer), "1");
}

TEST(DxfWriterTest, StyleTableNamesTheFontInUpperCaseAndEndsWithAnUnpaddedCode) {
  Config().CadFont = "txt8";
  DxfWriter w(6);
  w.Tables();
  const std::string& out = w.Output();
  EXPECT_NE(out.find("  3\r\nTXT8\r\n  4\r\n\r\n0\r\nENDTAB\r\n  0\r\nENDSEC\r\n"),
            std::string::npos);
  // The other tables end with the padded code.
  EXPECT_NE(out.find("  0\r\nENDTAB\r\n  0\r\nTABLE\r\n  2\r\nLAYER\r\n"), std::string::npos);
}

TEST(DxfWriterTest, HeaderCarriesExtentsAndLimits) {
  DxfWriter w(1);
  w.Header({-5, 200, 2, 100, 205, 98});
  EXPECT_EQ(Pairs(w.Output()),
            (PairList{{"  0", "SECTION"},  {"  2", "HEADER"},       {"  9", "$ACADVER"},
                      {"  1", "AC1009"},   {"  9", "$DWGCODEPAGE"}, {"  3", "dos850"},
                      {"  9", "$EXTMIN"},  {" 10", "-5.0"},         {" 20", "2.0"},
                      {"  9", "$EXTMAX"},  {" 10", "200.0"},        {" 20", "100.0"},
                      {"  9", "$LIMMIN"},  {" 10", "-5.0"},         {" 20", "2.0"},
                      {"  9", "$LIMMAX"},  {" 10", "200.0"},        {" 20", "100.0"},
                      {"  9", "$LTSCALE"}, {" 40", "15"},           {"  0", "ENDSEC"}}));
}

// Readers decode the texts by the declared code page; the transliterated texts are ASCII.
TEST(DxfWriterTest, HeaderDeclaresTheCodePageOfTheTextMode) {
  const struct {
    int mode;
    const char* declaration;
  } cases[] = {{1, "  9\r\n$DWGCODEPAGE\r\n  3\r\ndos850\r\n"},
               {2, "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n"},
               {3, nullptr},
               {0, "  9\r\n$DWGCODEPAGE\r\n  3\r\ndos850\r\n"}};
  for (const auto& k : cases) {
    Config().CadTextMode = k.mode;
    DxfWriter w(6);
    w.Header({0, 160, 0, 120, 160, 120});
    const std::string& out = w.Output();
    EXPECT_NE(out.find("  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"), std::string::npos) << k.mode;
    if (k.declaration)
      EXPECT_NE(out.find(k.declaration), std::string::npos) << k.mode;
    else
      EXPECT_EQ(out.find("$DWGCODEPAGE"), std::string::npos) << k.mode;
  }
}

}  // namespace
}  // namespace rg4
