// The allowable-stress method: the neutral axis by fixed point (the
// antipolar line of the load point, the concrete cut by it, the properties of
// the cut section recomputed, until the cut part's own axis lies where it was
// cut), then the stresses in the neutral-axis frame.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "analysis/ParteReagente.h"
#include "analysis/SezioneCA.h"
#include "analysis/StatiSezione.h"
#include "drawing/Grafica_Polilinee.h"
#include "model/Finestre.h"
#include "model/Matematica.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

using VariabiliPubbliche::Stato;

void SezioneCA::PressoFlessioneMetodoN(int nMaxPassi) {
  if (Stato.Precompresso)
    PressoFlessioneMetodoNPrecompresso(nMaxPassi);
  else
    PressoFlessioneMetodoNsub(nMaxPassi);
}

void SezioneCA::PressoFlessioneMetodoNsub(int nMaxPassi) {
  // No strains survive from an earlier run: only this one's are shown.
  EpsFerri = {};
  EpsCavi = {};
  motivoSenzaEquilibrio_.clear();
  SezioneCAreagente& reagente = *SezioneReagenteI;
  reagente.SetPoligono(std::make_shared<::Poligono>(Contorno->Copia()));
  CaricaBarre(reagente);
  const double N = SollecitazioneN[1];
  PuntoDiCarico(1);
  CaricoSullaLineaAcciaio();

  bool convergente = true;
  if (Stato.SoloBarre && !(motivoSenzaEquilibrio_ = CausaSenzaEquilibrio(reagente, true)).empty()) {
    SegnaSenzaEquilibrio();
    return;
  }
  if (Stato.ClsReagenteTrazione || Stato.SoloBarre) {
    // The whole section: its part under the load and under the reversed load.
    for (SezioneCAreagente* R : {SezioneInteraCarico.get(), SezioneInteraCaricoInverso.get()}) {
      R->SetPoligono(std::make_shared<::Poligono>(Contorno->Copia()));
      CaricaBarre(*R);
    }
    nAsseNeutro = 1;
    DimensionaAssiNeutri(1);
    PassoAsseNeutro(*SezioneInteraCarico, 1, SezioneParzializzata);
    MomentoYPunto = -MomentoYPunto;
    MomentoXPunto = -MomentoXPunto;
    NPunto = -NPunto;
    PassoAsseNeutro(*SezioneInteraCaricoInverso, 1, SezioneParzializzata);
    MomentoYPunto = -MomentoYPunto;
    MomentoXPunto = -MomentoXPunto;
    NPunto = -NPunto;
    SezioneParzializzata = StatoSezione::SezioneIntera;
  } else {
    if (BarreInsufficienti(N, reagente)) {
      SegnaSenzaEquilibrio();
      return;
    }
    DimensionaAssiNeutri(nMaxPassi);
    const bool soloBarre = N < 0 && SoloBarreInEquilibrio(reagente);
    motivoSenzaEquilibrio_ = CausaSenzaEquilibrio(reagente, soloBarre);
    if (!motivoSenzaEquilibrio_.empty()) {
      SegnaSenzaEquilibrio();
      return;
    }
    convergente = soloBarre || AsseNeutroPerPassi(reagente, nMaxPassi);
    if (Finestre::FinestraMain* main = Finestre::MainAperta())
      main->nIterazioniOff(nAsseNeutro - 1);
    if (!convergente)
      platform::MsgBox("L'asse neutro non converge in " + std::to_string(nMaxPassi) +
                           " iterazioni: le tensioni sono quelle dell'ultima iterazione.",
                       platform::Pulsanti::Ok, platform::Icona::Esclamazione);
  }

  SezioneReagenteRuotataCrea(reagente, *SezioneReagenteRuotata);
  const SezioneCAreagente& ruotata = *SezioneReagenteRuotata;
  if (!SezioneReagenteRuotata->TensioniMetodoN(N)) {
    EsitoMetodoN = EsitoCalcoloMetodoN::Errore;
    return;
  }
  Sig_c_max = ruotata.Sig_c_max;
  Sig_c_min = ruotata.Sig_c_min;
  hUtile = ruotata.hUtile;
  yMaxCalcestruzzoMetodoN = ruotata.yMaxCalcestruzzo;
  EsitoMetodoN = convergente ? EsitoCalcoloMetodoN::Riuscito : EsitoCalcoloMetodoN::NonConvergente;
}

