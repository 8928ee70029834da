#include "model/Poligono.h"

#include <algorithm>
#include <cmath>

void Poligono::MaxMin(double& xMin, double& xMax, double& yMin, double& yMax,
                      double* tolleranza) const {
  // The starting values are 32-bit.
  constexpr float grande = 1E20f;
  xMin = grande;
  yMin = grande;
  xMax = -grande;
  yMax = -grande;
  const double* x = x_.DaUno(nVertici_);
  const double* y = y_.DaUno(nVertici_);
  for (int i = 0; i < nVertici_; ++i) {
    if (x[i] < xMin) xMin = x[i];
    if (x[i] > xMax) xMax = x[i];
    if (y[i] < yMin) yMin = y[i];
    if (y[i] > yMax) yMax = y[i];
  }
  if (tolleranza) *tolleranza = std::max(xMax - xMin, yMax - yMin) / 1E9;
}

double Poligono::MaxDimensione() const {
  double xMin, xMax, yMin, yMax;
  MaxMin(xMin, xMax, yMin, yMax);
  return std::max(xMax - xMin, yMax - yMin);
}

double Poligono::Spessore(double limite) const {
  const int n = nVertici_;
  double minimo = -1;
  for (int i = 1; i <= n; ++i) {
    const int j = i % n + 1;
    const double dx = x_(j) - x_(i), dy = y_(j) - y_(i), lato = std::hypot(dx, dy);
    if (!(lato > 0)) continue;
    // A side of a section of some width finds a vertex beyond limite soon.
    double basso = 0, alto = 0;
    for (int k = 1; k <= n && alto - basso <= limite; ++k) {
      const double d = (dx * (y_(k) - y_(i)) - dy * (x_(k) - x_(i))) / lato;
      basso = std::min(basso, d);
      alto = std::max(alto, d);
    }
    if (alto - basso <= limite && (minimo < 0 || alto - basso < minimo)) minimo = alto - basso;
  }
  return minimo;
}

Vettore<double> Poligono::BoundingBox() const {
  double xMin, xMax, yMin, yMax;
  MaxMin(xMin, xMax, yMin, yMax);
  return {xMin, yMin, xMax, yMax};
}

bool Poligono::PuntoInBoundingBox(double x, double y, double tolleranza) const {
  double xMin, xMax, yMin, yMax;
  MaxMin(xMin, xMax, yMin, yMax);
  return xMin + tolleranza < x && x < xMax - tolleranza && yMin + tolleranza < y &&
         y < yMax - tolleranza;
}
