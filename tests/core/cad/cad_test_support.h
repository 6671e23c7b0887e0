#pragma once

// Helpers of the CAD output tests: running the independent readers (ezdxf for DXF, the
// Open CASCADE draw harness for IGES) without a shell, and golden files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../util/scratch_folder.h"
#include "core/util/file_content.h"

namespace rg4::cad_test {

// Runs program with args (no shell) and returns its exit code; stdout goes to out, stderr is
// dropped. -1 when it cannot be started.
inline int RunProgram(const std::string& program, const std::vector<std::string>& args,
                      std::string& out) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::dup2(fds[1], 1);
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) ::dup2(devnull, 2);
    ::close(fds[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What ezdxf makes of a DXF file.
struct EzdxfReport {
  int exitCode = -1;
  int auditErrors = -1;
  int auditFixes = -1;
  std::map<std::string, int> entities;  // model space, by type
  std::map<std::string, int> blocks;    // entities per block
  double extMin[2] = {0, 0};
  double extMax[2] = {0, 0};
  std::string raw;
};

inline constexpr const char* kEzdxfScript = R"(
import sys, ezdxf
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
print("errors", len(a.errors))
for e in a.errors: print("error-text", str(e.message).replace(" ", "_"))
print("fixes", len(a.fixes))
for e in doc.modelspace(): print("entity", e.dxftype())
for b in doc.blocks:
    if not b.name.startswith("*"): print("block", b.name, len(b))
# Extents without font metrics: geometry as drawn (blocks resolved), texts by their insertion
# points. ezdxf estimates text boxes differently with and without matplotlib installed.
from ezdxf import disassemble
from ezdxf.math import BoundingBox
ext = BoundingBox()
geometry = []
for e in disassemble.recursive_decompose(doc.modelspace()):
    if e.dxftype() in ("TEXT", "MTEXT", "ATTRIB", "ATTDEF"):
        ext.extend([e.dxf.insert])
    else:
        geometry.append(e)
drawn = bbox.extents(geometry)
if drawn.has_data:
    ext.extend([drawn.extmin, drawn.extmax])
if ext.has_data:
    print("extmin %.6f %.6f" % (ext.extmin.x, ext.extmin.y))
    print("extmax %.6f %.6f" % (ext.extmax.x, ext.extmax.y))
)";

inline bool EzdxfAvailable() {
  std::string out;
  return RunProgram("/usr/bin/python3", {"-c", "import ezdxf"}, out) == 0;
}

inline EzdxfReport ReadWithEzdxf(const std::string& path) {
  EzdxfReport r;
  r.exitCode = RunProgram("/usr/bin/python3", {"-c", kEzdxfScript, path}, r.raw);
  std::istringstream lines(r.raw);
  std::string key;
  while (lines >> key) {
    if (key == "errors")
      lines >> r.auditErrors;
    else if (key == "fixes")
      lines >> r.auditFixes;
    else if (key == "entity") {
      std::string type;
      lines >> type;
      ++r.entities[type];
    } else if (key == "block") {
      std::string name;
      int n = 0;
      lines >> name >> n;
      r.blocks[name] = n;
    } else if (key == "extmin")
      lines >> r.extMin[0] >> r.extMin[1];
    else if (key == "extmax")
      lines >> r.extMax[0] >> r.extMax[1];
    else
      std::getline(lines, key);
  }
  return r;
}

// What the Open CASCADE IGES reader makes of a file: the model check and the entity types.
struct OcctReport {
  int exitCode = -1;
  int loaded = -1;                   // "Total number of loaded entities"
  int checkItems = -1;               // items of the complete model check (fails and warnings)
  std::map<std::string, int> types;  // "110 0" -> count
  std::string raw;
};

inline const char* OcctDraw() {
  static const std::string path = [] {
    for (const char* p : {"/usr/bin/occt-draw", "/usr/bin/occt-draw-7.6"})
      if (::access(p, X_OK) == 0) return std::string(p);
    return std::string();
  }();
  return path.empty() ? nullptr : path.c_str();
}

inline OcctReport ReadWithOcct(const std::string& path, const test::ScratchFolder& scratch) {
  OcctReport r;
  const std::string script =
      scratch.Write("check.tcl", "pload DATAEXCHANGE\nputs [igesread {" + path +
                                     "} shape *]\nputs \"=== check\"\nputs [data c]\n"
                                     "puts \"=== types\"\nputs [listtypes]\nexit\n");
  r.exitCode = RunProgram(OcctDraw(), {"-b", "-f", script}, r.raw);
  std::istringstream lines(r.raw);
  std::string line;
  bool inTypes = false;
  while (std::getline(lines, line)) {
    if (line.rfind("Total number of loaded entities", 0) == 0)
      r.loaded = std::atoi(line.c_str() + 32);
    if (line == "=== types") inTypes = true;
    const auto nb = line.find("Nb Total:");
    if (nb != std::string::npos && !inTypes) r.checkItems = std::atoi(line.c_str() + nb + 9);
    if (inTypes) {
      std::istringstream fields(line);
      int count = 0, type = 0, form = 0;
      if (fields >> count >> type >> form)
        r.types[std::to_string(type) + " " + std::to_string(form)] += count;
    }
  }
  return r;
}

// Golden files in tests/fixtures/golden/cad, compared byte for byte (CR LF kept).
// RG4_UPDATE_GOLDEN=1 rewrites them from the current output.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(RG4_FIXTURE_DIR) + "/golden/cad/" + name;
  const char* update = std::getenv("RG4_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  const auto expected = ReadWholeFile(path, 1 << 22);
  ASSERT_TRUE(expected.has_value()) << "missing golden " << path;
  EXPECT_EQ(*expected, actual) << "golden " << name << " differs";
}

// The lines of a text without their CR LF / LF ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

}  // namespace rg4::cad_test
