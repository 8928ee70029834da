// Sizing at the ultimate limit state: every trial is a rectangle with one
// compression and one tension bar whose ultimate moment the section engine
// computes; the searched width, depth or ratio comes from the root finder.
#include <cmath>
#include <stdexcept>

#include "analysis/Correnti.h"
#include "analysis/SezioneCAreagente.h"
#include "design/ModelloProgetto.h"
#include "design/ScorciatoiaProgetto.h"
#include "model/GeneraleTesto.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

using VariabiliPubbliche::Stato;

namespace {

// The design window the materials call back, registered for one call.
class ProgettoRegistrato {
 public:
  // Points the global design window at progetto while the object lives and restores the previous
  // one on destruction, also when an exception unwinds. Copying is deleted, so the restore happens
  // only once.
  explicit ProgettoRegistrato(Finestre::FinestraProgetto& progetto)
      : prima_(Finestre::Aperte.ProgettoSezione) {
    Finestre::Aperte.ProgettoSezione = &progetto;
  }
  ~ProgettoRegistrato() { Finestre::Aperte.ProgettoSezione = prima_; }
  ProgettoRegistrato(const ProgettoRegistrato&) = delete;
  ProgettoRegistrato& operator=(const ProgettoRegistrato&) = delete;

 private:
  Finestre::FinestraProgetto* prima_;
};

void MessaggioAltezzaUtile() {
  platform::MsgBox("Altezza utile sezione <=0!\r\nControllare i dati.", platform::Pulsanti::Ok,
                   platform::Icona::Critica);
}

}  // namespace

// The first limit ratio is a 1% steel strain over the yield strain: with EpsYd 0.002 it is 5. The
// second is 1, the yield strain itself.
void ModelloProgetto::ProgettaSLUini() {
  RapportiLimite[0] = static_cast<float>(0.01 / EpsYd());
  RapportiLimite[1] = 1;
}

void ModelloProgetto::EpsSLegge() {
  const double epsYd = EpsYd();
  // The strain a design had to take is shown, not asked: the request stays,
  // as it does for a text that is no number (the reading refuses it).
  const std::string testo = finestra_.Controllo("txtEpsS").Text();
  const std::optional<double> fattore = Generale::NumeroCasella(testo);
  // The box holds a multiple of the yield strain. A text equal to the last one shown leaves
  // EpsSProgetto unchanged, so a displayed value is not read back over the value it came from.
  if (testo != epsSMostrata_ && fattore) Stato.EpsSProgetto = static_cast<float>(*fattore * epsYd);
  // If nothing usable was read, the default is the first limit ratio, a 1% strain.
  if (Stato.EpsSProgetto <= 0) {
    ProgettaSLUini();
    Stato.EpsSProgetto = static_cast<float>(RapportiLimite[0] * epsYd);
  }
  // Beyond eps_su the steel has failed: no ultimate state to design for.
  Stato.EpsSProgetto = std::min(Stato.EpsSProgetto, static_cast<float>(Stato.EpsSu));
  EpsSDelProgetto = Stato.EpsSProgetto;
  // The slider works in tenths of the ratio: 5 times the yield strain sets it to 50.
  finestra_.Controllo("Slider1").SetValue(static_cast<int>(10 * Stato.EpsSProgetto / epsYd));
}

void ModelloProgetto::SezCARettCrea(SezioneCAreagente& sezione, float b, float h, float c, float d,
                                    float As, float As1,
                                    const std::array<float, 2>& rapportiN) const {
  // Two layers: the compression area As1 at c from the top and the tension area As at d.
  SezCARettCrea(sezione, b, h, {{As1, c}, {As, d}}, rapportiN);
}

void ModelloProgetto::SezCARettCrea(SezioneCAreagente& sezione, float b, float h,
                                    const std::vector<Strato>& strati,
                                    const std::array<float, 2>& rapportiN) const {
  // Corners of a b by h rectangle centred on the origin, which is also where the moments are
  // computed.
  const Vettore<float> x{b / 2, b / 2, -b / 2, -b / 2};
  const Vettore<float> y{h / 2, -h / 2, -h / 2, h / 2};
  sezione.Coordinate(x, y, 4);
  sezione.Contorno->Area = static_cast<double>(b) * h;
  sezione.xPtoCalcoloM = 0;
  sezione.yPtoCalcoloM = 0;
  const int n = static_cast<int>(strati.size());
  // These arrays are indexed from 1 to n.
  Vettore<float> xBarre(1, n), yBarre(1, n), aree(1, n);
  for (int i = 1; i <= n; ++i) {
    const Strato& s = strati[static_cast<std::size_t>(i - 1)];
    xBarre(i) = 0;
    // Bars sit on the vertical axis and are measured from the top: with h 500, a distance of 40
    // gives y 210 and a distance of 460 gives -210.
    yBarre(i) = h / 2 - s.Distanza;
    aree(i) = s.Area;
  }
  const Vettore<float> nessuno;
  sezione.BarreDati(n, xBarre, yBarre, aree, rapportiN, 0, nessuno, nessuno, nessuno, nessuno);
}

float ModelloProgetto::Ass1Funz(double As) const {
  // Compression steel is the set ratio of the tension area, but never less than the fixed
  // compression bars plus the holders.
  return static_cast<float>(std::max(Stato.RapportoAsCompressa * As,
                                     static_cast<double>(AsFissaCompressa + AreaReggistaffe)));
}

double ModelloProgetto::MomentoUltimoProva(SezioneCAreagente& sezione) {
  ScorciatoiaProgetto scorciatoia;
  int tipo = 0;
  double Mx = 0, My = 0;
  sezione.CalcolaMomentiUltimi(0, tipo, Mx, My);
  // Only Mx is used. A failed computation raises ProvaImpossibile, which ends this trial.
  if (sezione.Esito != EsitoCalcoloSlu::Riuscito) throw ProvaImpossibile();
  return Mx;
}

