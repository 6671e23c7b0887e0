#pragma once

#include <string>
#include <vector>

#include "core/seal/design_state.h"

// The design dialog without its widgets: the main diameter it asks for, the recommended
// cross-sections of the chosen series and the take-over before the design runs.
namespace rg4 {

struct DesignFields {
  int pressureSide = InnerPressure;  // shown for axial sealing only
  int series = 0;                    // 0 ISO 3601-1, 1 ISO 3601-1A / DIN 3771, 2 all sizes
  int toleranceClass = 0;            // 0 "A", 1 "B"
  std::string mainDiameter;          // display text in the current unit
  std::string crossSection;          // typed or chosen; the list is only a proposal
  std::vector<std::string> crossSections;
  bool toleranceVisible = true;  // the aerospace and free series fix class A
  double shownCrossSection = 0;  // d2 of the case when the dialog opened
  // The table of all sizes could not be read: it was reported once and is not read again while
  // the dialog is open (every keystroke in the main diameter refreshes the list).
  bool allSizesUnreadable = false;
};

// The dimension the main diameter stands for: d4 outer, d5 inner, d7 or d8 axial by the side.
disotype& MainDiameter(DesignState& s, int pressureSide);
// The label of the main diameter (OEM text, current language).
std::string MainDiameterLabel(int sealingType, int pressureSide);

// The controls as the dialog shows them, the cross-section list included.
DesignFields FillDesignFields(const DesignState& s);
// A changed series, side or main diameter: the list of cross-sections for it. When the table of
// all sizes cannot be read the list stays as it was, and the table is not tried again.
void RefreshCrossSections(DesignFields& f, int sealingType);
void TakeOverDesignFields(const DesignFields& f, DesignState& s);
// OK: take over into Design() and run the design (which may pick an O-ring from the table). A
// cross-section other than the case's drops the groove shape made for the old one.
void ConfirmDesign(const DesignFields& f);

}  // namespace rg4
