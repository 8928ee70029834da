#pragma once
// Whether a resisting couple lies in the direction of the acting one, and
// where the acting direction leaves the domain of the resisting couples.
#include <optional>
#include <vector>

#include "model/Vettore.h"

// A couple of the Mx-My domain (Nmm) and the neutral-axis angle (degrees)
// that gives it.
struct CoppiaMxMy {
  double teta = 0;
  double mx = 0, my = 0;
};

// Where the ray from the origin along the acting couple meets the domain:
// the couple on it where it leaves, and where it enters when the domain
// does not hold the origin; none when no angle gives a couple on the ray.
struct RaggioMxMy {
  std::optional<CoppiaMxMy> uscita, entrata;
  bool attorno = true;   // the domain, as swept, holds the origin
  bool incontra = true;  // the ray meets it
};

// Signed distance of a couple from the line through the origin along
// (ex, ey), positive to its left.
double DistanzaDalRaggio(double ex, double ey, const CoppiaMxMy& c);

// Times the closed polygon of the couples (the last one the first again)
// winds round the origin.
int GiriAttornoOrigine(const std::vector<CoppiaMxMy>& p);

// Sides i (from p[i] to p[i + 1]) of that polygon, convex and not round the
// origin, whose arc of the domain may still pass beyond the origin: the
// origin outside the side but inside the lines of the sides either side.
std::vector<size_t> LatiOltreOrigine(const std::vector<CoppiaMxMy>& p);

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
  int entrata = 0;  // the side of the crossing nearest along it
  int attraversamenti = 0;  // crossings of the whole line, either side of the origin
};
IntersezioneRaggio ScegliIntersezione(double ex, double ey, const Vettore<double>& x,
                                      const Vettore<double>& y, int n, bool chiusa, double zero);
