// The Mx-My interaction domain at the axial force of the first action set:
// one ultimate run per neutral-axis angle of the full turn, the crossing of
// the acting moment's direction with the domain, and the resisting moments
// and the ratio of the couple on that direction.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/DirezioneMomento.h"
#include "analysis/SezioneCA.h"
#include "analysis/TestoSingolo.h"
#include "drawing/Grafica_Polilinee.h"
#include "drawing/MsChartBas.h"
#include "model/Finestre.h"
#include "model/Formattazione.h"
#include "model/Intervalli.h"
#include "model/Matematica.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

using VariabiliPubbliche::FormattaValore;
using VariabiliPubbliche::Stato;

namespace {

const char* const MessaggioCoppiaCorta =
    "Con questo sforzo normale il dominio Mx-My non contiene l'origine: la coppia "
    "sollecitante, più corta del bordo più vicino nella sua direzione, è fuori dal dominio. "
    "La sezione non la porta con questo N.";
const char* const MessaggioDirezioneFuori =
    "Con questo sforzo normale il dominio Mx-My non contiene l'origine e la direzione del "
    "momento sollecitante non lo incontra: la sezione non porta alcuna coppia in questa "
    "direzione. Verifica non soddisfatta.";

// What the window says beside the ratio of a domain beyond the origin: where
// the acting direction enters it, or that it misses it.
std::string TestoEntrata(const RaggioMxMy& raggio) {
  if (raggio.attorno) return "";
  if (!raggio.incontra) return "Dominio senza l'origine: la direzione non lo incontra";
  if (!raggio.entrata) return "";
  const auto kNm = [](double m) { return FormattaValore(static_cast<float>(m / 1000000), true); };
  return "Dominio senza l'origine: ingresso a Mx = " + kNm(raggio.entrata->mx) +
         "  My = " + kNm(raggio.entrata->my) + " kNm";
}

}  // namespace

