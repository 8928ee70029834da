// Steel in one line, or at one point, and a load point on it: across the
// line the bars alone have no stiffness, so a point off it by the rounding
// of its input would give stresses that no equilibrium has.
#include <algorithm>
#include <cmath>

#include "analysis/SezioneCA.h"

std::optional<SezioneCA::LineaAcciaio> SezioneCA::LineaDiAcciaio(double zero) const {
  if (nBarre + nCavi < 1) return std::nullopt;
  auto punto = [&](int i) {
    return i <= nBarre ? std::pair<double, double>{xBarre(i), yBarre(i)}
                       : std::pair<double, double>{xCavi(i - nBarre), yCavi(i - nBarre)};
  };
  // Through the first point and the one farthest from it.
  const auto [px, py] = punto(1);
  double qx = px, qy = py, lunghezza = 0;
  for (int i = 2; i <= nBarre + nCavi; ++i) {
    const auto [x, y] = punto(i);
    const double d = std::hypot(x - px, y - py);
    if (d > lunghezza) lunghezza = d, qx = x, qy = y;
  }
  if (lunghezza <= zero) return LineaAcciaio{px, py, lunghezza, 0, 0};
  const LineaAcciaio linea{px, py, lunghezza, (py - qy) / lunghezza, (qx - px) / lunghezza};
  for (int i = 2; i <= nBarre + nCavi; ++i) {
    const auto [x, y] = punto(i);
    if (std::fabs(linea.nx * (x - px) + linea.ny * (y - py)) > zero) return std::nullopt;
  }
  return linea;
}

double SezioneCA::MisuraContorno() const {
  const ::Poligono& cls = *Contorno;
  double misura = cls.MaxDimensione();
  for (int k = 1; k <= cls.nVertici(); ++k)
    misura = std::max({misura, std::fabs(cls.X(k)), std::fabs(cls.Y(k))});
  return misura;
}

bool SezioneCA::CaricoSullaLinea(const LineaAcciaio& linea, double zero, double& momento) const {
  // A few roundings of a 32-bit coordinate, of the steel's, of the load's
  // or of the moment point's, times N.
  const double misura =
      std::max({MisuraContorno(), std::fabs(double{xPtoCalcoloM}), std::fabs(double{yPtoCalcoloM})});
  const double arrotondamento = 2E-7 * misura * std::fabs(NPunto);
  const double dx = MomentoYPunto - linea.px * NPunto, dy = MomentoXPunto - linea.py * NPunto;
  const double carico = std::hypot(dx, dy);
  if (linea.lunghezza <= zero) {
    momento = carico;
    return carico <= arrotondamento;
  }
  momento = linea.nx * dx + linea.ny * dy;
  return std::fabs(momento) <= arrotondamento + 1E-9 * carico;
}

void SezioneCA::CaricoSullaLineaAcciaio() {
  const double zero = MisuraContorno() / 1E6;
  const std::optional<LineaAcciaio> linea = LineaDiAcciaio(zero);
  double momento;
  if (!linea || !CaricoSullaLinea(*linea, zero, momento)) return;
  if (linea->lunghezza <= zero) {
    MomentoYPunto = linea->px * NPunto;
    MomentoXPunto = linea->py * NPunto;
  } else {
    MomentoYPunto -= momento * linea->nx;
    MomentoXPunto -= momento * linea->ny;
  }
}
