#include "core/util/file_kind_folders.h"

#include <gtest/gtest.h>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"

namespace rg4 {
namespace {

class FileKindFolders : public testing::Test {
 protected:
  void SetUp() override { SetPlatform(&platform); }

  // The folder the next chooser of kind is started in; the user then picks answer.
  std::string SaveStartsIn(FileKind kind, const std::string& answer) {
    platform.Clear();
    platform.Answer(answer);
    ChooseSaveFileOfKind(kind, "case.x", {"*.x", "*.x"}, "/fallback/");
    return platform.Requests().at(0).text;
  }

  HeadlessPlatform platform;
};

TEST_F(FileKindFolders, EachKindStartsInTheCaseFolderThenRemembersItsOwn) {
  Shell().CurrentDir = "/cases/pump";
  EXPECT_EQ(SaveStartsIn(FileKind::Cad, "/cad/out/a.dxf"), "/cases/pump/");
  EXPECT_EQ(SaveStartsIn(FileKind::Cad, "/cad/out/b.dxf"), "/cad/out/");
  // Another kind has its own memory.
  EXPECT_EQ(SaveStartsIn(FileKind::Pdf, "/pdf/a.pdf"), "/cases/pump/");
  EXPECT_EQ(SaveStartsIn(FileKind::TextOutput, ""), "/cases/pump/");
  // A cancelled chooser remembers nothing.
  platform.Clear();
  ChooseOpenFileOfKind(FileKind::TableImport, {"*.dbf", "*.dbf"});
  EXPECT_EQ(SaveStartsIn(FileKind::TableImport, "/t/a.dbf"), "/cases/pump/");
  EXPECT_EQ(SaveStartsIn(FileKind::Pdf, "/pdf/b.pdf"), "/pdf/");
}

TEST_F(FileKindFolders, OwnFoldersComeBeforeTheCaseFolder) {
  Shell().CurrentDir = "/cases/";
  Config().CadDir = "/configured/cad";
  EXPECT_EQ(SaveStartsIn(FileKind::Cad, "/x/a.dxf"), "/configured/cad/");
  EXPECT_EQ(SaveStartsIn(FileKind::Configuration, "/y/a.cfg"), "/fallback/");
  // Without a case folder the caller's fallback.
  Shell().CurrentDir.clear();
  EXPECT_EQ(SaveStartsIn(FileKind::Pdf, "/z/a.pdf"), "/fallback/");
}

}  // namespace
}  // namespace rg4
