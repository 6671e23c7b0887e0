#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/seal/operating_inputs.h"

// Operating conditions of a seal case: the temperature range, the materials of the metal parts
// and the ring, the swell of the ring in the medium and the system pressure. The inputs are plain
// values as the case file holds them; the table lookups (metals, compounds, extrusion limits,
// back-up ring grooves) are made above this layer and handed down as OperatingData.
//
// Model. Each metal length at temperature T: x(T) = x · (1 + α_part · (T − T_assembly)), nominal
// size and deviations alike. The ring's d1 and d2 the same with α of the compound, then both
// times (1 + swell/100)^(1/3) (isotropic swell). The check's formulas run unchanged on these
// dimensions at the lowest and the highest operating temperature; the operating worst case is the
// smaller of the two "min" values and the larger of the two "max" values of each result. This
// assumes every result is monotonic in T over the range, which holds for linear expansion over
// usual ranges. The admissible squeeze and elongation stay those of the assembly state.
namespace rg4 {

inline constexpr double DefaultAssemblyTemperature = 20;

// One row of the extrusion limit table: up to this pressure (bar) the admissible diametral gap
// (mm) for 70, 80 and 90 Shore A; a column without a value is empty.
struct ExtrusionLimitRow {
  double pressure = 0;
  std::optional<double> gap[3];
};

// One row of the back-up ring groove table: the groove width (mm) for a cross-section with one
// and with two back-up rings.
struct BackupGrooveRow {
  double d2 = 0;
  double widthOne = 0;
  double widthTwo = 0;
};

// Where a coefficient comes from, as the printout names it: the same in both languages but for
// the name of a table row, which the tables hold in English and in German.
struct CoefficientSource {
  std::string english;  // e.g. "AL Aluminium alloy (6061) (oringmet)", "HousingAlpha", "-"
  std::string german;   // e.g. "AL Aluminiumlegierung (6061) (oringmet)"
};

// The resolved operating data: every value the evaluation needs, coefficients from the tables
// or typed in, with the names of where they come from (for the printout).
struct OperatingData {
  bool active = false;  // the case has operating conditions
  double tempMin = DefaultAssemblyTemperature;
  double tempMax = DefaultAssemblyTemperature;
  double tempAssembly = DefaultAssemblyTemperature;
  double housingAlpha = 0;  // 1/K
  double shaftAlpha = 0;
  double compoundAlpha = 0;
  std::optional<double> hardness;  // Shore A; none: no extrusion check possible
  double swellPct = 0;
  double pressureBar = 0;            // 0: no extrusion check
  int pressureSides = 1;             // 2: pressure from both sides (two back-up rings)
  std::optional<double> serviceMin;  // °C, service range of the compound
  std::optional<double> serviceMax;
  CoefficientSource housingSource;
  CoefficientSource shaftSource;
  CoefficientSource compoundSource;
  std::vector<ExtrusionLimitRow> extrusionLimits;  // rising pressure
  std::vector<BackupGrooveRow> backupGrooves;      // rising d2
};

// The operating limits beside the assembly state's admissible squeeze band: an error below
// 0.9 times its least and above 1.15 times its greatest value (a warning in between, outside
// the band); the groove fill warns above 85 % and is an error above 100 % (the ring no longer
// fits the groove).
inline constexpr double kOperatingSqueezeErrorBelow = 0.9;
inline constexpr double kOperatingSqueezeErrorAbove = 1.15;
inline constexpr double kOperatingFillWarningPct = 85;
inline constexpr double kOperatingFillErrorPct = 100;

// A result range over the operating temperature range.
struct OperatingRange {
  double min = 0;
  double max = 0;
};

// The results of the check at one temperature, or their worst case over both ends.
struct OperatingResults {
  OperatingRange d1, d2, Gap, GapEcc, GrooveDepthInclGap, GrooveDepthInclGapEcc, D2Qv, QvLoss,
      QvPct, Squeeze, SqueezePct, SqueezeEcc, SqueezeEccPct, SqueezeExclQv, SqueezeExclQvPct,
      GrooveFillPct, ElongationPct, CompressionPct;
};

// Where an admissible gap was read: the table row (its pressure) and the hardness columns the
// value lies between; both columns are the same when the hardness has its own filled column or
// lies outside the filled ones.
struct AdmissibleGapBasis {
  double gap = 0;
  double rowPressure = 0;
  double lowerHardness = 0;
  double upperHardness = 0;
};

// The outcome of the operating evaluation of a case.
struct OperatingOutcome {
  bool evaluated = false;  // conditions set and both ends computable
  double failedAt = 0;     // not evaluated: the temperature of the end that cannot be computed
  OperatingResults atMin;  // at the lowest operating temperature
  OperatingResults atMax;  // at the highest
  OperatingResults worst;  // min of the mins, max of the maxes
  // Extrusion: the largest eccentric diametral gap against the admissible one.
  bool extrusionChecked = false;
  double largestGap = 0;
  std::optional<double> admissibleGap;      // none: pressure beyond the table or no hardness
  AdmissibleGapBasis admissibleBasis;       // where admissibleGap was read, when there is one
  double hardnessUsed = 0;                  // clamped to 70..90
  bool extrusion = false;                   // the gap exceeds the admissible one (or no limit)
  int backupRings = 0;                      // advised back-up rings (0, 1 or 2)
  std::optional<double> backupGrooveWidth;  // b1 the advised back-up rings need
};

struct DesignState;

// Admissible diametral gap (mm) for pressure (bar) and hardness (Shore A) from the limit rows:
// the first row whose pressure is not below the given one (between rows the stricter row), and
// between the hardness columns linear interpolation over the columns that have a value. None
// when the pressure is beyond the last row or the row has no value. hardness is taken as given
// (clamping is the caller's).
std::optional<double> AdmissibleGap(const std::vector<ExtrusionLimitRow>& rows, double pressure,
                                    double hardness);
// The same with the row and columns it was read from.
std::optional<AdmissibleGapBasis> AdmissibleGapWithBasis(const std::vector<ExtrusionLimitRow>& rows,
                                                         double pressure, double hardness);

// Groove width for the back-up rings of cross-section d2 (the row of the nearest cross-section
// within 5 %); none without such a row.
std::optional<double> BackupGrooveWidth(const std::vector<BackupGrooveRow>& rows, double d2,
                                        int rings);

// Length factor of a part with coefficient alpha at temperature t.
double ExpansionFactor(double alpha, double t, double tAssembly);
// Length factor of the ring from its volume swell in %.
double SwellFactor(double swellPct);

// Length factors of each dimension at temperature t with swell: the metal lengths by the α of
// the part that carries them, d1 and d2 by the compound's α and the swell.
struct OperatingFactors {
  double d1 = 1, d2 = 1, d3 = 1, d4 = 1, d5 = 1, d7 = 1, d8 = 1, b1 = 1, b4 = 1, r1 = 1, h = 1;
};
OperatingFactors FactorsAtTemperature(int sealingType, const OperatingData& data, double t);

// The case's dimensions at temperature t with swell: every metal length by the α of its part,
// d1 and d2 by α of the compound and the swell. min and max of every dimension are the assembly
// state's limits times the factor. Results are not computed.
DesignState StateAtTemperature(const DesignState& assembled, const OperatingData& data, double t);

// Runs the check's formulas on a state whose limits are set; false when the state cannot be
// computed (reduced cross-section or groove area not positive).
bool RunCheckFormulas(DesignState& s);

// The evaluation of an assembled (checked) state: both ends of the range, the worst case, the
// extrusion check. Adds no message.
OperatingOutcome EvaluateOperating(const DesignState& assembled, const OperatingData& data);

// A limit message of the operating check: its text (OEM, in the message list's form) and its
// detail: the value, the limit it broke and the end of the range where it broke, with a point
// for the decimals ("sq op min 11.2 % < 12.6 % bei -30 \xF8C").
struct OperatingMessage {
  std::string text;
  std::string detail;
};

// The limit messages of an outcome.
std::vector<OperatingMessage> OperatingMessages(const DesignState& assembled,
                                                const OperatingData& data,
                                                const OperatingOutcome& outcome);

// The evaluation of the design state after its check: resolves its inputs, stores the outcome in
// CurrentOperatingOutcome() and appends the limit messages. Does nothing without conditions.
void EvaluateOperatingConditions();
// The resolved data of the design state's conditions; nullptr without conditions or when they
// cannot be resolved.
const OperatingData* CurrentOperatingData();
// Clears the stored outcome (a new check starts).
void ResetOperatingOutcome();
const OperatingOutcome& CurrentOperatingOutcome();

// The operating conditions of the case in Design() (kept beside the design state; a new case
// starts without them).
OperatingInputs& CaseOperating();

// Turns a case's inputs into its data (the table lookups); false with a reason (OEM text) when a
// code is unknown or a coefficient missing. Installed from above, where the tables are.
using OperatingResolver = std::function<bool(const OperatingInputs& inputs, int sealingType,
                                             OperatingData& data, std::string& error)>;
void InstallOperatingResolver(OperatingResolver resolver);
// The data of inputs, resolved once per distinct inputs and sealing type; nullptr with the
// reason when they cannot be resolved (or no resolver is installed).
const OperatingData* ResolveOperatingData(const OperatingInputs& inputs, int sealingType,
                                          std::string& error);
// Forgets the resolved data, so that the next check reads the tables again (after the user
// edited one of them).
void ForgetResolvedOperatingData();

}  // namespace rg4
