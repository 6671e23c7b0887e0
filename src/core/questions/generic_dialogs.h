#pragma once

#include <array>
#include <string>

// The program's generic questions and message boxes. Texts given here are OEM texts; they are
// converted for display before they reach the platform. Every cancel sets Shell().Cancelled.
namespace rg4 {

inline constexpr int TextLineCount = 135;
inline constexpr int TextLineMax = 65;

// The shared table of choice texts and scratch lines, numbered 1..135.
std::string& TextLine(int n);
void ClearTextLines();

void SetDialogHelp(int n);
int DialogHelpNumber();

// Offers TextLine(1..count); current is the 1-based preselection and receives the choice.
void ChooseFromList(const std::string& title, int count, int& current);
// answer is 'J' or 'N' in and out.
void AskYesNo(const std::string& title, char& answer);
bool AskFlag(const std::string& title, bool flag);
void InputText(const std::string& prompt, int maxChars, std::string& text);
void InputReal(const std::string& prompt, double& value, double lo, double hi);
void InputInt(const std::string& prompt, long& value, long lo, long hi);
std::string ChooseFolder(const std::string& start);
// Yes/No/Cancel; Yes gives true; Cancel also sets Cancelled.
bool Confirm(const std::string& text);

void ShowError(const std::string& text);
void ShowNote(const std::string& text);
// An error box shown only while the program runs interactively.
void ReportError(const std::string& text);
void ShowInfo(const std::string& text);
void ShowTitledBox(const std::string& caption, const std::string& text);
void BusyCursor();
void NormalCursor();

// The busy cursor for the life of the scope, so that no early return leaves it on. Scopes nest:
// the cursor goes back when the outermost one ends.
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

}  // namespace rg4
