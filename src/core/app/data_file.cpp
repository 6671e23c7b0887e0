#include "core/app/data_file.h"

#include <cmath>
#include <filesystem>

#include "core/app/operating_block.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/questions/file_dialogs.h"
#include "core/questions/file_report.h"
#include "core/questions/generic_dialogs.h"
#include "core/seal/check_calculation.h"
#include "core/seal/operating_conditions.h"
#include "core/util/atomic_file.h"
#include "core/util/file_content.h"
#include "core/util/format.h"
#include "core/util/io_code.h"

namespace rg4 {

namespace {

const std::string DashedLine(65, '-');
constexpr std::size_t MaxDataFileBytes = 64 * 1024;

// Values below 1 that are whole numbers are written short ("0", "-1"), everything else with
// seven decimals, so a file keeps the full precision of the state.
std::string RealLine(double value) {
  if (value < 1 && std::fabs(value - std::round(value)) < 1e-10) return FormatNumber(value);
  return FormatNumberDecimals(value, 7);
}

void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

// Nominal size and deviations; min and max are derived and not stored.
template <typename Dimension>
void AppendTol(std::string& out, const Dimension& d) {
  AppendLine(out, RealLine(d.nom));
  AppendLine(out, RealLine(d.ut));
  AppendLine(out, RealLine(d.ot));
}

void AppendIso(std::string& out, const disotype& d) {
  AppendTol(out, d);
  AppendLine(out, d.iso);
}

// Reads the lines in file order; every accessor moves on by one line. A number that does not
// read keeps its field at 0 and records the first such line, so the caller can refuse the file
// instead of loading a silent zero.
class LineCursor {
 public:
  explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
  const std::string& Text() { return lines_[next_++]; }
  std::string Text(std::size_t maxLength) { return Text().substr(0, maxLength); }
  double Real(std::string_view field) {
    const std::string text = TrimBlanks(Text());
    const auto value = TryParseReal(text);
    if (!value) NoteBadNumber(field, text);
    return value.value_or(0);
  }
  int Int(std::string_view field) {
    const std::string text = TrimBlanks(Text());
    const auto value = TryParseInt(text);
    if (!value) NoteBadNumber(field, text);
    return value.value_or(0);
  }
  template <typename Dimension>
  void Tol(Dimension& d, std::string_view name) {
    const std::string n(name);
    d.nom = Real(n + " nom");
    d.ut = Real(n + " ut");
    d.ot = Real(n + " ot");
  }
  void Iso(disotype& d, std::string_view name) {
    Tol(d, name);
    d.iso = Text(20);
  }
  // Empty when every number read; else the line, field and text of the first bad one (OEM).
  const std::string& BadNumber() const { return badNumber_; }

