#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back, by the configured precision shift (Decimals), decimal separator,
// unit system and special-character mode. Lengths are millimetres inside the program; inch
// exists only here, at the edge.
namespace rg4 {

struct DigitLayoutResult {
  int w = 0;  // integer digits
  int d = 0;  // decimals
};

DigitLayoutResult DigitLayout(double x, int p);
std::string FormatFixed(double x, int w, int d);
std::string FormatNumber(double x);
std::string FormatNumberCoarse(double x, int reduction);
std::string FormatNumberDecimals(double x, int d);
// Appends FormatNumberDecimals(x, d) as files need it: without the padding and with a point
// whatever the configured separator. Builds no string of its own, for writers of many numbers.
void AppendDecimalsWithPoint(std::string& out, double x, int d);
std::string FormatNumberWide(double x);
std::string FormatEngineering(double x);
std::string FormatDeviation(double deviationMm);
std::string FormatTolerance(double upperMm, double lowerMm);

std::string FormatLength(double mm);
double ParseLength(std::string_view text);
std::string FormatLengthFixed(double mm, int w, int d);
double ToDisplayLength(double mm);
std::string FormatVolume(double mm3);
std::string LengthUnitText();
std::string VolumeUnitText();  // OEM text
std::string PlusMinusText();   // OEM text

// The first comma becomes a point; anything but a complete decimal real gives 0.
double ParseReal(std::string_view text);
// A complete decimal integer; anything else gives 0.
int ParseInt(std::string_view text);
// The same readings, with nothing for a text that is no finite number (blank, "12abc", "nan",
// "inf", out of range): for files, where a damaged number must not pass for 0.
std::optional<double> TryParseReal(std::string_view text);
std::optional<int> TryParseInt(std::string_view text);

std::string UpperAscii(std::string_view t);
std::string LowerAscii(std::string_view t);
std::string ZeroPad(long n, int w);
std::string SpacePad(long n, int w);
std::string PadRight(std::string_view t, int w);
std::string AlignRight(std::string_view t, int w);
std::string TrimBlanks(std::string_view t);
std::string RemoveBlanks(std::string_view t);
void ReplaceChar(std::string& t, char a, char b);
int LastPos(std::string_view sub, std::string_view t);  // 1-based, 0 when absent
std::string PointToComma(std::string_view t);
std::string CommaToPoint(std::string_view t);
std::string SpreadsheetNumber(std::string_view t);
std::string WithSign(std::string_view t);

// Dates and times.
std::string DateText();  // today, by DateFormat
std::string DateTextFor(int year, int month, int day, int dateFormat);
std::string TimeText();  // e.g. 9:05
std::string TimeTextFor(int hour, int minute);
std::string FileDateText(long long unixSeconds);  // yyyy/mm/dd, local time

// Text wrapping into the five shared lines.
inline constexpr int WrapLineCount = 5;
inline constexpr int WrapLineMax = 64;
struct WrapResult {
  int lines = 0;    // number of lines used (may exceed 5; only 5 are stored)
  int longest = 1;  // longest line length
};
WrapResult WrapText(std::string_view t, char breakChar, int width);
// Line n (1-based) of the last WrapText call; empty outside 1..5.
const std::string& WrapLine(int n);
// Empties the five lines (process reset).
void ClearWrapLines();

}  // namespace rg4
