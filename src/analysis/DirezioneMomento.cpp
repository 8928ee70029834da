#include "analysis/DirezioneMomento.h"

#include <algorithm>
#include <cmath>
#include <vector>

bool RaggioIncontraSegmento(double ex, double ey, double x1, double y1, double x2, double y2,
                            double zero) {
  const double e = std::hypot(ex, ey);
  if (!(e > 0) || !std::isfinite(e)) return false;
  const double ux = ex / e, uy = ey / e;
  // Distance of each end from the ray's line (signed) and its place along it.
  const double d1 = ux * y1 - uy * x1, d2 = ux * y2 - uy * x2;
  const double s1 = ux * x1 + uy * y1, s2 = ux * x2 + uy * y2;
  if ((std::fabs(d1) <= zero && s1 > zero) || (std::fabs(d2) <= zero && s2 > zero)) return true;
  if (d1 * d2 > 0 || d1 == d2) return false;
  return s1 + (s2 - s1) * d1 / (d1 - d2) > zero;
}

IntersezioneRaggio ScegliIntersezione(double ex, double ey, const Vettore<double>& x,
                                      const Vettore<double>& y, int n, bool chiusa, double zero) {
  IntersezioneRaggio esito;
  const double e = std::hypot(ex, ey);
  if (!(e > 0) || !std::isfinite(e) || n < 2) return esito;
  const double ux = ex / e, uy = ey / e;
  // Each point's side of the line is decided once, for both its sides.
  const auto distanza = [&](int i) { return ux * y(i) - uy * x(i); };
  struct Passaggio {
    double s;  // place along the line
    int lato;
  };
  std::vector<Passaggio> passaggi;
  const int lati = chiusa ? n : n - 1;
  for (int i = 1; i <= lati; ++i) {
    const int j = i % n + 1;
    const double d1 = distanza(i), d2 = distanza(j);
    if ((d1 >= 0) == (d2 >= 0)) continue;
    const double s1 = ux * x(i) + uy * y(i), s2 = ux * x(j) + uy * y(j);
    passaggi.push_back({s1 + (s2 - s1) * d1 / (d1 - d2), i});
  }
  // Crossings at one place keep the order of their sides.
  std::stable_sort(passaggi.begin(), passaggi.end(),
            [](const Passaggio& p, const Passaggio& q) { return p.s < q.s; });
  // Runs of crossings within zero of the one before are one place.
  for (size_t inizio = 0; inizio < passaggi.size();) {
    size_t fine = inizio + 1;
    while (fine < passaggi.size() && passaggi[fine].s - passaggi[fine - 1].s <= zero) ++fine;
    if ((fine - inizio) % 2 == 1) {
      ++esito.attraversamenti;
      if (passaggi[fine - 1].s > zero) esito.lato = passaggi[fine - 1].lato;
    }
    inizio = fine;
  }
  return esito;
}
