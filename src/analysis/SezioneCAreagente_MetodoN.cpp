// The allowable-stress method on a reacting section: the neutral axis as the
// antipolar line of the load point, and the linear stresses of the section
// turned into the neutral-axis frame.
#include <cmath>

#include "analysis/Correnti.h"
#include "analysis/SezioneCAreagente.h"
#include "drawing/Grafica_Estremi.h"
#include "drawing/Grafica_Geometria.h"
#include "drawing/Grafica_Polilinee.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

namespace {

// A section that cannot carry the load: no area, no inertia about the axis.
struct SenzaEquilibrio {};

double Quoziente(double a, double b) {
  if (b == 0) throw SenzaEquilibrio{};
  const double q = a / b;
  if (!std::isfinite(q)) throw SenzaEquilibrio{};
  return q;
}

}  // namespace

double SezioneCAreagente::ValoreMinimoPositivo(double valore) {
  return valore >= 1E-20 ? valore : 1E-20;
}

void SezioneCAreagente::EquazioneAsseNeutro(double xN, double yN, double zN, double& a, double& b,
                                            double& c) {
  Vettore<double> T, U;
  Grafica::MatriceRotoTraslazione(xG, yG, AngoloJotaI, T, U);
  double xP, yP;
  Grafica::RotoTraslaPunto(xN, yN, T, xP, yP, zN);
  // A point on a principal axis stays on it: the turn's rounding is no
  // offset, which a line of steel (a radius of gyration of nil) would magnify.
  const double arrotondamento =
      1E-12 * (std::fabs(xN) + std::fabs(yN) + std::fabs(T(3) * zN) + std::fabs(T(6) * zN));
  if (std::fabs(xP) <= arrotondamento) xP = 0;
  if (std::fabs(yP) <= arrotondamento) yP = 0;
  // Steel in one line (its 32-bit points a hair off it) has no radius
  // across it to speak of: a point off it by a millionth of the section's
  // size or place lies on it.
  const double misura = 1E-6 * (iX + iY + std::fabs(xG) + std::fabs(yG));
  if (iX <= misura && std::fabs(yP) <= misura * std::fabs(zN)) yP = 0;
  if (iY <= misura && std::fabs(xP) <= misura * std::fabs(zN)) xP = 0;
  double aP, bP, cP;
  AntipolareQui(xP, yP, zN, aP, bP, cP);
  Grafica::RotoTraslaRetta(aP, bP, cP, U, T, a, b, c);
}

void SezioneCAreagente::AntipolareQui(double xP, double yP, double wP, double& a, double& b,
                                      double& c) {
  iY = ValoreMinimoPositivo(iY);
  iX = ValoreMinimoPositivo(iX);
  a = xP / (iY * iY);
  b = yP / (iX * iX);
  c = wP;
}

