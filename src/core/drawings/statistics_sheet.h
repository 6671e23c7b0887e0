#pragma once

#include "core/stats/tolerance_statistics.h"

// The sheet of the tolerance statistics (160 × 120): histograms of the squeeze and of the groove
// fill with the admissible band and the worst-case limits marked, and the table of every
// quantity. Drawn through the CAD code like every other sheet, so the screen, the printer and the
// CAD files get the same picture.
namespace rg4 {

// Computes the statistics of the current case with the default sample count and seed and draws
// the sheet into the entities section already begun.
void DrawStatisticsSheet();

// The sheet for statistics already computed.
void DrawStatisticsSheetOf(const ToleranceStatistics& stats);

}  // namespace rg4
