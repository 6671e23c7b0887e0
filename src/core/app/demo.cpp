#include "core/app/demo.h"

#include <vector>

#include "core/app/commands.h"
#include "core/app/input_history.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/help/help_files.h"
#include "core/questions/generic_dialogs.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/util/file_content.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

constexpr std::size_t MaxDemoFileBytes = 1024 * 1024;
constexpr int HeaderLines = 2;
constexpr int BlockLines = 4;

// OEM texts: "ü" is 0x81, "ö" 0x94, "ß" 0xE1.
constexpr const char* DemoIntro1 =
    "Die Demo f\x81hrt Schritt f\x81r Schritt durch die wichtigsten Befehle. Die Dialoge "
    "k\x94nnen Sie wie gewohnt ausf\x81llen.";
constexpr const char* DemoIntro2 =
    "Mit <ENTER> oder einem Mausklick auf das OK-Feld (bei Online-Eingabe auf "
    "\"Schlie\xE1"
    "en/ESC\") wird weitergeschaltet.";

// The user's case while the demo runs on a case of its own: the inputs, the file the case
// belongs to, whether it was changed and its undo history. The demo's case is unnamed, so a save
// during the demo asks for a name and never writes into the user's file; when the demo ends,
// however it ends, the user's case comes back as it was, with its results and picture.
class UserCaseKeeper {
 public:
  UserCaseKeeper()
      : design_(Design()),
        name_(Shell().CurrentFileName),
        path_(Shell().CurrentFilePath),
        dir_(Shell().CurrentDir),
        modified_(Shell().Modified),
        fromCommandLine_(Shell().LoadedFromCommandLine),
        history_(History()) {
    auto& shell = Shell();
    shell.CurrentFileName.clear();
    shell.CurrentFilePath.clear();
    shell.Modified = false;
    shell.LoadedFromCommandLine = false;
  }
  ~UserCaseKeeper() {
    auto& shell = Shell();
    shell.DemoRunning = false;
    const bool cancelled = shell.Cancelled;
    Design() = design_;
    shell.CurrentFileName = name_;
    shell.CurrentFilePath = path_;
    shell.CurrentDir = dir_;
    shell.Modified = modified_;
    shell.LoadedFromCommandLine = fromCommandLine_;
    History() = history_;
    // The results and messages of the user's inputs, then their picture.
    CheckCalculation();
    shell.Cancelled = false;
    RestoreResultGraphic();
    shell.Cancelled = cancelled;
  }
  UserCaseKeeper(const UserCaseKeeper&) = delete;
  UserCaseKeeper& operator=(const UserCaseKeeper&) = delete;

 private:
  DesignState design_;
  std::string name_, path_, dir_;
  bool modified_, fromCommandLine_;
  InputHistory history_;
};

}  // namespace

DemoMessage& DemoMessagetype() {
  static DemoMessage message;
  return message;
}

std::string DemoFilePath() {
  return HelpFilePathFor(LowerAscii(ProgramFileName) + ".dem");
}

void ReadDemoText(int n) {
  DemoMessage& message = DemoMessagetype();
  const std::string path = DemoFilePath();
  const auto content = ReadWholeFile(path, MaxDemoFileBytes);
  if (!content) {
    message.text = "Demosteuerdatei " + path + " nicht gefunden !";
    return;
  }
  const std::vector<std::string> lines = SplitLines(*content);
  const long first = HeaderLines + static_cast<long>(BlockLines) * (n - 1);
  if (n < 1 || first >= static_cast<long>(lines.size())) {
    message.kind = '0';
    message.flag = '0';
    message.text = "Demotext Nr." + std::to_string(n) + " nicht vorhanden !";
    return;
  }
  // Lines past the end of a cut-off block read as empty.
  const auto line = [&](long i) {
    return i < static_cast<long>(lines.size()) ? lines[i] : std::string();
  };
  const std::string marks = line(first + 1);
  message.kind = marks.size() > 0 ? marks[0] : '0';
  message.flag = marks.size() > 1 ? marks[1] : '0';
  message.text = line(first + 2);
}

void ShowDemoIntro() {
  ShowInfo(std::string(DemoIntro1) + "\n\n" + DemoIntro2);
}

void DemoStep(int& counter) {
  auto& shell = Shell();
  if (shell.Cancelled) {
    if (Confirm("Demomodus beenden ?")) {
      shell.DemoRunning = false;
      shell.Cancelled = true;
      return;
    }
    shell.Cancelled = false;
  }
  ++counter;
  ReadDemoText(counter);
  ShowInfo(DemoMessagetype().text);
}

void RunDemo(const DemoCommands& commands) {
  auto& shell = Shell();
  shell.Cancelled = false;
  UserCaseKeeper userCase;
  shell.DemoRunning = true;
  ResetDesignState();
  Design().ToleranceClass = 2;
  Design().MediumType = Hydraulic;
  Design().MotionType = Dynamic;
  StartInputHistory();

  int counter = 0;
  ShowDemoIntro();
  // Each command follows its texts; the two closing texts follow the last command.
  struct Step {
    int texts;
    const std::function<void()>* command;
  };
  const Step steps[] = {
      {1, &commands.helpPictures},  {1, &commands.drawingTexts}, {1, &commands.application},
      {2, &commands.recalculation}, {1, &commands.quickView},    {1, &commands.printout},
      {1, &commands.cadDrawing},    {1, &commands.settings},     {2, nullptr},
  };
  for (const Step& step : steps) {
    for (int k = 0; k < step.texts; ++k) {
      DemoStep(counter);
      if (shell.Cancelled) return;
    }
    if (step.command && *step.command) (*step.command)();
  }
}

}  // namespace rg4
