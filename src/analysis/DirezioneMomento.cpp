#include "analysis/DirezioneMomento.h"

#include <algorithm>
#include <cmath>
#include <vector>

double DistanzaDalRaggio(double ex, double ey, const CoppiaMxMy& c) {
  return (ex * c.my - ey * c.mx) / std::hypot(ex, ey);
}

int GiriAttornoOrigine(const std::vector<CoppiaMxMy>& p) {
  double angolo = 0;
  for (size_t i = 0; i + 1 < p.size(); ++i)
    angolo += std::atan2(p[i].mx * p[i + 1].my - p[i].my * p[i + 1].mx,
                         p[i].mx * p[i + 1].mx + p[i].my * p[i + 1].my);
  return static_cast<int>(std::lround(angolo / 6.28318530717958));
}

std::vector<size_t> LatiOltreOrigine(const std::vector<CoppiaMxMy>& p) {
  std::vector<size_t> lati;
  const size_t n = p.size() - 1;  // sides, the last point closing on the first
  if (n < 3) return lati;
  // The origin's side of the line from a to b: the sign of a x b.
  const auto lato = [](const CoppiaMxMy& a, const CoppiaMxMy& b) {
    return a.mx * b.my - a.my * b.mx;
  };
  double area = 0;
  for (size_t i = 0; i < n; ++i) area += lato(p[i], p[i + 1]);
  for (size_t i = 0; i < n; ++i) {
    const CoppiaMxMy &prima = p[(i + n - 1) % n], &a = p[i], &b = p[i + 1],
                     &dopo = p[(i + 2) % n];
    if (lato(a, b) * area < 0 && lato(prima, a) * area >= 0 && lato(b, dopo) * area >= 0)
      lati.push_back(i);
  }
  return lati;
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
      if (passaggi[fine - 1].s > zero) {
        esito.lato = passaggi[fine - 1].lato;
        if (esito.entrata == 0) esito.entrata = esito.lato;
      }
    }
    inizio = fine;
  }
  return esito;
}
