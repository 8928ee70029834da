// Where the acting direction meets the Mx-My domain: the side of the swept
// polygon it crosses, sampled about every degree, then the neutral-axis
// angle narrowed until the resisting couple lies on the acting direction.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/SezioneCA.h"
#include "drawing/Grafica_Polilinee.h"
#include "platform/MsgBox.h"

namespace {

// The couple lies on the ray within this share of its length; angles closer
// than this (degrees) give the same couple but for the noise of the run.
constexpr double TolleranzaRaggio = 1e-6;
constexpr double AngoloMinimo = 1e-7;
// Halvings of a chord that may hide the origin, and of an angle bracket.
constexpr int MaxInfittimenti = 40;
constexpr int MaxIterazioniRaggio = 100;

void CoordinateCoppie(const std::vector<CoppiaMxMy>& p, Vettore<double>& x, Vettore<double>& y) {
  const int n = static_cast<int>(p.size());
  x = Vettore<double>(1, n);
  y = Vettore<double>(1, n);
  for (int i = 1; i <= n; ++i) {
    x(i) = p[static_cast<size_t>(i) - 1].mx;
    y(i) = p[static_cast<size_t>(i) - 1].my;
  }
}

}  // namespace

bool SezioneCA::CoppiaDominioMxMy(double teta, CoppiaMxMy& coppia) {
  CalcolaTramok1(teta, false);
  if (EsitoSlu != EsitoCalcoloSlu::Riuscito) return false;
  coppia = {teta, MomentoUltimoX, MomentoUltimoY};
  return true;
}

bool SezioneCA::CalcolaDominioMxMyRapporto(float MxEd, float MyEd, const Vettore<float>& Mx,
                                           const Vettore<float>& My, int nPunti,
                                           const Vettore<float>& Teta, RaggioMxMy& raggio) {
  // The polygon closes on the first couple, a full turn on.
  std::vector<CoppiaMxMy> punti;
  for (int i = 1; i < nPunti; ++i) punti.push_back({Teta(i), Mx(i), My(i)});
  punti.push_back({Teta(1) + 360, Mx(1), My(1)});
  if (!InfittisciAttornoOrigine(punti)) return false;
  raggio.attorno = GiriAttornoOrigine(punti) != 0;
  Vettore<double> x, y;
  CoordinateCoppie(punti, x, y);
  const int n = static_cast<int>(punti.size());
  // Points within the domain's size / 1E5 of a line are on it, and crossings
  // as close are one.
  const double zero = Grafica::DimensioneRelativa(x, y, n, 100000);
  const IntersezioneRaggio i = ScegliIntersezione(MxEd, MyEd, x, y, n, true, zero);
  if (i.attraversamenti > 2)
    platform::MsgBox("La retta del momento sollecitante attraversa il contorno del dominio Mx-My " +
                         std::to_string(i.attraversamenti) +
                         " volte: il dominio calcolato non è convesso. Il calcolo prosegue con "
                         "il punto del contorno più lontano dall'origine nella direzione del "
                         "momento (e con il più vicino, se il dominio non contiene l'origine).",
                     platform::Pulsanti::Ok, platform::Icona::Esclamazione);
  // The closing side, from the last couple back to the first, has no length.
  const auto lato = [&](int k, std::optional<CoppiaMxMy>& suRaggio) {
    const CoppiaMxMy& a = punti[static_cast<size_t>(k) - 1];
    const CoppiaMxMy& b = punti[static_cast<size_t>(std::min(k, n - 1))];
    if (!RaffinaAngoloDominioMxMy(MxEd, MyEd, a, b, zero, suRaggio)) return false;
    // The angle stays within a turn.
    if (suRaggio && suRaggio->teta >= 360) suRaggio->teta -= 360;
    return true;
  };
  raggio.incontra = i.lato != 0;
  if (!raggio.incontra) return true;
  if (!lato(i.lato, raggio.uscita)) return false;
  // A domain beyond the origin: the ray enters it before it leaves. Without
  // where, a couple short of it could not be told from one beyond.
  if (!raggio.attorno && i.entrata != i.lato) {
    if (!lato(i.entrata, raggio.entrata)) return false;
    if (!raggio.entrata) raggio.uscita.reset();
  }
  return true;
}

