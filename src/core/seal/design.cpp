#include "core/seal/design.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_groove.h"
#include "core/seal/design_operating.h"
#include "core/seal/design_oring.h"
#include "core/seal/iso_fit.h"
#include "core/seal/numeric.h"
#include "core/seal/oring_series.h"
#include "core/seal/oring_tables.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

// Rounds of proposing and redesigning a batch design may take until O-ring and groove agree.
constexpr int kProposalRounds = 3;
// How many sizes of each kind (own cross-section, twin) nearest to its O-ring a design with
// operating conditions tries.
constexpr std::size_t kOperatingNeighbours = 8;

// Lets the ISO tables give the deviations of x's designation; a rejected designation reports
// itself (message, Cancelled) and leaves zero deviations.
void ApplyFit(disotype& x, const char* designation) {
  x.iso = designation;
  const FitDeviations dev = IsoFitMm(x.nom, x.iso);
  x.ut = dev.lower;
  x.ot = dev.upper;
}

bool IsRadial(const DesignState& s) {
  return s.SealingType == OuterSealing || s.SealingType == InnerSealing;
}

// H8/f7 is the design's clearance fit. A bore and shaft of different metals may close that
// clearance at one end of the operating temperature range (an aluminium bore shrinks onto a steel
// piston in the cold); then the shaft takes the next looser preferred clearance fit of the
// hole-basis system until the parts stay clear at both ends. When even the loosest does not do
// it, f7 stays and the check says the parts jam.
void LoosenShaftFitUntilClearOverOperatingRange(DesignState& s) {
  if (!CaseHasOperatingConditions() || LeastClearanceOverOperatingRange(s) >= 0) return;
  for (const char* fit : {"e8", "d9", "c11"}) {
    std::string designation = fit;
    if (!IsoFit(s.d5.nom, designation).message.empty()) continue;  // not defined for this size
    ApplyFit(s.d5, fit);
    if (LeastClearanceOverOperatingRange(s) >= 0) return;
  }
  ApplyFit(s.d5, "f7");
}

// Whether a design step for the picked O-ring searches a face groove that still fails the check
// once more with depth and width together (SettleFaceGroove). A batch run first designs without
// that search, so every design that passes that way keeps its groove and O-ring.
bool g_settleFaceGroove = true;

class SettleFaceGrooves {
 public:
  explicit SettleFaceGrooves(bool on) : saved_(g_settleFaceGroove) { g_settleFaceGroove = on; }
  ~SettleFaceGrooves() { g_settleFaceGroove = saved_; }
  SettleFaceGrooves(const SettleFaceGrooves&) = delete;
  SettleFaceGrooves& operator=(const SettleFaceGrooves&) = delete;

 private:
  bool saved_;
};

bool DesignSealFor(RingBasis ring) {
  DesignState& s = Design();
  FillAdmissibleValues();
  if (s.SealingType == OuterSealing) s.d5.nom = s.d4.nom;
  if (s.SealingType == InnerSealing) s.d4.nom = s.d5.nom;
  if (s.d4.nom == 0) {
    AddFatalMessage("Fatal  : d4 = 0 !");
    return false;
  }

  // A zero width asks for the whole groove shape of the cross-section: from its table row, or
  // derived when the table does not hold it.
  const bool deriveShape = s.b1.nom == 0;
  const bool inTable = FindInTable(CrossSectionTable);
  if (!inTable) {
    // Table depths belong to the cross-section they were found for.
    s.GrooveDepthDyn = 0;
    s.GrooveDepthStat = 0;
    if (deriveShape) {
      s.r1.nom = RootRadius(s.d2.nom);
      if (!IsRadial(s)) s.b4.nom = 0;
    }
  }

  // The fits and tolerances first: the groove is chosen over the whole tolerance field.
  ApplyFit(s.d4, "H8");
  ApplyFit(s.d5, "f7");
  if (IsRadial(s)) LoosenShaftFitUntilClearOverOperatingRange(s);
  s.d2.ot = CrossSectionTolerance(s.ToleranceClass, s.d2.nom);
  s.d2.ut = -s.d2.ot;
  s.r1.ot = RootRadiusTolerance(s.r1.nom);
  s.r1.ut = -s.r1.ot;

  if (IsRadial(s)) {
    ChooseRadialGroove(s, ring);
  } else {
    // A face groove without width gets a provisional one, so the depth can be judged first.
    if (s.b4.nom <= 0) s.b4.nom = RoundTo(1.4 * s.d2.nom, 1);
    ChooseAxialDepth(s, ring);
    const FitDeviations dev = IsoFitMm(s.d3.nom, s.d3.iso);
    s.d3.ut = dev.lower;
    s.d3.ot = dev.upper;
  }
  ChooseGrooveWidth(s, ring);
  if (!IsRadial(s) && ring == RingBasis::Current && g_settleFaceGroove) SettleFaceGroove(s, ring);

  // The radial width the face groove does not use, for a case switched back to radial sealing.
  const double depth2 = std::fabs(s.d4.nom - s.d3.nom);
  if (s.b1.nom == 0 && depth2 != 0) {
    const double width = RoundTo(s.d2.nom * s.d2.nom * kPi / (depth2 * 1.42), 1);
    if (std::isfinite(width)) s.b1.nom = width;
  }

  CheckCalculation();
  return true;
}

