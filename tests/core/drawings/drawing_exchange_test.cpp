// The same drawing through both exchange formats: every view of an outer, an inner and an axial
// case as the /CAD job writes it. The IGES geometry, with its subfigures resolved by the Open
// CASCADE reader, covers the box of the DXF geometry that ezdxf resolves; the IGES file
// references every dependent entity and has no line without length; the DXF texts read back as
// the right words in the code page the header declares.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../cad/cad_test_support.h"
#include "core/app/batch_jobs.h"
#include "core/app/data_file.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "drawing_test_support.h"

namespace rg4 {
namespace {

struct Box {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool found = false;
};

// ezdxf 0.18 knows only the Windows code pages by name; the DOS names map to Python's codecs.
constexpr const char* kDxfWordsScript = R"(
import sys, ezdxf
from ezdxf import bbox, disassemble
page = ezdxf.readfile(sys.argv[1]).header.get("$DWGCODEPAGE", "")
codec = {"dos850": "cp850", "ANSI_1252": "cp1252", "": "ascii"}.get(page, "cp1252")
doc = ezdxf.readfile(sys.argv[1], encoding=codec)
print("codepage", page or "-")
geometry = []
for e in disassemble.recursive_decompose(doc.modelspace()):
    if e.dxftype() in ("TEXT", "MTEXT", "ATTRIB", "ATTDEF"):
        print("text", e.dxf.text.encode("utf-8").hex())
    else:
        geometry.append(e)
box = bbox.extents(geometry)
if box.has_data:
    print("box %.6f %.6f %.6f %.6f" % (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y))
)";

struct DxfWords {
  std::string codePage;
  std::set<std::string> texts;
  Box box;
  std::string raw;
};

std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

DxfWords ReadDxfWords(const std::string& path) {
  DxfWords r;
  EXPECT_EQ(cad_test::RunProgram("/usr/bin/python3", {"-c", kDxfWordsScript, path}, r.raw), 0);
  std::istringstream lines(r.raw);
  std::string key;
  while (lines >> key) {
    if (key == "codepage") {
      lines >> r.codePage;
    } else if (key == "text") {
      std::string hex;
      lines >> hex;
      r.texts.insert(FromHex(hex));
    } else if (key == "box") {
      lines >> r.box.xMin >> r.box.yMin >> r.box.xMax >> r.box.yMax;
      r.box.found = true;
    }
  }
  return r;
}

// The box of every shape the IGES reader builds, subfigure instances resolved.
Box ReadIgesBox(const std::string& path, const test::ScratchFolder& scratch) {
  const std::string script = scratch.Write(
      "box.tcl", "pload DATAEXCHANGE MODELING\nigesread {" + path +
                     "} shape *\nbounding shape -optimal -noTriangulation -nodraw -save x0 y0 "
                     "z0 x1 y1 z1\nputs \"box [dval x0] [dval y0] [dval x1] [dval y1]\"\nexit\n");
  std::string raw;
  EXPECT_EQ(cad_test::RunProgram(cad_test::OcctDraw(), {"-b", "-f", script}, raw), 0) << raw;
  Box box;
  const auto at = raw.find("box ");
  if (at != std::string::npos) {
    std::istringstream values(raw.substr(at + 4));
    box.found = static_cast<bool>(values >> box.xMin >> box.yMin >> box.xMax >> box.yMax);
  }
  return box;
}

// What the IGES file says of its own structure, read from its columns.
struct IgesStructure {
  std::set<int> dependent;   // DE numbers with the subordinate status
  std::set<int> referenced;  // DE numbers named by a subfigure, an instance or a matrix field
  int zeroLengthLines = 0;
};

IgesStructure ReadIgesStructure(const std::string& file) {
  IgesStructure s;
  std::map<int, std::string> parameters;  // by the DE pointer in columns 65..72
  std::map<int, int> typeOf;
  int d = 0;
  for (const std::string& line : cad_test::Lines(file)) {
    if (line.size() < 80) continue;
    if (line[72] == 'D') {
      ++d;
      if (d % 2 == 0) continue;
      const int de = d;
      typeOf[de] = std::stoi(line.substr(0, 8));
      const std::string matrix = line.substr(48, 8);
      if (matrix.find_first_not_of(' ') != std::string::npos && std::stoi(matrix) > 0)
        s.referenced.insert(std::stoi(matrix));
      if (line.substr(66, 2) == "01") s.dependent.insert(de);
    } else if (line[72] == 'P') {
      std::string text = line.substr(0, 64);
      text.erase(text.find_last_not_of(' ') + 1);
      parameters[std::stoi(line.substr(64, 8))] += text;
    }
  }
  for (const auto& [de, text] : parameters) {
    const int type = typeOf[de];
    if (type != 110 && type != 308 && type != 408) continue;  // the others hold texts
    std::vector<double> v;
    std::istringstream fields(text.substr(0, text.find_first_of(";")));
    for (std::string f; std::getline(fields, f, ',');) v.push_back(std::strtod(f.c_str(), nullptr));
    if (typeOf[de] == 110 && v.size() >= 7 && v[1] == v[4] && v[2] == v[5]) ++s.zeroLengthLines;
    if (typeOf[de] == 408 && v.size() >= 2) s.referenced.insert(static_cast<int>(v[1]));
    if (typeOf[de] == 308 && v.size() >= 4) {
      for (std::size_t i = 4; i < v.size(); ++i) s.referenced.insert(static_cast<int>(v[i]));
    }
  }
  return s;
}

class DrawingExchange : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!cad_test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
    if (!cad_test::OcctDraw()) GTEST_SKIP() << "occt-draw is not installed";
    drawing_test::ResetDrawingModules();
    LoadDataFile(std::string(RG4_FIXTURE_DIR) + "/" + GetParam() + ".rg4");
    ASSERT_FALSE(Shell().Cancelled);
    Shell().CurrentFileName = scratch / "case";
    Shell().BatchCad = true;
  }
  std::string Write(int format, int view) {
    EXPECT_EQ(RunCadJob(format, view), 0) << "view " << view;
    return scratch / (format == 1 ? "case.dxf" : "case.igs");
  }
  test::ScratchFolder scratch;
};

