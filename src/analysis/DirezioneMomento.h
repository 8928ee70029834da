#pragma once
// Whether a resisting couple lies in the direction of the acting one, and
// where the acting direction leaves the domain of the resisting couples.
#include "model/Vettore.h"

// Whether the ray from the origin along (ex, ey) meets the segment from
// (x1, y1) to (x2, y2), ends included: a point within zero of the ray's line
// counts as on it. The crossing must lie farther than zero from the origin,
// on the side of (ex, ey).
bool RaggioIncontraSegmento(double ex, double ey, double x1, double y1, double x2, double y2,
                            double zero);

// The crossings of the line through the origin along (ex, ey) with the
// polyline of points 1..n (closed: side n runs from point n back to point 1),
// side i running from point i to the next. Each point lies on one side of
// the line, a point on it with those to the left, so a polyline that passes
// through a vertex on the line crosses it once there. Crossings within zero
// of one another along the line are one place: an odd number of them is one
// crossing, an even number the polyline turning back to where it came from
// (the noise of points on the line), none.
struct IntersezioneRaggio {
  int lato = 0;     // the side where the ray leaves (the crossing farthest along it); 0: none
  int attraversamenti = 0;  // crossings of the whole line, either side of the origin
};
IntersezioneRaggio ScegliIntersezione(double ex, double ey, const Vettore<double>& x,
                                      const Vettore<double>& y, int n, bool chiusa, double zero);
