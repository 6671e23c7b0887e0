#pragma once

// Shared set-up of the printout tests: a clean text output with a fixed clock, temporary and
// help folders of the test's own, a headless platform, and seal cases with hand-set results
// (the printout only formats; hand-set numbers keep its tests independent of the calculation).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/output/text_output.h"
#include "core/seal/design_state.h"
#include "core/util/file_content.h"
#include "core/util/program_folders.h"

namespace rg4::testing_printout {

namespace fs = std::filesystem;

inline disotype Dia(double nom, double ut, double ot, const char* iso) {
  return {nom, ut, ot, nom + ut, nom + ot, iso};
}
inline toltype Tol(double nom, double ut, double ot) {
  return {nom, ut, ot, nom + ut, nom + ot};
}

// Results common to the three cases; ranges are min/max pairs as the calculation leaves them.
inline void SetCommonResults(DesignState& d) {
  d.r1 = Tol(0.3, -0.1, 0.1);
  d.d1 = Tol(11.89, -0.19, 0.19);
  d.d2 = Tol(1.78, -0.08, 0.08);
  d.D2Qv = {1.695, 1.858};
  d.QvPct = {0.3, 0.12};
  d.Volume = {7.52, 9.23};
  d.GrooveFillPct = {58.31, 79.46};
  d.ElongationPct = {0.65, 4.32};
  d.ElongationAdmPct = {0.5, 8};
  d.CompressionPct = {1.2, 4.75};
  d.SqueezeExclQv = {0.2, 0.412};
  d.SqueezeExclQvPct = {11.76, 22.15};
  d.Squeeze = {0.195, 0.41};
  d.SqueezePct = {11.5, 22.07};
  d.SqueezeEcc = {0.18, 0.43};
  d.SqueezeEccPct = {10.59, 23.12};
  d.SqueezeAdmPct = {10.2, 27.5};
  d.Gap = {0.008, 0.061};
  d.GapEcc = {0, 0.122};
  d.GrooveDepthInclGap = {1.408, 1.493};
  d.GrooveDepthInclGapEcc = {1.4, 1.554};
}

inline void SetOuterCase() {
  auto& d = Design();
  d.SealingType = OuterSealing;
  d.d4 = Dia(15, 0, 0.027, "H8");
  d.d5 = Dia(15, -0.034, -0.016, "f7");
  d.d3 = Dia(12.2, -0.043, 0, "h9");
  d.b1 = Tol(2.4, 0, 0.2);
  SetCommonResults(d);
  d.DrawingHeader = "Kolben 15 statisch";
  d.DrawingRemark1 =
      "Pr\x81"
      "fstand";
  d.DrawingRemark2 = "";
}

inline void SetInnerCase() {
  SetOuterCase();
  auto& d = Design();
  d.SealingType = InnerSealing;
  d.MotionType = Dynamic;
  d.MediumType = Hydraulic;
  d.d3 = Dia(17.8, 0, 0.043, "H9");
  d.DrawingHeader = "Stange 15 dynamisch";
}

inline void SetAxialCase() {
  SetOuterCase();
  auto& d = Design();
  d.SealingType = AxialSealing;
  d.PressureSide = OuterPressure;
  d.d7 = Dia(20, 0, 0.1, "");  // no fit: the number and a single blank
  d.d8 = Dia(15.2, -0.1, 0, "");
  d.h = Tol(1.3, 0, 0.05);
  d.b4 = Tol(2.4, 0, 0);
  d.b4.min = 2.3;
  d.b4.max = 2.45;
  d.DrawingHeader = "Deckel axial";
}

class PrintoutTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTextOutput();
    root_ =
        fs::temp_directory_path() / ("rg4_print_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "tmp");
    fs::create_directories(root_ / "plt");
    fs::create_directories(root_ / "work");
    Config().TempDir = Tmp();
    Config().PltDir = (root_ / "plt").string() + "/";
    Shell().CurrentDir = "/daten/";
    Shell().CurrentFileName = "case";
    SetPlatform(&platform_);
    SetTextOutputClock([] { return std::pair<std::string, std::string>("05.03.2012", "9:05"); });
  }
  void TearDown() override {
    SetPlatform(nullptr);
    ResetTextOutput();
    fs::remove_all(root_);
  }

  // A data file name whose tab-separated copy lands in the test's own folder.
  void UseWorkFolderName() { Shell().CurrentFileName = (root_ / "work" / "case").string(); }
  std::string Tmp() const { return (root_ / "tmp").string() + "/"; }
  // The process's private work folder beneath Tmp(), where the fixed-name work files go.
  std::string Work() const { return WorkFolder(); }
  std::string Read(const fs::path& p) const {
    return ReadWholeFile(p.string(), 1 << 22).value_or("<missing>");
  }
  void WriteExplanations(const std::string& content) {
    std::ofstream(root_ / "plt" / "rg4.err", std::ios::binary) << content;
  }

  fs::path root_;
  HeadlessPlatform platform_;
};

}  // namespace rg4::testing_printout