TEST_P(DrawingExchange, IgesHoldsTheDxfGeometryAndEveryMember) {
  for (int view = 1; view <= 8; ++view) {
    SCOPED_TRACE(testing::Message() << GetParam() << " view " << view);
    const DxfWords dxf = ReadDxfWords(Write(1, view));
    const std::string igesPath = Write(2, view);
    const Box iges = ReadIgesBox(igesPath, scratch);
    ASSERT_TRUE(dxf.box.found) << dxf.raw;
    ASSERT_TRUE(iges.found);
    // IGES coordinates carry three decimals, instance scales six.
    constexpr double tolerance = 0.01;
    EXPECT_NEAR(iges.xMin, dxf.box.xMin, tolerance);
    EXPECT_NEAR(iges.yMin, dxf.box.yMin, tolerance);
    EXPECT_NEAR(iges.xMax, dxf.box.xMax, tolerance);
    EXPECT_NEAR(iges.yMax, dxf.box.yMax, tolerance);

    const IgesStructure s = ReadIgesStructure(*ReadWholeFile(igesPath, 64 << 20));
    for (int de : s.dependent) EXPECT_TRUE(s.referenced.count(de)) << "DE " << de;
    EXPECT_EQ(s.zeroLengthLines, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(AllCases, DrawingExchange,
                         testing::Values("outer_default", "inner_default", "axial_default"));

// The result sheet names the groove fill; its "ü" must survive in every text mode.
TEST(DrawingExchangeTexts, DxfTextsReadBackInTheDeclaredCodePage) {
  if (!cad_test::EzdxfAvailable()) GTEST_SKIP() << "python3-ezdxf is not installed";
  struct Case {
    int mode;
    const char* codePage;
    const char* word;  // UTF-8
  } cases[] = {{1, "dos850", "Nutf\xC3\xBCllung"},
               {2, "ANSI_1252", "Nutf\xC3\xBCllung"},
               {3, "-", "Nutfuellung"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.mode);
    drawing_test::ResetDrawingModules();
    test::ScratchFolder scratch;
    LoadDataFile(std::string(RG4_FIXTURE_DIR) + "/outer_default.rg4");
    ASSERT_FALSE(Shell().Cancelled);
    Config().CadTextMode = k.mode;
    Shell().CurrentFileName = scratch / "case";
    Shell().BatchCad = true;
    ASSERT_EQ(RunCadJob(1, 7), 0);
    const DxfWords dxf = ReadDxfWords(scratch / "case.dxf");
    EXPECT_EQ(dxf.codePage, k.codePage);
    bool found = false;
    for (const auto& t : dxf.texts) found = found || t.find(k.word) != std::string::npos;
    EXPECT_TRUE(found) << dxf.raw;
  }
}

}  // namespace
}  // namespace rg4
