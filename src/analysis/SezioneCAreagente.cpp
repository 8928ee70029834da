/*
 * Fills a reacting section's steel and then its ideal-section properties. `BarreDati` copies bars
 * and tendons, and `CaratteristicheStaticheBarre` sums their n-weighted area and moments from
 * zero. `CaratteristicheStaticheSezione` then adds the concrete polygon's properties unless
 * bars-only mode is on, moves the sums to the centroid, and finds the principal axes and radii of
 * gyration. The polygon must be set first, because the properties read `Contorno`.
 */
#include "analysis/SezioneCAreagente.h"

#include <cmath>
#include <utility>

#include "model/AssiPrincipali.h"
#include "model/Matematica.h"
#include "model/VariabiliPubbliche.h"

void SezioneCAreagente::SetPoligono(std::shared_ptr<::Poligono> poligono) {
  // A null argument gets a new empty polygon, so `Contorno` never holds null.
  Contorno = poligono ? std::move(poligono) : std::make_shared<::Poligono>();
}

void SezioneCAreagente::BarreDati(int nFerri, const Vettore<float>& xFerri,
                                  const Vettore<float>& yFerri, const Vettore<float>& areeFerri,
                                  const std::array<float, 2>& rapporti, int nTrefoli,
                                  const Vettore<float>& xTrefoli, const Vettore<float>& yTrefoli,
                                  const Vettore<float>& areeTrefoli,
                                  const Vettore<float>& precompressione,
                                  std::optional<Vettore<double>> epsIniziali) {
  CopiaAcciai(nFerri, xFerri, yFerri, areeFerri, rapporti, nTrefoli, xTrefoli, yTrefoli,
              areeTrefoli, precompressione);
  CaratteristicheStaticheBarre();
  CaratteristicheStaticheSezione();
  // Without initial strains, `EpsCaviIniziale` keeps what it already held.
  if (epsIniziali) EpsCaviIniziale = std::move(*epsIniziali);
}

void SezioneCAreagente::CaratteristicheStaticheBarre() {
  // The two `Sub` calls below add into these fields, so the sums must start from zero here.
  AreaBarre = Area_b = stat_x_b = stat_y_b = 0;
  jota_x_b = jota_y_b = jota_xy_b = 0;
  CaratteristicheStaticheBarreSub(nBarre, xBarre, yBarre, AreeBarre, RapportiN[0]);
  CaratteristicheStaticheBarreSub(nCavi, xCavi, yCavi, AreeCavi, RapportiN[1]);
}

void SezioneCAreagente::CaratteristicheStaticheBarreSub(int n, const Vettore<float>& x,
                                                        const Vettore<float>& y,
                                                        const Vettore<float>& aree,
                                                        double rapporto) {
  // The unweighted area is summed in 32 bits; the weighted one in 64, as the
  // moments, so that steel in one line has its centroid on it.
  float sA = 0;
  double sa = 0, sy = 0, sx = 0, syy = 0, sxx = 0, sxy = 0;
  // `DaUno(n)` points at element 1, so indices 0..n-1 cover the 1-based elements 1..n.
  const float* xp = x.DaUno(n);
  const float* yp = y.DaUno(n);
  const float* ap = aree.DaUno(n);
  for (int i = 0; i < n; ++i) {
    const double xi = xp[i], yi = yp[i], a = ap[i];
    sA += ap[i];
    sa += a;
    sy += yi * a;
    sx += xi * a;
    syy += yi * yi * a;
    sxx += xi * xi * a;
    sxy += xi * yi * a;
  }
  AreaBarre += sA;
  Area_b += rapporto * sa;
  // `stat_x_b`, the moment about x, sums y*a; `stat_y_b` sums x*a.
  stat_x_b += rapporto * sy;
  stat_y_b += rapporto * sx;
  jota_x_b += rapporto * syy;
  jota_y_b += rapporto * sxx;
  jota_xy_b += rapporto * sxy;
}

void SezioneCAreagente::CaratteristicheStaticheSezione() {
  double sx = stat_x_b, sy = stat_y_b, jx = jota_x_b, jy = jota_y_b, jxy = jota_xy_b;
  Area = Area_b;
  if (VariabiliPubbliche::Stato.SoloBarre == 0) {
    ::Poligono& cls = *Contorno;
    cls.CaratteristicheStatiche();
    Area += cls.Area;
    sx += cls.stat_x;
    sy += cls.stat_y;
    jx += cls.jota_x;
    jy += cls.jota_y;
    jxy += cls.jota_xy;
  }
  // With no area the centroid cannot be formed, so every field after `Area` keeps its earlier
  // value.
  if (Area == 0) return;
  xG = sy / Area;
  yG = sx / Area;
  // Parallel-axis shift to the centroid: with `Area` 100, `yG` 2 and `jx` 1000, `jota_xG` = 1000 −
  // 100·4 = 600.
  jota_xG = jx - Area * yG * yG;
  jota_yG = jy - Area * xG * xG;
  jota_xyG = jxy - yG * Area * xG;
  AssiPrincipaliSezione();
  // `jota_IIG` is clamped at zero in `AssiPrincipaliSezione`, so both square roots get
  // non-negative arguments.
  iX = std::sqrt(jota_IG / Area);
  iY = std::sqrt(jota_IIG / Area);
}

void SezioneCAreagente::AssiPrincipaliSezione() {
  const AssiPrincipaliInerzia assi = CalcolaAssiPrincipali(jota_xG, jota_yG, jota_xyG);
  AngoloJotaI = assi.AngoloJotaI;
  AngoloJotaII = assi.AngoloJotaII;
  jota_IG = assi.jota_IG;
  jota_IIG = assi.jota_IIG < 0 ? 0 : assi.jota_IIG;  // a line of bars has none
}