bool SezioneCA::InfittisciAttornoOrigine(std::vector<CoppiaMxMy>& punti) {
  // Each pass halves the angle of every chord that may hide the origin.
  for (int passo = 0; passo < MaxInfittimenti && GiriAttornoOrigine(punti) == 0; ++passo) {
    const std::vector<size_t> lati = LatiOltreOrigine(punti);
    if (lati.empty()) return true;
    for (auto k = lati.rbegin(); k != lati.rend(); ++k) {
      const double teta = (punti[*k].teta + punti[*k + 1].teta) / 2;
      // No angle left between the two: the domain there is the chord.
      if (teta == punti[*k].teta || teta == punti[*k + 1].teta) return true;
      CoppiaMxMy c;
      if (!CoppiaDominioMxMy(teta, c)) return false;
      punti.insert(punti.begin() + static_cast<std::ptrdiff_t>(*k) + 1, c);
    }
  }
  return true;
}

bool SezioneCA::RaffinaAngoloDominioMxMy(float MxEd, float MyEd, const CoppiaMxMy& a,
                                         const CoppiaMxMy& b, double zero,
                                         std::optional<CoppiaMxMy>& suRaggio) {
  // About one degree a step, at least one step however close the angles.
  const double differenza = b.teta - a.teta;
  const int nSub = std::max(1, static_cast<int>(std::nearbyint(std::fabs(differenza))));
  const double passo = differenza / nSub;
  std::vector<CoppiaMxMy> sotto{a};
  double t = a.teta;
  for (int j = 1; j < nSub; ++j) {
    t += passo;
    sotto.emplace_back();
    if (!CoppiaDominioMxMy(t, sotto.back())) return false;
  }
  sotto.push_back(b);
  Vettore<double> x, y;
  CoordinateCoppie(sotto, x, y);
  const int j =
      std::max(1, ScegliIntersezione(MxEd, MyEd, x, y, static_cast<int>(sotto.size()), false,
                                     zero).lato);
  // Illinois false position on the couple's distance across the ray.
  const auto d = [&](const CoppiaMxMy& c) { return DistanzaDalRaggio(MxEd, MyEd, c); };
  CoppiaMxMy p = sotto[static_cast<size_t>(j) - 1], q = sotto[static_cast<size_t>(j)];
  double dp = d(p), dq = d(q);  // dp halved while p stays
  for (int k = 0; k < MaxIterazioniRaggio; ++k) {
    const CoppiaMxMy& vicino = std::fabs(d(p)) < std::fabs(d(q)) ? p : q;
    double teta = q.teta - (q.teta - p.teta) * dq / (dq - dp);
    if (teta == p.teta || teta == q.teta) teta = (p.teta + q.teta) / 2;
    if (std::fabs(d(vicino)) <= TolleranzaRaggio * std::hypot(vicino.mx, vicino.my) ||
        !(d(p) * d(q) < 0) || std::fabs(q.teta - p.teta) < AngoloMinimo)
      break;
    CoppiaMxMy c;
    if (!CoppiaDominioMxMy(teta, c)) return false;
    if (d(c) * dq > 0) {
      dp /= 2;
    } else {
      p = q;
      dp = dq;
    }
    q = c;
    dq = d(c);
  }
  // Only a couple on the ray, on the acting side, is the answer. Where the
  // single-precision strains leave two couples either side of it and no
  // angle between them gives one on it, the domain is the chord between the
  // two, as the sweep takes it: its crossing with the ray.
  CoppiaMxMy c = std::fabs(d(p)) < std::fabs(d(q)) ? p : q;
  if (std::fabs(d(c)) > TolleranzaRaggio * std::hypot(c.mx, c.my) && d(p) * d(q) < 0) {
    const double t = d(p) / (d(p) - d(q));
    c = {p.teta + (q.teta - p.teta) * t, p.mx + (q.mx - p.mx) * t, p.my + (q.my - p.my) * t};
  }
  if (std::fabs(d(c)) <= zero && MxEd * c.mx + MyEd * c.my > 0) suRaggio = c;
  return true;
}
