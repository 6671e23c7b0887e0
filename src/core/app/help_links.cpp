#include "core/app/help_links.h"

#include <filesystem>

#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/platform.h"
#include "core/questions/file_report.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

namespace fs = std::filesystem;

constexpr const char* ManualName = "README.html";

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool PlainUrlByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

// Characters of the local part and the host that need no quoting in a mailto: address; "?", "&",
// "%", ",", blanks and line ends are not among them.
bool PlainAddressByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '+' || c == '@';
}

}  // namespace

std::string ManualPath() {
  std::vector<fs::path> candidates;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path dir = exe.parent_path();
    candidates.push_back(dir.parent_path() / "share" / "doc" / ProgramFileName / ManualName);
    candidates.push_back(dir / "doc" / ManualName);
  }
  candidates.push_back(fs::path(RG4_DOC_INSTALL_DIR) / ManualName);
  candidates.push_back(fs::path(RG4_BUILD_DOC_DIR) / ManualName);
  for (const auto& p : candidates)
    if (IsFile(p)) return p.lexically_normal().string();
  return {};
}

std::string FileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : path) {
    if (PlainUrlByte(c)) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

bool EmailAvailable() {
  const std::string address = TrimBlanks(Config().SupportEmail);
  const std::size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= address.size()) return false;
  if (address.find('@', at + 1) != std::string::npos) return false;
  for (unsigned char c : address)
    if (!PlainAddressByte(c)) return false;
  return true;
}

std::string EmailUrl() {
  if (!EmailAvailable()) return {};
  return "mailto:" + TrimBlanks(Config().SupportEmail) + "?subject=" + ProgramId;
}

void OpenManual() {
  const std::string path = ManualPath();
  if (path.empty()) {
    ShowError("Das Handbuch (" + std::string(ManualName) + ") ist nicht installiert");
    return;
  }
  if (!CurrentPlatform().OpenUrl(FileUrl(path)))
    ReportPathError("", path,
                    " kann nicht ge\x94"
                    "ffnet werden");
}

void WriteEmail() {
  const std::string url = EmailUrl();
  if (url.empty()) {
    ShowError("Keine E-Mail-Adresse konfiguriert");
    return;
  }
  if (!CurrentPlatform().OpenUrl(url)) ShowError("Das E-Mail-Programm kann nicht gestartet werden");
}

}  // namespace rg4