bool SezioneCA::CalcolaDominioMxMy(short& n, Finestre::FinestraDominio& finestra,
                                   const std::string& titolo, float MxEd, float MyEd) {
  // The acting couple, kNm, in the range of every moment.
  std::string coppia;
  for (const auto& [m, nome] : {std::pair{MxEd, "MxEd"}, std::pair{MyEd, "MyEd"}})
    if (coppia.empty())
      coppia = Intervalli::FuoriIntervallo(Intervalli::Grandezza::Momento, m * 1e6, nome);
  if (RifiutaDatiNonValidi(coppia)) {
    EsitoSlu = EsitoCalcoloSlu::DatiNonValidi;
    return false;
  }
  const int fallite = Poligono::CaratteristicheFallite();
  if (n < MinDivisioniMxMy) n = MinDivisioniMxMy;
  if (n > MaxDivisioniMxMy) {
    n = MaxDivisioniMxMy;
    platform::MsgBox("Numero di divisioni ridotto a " + std::to_string(MaxDivisioniMxMy));
  }
  const int nPunti = n + 1;
  Vettore<float> Teta(1, nPunti), Mx(1, nPunti), My(1, nPunti);
  const float passo = 360.0f / static_cast<float>(n);
  // The sweep and its refinement give only moments; the last run, at the
  // angle found, leaves the compressed part to be shown.
  for (int i = 1; i <= nPunti; ++i) {
    CalcolaTramok1(Teta(i), false);
    if (EsitoSlu != EsitoCalcoloSlu::Riuscito) {
      AvvisoDominioMxMyMancato();
      return false;
    }
    Mx(i) = static_cast<float>(MomentoUltimoX);
    My(i) = static_cast<float>(MomentoUltimoY);
    if (i < nPunti) Teta(i + 1) = Teta(i) + passo;
  }

  // Acting moments of zero have no direction: the angle in force stays.
  const bool senzaAzioni = MxEd == 0 && MyEd == 0;
  RaggioMxMy raggio;
  if (!senzaAzioni &&
      !CalcolaDominioMxMyRapporto(MxEd, MyEd, Mx, My, nPunti, Teta, raggio)) {
    AvvisoDominioMxMyMancato();
    return false;
  }
  // A domain beyond the origin carries no couple in a direction that misses
  // it, nor short of where the ray enters it.
  const bool fuori = !raggio.attorno && !raggio.incontra;
  const double sollecitante = (double{MxEd} * MxEd + double{MyEd} * MyEd) * 1e12;  // Nmm^2
  const std::optional<CoppiaMxMy>& entrata = raggio.entrata;
  const bool corta =
      entrata && sollecitante < entrata->mx * entrata->mx + entrata->my * entrata->my;
  const std::optional<CoppiaMxMy>& trovata = corta ? entrata : raggio.uscita;
  const bool cerca = !senzaAzioni && !fuori;
  const double angolo = !cerca ? Stato.AngoloFlessione : trovata ? trovata->teta : Teta(1);
  CalcolaTramok1(angolo);
  if (EsitoSlu != EsitoCalcoloSlu::Riuscito) {
    AvvisoDominioMxMyMancato();
    return false;
  }
  // A property that could not be computed has said so in its box.
  if (Poligono::CaratteristicheFallite() != fallite) return false;
  // The couple on the ray, which a chord of the domain may give between two runs.
  if (cerca && trovata) {
    MomentoUltimoX = trovata->mx;
    MomentoUltimoY = trovata->my;
  }
  const float MxRd = static_cast<float>(MomentoUltimoX / 1000000);
  const float MyRd = static_cast<float>(MomentoUltimoY / 1000000);
  const float resistente = MxRd * MxRd + MyRd * MyRd;
  // No angle gives a couple on the acting direction; a zero couple is told below.
  if (cerca && resistente != 0 && !trovata) {
    EsitoSlu = EsitoCalcoloSlu::NonConvergente;
    platform::MsgBox("Equilibrio non trovato nella direzione del momento sollecitante.",
                     platform::Pulsanti::Ok, platform::Icona::Critica);
    return false;
  }
  if (cerca) {
    Stato.AngoloFlessione = static_cast<float>(angolo);
    if (platform::Form* main = Finestre::Aperte.Main)
      main->Controllo("F_Angolo").SetText(TestoSingolo(Stato.AngoloFlessione));
  }
  finestra.Controllo("F_MxRd").SetText(fuori ? "-" : FormattaValore(MxRd));
  finestra.Controllo("F_MyRd").SetText(fuori ? "-" : FormattaValore(MyRd));
  std::string rapporto = FormattaValore(0);
  if (fuori) {
    platform::MsgBox(MessaggioDirezioneFuori, platform::Pulsanti::Ok,
                     platform::Icona::Esclamazione);
    rapporto = "-";
  } else if (!senzaAzioni && resistente == 0) {
    platform::MsgBox("Momento resistente nullo: rapporto non calcolabile", platform::Pulsanti::Ok,
                     platform::Icona::Critica);
    rapporto = "-";
  } else if (corta) {
    platform::MsgBox(MessaggioCoppiaCorta, platform::Pulsanti::Ok, platform::Icona::Critica);
    rapporto = "-";
  } else if (!senzaAzioni) {
    rapporto = FormattaValore(std::sqrt((MxEd * MxEd + MyEd * MyEd) / resistente));
  }
  finestra.Controllo("txtRapporto").SetText(rapporto);
  finestra.Controllo("lblEntrata").SetCaption(TestoEntrata(raggio));
  const CoppiaMxMy vettore{angolo, MomentoUltimoX, MomentoUltimoY};
  MostraDominioMxMy(nPunti, finestra, Teta, Mx, My, titolo, MxEd, MyEd,
                    fuori ? nullptr : &vettore);
  return true;
}

void SezioneCA::AvvisoDominioMxMyMancato() const {
  // The other failures have told the user within the run.
  if (EsitoSlu == EsitoCalcoloSlu::EquilibrioImpossibile)
    MessaggioEquilibrioImpossibile(SollecitazioneN[0]);
}

