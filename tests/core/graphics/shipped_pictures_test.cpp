// Every shipped help picture read by an independent HP-GL reader (hp2xx): the lines it draws and
// the extents of everything it draws must be those of the interpreter's display list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/graphics/display_list.h"
#include "core/graphics/hpgl.h"
#include "core/help/help_picture_index.h"
#include "core/util/file_content.h"

namespace rg4 {
namespace {

namespace fs = std::filesystem;

struct Extents {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  void Add(double x, double y) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
};

// The picture without the commands that hp2xx draws its own way: labels (its own stroke font),
// circles and arcs (its own chords). Commands are taken as they stand up to ";" (labels: ETX).
std::string Without(const std::string& text, std::initializer_list<const char*> mnemonics) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() &&
           (text[i] == ';' || text[i] == '\r' || text[i] == '\n' || text[i] == ' '))
      ++i;
    if (i + 2 > text.size()) break;
    const std::string m = text.substr(i, 2);
    std::size_t end = m == "LB" ? text.find('\x03', i) : text.find(';', i);
    end = end == std::string::npos ? text.size() : end + 1;
    bool drop = false;
    for (const char* d : mnemonics) drop = drop || m == d;
    if (!drop) out += text.substr(i, end - i) + (m == "LB" ? ";\n" : "\n");
    i = end;
  }
  return out;
}

struct Reading {
  int lines = 0;
  Extents extents;
  std::string log;
};

// hp2xx's reading of the picture: its pen-down vectors (dots of pen-down commands without a
// move left out) in millimetres. Nothing is read when hp2xx fails.
Reading ReadWithHp2xx(const std::string& hpgl, const std::string& name) {
  const fs::path folder = fs::temp_directory_path();
  const fs::path in = folder / (name + ".plt"), out = folder / (name + ".hp"),
                 log = folder / (name + ".log");
  std::ofstream(in, std::ios::binary) << hpgl;
  const std::string command = "hp2xx -t -m hpgl -f '" + out.string() + "' '" + in.string() +
                              "' > '" + log.string() + "' 2>&1";
  Reading r;
  if (std::system(command.c_str()) != 0) return r;
  r.log = ReadWholeFile(log.string(), 1 << 20).value_or("");
  const std::string text = ReadWholeFile(out.string(), 64 << 20).value_or("");
  // The output is moved so that the lower left corner of the picture's range is its origin.
  double dx = 0, dy = 0;
  const auto range = r.log.find("Coordinate range: (");
  if (range == std::string::npos ||
      std::sscanf(r.log.c_str() + range, "Coordinate range: (%lf, %lf)", &dx, &dy) != 2)
    return r;
  std::istringstream commands(text);
  std::string c;
  double x = 0, y = 0;
  while (std::getline(commands, c, ';')) {
    double px, py;
    if (c.size() < 3 || std::sscanf(c.c_str() + 2, "%lf,%lf", &px, &py) != 2) continue;
    px += dx;
    py += dy;
    if (c.compare(0, 2, "PD") == 0 && std::hypot(px - x, py - y) > 0.1) {
      ++r.lines;
      r.extents.Add(x * 0.025, y * 0.025);
      r.extents.Add(px * 0.025, py * 0.025);
    }
    x = px;
    y = py;
  }
  return r;
}