bool SezioneCAreagente::TensioniMetodoN(double N) {
  SezioneCA& corrente = *VariabiliPubbliche::SezioneCorrente();
  const ::Poligono& cls = *Contorno;
  Vettore<double> sigmaVertici(1, cls.nVertici());
  try {
    // In 64 bits: a small compressed depth takes the concrete stress as the
    // difference of two large ones.
    const double sigmaN = Quoziente(N, Area);
    const double M = std::hypot(x_N - xG * z_N, y_N - yG * z_N);
    // A moment of the rounding of the load point at the centroid is none:
    // a line of bars has no inertia across it to divide it by.
    const double arrotondamento =
        1E-12 * (std::fabs(x_N) + std::fabs(y_N) +
                 (std::fabs(xG) + std::fabs(yG) + iX + iY) * std::fabs(z_N));
    if (M >= 1E-20 && M > arrotondamento) {
      const double Mperp = std::cos(AngoloM - Matematica::Pi / 2) * M;
      PuntiEstremi();
      const double k = Quoziente(Mperp, jota_xG);
      auto sigma = [&](double y) { return (y - yG) * k + sigmaN; };
      if (cls.nVertici() > 0) {
        // The extremes in 64 bits: a small compressed depth keeps its digits.
        double x0, x1, y0, y1;
        Grafica::RettangoloIngombro(cls.nVertici(), CoordX(), CoordY(), x0, x1, y0, y1);
        Sig_c_max = static_cast<float>(sigma(y1));
        Sig_c_min = static_cast<float>(sigma(y0));
        yMaxCalcestruzzo = static_cast<float>(y1 - y0);
      } else {
        // No reacting concrete: no concrete stress and no depth.
        Sig_c_max = Sig_c_min = 0;
        yMaxCalcestruzzo = 0;
      }
      for (int i = 1; i <= cls.nVertici(); ++i) sigmaVertici(i) = sigma(cls.Y(i));
      corrente.SezioneReagenteI->SigmaVerticiCls = std::move(sigmaVertici);
      if (nBarre < 1 && nCavi < 1) return true;
      corrente.EpsFerri = DeformazioniBarreMetodoN(sigmaN, Mperp, nBarre, yBarre, 0);
      corrente.EpsCavi = DeformazioniBarreMetodoN(sigmaN, Mperp, nCavi, yCavi, 1);
      hUtile = cls.nVertici() > 0 ? yMaxC - yMinS : 0;
    } else {
      // The load acts at the centroid: uniform stress, in no concrete when
      // the steel alone reacts.
      Sig_c_max = Sig_c_min = cls.nVertici() > 0 ? sigmaN : 0;
      if (nBarre > 0) corrente.EpsFerri = DeformazioniBarreMetodoN(sigmaN, 0, nBarre, yBarre, 0);
      if (nCavi > 0) corrente.EpsCavi = DeformazioniBarreMetodoN(sigmaN, 0, nCavi, yCavi, 1);
      for (int i = 1; i <= cls.nVertici(); ++i) sigmaVertici(i) = sigmaN;
      corrente.SezioneReagenteI->SigmaVerticiCls = std::move(sigmaVertici);
      PuntiEstremi();
    }
  } catch (const SenzaEquilibrio&) {
    platform::MsgBox("Errore: equilibrio impossibile", platform::Pulsanti::Ok,
                     platform::Icona::Critica);
    return false;
  }
  return true;
}

std::optional<SezioneCAreagente::Piano> SezioneCAreagente::PianoMetodoN(double xN, double yN,
                                                                     double zN) const {
  const double det = jota_yG * jota_xG - jota_xyG * jota_xyG;
  if (!(Area > 0) || !(det > 1E-12 * jota_yG * jota_xG)) return std::nullopt;
  const double Mx = yN - yG * zN, My = xN - xG * zN;
  const double gx = (My * jota_xG - Mx * jota_xyG) / det;
  const double gy = (Mx * jota_yG - My * jota_xyG) / det;
  return Piano{zN / Area - gx * xG - gy * yG, gx, gy};
}

double SezioneCAreagente::EnergiaMetodoN(const Piano& p, double xN, double yN, double zN) const {
  const auto [s0, gx, gy] = p;
  const double sG = s0 + gx * xG + gy * yG;
  const double interna =
      Area * sG * sG + gx * gx * jota_yG + 2 * gx * gy * jota_xyG + gy * gy * jota_xG;
  return interna / 2 - (s0 * zN + gx * xN + gy * yN);
}

Vettore<double> SezioneCAreagente::DeformazioniBarreMetodoN(double sigmaN, double Mperp, int n,
                                                            const Vettore<float>& y,
                                                            int tipo) const {
  const double Es = VariabiliPubbliche::Stato.ModuloEs;
  const double rapporto = RapportiN[static_cast<size_t>(tipo)];
  // With no moment the stress is uniform and jota_xG is not needed.
  const double k = Mperp == 0 ? 0 : Quoziente(Mperp, jota_xG);
  Vettore<double> eps(1, n);
  for (int i = 1; i <= n; ++i) eps(i) = Quoziente(rapporto * ((yG - y(i)) * k - sigmaN), Es);
  return eps;
}
