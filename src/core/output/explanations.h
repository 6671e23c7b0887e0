#pragma once

#include <optional>
#include <string>

// Causes and remedies of the calculation messages, kept in the editable explanation file
// "rg4.err" in the help folder: entries of three lines (key line, cause, remedy), found by the
// first 14 characters of the message.
namespace rg4 {

inline constexpr const char* NoExplanationText =
    "keine Beschreibung dieser Fehlermeldung vorhanden.";
inline constexpr const char* NoExplanationTextEnglish = "no description of this message available.";
// The text above in the printout's language.
const char* NoExplanationInLanguage();

// The explanation file's path in the help folder (its name compared without case); under
// English the English one in the folder's "en" subfolder when it is there.
std::string ExplanationFilePath();

struct ExplanationEntry {
  std::string cause;
  std::string remedy;
};

// The entry for a message text, or nothing when the file is missing or has no entry. A key line
// that is the file's last line does not count.
enum class LookupStatus { FileMissing, NotFound, Found };
struct ExplanationLookup {
  LookupStatus status = LookupStatus::FileMissing;
  ExplanationEntry entry;
};
ExplanationLookup FindExplanation(const std::string& message);

// Forgets the remembered content of the explanation file.
void ResetExplanationCache();

// Cause and remedy of message i (1-based), as stored (OEM text).
std::string GetMessageCause(std::size_t i);
std::string GetMessageRemedy(std::size_t i);

// Replaces cause and remedy of the message's entry. The file is rewritten through a work copy in
// the temporary folder and replaced only when the whole copy was written.
void SaveExplanation(const std::string& message, const std::string& cause,
                     const std::string& remedy);

// Shows message i with its explanation; an edited explanation is saved after a yes.
void ShowMessageExplanation(std::size_t i);

// Lets the user browse the current messages and their explanations.
void ReviewMessages();

}  // namespace rg4
