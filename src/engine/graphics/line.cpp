/*
 * Strokes its points through the painter, ignoring the node's rectangle.
 */
#include "engine/graphics/line.h"

#include "engine/graphics/painter.h"

namespace dozen {

void Line::Paint(Painter& painter, const Rect&) { painter.Polyline(points, width, color); }

}  // namespace dozen
