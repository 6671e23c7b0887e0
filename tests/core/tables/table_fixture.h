#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/configuration.h"
#include "core/tables/dbf_field.h"
#include "core/tables/dbf_table.h"

// Shared helpers of the table tests: a scratch folder per test and small tables built in it.
namespace rg4::table_test {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rg4-tables-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern + "/";
  }
  ~ScratchDir() {
    std::error_code ec;
    // Read-only files and folders made by a test must not stop the clean-up.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// CODE C(6), D2 N(6,2), NAME C(20), OK L, DAY D.
inline std::vector<DbfField> SampleFields() {
  return {{"CODE", 'C', 6, 0},
          {"D2", 'N', 6, 2},
          {"NAME", 'C', 20, 0},
          {"OK", 'L', 1, 0},
          {"DAY", 'D', 8, 0}};
}

// Five records; 2.62 appears twice so that seeks meet duplicate keys.
inline std::vector<std::vector<std::string>> SampleRows() {
  return {{"NBR", "1.78", "Nitril", "T", "20240105"},
          {"FKM", "2.62", "Fluor", "F", "20231231"},
          {"EPDM", "1.5", "Ethylen", "T", ""},
          {"VMQ", "3.53", "Silikon", "F", "20240229"},
          {"CR", "2.62", "Chloropren", "T", "20200101"}};
}

// Creates a table and appends rows through the engine; false when any step failed.
inline bool MakeTable(const std::string& path, const std::vector<DbfField>& fields,
                      const std::vector<std::vector<std::string>>& rows) {
  DbfTable t;
  if (!t.Create(path, fields)) return false;
  for (const auto& row : rows) {
    if (!t.Append()) return false;
    for (std::size_t i = 0; i < row.size(); ++i) t.SetFC(static_cast<int>(i) + 1, row[i]);
    if (!t.Replace()) return false;
  }
  t.Close();
  return true;
}

inline bool MakeSampleTable(const std::string& path) {
  return MakeTable(path, SampleFields(), SampleRows());
}

// Runs a shell command and gives its standard output and exit code.
inline int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return -1;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The record numbers of the table in its present navigation order.
inline std::vector<long> Order(DbfTable& t) {
  std::vector<long> order;
  for (t.GoTop(); !t.DEOF() && t.RecNo() != 0; t.Skip(1)) order.push_back(t.RecNo());
  return order;
}

// Points DbfDir and TempDir at scratch folders.
inline void UseFolders(const std::string& dbfDir, const std::string& tempDir) {
  Config().DbfDir = dbfDir;
  Config().TempDir = tempDir;
}

}  // namespace rg4::table_test
