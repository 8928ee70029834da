#include "model/Poligono.h"

#include <algorithm>
#include <cmath>

void Poligono::MaxMin(double& xMin, double& xMax, double& yMin, double& yMax,
                      double* tolleranza) const {
  // The starting values are 32-bit.
  constexpr float grande = 1E20f;
  double x0 = grande, x1 = -grande, y0 = grande, y1 = -grande;
  const double* x = x_.DaUno(nVertici_);
  const double* y = y_.DaUno(nVertici_);
  // std::min and std::max keep the first value against a NaN, as "if (x <
  // xMin) xMin = x" does, without a branch; in locals, not stored each time.
  for (int i = 0; i < nVertici_; ++i) {
    x0 = std::min(x0, x[i]);
    x1 = std::max(x1, x[i]);
    y0 = std::min(y0, y[i]);
    y1 = std::max(y1, y[i]);
  }
  xMin = x0;
  xMax = x1;
  yMin = y0;
  yMax = y1;
  if (tolleranza) *tolleranza = std::max(xMax - xMin, yMax - yMin) / 1E9;
}

double Poligono::MaxDimensione() const {
  double xMin, xMax, yMin, yMax;
  MaxMin(xMin, xMax, yMin, yMax);
  return std::max(xMax - xMin, yMax - yMin);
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
