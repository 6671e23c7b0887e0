// An interactive start beside another user's links and files planted under every fixed work-file
// name in a shared temporary folder: nothing planted is opened, no link target changes, the
// output equals that of a folder of the program's own, and nothing is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../util/scratch_folder.h"
#include "core/app/commands.h"
#include "core/app/data_file.h"
#include "core/app/process_state.h"
#include "core/app/startup.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/drawings/show_drawing.h"
#include "core/graphics/display_list.h"
#include "core/headless_platform.h"
#include "core/output/result_printout.h"
#include "core/output/text_output.h"
#include "core/seal/design_state.h"
#include "core/util/private_folder.h"
#include "core/util/program_folders.h"

namespace rg4 {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFixedNames = {
    "$$$1.txt",  "$$1.txt",      "rg4.htm",     "OUTDOS.TXT",  "outwin.txt",  "$OUT1.TMP",
    "LPT1",      "$drawing.dx$", "$diag1.dx$",  "$LOGO_2.dx$", "$LOGO_3.dx$", "oring.dbf",
    "oring.ndx", "rg4.ERR",      "vadirar.dxf", "$$$.dbh",     "TEST.$$$"};

// Name, kind, link target and content of everything in a folder.
std::map<std::string, std::string> State(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    out[name] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string()
                               : test::ReadBytes(e.path().string());
  }
  return out;
}

class SharedTempTest : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform_);
    const std::string data = scratch_.MakeFolder("data") + "/";
    auto& c = Config();
    c.DataDir = c.DbfDir = c.PltDir = c.EdiDir = c.CadDir = data;
    c.TitleFooter = true;  // the footer would carry the time of each run
    DesignState s;
    s.d4.nom = 40;
    std::ofstream(data + "case.rg4", std::ios::binary) << ComposeDataFile(s);
    Shell().Arguments = {data + "case.rg4"};
  }
  void TearDown() override {
    RemovePrivateFolder();
    SetPlatform(nullptr);
  }

  // An interactive start with TempDir as given: the drawing with its block files on the screen,
  // the printout in the viewer, and closing. Returns the display list and the viewer's text.
  std::vector<std::string> Session(const std::string& temp) {
    // Each session starts from the program's start state, as a new process would.
    const Configuration settings = Config();
    const std::vector<std::string> arguments = Shell().Arguments;
    ResetProcessState();
    Config() = settings;
    Shell().Arguments = arguments;
    SetPlatform(&platform_);
    Config().TempDir = temp;
    RunStartupSequence();
    ShowDrawing(static_cast<int>(CadTarget::Screen), ViewQuick3);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < TheDisplayList().Size(); ++i)
      out.emplace_back(TheDisplayList().EntryText(i));
    PrintResult(DeviceScreen);
    out.push_back(test::ReadBytes(WorkFilePath("outwin.txt")));
    EXPECT_TRUE(CloseQuery());
    RemovePrivateFolder();  // as at the exit
    return out;
  }

  test::ScratchFolder scratch_;
  HeadlessPlatform platform_;
};

TEST_F(SharedTempTest, AnInteractiveStartNeverTouchesWhatOthersPlanted) {
  const std::string shared = scratch_.MakeFolder("shared");
  const std::string victims = scratch_.MakeFolder("victims");
  ::chmod(shared.c_str(), 01777);
  for (std::size_t i = 0; i < kFixedNames.size(); ++i) {
    const std::string victim = victims + "/v" + std::to_string(i);
    std::ofstream(victim) << "victim " << i << "\n";
    const std::string planted = shared + "/" + kFixedNames[i];
    if (i % 2 == 0) {
      fs::create_symlink(victim, planted);
    } else {
      std::ofstream(planted) << "  0\r\nLINE\r\n 11\r\n999\r\n 21\r\n999\r\n  0\r\nEOF\r\n";
    }
    if (test::RunningAsRoot()) {
      ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);
    }
  }
  const auto sharedBefore = State(shared);
  const auto victimsBefore = State(victims);

  const std::string own = scratch_.MakeFolder("own");
  const auto reference = Session(own);
  const auto beside = Session(shared);

  EXPECT_EQ(State(shared), sharedBefore);
  EXPECT_EQ(State(victims), victimsBefore);
  EXPECT_TRUE(fs::is_empty(own)) << "nothing left behind";
  ASSERT_EQ(beside.size(), reference.size());
  EXPECT_GT(beside.size(), 500u) << "the drawing with its replayed blocks";
  // The viewer's copy (last) carries the time of the run in its header; the drawing does not.
  for (std::size_t i = 0; i + 1 < beside.size(); ++i) EXPECT_EQ(beside[i], reference[i]) << i;
  EXPECT_TRUE(platform_.RequestsOfKind("error").empty());
}

}  // namespace
}  // namespace rg4
