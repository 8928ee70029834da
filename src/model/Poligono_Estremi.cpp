#include "model/Poligono.h"

#include <algorithm>
#include <cmath>

void Poligono::MaxMin(double& xMin, double& xMax, double& yMin, double& yMax,
                      double* tolleranza) const {
  // The starting values are 32-bit.
  constexpr float grande = 1E20f;
  const double* x = x_.DaUno(nVertici_);
  const double* y = y_.DaUno(nVertici_);
  // std::min and std::max keep the first value against a NaN, as "if (x <
  // xMin) xMin = x" does, without a branch. Two lanes, over the even and the
  // odd vertices, so that their chains of comparisons overlap.
  double xa = grande, xb = grande, Xa = -grande, Xb = -grande;
  double ya = grande, yb = grande, Ya = -grande, Yb = -grande;
  int i = 0;
  for (; i + 1 < nVertici_; i += 2) {
    xa = std::min(xa, x[i]), xb = std::min(xb, x[i + 1]);
    Xa = std::max(Xa, x[i]), Xb = std::max(Xb, x[i + 1]);
    ya = std::min(ya, y[i]), yb = std::min(yb, y[i + 1]);
    Ya = std::max(Ya, y[i]), Yb = std::max(Yb, y[i + 1]);
  }
  if (i < nVertici_)
    xa = std::min(xa, x[i]), Xa = std::max(Xa, x[i]), ya = std::min(ya, y[i]), Ya = std::max(Ya, y[i]);
  // No lane holds a NaN.
  xMin = std::min(xa, xb);
  xMax = std::max(Xa, Xb);
  yMin = std::min(ya, yb);
  yMax = std::max(Ya, Yb);
  if (tolleranza) *tolleranza = Estensione{xMin, xMax, yMin, yMax, true}.Tolleranza();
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

namespace {

// The farthest value along one way and its vertex, taken without a branch:
// a NaN is never farther.
struct Estremo {
  double lontano = -INFINITY;
  int i = 0;
  void Prova(double valore, int k) {
    const bool oltre = valore > lontano;
    lontano = oltre ? valore : lontano;
    i = oltre ? k : i;
  }
};

}  // namespace

Poligono::Estremi Poligono::EstremiDeiVertici() const {
  const double* x = x_.DaUno(nVertici_);
  const double* y = y_.DaUno(nVertici_);
  Estremo e[4];
  bool finite = true;
  for (int i = 0; i < nVertici_; ++i) {
    e[0].Prova(x[i], i), e[1].Prova(-x[i], i), e[2].Prova(y[i], i), e[3].Prova(-y[i], i);
    finite &= (x[i] - x[i] == 0) & (y[i] - y[i] == 0);  // for a finite v only
  }
  // As MaxMin, from the 32-bit starting values.
  constexpr double grande = 1E20f;
  return {{std::min(grande, -e[1].lontano), std::max(-grande, e[0].lontano),
           std::min(grande, -e[3].lontano), std::max(-grande, e[2].lontano), finite},
          {e[0].i, e[1].i, e[2].i, e[3].i}};
}
