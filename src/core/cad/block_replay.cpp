#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <map>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/cad/block_file.h"
#include "core/cad/cad_internal.h"
#include "core/graphics/geometry.h"
#include "core/questions/generic_dialogs.h"
#include "core/seal/numeric.h"
#include "core/util/file_content.h"
#include "core/util/file_tests.h"
#include "core/util/format.h"
#include "core/util/paths.h"
#include "core/util/program_folders.h"

// Replay of block files on the screen target: the block's entities are drawn through the
// window with the placement of the insert, nested inserts composing their placements.
namespace rg4 {
namespace cad_detail {
namespace {

constexpr int kMaxLevel = 4;
// Block files are small; anything larger is not one of ours.
constexpr std::size_t kMaxBlockFileBytes = 64u << 20;

// Parsed block files of the current screen output, by name.
std::map<std::string, BlockFile>& Cache() {
  static std::map<std::string, BlockFile> cache;
  return cache;
}

long& ReplayBudget() {
  static long budget = 0;
  return budget;
}

const BlockFile* LoadBlock(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return &it->second;
  const std::string path = IsLogoName(name) ? LogoFilePath(name) : BlockFilePath(name);
  const auto text = ReadWholeFile(path, kMaxBlockFileBytes);
  if (!text) return nullptr;
  BlockFile file = ParseBlockFile(*text);
  for (int i = 0; i < file.badPolylines; ++i) ReportError("Error in DXF File");
  return &cache.emplace(name, std::move(file)).first->second;
}

PointXY Map(const CadTransform& t, double x, double y) {
  const double r = DegToRad(t.rotation);
  const double c = std::cos(r), s = std::sin(r);
  return {t.originX + x * t.scaleX * c - y * t.scaleY * s,
          t.originY + y * t.scaleY * c + x * t.scaleX * s};
}

void PolylineSegment(const CadTransform& t, const BlockVertex& a, const BlockVertex& b) {
  const PointXY p = Map(t, a.x, a.y), q = Map(t, b.x, b.y);
  if (a.bulge == 0) {
    DispatchLine(p.x, p.y, q.x, q.y);
    return;
  }
  double phi = 4 * std::atan(a.bulge);
  if (t.scaleX * t.scaleY < 0) phi = -phi;  // a mirrored block turns its arcs the other way
  const ArcCenter arc = GetArcCenter(p, q, phi);
  if (arc.ok && arc.radius != 0)
    DispatchArc(arc.center.x, arc.center.y, RadToDeg(arc.a1), RadToDeg(arc.a2), arc.radius);
}

void Draw(const BlockEntity& e, const CadTransform& t) {
  using K = BlockEntity::Kind;
  switch (e.kind) {
    case K::Line: {
      const PointXY a = Map(t, e.p[0], e.p[1]), b = Map(t, e.p[2], e.p[3]);
      DispatchLine(a.x, a.y, b.x, b.y);
      break;
    }
    case K::Circle: {
      const PointXY c = Map(t, e.p[0], e.p[1]);
      DispatchCircle(c.x, c.y, e.radius * t.scaleX);
      break;
    }
    case K::Arc: {
      if (e.radius == 0) break;
      const PointXY c = Map(t, e.p[0], e.p[1]);
      DispatchArc(c.x, c.y, e.angle1 + t.rotation, e.angle2 + t.rotation, e.radius * t.scaleX);
      break;
    }
    case K::Text: {
      CadSetTextStyle(2, e.angle1 + t.rotation, e.height * t.scaleY,
                      e.height * e.widthFactor * t.scaleX);
      const PointXY p = Map(t, e.p[0], e.p[1]);
      if (!e.text.empty()) DispatchText(p.x, p.y, e.text);
      break;
    }
    case K::Solid: {
      const PointXY a = Map(t, e.p[0], e.p[1]), b = Map(t, e.p[2], e.p[3]);
      const PointXY c = Map(t, e.p[4], e.p[5]), d = Map(t, e.p[6], e.p[7]);
      DispatchSolid(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
      break;
    }
    case K::Insert:
      ReplayBlock(e.p[0], e.p[1], e.angle1, e.scaleX, e.scaleY, e.text);
      CadSetLayer(CadLayerFromName(e.layer));
      break;
    case K::Polyline: {
      const auto& v = e.vertices;
      for (std::size_t i = 0; i + 1 < v.size(); ++i) PolylineSegment(t, v[i], v[i + 1]);
      if ((e.flags & 1) && v.size() > 1) PolylineSegment(t, v.back(), v.front());
      break;
    }
  }
}

void Replay(double x, double y, double angle, double scaleX, double scaleY,
            const std::string& name) {
  CadState& state = Cad();
  const CadTransform saved = state.transform;
  const int level = saved.level + 1;
  if (level > kMaxLevel) {
    // Deeper nesting than block files ever have: a block that inserts itself.
    ReportError("error blockno." + std::to_string(level));
    Shell().Cancelled = true;
    return;
  }
  CadTransform t;
  const PointXY o = Map(saved, x, y);
  t.originX = o.x;
  t.originY = o.y;
  t.rotation = saved.rotation + angle;
  t.scaleX = saved.scaleX * scaleX;
  t.scaleY = saved.scaleY * scaleY;
  t.level = level;
  state.transform = t;

  const BlockFile* file = LoadBlock(name);
  if (!file) {
    AddMessage("Invalid temp directory");
    Shell().Cancelled = true;
  } else {
    for (const BlockEntity& e : file->entities) {
      if (Shell().Cancelled) break;
      if (--ReplayBudget() < 0) {
        ReportError("Error in DXF File");
        Shell().Cancelled = true;
        break;
      }
      CadSetLayer(CadLayerFromName(e.layer));
      Draw(e, t);
    }
  }
  state.transform = saved;
}

}  // namespace

std::string BlockFilePath(const std::string& name) {
  return WorkFilePath("$" + name + ".dx$");
}

bool IsLogoName(const std::string& name) {
  return name == "LOGO_2" || name == "LOGO_3";
}

std::string LogoFilePath(const std::string& name) {
  const auto& search = ConfigSearchFolders();
  const std::string configured = ConfigFolder();
  for (const std::string& folder : {search.userFolder, configured, search.dataFolder}) {
    // "" is the current folder, which may be anyone's: not a source of logos.
    if (TrimBlanks(folder).empty()) continue;
    const std::string path = NormalizeFolder(folder) + "$" + name + ".dx$";
    struct stat st {};
    // Only a plain file of the user's own or of the installation's (root).
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_uid != ::geteuid() && st.st_uid != 0) continue;
    if (FileReadable(path)) return path;
  }
  return "";
}

long& ReplayEntityLimit() {
  static long limit = kDefaultReplayEntityLimit;
  return limit;
}

void ForgetBlock(const std::string& name) {
  Cache().erase(name);
}
void ForgetBlocks() {
  Cache().clear();
}

void ReplayBlock(double x, double y, double angle, double scaleX, double scaleY,
                 const std::string& name) {
  CadState& c = Cad();
  if (c.transform.level > 0) {
    Replay(x, y, angle, scaleX, scaleY, name);
    return;
  }
  // A top-level insert leaves the drawing's own layer and text style as they were, as on the
  // file targets, where an INSERT changes neither.
  const CadState before = c;
  const Session::ScreenFont font = Out().screenFont;
  // A block file that fans out (inserts of inserts) is stopped rather than left to run for
  // hours.
  ReplayBudget() = ReplayEntityLimit();
  Replay(x, y, angle, scaleX, scaleY, name);
  const Session::ScreenFont& now = Out().screenFont;
  if (font.set && (now.font != font.font || now.angle != font.angle || now.height != font.height ||
                   now.width != font.width))
    CadSetTextStyle(font.font, font.angle, font.height, font.width);
  c.textHeight = before.textHeight;
  c.textWidthFactor = before.textWidthFactor;
  c.textAngle = before.textAngle;
  c.textSlant = before.textSlant;
  if (c.layer != before.layer) CadSetLayer(before.layer);
}

}  // namespace cad_detail
}  // namespace rg4