 private:
  void NoteBadNumber(std::string_view field, const std::string& text) {
    if (!badNumber_.empty()) return;
    badNumber_ = "Zeile " + std::to_string(next_) + " (" + std::string(field) + "): " +
                 (text.empty() ? std::string("leer statt einer Zahl")
                               : "\"" + text.substr(0, 24) + "\" ist keine Zahl");
  }
  const std::vector<std::string>& lines_;
  std::size_t next_ = 5;  // lines 1 to 5 are the header
  std::string badNumber_;
};

bool InRange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

}  // namespace

std::string ComposeDataFile(const DesignState& s) {
  return ComposeDataFile(s, CaseOperating());
}

std::string ComposeDataFile(const DesignState& s, const OperatingInputs& operating) {
  std::string out;
  AppendLine(out, DashedLine);
  AppendLine(out, std::string(ProgramTitle) + "   #" + "Berechnungsdaten O-Ring-Abdichtung");
  AppendLine(out, std::string("Version ") + ProgramVersion + "    " + DateText());
  AppendLine(out, "");
  AppendLine(out, DashedLine);
  AppendLine(out, s.DrawingHeader);
  AppendLine(out, s.DrawingRemark1);
  AppendLine(out, s.DrawingRemark2);
  AppendLine(out, s.DrawingName);
  AppendLine(out, s.DrawingNumber);
  AppendLine(out, s.DrawingName2);
  AppendIso(out, s.d4);
  AppendIso(out, s.d5);
  AppendIso(out, s.d3);
  AppendTol(out, s.d1);
  AppendTol(out, s.d2);
  AppendTol(out, s.b1);
  AppendTol(out, s.r1);
  AppendLine(out, std::to_string(s.SealingType));
  AppendLine(out, std::to_string(s.MotionType));
  AppendLine(out, std::to_string(s.MediumType));
  AppendLine(out, std::to_string(s.PressureSide));
  AppendIso(out, s.d7);
  AppendIso(out, s.d8);
  AppendTol(out, s.h);
  AppendLine(out, std::to_string(s.ORingSeries));
  AppendLine(out, std::to_string(s.ToleranceClass));
  out += ComposeOperatingBlock(operating);
  return out;
}

bool ParseDataFile(std::string_view content, DesignState& state, std::string& error) {
  OperatingInputs ignored;
  return ParseDataFile(content, state, ignored, error);
}

bool ParseDataFile(std::string_view content, DesignState& state, OperatingInputs& operating,
                   std::string& error) {
  const auto lines = SplitLines(content);
  if (lines.empty() || TrimBlanks(lines[0]) != DashedLine) {
    error = "Ung\x81ltiges Dateiformat: keine " + std::string(ProgramId) + "-Berechnungsdatei";
    return false;
  }
  if (lines.size() < static_cast<std::size_t>(DataFileLineCount)) {
    error = "Ung\x81ltiges Dateiformat: Datei unvollst\x84ndig (" + std::to_string(lines.size()) +
            " von " + std::to_string(DataFileLineCount) + " Zeilen)";
    return false;
  }
  DesignState s = state;
  LineCursor in(lines);
  s.DrawingHeader = in.Text(DrawingHeaderMax);
  s.DrawingRemark1 = in.Text(DrawingRemarkMax);
  s.DrawingRemark2 = in.Text(DrawingRemarkMax);
  s.DrawingName = in.Text(DrawingNameMax);
  s.DrawingNumber = in.Text(DrawingNumberMax);
  s.DrawingName2 = in.Text(DrawingName2Max);
  in.Iso(s.d4, "d4");
  in.Iso(s.d5, "d5");
  in.Iso(s.d3, "d3");
  in.Tol(s.d1, "d1");
  in.Tol(s.d2, "d2");
  in.Tol(s.b1, "b1");
  in.Tol(s.r1, "r1");
  s.SealingType = in.Int("Konstruktion");
  s.MotionType = in.Int("Bewegung");
  s.MediumType = in.Int("Medium");
  s.PressureSide = in.Int("Druckseite");
  in.Iso(s.d7, "d7");
  in.Iso(s.d8, "d8");
  in.Tol(s.h, "h");
  s.ORingSeries = in.Int("O-Ring-Reihe");
  s.ToleranceClass = in.Int("Toleranzklasse");
  if (!in.BadNumber().empty()) {
    error = "Ung\x81ltiges Dateiformat: " + in.BadNumber();
    return false;
  }

  // A selection outside its list would steer the calculation into a case that does not exist.
  if (!InRange(s.SealingType, 0, 2) || !InRange(s.MotionType, 0, 1) ||
      !InRange(s.MediumType, 0, 1) || !InRange(s.PressureSide, 0, 1) ||
      !InRange(s.ORingSeries, 0, 2) || !InRange(s.ToleranceClass, 0, 2)) {
    error = "Ung\x81ltiges Dateiformat: unbekannte Auswahl in Zeile 36 bis 52";
    return false;
  }
  std::string blockError;
  OperatingInputs block;
  if (!ParseOperatingBlock(lines, DataFileLineCount, block, blockError)) {
    error = "Ung\x81ltiges Dateiformat: " + blockError;
    return false;
  }
  state = s;
  operating = block;
  return true;
}

void SaveDataFile(const std::string& name) {
  const std::string path = ChooseDataFile(name);
  if (Shell().Cancelled) return;
  const int code = SaveFileAtomically(path, ComposeDataFile(Design()));
  if (ReportRefusedLink(code)) return;
  if (code != IoOk) {
    if (code == IoWriteError)
      ReportPathError("", NoSpaceText(path), "");
    else
      ReportPathError(
          code == IoWriteProtected ? "Datei schreibgesch\x81tzt: " : "file write error: ", path,
          "");
    Shell().Cancelled = true;
  }
}

namespace {

// The end of the message "Datei <path>..." for a data file that could not be read (OEM text).
std::string ReadProblemText(ReadProblem problem) {
  switch (problem) {
    case ReadProblem::NotAFile:
      return " ist keine gew\x94hnliche Datei (Ordner, Ger\x84t oder FIFO) !";
    case ReadProblem::TooLarge:
      return " ist zu gro\xE1 f\x81r eine Berechnungsdatei (mehr als " +
             std::to_string(MaxDataFileBytes / 1024) + " KB) !";
    case ReadProblem::ReadError:
      return ": Lesefehler !";
    default:
      return " nicht gefunden oder kein Zugriffsrecht !";
  }
}

// The operating conditions' codes and values resolve against the tables; else the reason.
bool OperatingCodesKnown(const DesignState& s, const OperatingInputs& in, std::string& error) {
  if (!in.Any()) return true;
  std::string reason;
  if (ResolveOperatingData(in, s.SealingType, reason) != nullptr) return true;
  error = "Betriebsbedingungen: " + reason;
  return false;
}

// Keys of the [Operating] block this program does not know are kept and written back; the user
// hears of them once, on loading.
void ReportUnknownOperatingKeys(const OperatingInputs& in) {
  if (in.UnknownKeys.empty()) return;
  std::string keys;
  for (const auto& [key, value] : in.UnknownKeys) keys += (keys.empty() ? "" : ", ") + key;
  ShowNote("[Operating]: unbekannte Schl\x81ssel (bleiben erhalten): " + keys);
}

}  // namespace

void LoadDataFile(const std::string& path) {
  const FileRead read = ReadRegularFile(path, MaxDataFileBytes);
  if (!read.content) {
    ReportPathError("Datei ", TrimBlanks(path), ReadProblemText(read.problem));
    Shell().Cancelled = true;
    return;
  }
  std::string error;
  DesignState loaded = Design();
  OperatingInputs operating;
  if (!ParseDataFile(*read.content, loaded, operating, error) ||
      !OperatingCodesKnown(loaded, operating, error)) {
    ReportPathError(error + ": ", path, "");
    Shell().Cancelled = true;
    return;
  }
  Design() = loaded;
  CaseOperating() = operating;
  ReportUnknownOperatingKeys(operating);
  CheckCalculation();
}

bool LoadTemplateIfPresent() {
  const std::string folder = Shell().CurrentDir.empty() ? "." : Shell().CurrentDir;
  const auto path = std::filesystem::path(folder) / (std::string("null.") + DataFileExt);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  LoadDataFile(path.string());
  return !Shell().Cancelled;
}

}  // namespace rg4
