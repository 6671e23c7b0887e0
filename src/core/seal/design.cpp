#include "core/seal/design.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/shell_state.h"
#include "core/dialogs/generic_dialogs.h"
#include "core/output/messages.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_groove.h"
#include "core/seal/design_oring.h"
#include "core/seal/iso_fit.h"
#include "core/seal/numeric.h"
#include "core/seal/oring_series.h"
#include "core/seal/oring_tables.h"
#include "core/util/format.h"

namespace rg4 {

namespace {

constexpr int kSelectORingHelp = 9550;
// Rounds of proposing and redesigning a batch design may take until O-ring and groove agree.
constexpr int kProposalRounds = 3;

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

// A batch design that still has an error line tries the other sizes of its cross-section (and
// the other series' twin) that could sit on its groove, nearest to the designed O-ring first,
// each with the groove designed again for it; the first without an error line stays, else the
// one with the fewest. The groove the best proposal was made for may simply not fit any size
// of a coarse series, while a neighbouring depth does.
void TryNeighbouringSizes(const DesignState& beforePick, double chosenD2,
                          const std::vector<TableRecord>& sizes) {
  DesignState& s = Design();
  std::size_t bestErrors = ErrorLineCount();
  if (bestErrors == 0) return;
  const double seat = s.SealingType == OuterSealing   ? s.d3.nom
                      : s.SealingType == InnerSealing ? s.d5.nom
                                                      : s.d8.nom;
  struct Candidate {
    const TableRecord* row;
    double distance;
  };
  std::vector<Candidate> candidates;
  for (const TableRecord& row : sizes) {
    if (row.size() < 2) continue;
    const double d1 = ParseReal(row[0]);
    const double d2 = ParseReal(row[1]);
    if (!(d1 > 0) || std::fabs(d2 - chosenD2) > 0.02 * chosenD2) continue;
    if (std::fabs(d1 - seat) > 0.15 * seat + 2 * d2) continue;
    candidates.push_back({&row, std::fabs(d1 - s.d1.nom)});
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  DesignState best = s;
  for (const Candidate& c : candidates) {
    s = beforePick;
    const double d2 = s.d2.nom;
    TakeOverSizeRow(*c.row, s.ToleranceClass, s);
    if (s.d2.nom != d2) ForgetGrooveShape(s);
    DesignSeal();
    const std::size_t errors = ErrorLineCount();
    if (errors < bestErrors) {
      bestErrors = errors;
      best = s;
      if (errors == 0) break;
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
  TryNeighbouringSizes(beforePick, beforePick.d2.nom, sizes);
}

ORingProposal CurrentProposal(bool keepCrossSection = false) {
  if (g_runSizes != nullptr) return ProposeORing(Design(), *g_runSizes, keepCrossSection);
  return ProposeORing(Design(), AllSizes(), keepCrossSection);
}

}  // namespace

bool DesignSeal() {
  return DesignSealFor(RingBasis::Current);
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
      return {1.02 * s.d7.nom - 3 * s.d2.nom, false};
  }
}

void SelectORing() {
  // A fit the design step could not resolve must not keep the user from picking the O-ring.
  Shell().Cancelled = false;
  SetDialogHelp(kSelectORingHelp);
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
