/*
 * Stores the vertices of Poligono in two 1-based arrays counted by nVertici_, and copies, builds,
 * resizes and sets them. ScriviVertici and StessiVertici write and compare them as one x-then-y
 * list, the form kept by the strip memory.
 */
#include "model/Poligono.h"

#include <algorithm>
#include <cstring>

#include "drawing/Grafica.h"

namespace {

// Elements 1..Ub() of the source into a new 1-based array; false when the
// source has no element 1 or is empty.
bool CopiaDaUno(const Vettore<double>& sorgente, Vettore<double>& destinazione) {
  const int n = sorgente.Ub();
  // A source whose first index is past 1, or with no element 1, leaves destinazione untouched,
  // since the copy is built aside.
  if (n < 1 || sorgente.Lb() > 1) return false;
  Vettore<double> nuovo(1, n);
  for (int i = 1; i <= n; ++i) nuovo(i) = sorgente(i);
  destinazione = std::move(nuovo);
  return true;
}

}  // namespace

Poligono Poligono::Copia() const {
  Poligono copia;
  CopiaIn(copia);
  return copia;
}

void Poligono::CopiaIn(Poligono& copia) const {
  const int n = std::max(nVertici_, 0);
  if (n > 0) {
    // Throws, before anything is written, when the arrays do not hold them.
    x_(1), x_(n), y_(1), y_(n);
  }
  // The properties are carried over first; the vertex arrays are then rebuilt in copia's own
  // memory.
  static_cast<CaratteristichePoligono&>(copia) = *this;
  copia.x_.ReDim(1, n);
  copia.y_.ReDim(1, n);
  for (int i = 1; i <= n; ++i) {
    copia.x_(i) = x_(i);
    copia.y_(i) = y_(i);
  }
  copia.nVertici_ = n;
  // The strips and the side check belong to the original's vertices and are not carried, while the
  // memory of properties is created when missing so that original and copy share one.
  copia.nRettangolini_ = 0;
  copia.rapportoAree_ = 0;
  copia.controlloLati_.reset();
  if (!memoria_) memoria_ = std::make_shared<MemoriaCaratteristiche>();
  copia.memoria_ = memoria_;
}

Poligono Poligono::DaVertici(Vettore<double>&& x, Vettore<double>&& y, int n) {
  Poligono p;
  if (n < 1) return p;
  // The arrays are cut or lengthened to exactly n elements before they are taken over.
  x.ReDimPreserve(n);
  y.ReDimPreserve(n);
  p.x_ = std::move(x);
  p.y_ = std::move(y);
  p.nVertici_ = n;
  return p;
}

void Poligono::ScriviVertici(std::vector<double>& vertici) const {
  const int n = std::max(nVertici_, 0);
  const double* x = x_.DaUno(n);
  const double* y = y_.DaUno(n);
  vertici.assign(x, x + n);
  vertici.insert(vertici.end(), y, y + n);
}

bool Poligono::StessiVertici(const std::vector<double>& vertici) const {
  const int n = std::max(nVertici_, 0);
  // The list must hold exactly n abscissas followed by n ordinates.
  if (vertici.size() != 2 * static_cast<size_t>(n)) return false;
  if (n == 0) return true;
  // Bit for bit, as a NaN or the sign of a zero are.
  const size_t byte = static_cast<size_t>(n) * sizeof(double);
  return std::memcmp(vertici.data(), x_.DaUno(n), byte) == 0 &&
         std::memcmp(vertici.data() + n, y_.DaUno(n), byte) == 0;
}

void Poligono::SetnVertici(int n) {
  nVertici_ = n;
  if (n <= 0) return;
  x_.ReDim(1, n);
  y_.ReDim(1, n);
}

void Poligono::SetCoordX(const Vettore<double>& valori) {
  // Each setter sets the count from its own array, so after SetCoordX and SetCoordY the count is
  // that of the last call.
  nVertici_ = CopiaDaUno(valori, x_) ? valori.Ub() : 0;
}

void Poligono::SetCoordY(const Vettore<double>& valori) {
  nVertici_ = CopiaDaUno(valori, y_) ? valori.Ub() : 0;
}

double Poligono::Perimetro() const {
  const int n = nVertici_;
  if (n < 1) return 0;
  const double* x = x_.DaUno(n);
  const double* y = y_.DaUno(n);
  double p = 0;
  for (int i = 0; i + 1 < n; ++i) p += Grafica::Distanza(x[i], y[i], x[i + 1], y[i + 1]);
  // The sides from vertex 1 to n are added first, then the closing side from vertex n back to
  // vertex 1.
  return p + Grafica::Distanza(x[n - 1], y[n - 1], x[0], y[0]);
}