// Lets pick choose an O-ring and designs the groove again for it; true when the O-ring changed.
template <typename Pick>
bool PickAndRedesign(Pick pick) {
  DesignState& s = Design();
  const double d1 = s.d1.nom;
  const double d2 = s.d2.nom;
  pick();
  // The groove shape belongs to the cross-section it was made for; another one gets its own.
  if (s.d2.nom != d2) ForgetGrooveShape(s);
  DesignSeal();
  return s.d1.nom != d1 || s.d2.nom != d2;
}

// The size list of the design run in progress, read once for all its proposals.
const std::vector<TableRecord>* g_runSizes = nullptr;

class RunSizes {
 public:
  RunSizes() : sizes_(AllSizes()) { g_runSizes = &sizes_; }
  ~RunSizes() { g_runSizes = nullptr; }
  const std::vector<TableRecord>& Rows() const { return sizes_; }
  RunSizes(const RunSizes&) = delete;
  RunSizes& operator=(const RunSizes&) = delete;

 private:
  std::vector<TableRecord> sizes_;
};

std::size_t ErrorLineCount() {
  std::size_t n = 0;
  for (const std::string& m : Messages().texts)
    if (m.rfind("Fehler", 0) == 0 || m.rfind("Fatal", 0) == 0) ++n;
  return n;
}

bool SameCrossSection(double a, double b) {
  return std::fabs(a - b) < 1e-6;
}

// Takes the size row over into the case before the pick and designs the groove for it.
void RedesignFor(const DesignState& beforePick, const TableRecord& row) {
  DesignState& s = Design();
  s = beforePick;
  const double d2 = s.d2.nom;
  TakeOverSizeRow(row, s.ToleranceClass, s);
  if (s.d2.nom != d2) ForgetGrooveShape(s);
  DesignSeal();
}

// A batch design keeps the case's cross-section (its series) and takes the other series' twin
// only when no size of its own passes the check. A design that still has an error line, or
// holds the twin, tries the other sizes that could sit on its groove: its own cross-section
// first, then the twin, each nearest to the designed O-ring first, each with the groove
// designed again for it; the first without an error line stays. When none passes, the design
// keeps a plausible O-ring: its own cross-section's size nearest to the ideal inside diameter,
// which the check then faults.
struct Candidate {
  const TableRecord* row;
  bool own;
  double distance;
};

// The sizes that could sit on the groove of the designed case s: its own cross-section and the
// twin, own first, each nearest to the designed O-ring first; and the own size nearest to the
// ideal inside diameter (nullptr when the table holds none).
struct Neighbours {
  std::vector<Candidate> candidates;
  const TableRecord* nearestOwn = nullptr;
};

Neighbours NeighbouringSizes(const DesignState& s, const DesignState& beforePick, double chosenD2,
                             const std::vector<TableRecord>& sizes) {
  Neighbours n;
  const double seat = s.SealingType == OuterSealing     ? s.d3.nom
                      : s.SealingType == InnerSealing   ? s.d5.nom
                      : s.PressureSide == OuterPressure ? s.d8.nom
                                                        : s.d7.nom - 2 * chosenD2;
  double nearestDistance = 0;
  const double ideal = IdealORingTarget(beforePick).d1;
  for (const TableRecord& row : sizes) {
    if (row.size() < 2) continue;
    const double d1 = ParseReal(row[0]);
    const double d2 = ParseReal(row[1]);
    if (!(d1 > 0) || std::fabs(d2 - chosenD2) > 0.02 * chosenD2) continue;
    const bool own = SameCrossSection(d2, chosenD2);
    if (own && (n.nearestOwn == nullptr || std::fabs(d1 - ideal) < nearestDistance)) {
      n.nearestOwn = &row;
      nearestDistance = std::fabs(d1 - ideal);
    }
    if (std::fabs(d1 - seat) > 0.15 * seat + 2 * d2) continue;
    // A face seal's O-ring under inner pressure must bear on d7, whatever its stretch.
    if (!OutsideOverD7InAim(s, d1, d2)) continue;
    n.candidates.push_back({&row, own, std::fabs(d1 - s.d1.nom)});
  }
  std::stable_sort(n.candidates.begin(), n.candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     if (a.own != b.own) return a.own;
                     return a.distance < b.distance;
                   });
  return n;
}

