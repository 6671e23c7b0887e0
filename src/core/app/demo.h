#pragma once

#include <functional>
#include <string>

// The self-running demo: a walkthrough of the main commands on a fresh case, with numbered
// explanatory texts from the demo script (rg4.dem in the help folder) between the commands.
// While it runs, Shell().DemoRunning makes other commands skip their extra questions and windows;
// the flag ends with the walkthrough, however it ends.
namespace rg4 {

// The last text read from the demo script. Kind and flag are read and kept, not used.
struct DemoMessage {
  char kind = '0';
  char flag = '0';
  std::string text;  // OEM text
};
DemoMessage& DemoMessagetype();

// The commands the walkthrough runs, each exactly as its menu item runs it.
struct DemoCommands {
  std::function<void()> helpPictures;
  std::function<void()> drawingTexts;
  std::function<void()> application;
  std::function<void()> recalculation;
  std::function<void()> quickView;
  std::function<void()> printout;
  std::function<void()> cadDrawing;
  std::function<void()> settings;
};

// The demo script: two header lines, then four lines per text n (a comment, the kind and flag
// characters, the text, a spare line).
std::string DemoFilePath();
// Reads text n (1-based) into DemoMessagetype(); a missing script or text gives a text that says
// so.
void ReadDemoText(int n);
// How to go on in the demo, shown before the first step.
void ShowDemoIntro();
// One step: when the previous command was cancelled, asks whether to end the demo (yes: the
// demo ends, Cancelled stays set); then shows the next text.
void DemoStep(int& counter);
// The walkthrough: defaults with a dynamic hydraulic case and free O-ring tolerances, the intro,
// then texts 1..11 around the commands. It runs on an unnamed case of its own; the user's case,
// its file name, modified state and undo history come back when it ends, however it ends.
void RunDemo(const DemoCommands& commands);

}  // namespace rg4
