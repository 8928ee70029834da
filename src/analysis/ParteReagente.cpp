/*
 * Cuts an outline by a neutral axis and, when the line misses it, picks the whole outline or
 * nothing by sign.
 */
#include "analysis/ParteReagente.h"

#include <cmath>

#include "analysis/StatiSezione.h"

Poligono ParteReagente(const Poligono& contorno, double xR, double yR, double wR, double a,
                       double b, double c, int& stato, bool singola) {
  Poligono parte;
  ParteReagente(contorno, xR, yR, wR, a, b, c, stato, parte, singola);
  return parte;
}

void ParteReagente(const Poligono& contorno, double xR, double yR, double wR, double a, double b,
                   double c, int& stato, Poligono& parte, bool singola) {
  contorno.PoligonoReagenteIn(xR, yR, wR, a, b, c, stato, parte, false, singola);
  if (stato == StatoSezione::Parzializzata) return;
  // Missed: the vertex farthest from the line tells the outline's side.
  double latoContorno = 0;
  for (int i = 1; i <= contorno.nVertici(); ++i) {
    const double v = a * contorno.X(i) + b * contorno.Y(i) + c;
    if (std::fabs(v) > std::fabs(latoContorno)) latoContorno = v;
  }
  const double latoRiferimento = a * xR + b * yR + c * wR;
  // If every vertex lies on the line, or the reference point does, there is no side, and the
  // result of PoligonoReagenteIn stands.
  if (latoContorno == 0 || latoRiferimento == 0) return;
  // Same sign means same side: latoContorno -3 with latoRiferimento -1 marks the whole outline
  // compressed.
  const bool compresso = (latoContorno > 0) == (latoRiferimento > 0);
  stato = compresso ? StatoSezione::InteramenteReagente : StatoSezione::SoloAcciaio;
  parte = Poligono();
  // The part gets the whole outline only when compressed; otherwise it stays empty.
  if (compresso) parte.Coordinate(contorno.CoordX(), contorno.CoordY(), contorno.nVertici());
}
