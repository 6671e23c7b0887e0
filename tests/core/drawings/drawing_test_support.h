#pragma once

// Helpers of the drawing tests: run drawing code against the CAD code text target and read the
// records back.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../util/scratch_folder.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/cad/hatch.h"
#include "core/drawings/diagram.h"
#include "core/drawings/show_drawing.h"

namespace rg4::drawing_test {

using Record = std::vector<std::string>;  // keyword, then the fields

inline std::vector<Record> ParseRecords(const std::string& text) {
  std::vector<Record> records;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Record r;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      r.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    records.push_back(std::move(r));
  }
  return records;
}

inline std::vector<Record> OfKind(const std::vector<Record>& all, const std::string& keyword) {
  std::vector<Record> out;
  for (const Record& r : all)
    if (!r.empty() && r[0] == keyword) out.push_back(r);
  return out;
}

// The names (second field) of the records of one kind, e.g. the blocks defined ("BLOCK") or
// inserted ("INSERT") in a CAD text file.
inline std::vector<std::string> NamesOfKind(const std::vector<Record>& all,
                                            const std::string& keyword) {
  std::vector<std::string> names;
  for (const Record& x : OfKind(all, keyword)) names.push_back(x[1]);
  return names;
}

inline double Num(const Record& r, std::size_t i) {
  return std::stod(r.at(i));
}

// The CAD code text file of what draw() emits as entities on a 160 × 120 sheet.
inline std::string CaptureCadText(const std::function<void()>& draw) {
  test::ScratchFolder folder;
  auto& shell = Shell();
  shell.BatchCad = true;
  shell.CurrentFileName = folder / "capture";
  BeginCadOutput(static_cast<int>(CadTarget::Text), "test");
  CadSetLimits(0, 0, 160, 120);
  CadBeginEntities();
  draw();
  CadEndSection();
  EndCadOutput();
  shell.BatchCad = false;
  return test::ReadBytes(folder / "capture_cad.txt");
}

// The text file of a whole view, as the CAD job writes it.
inline std::string CaptureView(int view) {
  test::ScratchFolder folder;
  auto& shell = Shell();
  shell.BatchCad = true;
  shell.CurrentFileName = folder / "view";
  ShowDrawing(static_cast<int>(CadTarget::Text), view);
  shell.BatchCad = false;
  return test::ReadBytes(folder / "view_cad.txt");
}

// The drawing modules keep a little state of their own between calls.
inline void ResetDrawingModules() {
  ResetDrawingState();
}

}  // namespace rg4::drawing_test
