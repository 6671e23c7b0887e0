#pragma once

// Zooming and panning of the graphics window: the key actions and the rubber band, as changes
// of the zoom rectangle (viewport pixel units, y counted upwards from the viewport's lower edge).
namespace rg4gui {

struct ZoomRect {
  int x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  friend bool operator==(const ZoomRect&, const ZoomRect&) = default;
};

enum class NavAction { None, Reset, Left, Right, Up, Down, PageUp, PageDown, ZoomIn, ZoomOut };

// The rectangle after a pan or zoom action (Reset and None leave it unchanged: the reset is the
// window's own full view).
ZoomRect ApplyNavigation(NavAction action, const ZoomRect& z, double panFactor, double zoomFactor);

// The rectangle that the band between the mouse positions (x1, y1) and (x2, y2) marks in a
// client area of clientWidth × clientHeight pixels, with the client area showing z.
ZoomRect RubberBandZoom(const ZoomRect& z, int x1, int y1, int x2, int y2, int clientWidth,
                        int clientHeight);

// The same for a view with equal scaling: the band's corners are mapped back into the world
// through the current mapping, so the marked region fills the view whatever the proportions.
ZoomRect RubberBandZoomEqualScale(int x1, int y1, int x2, int y2);

// Zooms by factor (above 1 enlarges) about the screen-area pixel (x, y): the world point under it
// stays where it is, through the current mapping. The rectangle unchanged when the result would
// be empty or beyond the range the mapping can hold.
ZoomRect WheelZoom(const ZoomRect& z, double x, double y, double factor);

// The zoom rectangle of the current window state, and setting it through SetScale.
ZoomRect CurrentZoom();
void SetZoom(const ZoomRect& z);

}  // namespace rg4gui