// The interpreter's reading: its lines, and the extents of lines, circles and arcs.
Reading ReadWithInterpreter(const std::string& hpgl) {
  gw::Clear();
  PlotHpglText(hpgl);
  Reading r;
  TheDisplayList().ForEach([&](const DisplayItem& item) {
    const auto& v = item.values;
    switch (item.code) {
      case DisplayCode::Line:
        if (std::hypot(v[2] - v[0], v[3] - v[1]) < 0.0025) break;
        ++r.lines;
        r.extents.Add(v[0], v[1]);
        r.extents.Add(v[2], v[3]);
        break;
      case DisplayCode::Circle:
        r.extents.Add(v[0] - v[2], v[1] - v[2]);
        r.extents.Add(v[0] + v[2], v[1] + v[2]);
        break;
      case DisplayCode::Arc: {
        // Start, end, and each quadrant point the counter-clockwise sweep passes.
        const double cx = (v[0] + v[2]) / 2, cy = (v[1] + v[3]) / 2, rad = (v[2] - v[0]) / 2;
        r.extents.Add(v[4], v[5]);
        r.extents.Add(v[6], v[7]);
        const double a0 = std::atan2(v[5] - cy, v[4] - cx), a1 = std::atan2(v[7] - cy, v[6] - cx);
        const double sweep = std::fmod(a1 - a0 + 4 * M_PI, 2 * M_PI);
        for (int q = 0; q < 4; ++q) {
          const double a = q * M_PI / 2;
          if (std::fmod(a - a0 + 4 * M_PI, 2 * M_PI) < sweep)
            r.extents.Add(cx + rad * std::cos(a), cy + rad * std::sin(a));
        }
        break;
      }
      default:
        break;
    }
  });
  return r;
}

std::vector<fs::path> ShippedPictures() {
  std::vector<fs::path> files;
  for (const fs::path& folder :
       {fs::path(RG4_SOURCE_DATA_DIR), fs::path(RG4_SOURCE_DATA_DIR) / "en"})
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".plt") files.push_back(e.path());
  return files;
}

void ExpectSameExtents(const Extents& a, const Extents& b, double tolerance) {
  EXPECT_NEAR(a.x0, b.x0, tolerance);
  EXPECT_NEAR(a.y0, b.y0, tolerance);
  EXPECT_NEAR(a.x1, b.x1, tolerance);
  EXPECT_NEAR(a.y1, b.y1, tolerance);
}

TEST(ShippedPicturesTest, Hp2xxReadsEveryPictureAsTheInterpreterDoes) {
  const auto files = ShippedPictures();
  ASSERT_GE(files.size(), 10u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string text = ReadWholeFile(file.string(), HpglMaxFileBytes).value();
    const std::string tag = file.parent_path().filename().string() + "_" + file.stem().string();

    // The whole picture: every command known to hp2xx.
    const Reading whole = ReadWithHp2xx(text, tag + "_whole");
    EXPECT_NE(whole.log.find("HPGL command(s) ignored: 0"), std::string::npos) << whole.log;

    // Straight lines: the same number, the same extents.
    const std::string lines = Without(text, {"LB", "CI", "AA"});
    const Reading ours = ReadWithInterpreter(lines);
    const Reading theirs = ReadWithHp2xx(lines, tag + "_lines");
    EXPECT_GT(ours.lines, 0);
    EXPECT_EQ(ours.lines, theirs.lines);
    ExpectSameExtents(ours.extents, theirs.extents, 0.001);

    // With circles and arcs: the same extents (hp2xx draws them as chords).
    const std::string shapes = Without(text, {"LB"});
    ExpectSameExtents(ReadWithInterpreter(shapes).extents,
                      ReadWithHp2xx(shapes, tag + "_shapes").extents, 0.1);
  }
}

TEST(ShippedPicturesTest, IndexNamesEveryShippedPicture) {
  for (const fs::path& folder :
       {fs::path(RG4_SOURCE_DATA_DIR), fs::path(RG4_SOURCE_DATA_DIR) / "en"}) {
    SCOPED_TRACE(folder.string());
    const auto index = ParseHelpPictureIndex(
        ReadWholeFile((folder / "rg4.dbh").string(), HelpPictureIndexMaxBytes).value_or(""));
    EXPECT_GE(index.entries.size(), 10u);
    EXPECT_EQ(index.damagedLine, 0u);
    for (const auto& e : index.entries) {
      EXPECT_LE(e.name.size(), HelpPictureNameMax);
      EXPECT_LE(e.info.size(), HelpPictureInfoMax);
      // A picture without words exists only in the German folder.
      EXPECT_TRUE(fs::exists(folder / (e.name + ".plt")) ||
                  fs::exists(fs::path(RG4_SOURCE_DATA_DIR) / (e.name + ".plt")))
          << e.name;
    }
  }
}

}  // namespace
}  // namespace rg4
