#pragma once

// The diagram of the admissible O-ring squeeze over the cross-section diameter d2, with the
// squeeze range of the current design marked in it.
namespace rg4 {

// Admissible squeeze limits in per cent for a cross-section of d2 mm, by sealing type, motion
// and medium of the current case.
double SqueezeLimitMin(double d2);
double SqueezeLimitMax(double d2);

// The diagram in the frame placed by SetDiagramPlace (the drawings use 90 × 90 at (15, 12)).
void DrawSqueezeDiagram();
// The notes beside the diagram of its own sheet: case, d2 and the admissible range.
void DrawSqueezeNotes();

}  // namespace rg4
