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
  const ::Poligono& inviluppo = InviluppoContorno();
  const double zero = cls.MaxDimensione() / 1E6;
  const bool soloBarreScelte = VariabiliPubbliche::Stato.SoloBarre != 0;
  // A compression whose concrete resultant must fall on the edge of the hull
  // needs a compressed depth of nil.
  auto sulBordo = [&](double x, double y) {
    for (int i = 1; i <= inviluppo.nVertici(); ++i) {
      const int j = i % inviluppo.nVertici() + 1;
      const double dx = inviluppo.X(j) - inviluppo.X(i), dy = inviluppo.Y(j) - inviluppo.Y(i);
      const double lato = std::hypot(dx, dy);
      if (lato > 0 &&
          std::fabs(dx * (y - inviluppo.Y(i)) - dy * (x - inviluppo.X(i))) <= zero * lato)
        return true;
    }
    return false;
  };
  if (R.AreaBarre <= 0)
    return NPunto > 0 && !soloBarreScelte &&
                   sulBordo(MomentoYPunto / NPunto, MomentoXPunto / NPunto)
               ? "Forza di compressione sul bordo del poligono, in assenza di armatura."
               : "";
  std::vector<Punto> acciaio;
  for (int i = 1; i <= nBarre; ++i) acciaio.push_back({xBarre(i), yBarre(i)});
  for (int i = 1; i <= nCavi; ++i) acciaio.push_back({xCavi(i), yCavi(i)});
  if (acciaio.empty()) return "";
  // The steel's line through its first point and the one farthest from it.
  // Steel on it has no moment about it, so the load's moment about it must
  // come from compressed concrete on the side it turns to; a load on it,
  // from concrete on both sides, or from none when the bars alone carry it.
  // Steel at one point: the concrete's resultant lies on the way from the
  // load through the steel (beyond it under tension), which must enter the
  // concrete.
  const Punto p = acciaio.front();
  const Punto q = *std::max_element(acciaio.begin(), acciaio.end(), [&](Punto a, Punto b) {
    return std::hypot(a.x - p.x, a.y - p.y) < std::hypot(b.x - p.x, b.y - p.y);
  });
  const double dx = MomentoYPunto - p.x * NPunto, dy = MomentoXPunto - p.y * NPunto;
  const double lunghezza = std::hypot(q.x - p.x, q.y - p.y), carico = std::hypot(dx, dy);
  const std::string fuoriLinea = "Carico fuori dalla linea delle barre, con solo barre reagenti.";
  const std::string oltreLinea =
      "Carico oltre la linea delle barre, senza calcestruzzo che lo equilibri.";
  const std::string sullaLineaAlBordo =
      "Carico sulla linea delle barre al bordo del calcestruzzo, che le sole barre non "
      "equilibrano.";
  if (lunghezza <= zero) {
    if (carico <= zero * std::fabs(NPunto))
      return NPunto > 0 && !soloBarreScelte && sulBordo(p.x, p.y) ? sullaLineaAlBordo : "";
    if (soloBarreScelte) return fuoriLinea;
    const double passo = zero / carico;
    return inviluppo.PuntoInPoligono(p.x + dx * passo, p.y + dy * passo, 1, 0.0001) == 1
               ? ""
               : oltreLinea;
  }
  double nx = (p.y - q.y) / lunghezza, ny = (q.x - p.x) / lunghezza;
  auto oltre = [&](double x, double y) { return nx * (x - p.x) + ny * (y - p.y); };
  for (const Punto& s : acciaio)
    if (std::fabs(oltre(s.x, s.y)) > zero) return "";  // the steel spans an area
  const double momento = nx * dx + ny * dy;
  const bool sullaLinea = std::fabs(momento) <= zero * std::fabs(NPunto) + 1E-9 * carico;
  if (soloBarreScelte) return sullaLinea ? "" : fuoriLinea;
  if (momento < 0) nx = -nx, ny = -ny;
  bool davanti = false, dietro = false;
  for (int i = 1; i <= cls.nVertici(); ++i) {
    const double o = oltre(cls.X(i), cls.Y(i));
    davanti = davanti || o > zero;
    dietro = dietro || o < -zero;
  }
  if (sullaLinea) return (davanti && dietro) || soloBarre ? "" : sullaLineaAlBordo;
  return davanti ? "" : oltreLinea;
}