bool SezioneCA::AsseNeutroPerPassi(SezioneCAreagente& R, int nMaxPassi) {
  // Each pass is a Newton step on the energy of the plane (the concrete
  // that reacts is where it compresses): a step that raises it is
  // shortened, so that the passes cannot swing about a small compressed
  // zone.
  std::optional<SezioneCAreagente::Piano> piano;
  double energia = std::numeric_limits<double>::infinity();
  auto energiaDi = [&](const SezioneCAreagente::Piano& p) {
    return R.EnergiaMetodoN(p, MomentoYPunto, MomentoXPunto, NPunto);
  };
  for (int i = 1; i <= nMaxPassi; ++i) {
    const auto newton = R.PianoMetodoN(MomentoYPunto, MomentoXPunto, NPunto);
    PassoAsseNeutro(R, i, SezioneParzializzata);
    if (newton) {
      SezioneCAreagente::Piano scelto = *newton;
      double e = energiaDi(scelto);
      const double tolleranza = 1E-12 * std::fabs(energia);
      for (double t = 0.5; piano && e > energia + tolleranza && t > 1E-6; t /= 2) {
        for (size_t k = 0; k < 3; ++k) scelto[k] = (*piano)[k] + t * ((*newton)[k] - (*piano)[k]);
        TagliaAsse(R, i, scelto, SezioneParzializzata);
        e = energiaDi(scelto);
      }
      piano = scelto;
      energia = e;
    } else {
      // The steel alone, in a line: no plane of its own to start from.
      piano.reset();
      energia = std::numeric_limits<double>::infinity();
    }
    nAsseNeutro = i;
    if (AsseNeutroFermo(R, i, SezioneParzializzata)) return true;
  }
  return false;
}

void SezioneCA::PassoAsseNeutro(SezioneCAreagente& R, int i, int& stato) {
  double a, b, c;
  R.EquazioneAsseNeutro(MomentoYPunto, MomentoXPunto, NPunto, a, b, c);
  TagliaAsse(R, i, {a, b, c}, {MomentoYPunto, MomentoXPunto, NPunto}, stato);
}

void SezioneCA::TagliaAsse(SezioneCAreagente& R, int i, const SezioneCAreagente::Piano& piano,
                           int& stato) {
  // The plane's zero line, kept on the side where it compresses: the
  // homogeneous point (gx, gy, s0) lies there.
  const auto [s0, gx, gy] = piano;
  TagliaAsse(R, i, {gx, gy, s0}, {gx, gy, s0}, stato);
}

void SezioneCA::TagliaAsse(SezioneCAreagente& R, int i, const std::array<double, 3>& asse,
                           const std::array<double, 3>& riferimento, int& stato) {
  const auto [a, b, c] = asse;
  aAssiNeutri(i) = a;
  bAssiNeutri(i) = b;
  cAssiNeutri(i) = c;
  // Always the whole outline is cut, never the part of the last pass; the
  // crossings in 64 bits, which a small compressed depth needs. The steel
  // sums of R stay as CaricaBarre made them.
  R.SetPoligono(std::make_shared<::Poligono>(ParteReagente(
      *Contorno, riferimento[0], riferimento[1], riferimento[2], a, b, c, stato, false)));
  R.CaratteristicheStaticheSezione();
}

bool SezioneCA::SoloBarreInEquilibrio(SezioneCAreagente& R) {
  R.SetPoligono(nullptr);
  R.CaratteristicheStaticheSezione();
  PassoAsseNeutro(R, 1, SezioneParzializzata);
  if (SezioneParzializzata == StatoSezione::SoloAcciaio) {
    nAsseNeutro = 1;
    return true;
  }
  R.SetPoligono(std::make_shared<::Poligono>(Contorno->Copia()));
  R.CaratteristicheStaticheSezione();
  return false;
}

bool SezioneCA::AsseNeutroFermo(SezioneCAreagente& R, int i, int stato) {
  double a, b, c;
  R.EquazioneAsseNeutro(MomentoYPunto, MomentoXPunto, NPunto, a, b, c);
  const ::Poligono& cls = *Contorno;
  if (stato != StatoSezione::Parzializzata) {
    int statoNuovo;
    ParteReagente(cls, MomentoYPunto, MomentoXPunto, NPunto, a, b, c, statoNuovo);
    return statoNuovo == stato;
  }
  const double m = std::hypot(a, b), mi = std::hypot(aAssiNeutri(i), bAssiNeutri(i));
  if (m == 0 || mi == 0) return false;
  // Within a millionth of the outline's size, or of its distance from the
  // origin, and of a hundred-thousandth of the compressed depth, down to a
  // millionth of that.
  double zero = MisuraContorno() / 1E6, profondita = 0;
  const ::Poligono& compresso = *R.Contorno;
  for (int k = 1; k <= compresso.nVertici(); ++k)
    profondita = std::max(profondita, std::fabs(a * compresso.X(k) + b * compresso.Y(k) + c) / m);
  zero = std::max(zero / 1E6, std::min(zero, profondita / 1E5));
  for (int k = 1; k <= cls.nVertici(); ++k) {
    const double x = cls.X(k), y = cls.Y(k);
    const double d = (a * x + b * y + c) / m;
    const double di = (aAssiNeutri(i) * x + bAssiNeutri(i) * y + cAssiNeutri(i)) / mi;
    if (std::fabs(d - di) > zero) return false;
  }
  return true;
}