void TryNeighbouringSizes(const DesignState& beforePick, double chosenD2,
                          const std::vector<TableRecord>& sizes) {
  DesignState& s = Design();
  const bool proposedPasses = ErrorLineCount() == 0 && OutsideOverD7InAim(s);
  if (proposedPasses && SameCrossSection(s.d2.nom, chosenD2)) return;
  const DesignState proposed = s;
  const Neighbours neighbours = NeighbouringSizes(s, beforePick, chosenD2, sizes);
  const std::vector<Candidate>& candidates = neighbours.candidates;
  const TableRecord* nearestOwn = neighbours.nearestOwn;
  // Among the sizes of one kind (own, then twin) that pass, the one with the fewest warnings.
  std::optional<DesignState> passing;
  std::size_t passingWarnings = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    if (!c.own && (passing || proposedPasses)) break;
    RedesignFor(beforePick, *c.row);
    if (ErrorLineCount() == 0) {
      const std::size_t warnings = MessageCount() - ErrorLineCount();
      if (!passing || warnings < passingWarnings) {
        passing = s;
        passingWarnings = warnings;
      }
      if (warnings == 0) break;
    }
    const bool lastOfKind = i + 1 == candidates.size() || candidates[i + 1].own != c.own;
    if (passing && lastOfKind) break;
  }
  if (passing) {
    s = *passing;
  } else if (proposedPasses || nearestOwn == nullptr) {
    // The proposal of the other series passes and no size of the own one does: it stays.
    s = proposed;
  } else {
    RedesignFor(beforePick, *nearestOwn);
  }
  CheckCalculation();
}

// How well a design passes its check: its error lines (a face seal's O-ring that misses d7
// counts as one) first, its warnings second; fewer is better.
struct CheckScore {
  std::size_t errors = 0;
  std::size_t warnings = 0;
  bool operator<(const CheckScore& o) const {
    return errors != o.errors ? errors < o.errors : warnings < o.warnings;
  }
};

CheckScore ScoreOfDesign() {
  const std::size_t errors = ErrorLineCount();
  return {errors + (OutsideOverD7InAim(Design()) ? 0 : 1), MessageCount() - errors};
}

// With operating conditions some error lines cannot be mended by any O-ring or groove (an
// extrusion gap of the fits, a temperature outside the compound, too much swell), so "passes"
// becomes "does better": the neighbouring sizes of the own cross-section (the few nearest to
// the O-ring) are each designed, and one with fewer error lines, or as many and fewer warnings,
// replaces the proposal; the twin's sizes are tried only while error lines remain and replace
// it only with fewer error lines. The O-ring decides how far the groove can move (its stretch
// on an outer seal's groove root), so another size may let the groove keep the operating
// squeeze and fill inside their limits.
void TryNeighbouringSizesWithOperating(const DesignState& beforePick, double chosenD2,
                                       const std::vector<TableRecord>& sizes) {
  DesignState& s = Design();
  DesignState best = s;
  CheckScore bestScore = ScoreOfDesign();
  const bool proposedOwn = SameCrossSection(s.d2.nom, chosenD2);
  if (proposedOwn && bestScore.errors == 0 && bestScore.warnings == 0) return;
  const Neighbours neighbours = NeighbouringSizes(s, beforePick, chosenD2, sizes);
  std::size_t tried[2] = {0, 0};
  for (const Candidate& c : neighbours.candidates) {
    if (!c.own && bestScore.errors == 0) break;
    if (tried[c.own ? 0 : 1]++ >= kOperatingNeighbours) continue;
    RedesignFor(beforePick, *c.row);
    const CheckScore score = ScoreOfDesign();
    // An own size replaces a twin of as many error lines; a twin needs fewer error lines.
    const bool ownOverTwin =
        c.own && !SameCrossSection(best.d2.nom, chosenD2) && score.errors <= bestScore.errors;
    const bool better = c.own ? score < bestScore : score.errors < bestScore.errors;
    if (better || ownOverTwin) {
      best = s;
      bestScore = score;
      if (score.errors == 0 && score.warnings == 0) break;
    }
  }
  s = best;
  CheckCalculation();
}

