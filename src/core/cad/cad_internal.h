#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/cad/cad_code.h"
#include "core/cad/cad_text_file.h"
#include "core/cad/dxf_writer.h"
#include "core/cad/iges_writer.h"
#include "core/util/atomic_file.h"

// Shared between the parts of the CAD code; not for drawings.
namespace rg4::cad_detail {

// The writers of the open output.
struct Session {
  std::optional<DxfWriter> dxf;     // targets 1 and 4
  std::optional<IgesWriter> iges;   // target 2
  std::optional<CadTextFile> text;  // target 5
  std::optional<DxfWriter> block;   // target 3: the block file being defined
  std::unique_ptr<AtomicFile> blockFile;
  std::string blockName;
  std::string drawingName;
  // The last window font set by CadSetTextStyle (screen target), restored after a replay.
  struct ScreenFont {
    int font = 0;
    double angle = 0, height = 0, width = 0;
    bool set = false;
  } screenFont;
};

Session& Out();
void ResetSession();

bool IsDxfTarget();  // targets 1 and 4
// The DXF writer that takes entities now: the output file (1, 4) or, on the screen inside the
// blocks section, the open block file. nullptr otherwise.
DxfWriter* EntityDxf();
// Target 3 outside the blocks section.
bool ToScreen();

// Entities after the origin was added (text: left-bottom position).
void DispatchLine(double x1, double y1, double x2, double y2);
void DispatchCircle(double x, double y, double r);
void DispatchArc(double x, double y, double startAngle, double endAngle, double r);
void DispatchText(double x, double y, const std::string& text);
void DispatchSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);

// "$" + name + ".dx$" in the process's private work folder beneath TempDir.
std::string BlockFilePath(const std::string& name);
// Whether name is one of the corner logos "LOGO_2" and "LOGO_3".
bool IsLogoName(const std::string& name);
// The user's logo file "$" + name + ".dx$": from the per-user configuration folder, the
// folder the configuration was read from, or the installation's data folder, the first that
// holds one; "" when none does. Never from a temporary folder, which others can write.
std::string LogoFilePath(const std::string& name);
// Screen target: replays a block file at the insertion point (nested inserts compose).
void ReplayBlock(double x, double y, double angle, double scaleX, double scaleY,
                 const std::string& name);
// Entities one top-level insert may draw, nested inserts included; beyond it the replay stops
// with an error. Reset to its default with the CAD state.
long& ReplayEntityLimit();
inline constexpr long kDefaultReplayEntityLimit = 4'000'000;
// Forgets the parsed form of block files (one block, or all).
void ForgetBlock(const std::string& name);
void ForgetBlocks();

}  // namespace rg4::cad_detail