void SezioneCA::MostraDominioMxMy(int nPunti, Finestre::FinestraDominio& finestra,
                                  const Vettore<float>& Teta, const Vettore<float>& Mx,
                                  const Vettore<float>& My, const std::string& titolo,
                                  float MxEd, float MyEd, const CoppiaMxMy* resistente) const {
  Matrice<float> tabella(1, nPunti, 1, 3);
  Matrice<float> grafico(1, nPunti, 1, 2);
  for (int i = 1; i <= nPunti; ++i) {
    tabella(i, 1) = Teta(i);
    tabella(i, 2) = grafico(i, 1) = Mx(i) / 1000000;
    tabella(i, 3) = grafico(i, 2) = My(i) / 1000000;
  }
  std::string nEd;
  if (platform::Form* main = Finestre::Aperte.Main) nEd = main->Controllo("F_N", 0).Text();
  ScriveGrigliaGraficoMxMy(finestra, ">Punto|>Teta [°]|>Mx [kNm]|>My [kNm]", tabella, {4, 5, 5},
                           grafico, titolo + " - NEd = " + nEd + " kN");

  platform::Chart& g = finestra.Graph1();
  g.SeriesCollection(1).LegendText = "Mx-MyRd";
  Matrice<float> azione(1, 1, 1, 2);
  azione(1, 1) = MxEd;
  azione(1, 2) = MyEd;
  MsChartBas::CaricaDatiGrafico(g, azione, 2);
  MsChartBas::ImpostaStileSerieGrafico(3, g, 0, 0, 255, 9, 200);
  g.SeriesCollection(3).LegendText = "Mx-MyEd";
  if (!resistente) return;
  Matrice<double> vettore(1, 2, 1, 2);
  vettore(2, 1) = resistente->mx / 1000000;
  vettore(2, 2) = resistente->my / 1000000;
  MsChartBas::CaricaDatiGrafico(g, vettore, 3);
  g.SeriesCollection(5).LegendText = "Vettore";
  g.SeriesCollection(5).SeriesMarker.Show = false;
}

void SezioneCA::ScriveGrigliaGraficoMxMy(Finestre::FinestraDominio& finestra,
                                         const std::string& intestazione,
                                         const Matrice<float>& tabella,
                                         const std::vector<int>& cifre,
                                         const Matrice<float>& grafico,
                                         const std::string& titolo) {
  const int n = tabella.Righe();
  const int nColonne = static_cast<int>(cifre.size());
  platform::FlexGrid& griglia = finestra.GridMN();
  {
    const platform::FlexGrid::Blocco blocco(griglia);
    griglia.SetFormatString(intestazione);
    VariabiliPubbliche::DimensionaGriglia(griglia, nColonne, n, 0.5);
    const platform::FlexGrid::FormatoNumero migliaia = [](int cifre, double valore) {
      return Formattazione::FormattaMigliaia(cifre, valore);
    };
    // Row numbers are whole: their plain text is the integer's.
    const platform::FlexGrid::FormatoNumero intero = [](int, double valore) {
      return std::to_string(static_cast<long long>(valore));
    };
    // What the single-precision sums leave of a zero (an M of 6E-08 kNm
    // beside hundreds) is not a value: below 1E-5 of its column's largest,
    // it shows as 0.
    std::vector<double> rumore(static_cast<std::size_t>(nColonne) + 1);
    for (int j = 1; j <= nColonne; ++j)
      for (int i = 1; i <= n; ++i)
        rumore[static_cast<std::size_t>(j)] =
            std::max(rumore[static_cast<std::size_t>(j)], 1e-5 * std::fabs(tabella(i, j)));
    for (int i = 1; i <= n; ++i) {
      griglia.SetNumeroMatrix(i, 0, i, 0, intero);
      for (int j = 1; j <= nColonne; ++j) {
        const double v = tabella(i, j);
        griglia.SetNumeroMatrix(i, j, std::fabs(v) < rumore[static_cast<std::size_t>(j)] ? 0 : v,
                                cifre[static_cast<std::size_t>(j) - 1], migliaia);
      }
    }
  }

  platform::Chart& g = finestra.Graph1();
  g.SetUniformAxis(false);
  g.SetTitle(titolo);
  MsChartBas::CaricaDatiGrafico(g, grafico, 1);
  MsChartBas::ImpostaStileSerieGrafico(1, g, 255, 0, 0, 10, 100);
}