// The rounds of a batch design from the groove designed for the ideal O-ring (beforePick): the
// final groove may differ a little from the one the O-ring was proposed for, and with it the
// best O-ring, so it proposes again until both agree; then neighbouring sizes if still failing.
void ProposeAndRedesign(const DesignState& beforePick, const std::vector<TableRecord>& sizes) {
  for (int round = 0; round < kProposalRounds; ++round) {
    const bool changed = PickAndRedesign([] {
      Shell().Cancelled = false;
      TakeProposedORing();
    });
    if (!changed && round > 0) break;
  }
  if (CaseHasOperatingConditions()) {
    TryNeighbouringSizesWithOperating(beforePick, beforePick.d2.nom, sizes);
  } else {
    TryNeighbouringSizes(beforePick, beforePick.d2.nom, sizes);
  }
}

ORingProposal CurrentProposal(bool keepCrossSection = false) {
  if (g_runSizes != nullptr) return ProposeORing(Design(), *g_runSizes, keepCrossSection);
  return ProposeORing(Design(), AllSizes(), keepCrossSection);
}

}  // namespace

bool DesignSeal() {
  return DesignSealFor(RingBasis::Current);
}

double OutsideOverD7Pct(double d7, double d1, double d2) {
  return (d1 + 2 * d2 - d7) / d7 * 100;
}

bool OutsideOverD7InAim(const DesignState& s, double d1, double d2) {
  if (s.SealingType != AxialSealing || s.PressureSide != InnerPressure) return true;
  const double over = OutsideOverD7Pct(s.d7.nom, d1, d2);
  return over >= -1e-9 && over <= kMaxOutsideOverD7Pct + 1e-9;
}

bool OutsideOverD7InAim(const DesignState& s) {
  return OutsideOverD7InAim(s, s.d1.nom, s.d2.nom);
}

ORingTarget IdealORingTarget(const DesignState& s) {
  switch (s.SealingType) {
    case OuterSealing:
      // Stretched onto the groove: the largest size below the groove diameter.
      return {s.d3.nom * 0.9999, true};
    case InnerSealing:
      // Outside diameter about 2 % above the groove diameter.
      return {1.02 * s.d3.nom - 2 * s.d2.nom, false};
    default:
      if (s.PressureSide == OuterPressure) return {s.d8.nom * 0.999, false};
      // Inner pressure pushes the ring onto the outer wall: its outside diameter 2 % over d7,
      // so it bears on d7 over the whole tolerance field and does not move with the pressure.
      return {1.02 * s.d7.nom - 2 * s.d2.nom, false};
  }
}

void SelectORing() {
  // A fit the design step could not resolve must not keep the user from picking the O-ring.
  Shell().Cancelled = false;
  // The user chose the series and cross-section: the table opens on a size of them.
  const ORingProposal proposal = CurrentProposal(true);
  if (proposal.found) {
    PickORingAt(proposal.d1, proposal.d2);
    return;
  }
  const ORingTarget target = IdealORingTarget();
  PickORingNear(target.d1, Design().d2.nom, target.stepBack);
}

bool TakeProposedORing() {
  const ORingProposal proposal = CurrentProposal();
  if (!proposal.found) return false;
  DesignState& s = Design();
  TakeOverSizeRow(proposal.row, s.ToleranceClass, s);
  return true;
}

void ForgetGrooveShape(DesignState& s) {
  s.b1.nom = 0;
  s.GrooveDepthDyn = 0;
  s.GrooveDepthStat = 0;
}

void RunDesign(ORingChoice choice) {
  // Before the pick the case may hold any O-ring: the groove is judged with one sized for it.
  if (!DesignSealFor(RingBasis::Ideal)) return;
  const RunSizes sizes;
  if (choice == ORingChoice::User) {
    PickAndRedesign(SelectORing);
    return;
  }
  const DesignState beforePick = Design();
  {
    const SettleFaceGrooves plain(false);
    ProposeAndRedesign(beforePick, sizes.Rows());
  }
  const std::size_t errors = ErrorLineCount();
  if (errors == 0 || IsRadial(Design())) return;
  // A face groove that fails with every O-ring tried is designed once more, its depth and width
  // searched together for each O-ring; the result stays when it has fewer error lines.
  const DesignState plainResult = Design();
  Design() = beforePick;
  ProposeAndRedesign(beforePick, sizes.Rows());
  if (ErrorLineCount() < errors) return;
  Design() = plainResult;
  CheckCalculation();
}

}  // namespace rg4