// Finds the tension area that balances a section of depth d and width b at the design strain,
// stores it with its compression area, then returns the ultimate moment of that rectangle. Callers
// read the stored areas as a side effect.
double ModelloProgetto::MomentoResistente(double d, double b) {
  std::optional<float> As;
  {
    // The registration lasts only for the AsEquilibrio call: the block closes before the section
    // is built.
    ProgettoRegistrato registrato(richiamo_);
    As = VariabiliPubbliche::MaterialiCorrenti().AsEquilibrio(
        d, DistanzaFerri, b, Stato.RapportoAsCompressa, Stato.EpsSProgetto);
  }
  // If no area balances the section, this trial cannot be built.
  if (!As) throw ProvaImpossibile();
  AsTesa = *As;
  AsCompressa = Ass1Funz(AsTesa);
  SezioneCAreagente sezione;
  SezCARettCrea(sezione, static_cast<float>(b), AltezzaSezione, DistanzaFerri,
                static_cast<float>(d), AsTesa, AsCompressa, Stato.RapportoN);
  return MomentoUltimoProva(sezione);
}

double ModelloProgetto::MomentoResistenteRos(double ro, SezioneCAreagente& sezione) {
  // The unknown is the tension ratio over b·d: 0.01 on 300 by 460 mm gives 1380 mm².
  AsTesa = static_cast<float>(ro * BaseSezione * AltezzaUtile);
  AsCompressa = Ass1Funz(AsTesa);
  SezCARettCrea(sezione, BaseSezione, AltezzaSezione, DistanzaFerri, AltezzaUtile, AsTesa,
                AsCompressa, Stato.RapportoN);
  return MomentoUltimoProva(sezione);
}

// Residual for the root finder, zero where the resisting quantity meets the action. With
// TipoVerificaProgetto 0 it compares ultimate moments; otherwise it compares allowable-stress
// results. The unknown flags decide whether x is the ratio, the depth or the width.
double ModelloProgetto::yEquazione(double& x, const std::optional<double>&) {
  if (Stato.TipoVerificaProgetto == 0) {
    if (IncognitaRapporto) {
      SezioneCAreagente sezione;
      const double f = AzioneMx[0] - MomentoResistenteRos(x, sezione);
      // Each trial also records the largest steel strain of its section as the design strain.
      Stato.EpsSProgetto = sezione.Eps_s_max;
      return f;
    }
    if (IncognitaAltezza)
      AltezzaSezione = static_cast<float>(x);
    else
      BaseSezione = static_cast<float>(x);
    // The effective depth follows every trial depth, so a new depth changes both the lever arm and
    // the areas.
    AltezzaUtile = AltezzaSezione - DistanzaTesa();
    return AzioneMx[0] - MomentoResistente(AltezzaUtile, BaseSezione);
  }
  if (IncognitaRapporto) return AzioneMx[1] - MomentoAmmissibileRo(x);
  // The width that this depth needs, against the width given.
  AltezzaSezione = static_cast<float>(x);
  AltezzaUtile = AltezzaSezione - DistanzaTesa();
  float b, As, As1;
  ProgettaTaBaseSub(b, As, As1);
  return b - BaseSezione;
}

bool ModelloProgetto::ProgettaSLUbaseAltezza(double& x) {
  IncognitaRapporto = false;
  EpsSLegge();
  if (AltezzaUtile <= 0) MessaggioAltezzaUtile();
  bool minima = false;
  // The tolerance is a ten-thousandth of the moment: an action of 1.5e8 gives 15000.
  if (!DimensioneCerca(x, IncognitaAltezza ? AltezzaMinima() : BaseMinima(),
                       std::fabs(AzioneMx[0]) / 10000, minima))
    return false;
  // When DimensioneCerca sets minima, the method returns at once, without computing the areas
  // again here.
  if (minima) return true;
  // The areas of the dimension found.
  (IncognitaAltezza ? AltezzaSezione : BaseSezione) = static_cast<float>(x);
  AltezzaUtile = AltezzaSezione - DistanzaTesa();
  // The root finder's last trial need not be x, so the areas are computed again at x. The returned
  // moment is discarded; only the AsTesa and AsCompressa it stores are needed.
  MomentoResistente(AltezzaUtile, BaseSezione);
  return true;
}

bool ModelloProgetto::ProgettaSLUbase() {
  // Only the width search checks the depth first, because there the depth is given; in a depth
  // search the depth is the unknown.
  if (AltezzaUtile <= 0) {
    MessaggioAltezzaUtile();
    return false;
  }
  IncognitaAltezza = false;
  double b = BaseSezione;
  return ProgettaSLUbaseAltezza(b);
}

bool ModelloProgetto::ProgettaSLUaltezza() {
  IncognitaAltezza = true;
  double h = AltezzaSezione;
  return ProgettaSLUbaseAltezza(h);
}

bool ModelloProgetto::ProgettaSLUarmatura() {
  VariabiliPubbliche::MaterialiCorrenti().RapportiLimiteArmatura(RapportiArmaturaLimite, 0);
  if (!RapportoCerca(RapportiArmaturaLimite[0], std::fabs(AzioneMx[0]) / 10000)) return false;
  // The strain of the areas found, not of the root finder's last trial.
  double ro = AsTesa / (static_cast<double>(BaseSezione) * AltezzaUtile);
  yEquazione(ro, std::nullopt);
  EpsSDelProgetto = Stato.EpsSProgetto;
  return true;
}
