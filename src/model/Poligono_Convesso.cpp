// A convex outline whose sides stand well apart: most sections are one, and
// for them the search of sides that meet has nothing to find.
#include <algorithm>

#include "model/Poligono.h"

bool Poligono::ConvessoStaccato(double tolleranza) const {
  const int n = nVertici_;
  // Sections lie within 100 m; the bound keeps the squares below far from
  // overflow whatever the outline.
  if (n < 4 || !(tolleranza > 0 && tolleranza <= 1)) return false;
  const double* x = x_.DaUno(n);
  const double* y = y_.DaUno(n);
  // A difference of two coordinates is rounded once, to a part in 1E16 of
  // the extent, 1E7 times below the tolerance: sides longer than 1000 times
  // it keep the heights below within a third of it, and the crossings of
  // nearly parallel sides that the search would work out well away from
  // them.
  const double altezza2 = 16 * tolleranza * tolleranza, lato2 = 1E6 * tolleranza * tolleranza;
  int sinistra = 0, destra = 0, giri = 0;
  bool staccati = true;
  double xPrima = x[0] - x[n - 1], yPrima = y[0] - y[n - 1];
  for (int k = 0; k < n; ++k) {
    const int s = k + 1 < n ? k + 1 : 0;
    const double xDopo = x[s] - x[k], yDopo = y[s] - y[k];
    const double prima2 = xPrima * xPrima + yPrima * yPrima;
    const double dopo2 = xDopo * xDopo + yDopo * yDopo;
    const double c = xPrima * yDopo - yPrima * xDopo;
    // The vertex before stands over the line of the side after by c / |dopo|,
    // the vertex after over the line of the side before by c / |prima|.
    staccati &= (prima2 > lato2) & (c * c > altezza2 * std::max(prima2, dopo2));
    sinistra += c > 0;
    destra += c < 0;
    if (sinistra != 0 && destra != 0) return false;  // a notch or a hole
    // Turning one way, the sides point across +y (or -y) once a turn round.
    giri += (xPrima > 0) & (xDopo <= 0);
    xPrima = xDopo;
    yPrima = yDopo;
  }
  // Every turn one way and below a half turn, once round: a convex polygon.
  // The height of a vertex over the line of a side rises from the side and
  // falls back to it, so the vertices next to a side are the nearest to it
  // of those off it; and two sides apart are as far as an end of one from
  // the other.
  return staccati && (sinistra == n || destra == n) && giri == 1;
}