void SezioneCA::SegnaSenzaEquilibrio() {
  SezioneParzializzata = StatoSezione::SenzaEquilibrio;
  nAsseNeutro = 0;  // no neutral axis to draw
  EsitoMetodoN = EsitoCalcoloMetodoN::EquilibrioImpossibile;
}

void SezioneCA::SezioneReagenteRuotataCrea(const SezioneCAreagente& S, SezioneCAreagente& R) {
  auto contorno = std::make_shared<::Poligono>();
  if (SezioneParzializzata != StatoSezione::SoloAcciaio)
    contorno->Coordinate(S.CoordX(), S.CoordY(), S.Contorno->nVertici());
  R.SetPoligono(contorno);
  CaricaBarre(R);
  R.x_N = MomentoYPunto;
  R.y_N = MomentoXPunto;
  R.z_N = NPunto;
  double a, b, c;
  R.EquazioneAsseNeutro(R.x_N, R.y_N, R.z_N, a, b, c);
  // The direction (b, -a) of the axis becomes x; its normal (a, b), +y,
  // points to the compressed side.
  const double teta = Matematica::AngoloVettore(-a, b);
  Vettore<double> T, U;
  Grafica::MatriceRotoTraslazione(R.xG, R.yG, teta, T, U);
  R.RotoTraslaSezione(T);
  R.AngoloM = Matematica::AngoloVettore(R.y_N, R.x_N);
  double a1, b1, c1;
  Grafica::RotoTraslaRetta(a, b, c, T, U, a1, b1, c1);
  if (b1 != 0) R.yNeutro = static_cast<float>(-c1 / b1);
}

const ::Poligono& SezioneCA::InviluppoContorno() {
  const ::Poligono& c = *Contorno;
  Inviluppo& memoria = inviluppo_;
  if (memoria.n != c.nVertici() || !(memoria.x == c.CoordX()) || !(memoria.y == c.CoordY())) {
    memoria.poligono = c.PoligonoConvessoCircoscritto();
    memoria.x = c.CoordX();
    memoria.y = c.CoordY();
    memoria.n = c.nVertici();
  }
  return memoria.poligono;
}

bool SezioneCA::BarreInsufficienti(double N, const SezioneCAreagente& R) {
  const ::Poligono& inviluppo = InviluppoContorno();
  const bool interno = inviluppo.PuntoInPoligono(MomentoYPunto, MomentoXPunto, NPunto, 0.0001) == 1;
  const bool senzaAcciaio = R.AreaBarre <= 0;
  if (!interno) {
    SezioneParzializzata = senzaAcciaio ? StatoSezione::SenzaEquilibrio : StatoSezione::SoloAcciaio;
    return senzaAcciaio;
  }
  if (N <= 0.0001 && senzaAcciaio) {
    SezioneParzializzata = StatoSezione::SenzaEquilibrio;
    return true;
  }
  return false;
}

void SezioneCA::PuntoDiCarico(int k) {
  const size_t insieme = static_cast<size_t>(k);
  const double N = SollecitazioneN[insieme];
  MomentoYPunto = xPtoCalcoloM * N + SollecitazioneMy[insieme];
  MomentoXPunto = yPtoCalcoloM * N + SollecitazioneMx[insieme];
  NPunto = N;
}

void SezioneCA::DimensionaAssiNeutri(int n) {
  aAssiNeutri.ReDim(1, n);
  bAssiNeutri.ReDim(1, n);
  cAssiNeutri.ReDim(1, n);
}

void SezioneCA::CaricaBarre(SezioneCAreagente& R) const {
  R.BarreDati(nBarre, xBarre, yBarre, AreeBarre, RapportiN, nCavi, xCavi, yCavi, AreeCavi,
              PrecompressioneCavi);
}
