#include "core/util/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "core/base/shell_state.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// Each fill first zeroes the room it reads into, so the chunk is kept near the size of the small
// files read at every start (configuration, data file): a 64 KiB chunk cost more to clear than
// the whole configuration to parse.
constexpr std::size_t ReadChunk = 8 * 1024;

void AppendCapped(std::string& line, std::string_view part) {
  if (line.size() >= MaxTextLineBytes) return;
  line.append(part.substr(0, MaxTextLineBytes - line.size()));
}

}  // namespace

bool TextFileReader::Open(const std::string& path) {
  Close();
  if (path.empty()) return false;
  // Only regular files: a folder, a pipe or a device would block or never end.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return false;
  }
  file_ = f;
  return true;
}

void TextFileReader::OpenText(std::string_view bytes) {
  Close();
  memory_ = true;
  buffer_.assign(bytes);
}

void TextFileReader::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  memory_ = false;
  failed_ = false;
  buffer_.clear();
  pos_ = 0;
}

bool TextFileReader::Fill() {
  if (!file_ || failed_) return false;
  buffer_.erase(0, pos_);
  pos_ = 0;
  const std::size_t old = buffer_.size();
  buffer_.resize(old + ReadChunk);
  const std::size_t n = std::fread(buffer_.data() + old, 1, ReadChunk, file_);
  buffer_.resize(old + n);
  if (n == 0 && std::ferror(file_)) failed_ = true;
  return n > 0;
}

bool TextFileReader::AtEnd() {
  if (pos_ < buffer_.size()) return false;
  return !Fill();
}

std::string TextFileReader::ReadTextLine() {
  std::string line;
  if (!IsOpen()) failed_ = true;
  for (;;) {
    const std::string_view rest = std::string_view(buffer_).substr(pos_);
    const auto lf = rest.find('\n');
    if (lf != std::string_view::npos) {
      AppendCapped(line, rest.substr(0, lf));
      pos_ += lf + 1;
      break;
    }
    AppendCapped(line, rest);
    pos_ = buffer_.size();
    if (!Fill()) break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (failed_) Shell().Cancelled = true;
  return line;
}

int TextFileReader::ReadIntLine() {
  return ParseInt(ReadTextLine());
}

double TextFileReader::ReadRealLine() {
  std::string line = ReadTextLine();
  std::replace(line.begin(), line.end(), ',', '.');
  return ParseReal(line);
}

void TextFileReader::ReadFlagLine(bool& flag) {
  const std::string line = ReadTextLine();
  if (!failed_) flag = UpperAscii(line) == "TRUE";
}

void TextFileReader::ReadFlagLineUnlessFalse(bool& flag) {
  const std::string line = ReadTextLine();
  if (!failed_) flag = UpperAscii(line) != "FALSE";
}

std::array<std::string, 4> TextFileReader::ReadFieldsLine() {
  const std::string line = ReadTextLine();
  std::array<std::string, 4> fields;
  std::size_t start = 0;
  for (auto& field : fields) {
    const auto bar = line.find('|', start);
    if (bar == std::string::npos) break;
    field = line.substr(start, bar - start);
    start = bar + 1;
  }
  return fields;
}

std::string SingleLine(std::string_view t) {
  std::string line(t);
  std::replace_if(
      line.begin(), line.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
  return line;
}

std::string RealLineText(double x) {
  if (!std::isfinite(x)) return "0";
  std::string t =
      x < 1 && std::abs(x - std::round(x)) < 1e-10 ? FormatNumber(x) : FormatNumberDecimals(x, 7);
  // Files always hold a point, whatever separator the user sees.
  std::replace(t.begin(), t.end(), ',', '.');
  return t;
}

std::string FlagLineText(bool b) {
  return b ? "TRUE" : "FALSE";
}

std::string FieldsLineText(std::string_view a, std::string_view b, std::string_view c,
                           std::string_view d) {
  std::string t;
  for (std::string_view field : {a, b, c, d}) {
    t += field;
    t += '|';
  }
  return t;
}

int TextFileWriter::Create(const std::string& path) {
  return file_.Create(path);
}

void TextFileWriter::WriteTextLine(std::string_view t) {
  std::string line = SingleLine(t);
  line += LineEnd;
  if (file_.Write(line) != 0) Shell().Cancelled = true;
}

void TextFileWriter::WriteIntLine(long long n) {
  WriteTextLine(std::to_string(n));
}

void TextFileWriter::WriteRealLine(double x) {
  WriteTextLine(RealLineText(x));
}

void TextFileWriter::WriteFlagLine(bool b) {
  WriteTextLine(FlagLineText(b));
}

void TextFileWriter::WriteFieldsLine(std::string_view a, std::string_view b, std::string_view c,
                                     std::string_view d) {
  WriteTextLine(FieldsLineText(a, b, c, d));
}

}  // namespace rg4
