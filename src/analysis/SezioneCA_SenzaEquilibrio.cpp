// Loads that no state of the allowable-stress method carries, though the
// section has steel or the load lies within the outline's hull.
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/SezioneCA.h"
#include "model/VariabiliPubbliche.h"

namespace {

struct Punto {
  double x, y;
};

}  // namespace

std::string SezioneCA::CausaSenzaEquilibrio(const SezioneCAreagente& R, bool soloBarre) {
  const ::Poligono& cls = *Contorno;
  const double zero = cls.MaxDimensione() / 1E6;
  if (R.AreaBarre <= 0) {
    // Plain concrete: a compression on the edge of its hull would need a
    // compressed depth of nil.
    if (NPunto <= 0 || VariabiliPubbliche::Stato.SoloBarre != 0) return "";
    const ::Poligono& inviluppo = InviluppoContorno();
    const double x = MomentoYPunto / NPunto, y = MomentoXPunto / NPunto;
    for (int i = 1; i <= inviluppo.nVertici(); ++i) {
      const int j = i % inviluppo.nVertici() + 1;
      const double dx = inviluppo.X(j) - inviluppo.X(i), dy = inviluppo.Y(j) - inviluppo.Y(i);
      const double lato = std::hypot(dx, dy);
      if (lato > 0 && std::fabs(dx * (y - inviluppo.Y(i)) - dy * (x - inviluppo.X(i))) <= zero * lato)
        return "Forza di compressione sul bordo del poligono, in assenza di armatura.";
    }
    return "";
  }
  std::vector<Punto> acciaio;
  for (int i = 1; i <= nBarre; ++i) acciaio.push_back({xBarre(i), yBarre(i)});
  for (int i = 1; i <= nCavi; ++i) acciaio.push_back({xCavi(i), yCavi(i)});
  if (acciaio.empty()) return "";
  // The steel's line through its first point and the one farthest from it
  // (with steel at one point, the line across the way to the load). Steel on
  // it has no moment about it, so the load's moment about it must come from
  // compressed concrete on the side it turns to; a load on it, from concrete
  // on both sides, or from none when the bars alone carry it.
  const Punto p = acciaio.front();
  const Punto q = *std::max_element(acciaio.begin(), acciaio.end(), [&](Punto a, Punto b) {
    return std::hypot(a.x - p.x, a.y - p.y) < std::hypot(b.x - p.x, b.y - p.y);
  });
  const double dx = MomentoYPunto - p.x * NPunto, dy = MomentoXPunto - p.y * NPunto;
  const double lunghezza = std::hypot(q.x - p.x, q.y - p.y), carico = std::hypot(dx, dy);
  double nx = dx, ny = dy, norma = carico;
  if (lunghezza > zero) {
    nx = p.y - q.y;
    ny = q.x - p.x;
    norma = lunghezza;
  }
  if (norma == 0) return "";
  nx /= norma;
  ny /= norma;
  auto oltre = [&](double x, double y) { return nx * (x - p.x) + ny * (y - p.y); };
  for (const Punto& s : acciaio)
    if (std::fabs(oltre(s.x, s.y)) > zero) return "";  // the steel spans an area
  const double momento = nx * dx + ny * dy;
  const bool sullaLinea = std::fabs(momento) <= zero * std::fabs(NPunto) + 1E-9 * carico;
  if (VariabiliPubbliche::Stato.SoloBarre != 0)
    return sullaLinea ? "" : "Carico fuori dalla linea delle barre, con solo barre reagenti.";
  if (momento < 0) nx = -nx, ny = -ny;
  bool davanti = false, dietro = false;
  for (int i = 1; i <= cls.nVertici(); ++i) {
    const double o = oltre(cls.X(i), cls.Y(i));
    davanti = davanti || o > zero;
    dietro = dietro || o < -zero;
  }
  if (sullaLinea ? (davanti && dietro) || soloBarre : davanti) return "";
  return "Carico oltre il nocciolo delle barre, allineate sul bordo del calcestruzzo.";
}
