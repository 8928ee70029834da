// Loads that no state of the allowable-stress method carries, though the
// section has steel or the load lies within the outline's hull.
#include <cmath>

#include "analysis/SezioneCA.h"
#include "model/VariabiliPubbliche.h"

std::string SezioneCA::CausaSenzaEquilibrio(const SezioneCAreagente& R, bool soloBarre) {
  const ::Poligono& cls = *Contorno;
  const ::Poligono& inviluppo = InviluppoContorno();
  // Within a millionth of the outline's size or of its distance from the
  // origin: far from it, 32-bit bars stand off the 64-bit outline by more
  // than a millionth of the size.
  const double zero = MisuraContorno() / 1E6;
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
  const std::optional<LineaAcciaio> linea = LineaDiAcciaio(zero);
  if (!linea) return "";  // the steel spans an area
  // Steel on the line has no moment about it, so the load's moment about it
  // must come from compressed concrete on the side it turns to; a load on
  // it, from concrete on both sides, or from none when the bars alone carry
  // it. Steel at one point: the concrete's resultant lies on the way from
  // the load through the steel (beyond it under tension), which must enter
  // the concrete.
  const double px = linea->px, py = linea->py;
  const std::string fuoriLinea = "Carico fuori dalla linea delle barre, con solo barre reagenti.";
  const std::string oltreLinea =
      "Carico oltre la linea delle barre, senza calcestruzzo che lo equilibri.";
  const std::string sullaLineaAlBordo =
      "Carico sulla linea delle barre al bordo del calcestruzzo, che le sole barre non "
      "equilibrano.";
  double momento;
  const bool sullaLinea = CaricoSullaLinea(*linea, zero, momento);
  if (linea->lunghezza <= zero) {
    if (sullaLinea)
      return NPunto > 0 && !soloBarreScelte && sulBordo(px, py) ? sullaLineaAlBordo : "";
    if (soloBarreScelte) return fuoriLinea;
    const double passo = zero / momento;
    const double dx = MomentoYPunto - px * NPunto, dy = MomentoXPunto - py * NPunto;
    return inviluppo.PuntoInPoligono(px + dx * passo, py + dy * passo, 1, 0.0001) == 1
               ? ""
               : oltreLinea;
  }
  double nx = linea->nx, ny = linea->ny;
  auto oltre = [&](double x, double y) { return nx * (x - px) + ny * (y - py); };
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
