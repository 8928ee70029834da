// The leaders of the detailing drawing: from one bar of each group at 60
// degrees to its label's height, then across to the label. Leaders run
// parallel, so one crosses the horizontal of a nearer label's leader only
// when its bar lies further across the slope than that leader's.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/SezioneCA.h"
#include "drawing/Grafica_Disegno.h"
#include "model/VariabiliPubbliche.h"

namespace {

const double Pendenza = std::tan(std::numbers::pi / 3);

// How far across the slope a bar lies: where its leader meets y = 0.
double Attraverso(const SezioneCA::FerroTrave& f, bool sup) {
  return f.x - (sup ? 1 : -1) * f.y / Pendenza;
}

// Each label from the nearest takes the bar furthest across that is not
// further than the nearer labels' ones; false when a group has none.
bool SceltaAttacchi(std::vector<SezioneCA::Richiamo>& richiami, bool sup) {
  double attacco = std::numeric_limits<double>::infinity();
  for (SezioneCA::Richiamo& r : richiami) {
    bool trovato = false;
    for (std::size_t k = 0; k < r.Ferri.size(); ++k) {
      const double a = Attraverso(r.Ferri[k], sup);
      if (a <= attacco + 1E-6 && (!trovato || a > Attraverso(r.Ferri[r.Attacco], sup))) {
        r.Attacco = k;
        trovato = true;
      }
    }
    if (!r.Ferri.empty() && !trovato) return false;
    if (trovato) attacco = Attraverso(r.Ferri[r.Attacco], sup);
  }
  return true;
}

}  // namespace

std::vector<SezioneCA::Richiamo> SezioneCA::RichiamiZona(const std::string& zona) {
  const bool sup = zona == "SUP";
  std::vector<Richiamo> richiami;
  // Of the bars, not the holders, some may be left out.
  auto aggiungi = [&](const std::vector<Barra>& gruppi, bool ferri) {
    for (std::size_t i = 0; i < gruppi.size(); ++i)
      richiami.push_back({&gruppi[i], FerriGruppo(gruppi, i, zona), 0,
                          gruppi[i].nBarre - (ferri ? FerriEsclusi(!sup, i) : 0)});
  };
  if (!VariabiliPubbliche::Stato.SenzaStaffe) aggiungi(sup ? CollReggiSup : CollReggiInf, false);
  aggiungi(sup ? CollSup : CollInf, true);
  if (SceltaAttacchi(richiami, sup)) return richiami;
  // By the bar furthest across, each group its own: none crosses.
  auto massimo = [sup](const Richiamo& r) {
    double m = -std::numeric_limits<double>::infinity();
    for (const FerroTrave& f : r.Ferri) m = std::max(m, Attraverso(f, sup));
    return m;
  };
  std::stable_sort(richiami.begin(), richiami.end(),
                   [&](const Richiamo& a, const Richiamo& b) { return massimo(a) > massimo(b); });
  SceltaAttacchi(richiami, sup);
  return richiami;
}

double SezioneCA::xEtichette(const std::vector<Richiamo>& inf,
                             const std::vector<Richiamo>& sup) const {
  double x = b1 / 2.0 + 3 * hTesto;
  for (const bool superiore : {false, true}) {
    const std::vector<Richiamo>& richiami = superiore ? sup : inf;
    for (std::size_t k = 0; k < richiami.size(); ++k) {
      if (richiami[k].Ferri.empty()) continue;
      const FerroTrave& f = richiami[k].Ferri[richiami[k].Attacco];
      x = std::max(x, f.x + std::fabs(yEtichetta(superiore, k) - f.y) / Pendenza);
    }
  }
  return x;
}

void SezioneCA::PlottaRichiami(const std::vector<Richiamo>& richiami, bool sup,
                               double xEtichetta) const {
  for (std::size_t k = 0; k < richiami.size(); ++k) {
    const Richiamo& r = richiami[k];
    const double y = yEtichetta(sup, k);
    for (const FerroTrave& f : r.Ferri) SezFerroInserisci(f.x, f.y, f.Diametro);
    if (!r.Ferri.empty()) {
      const FerroTrave& f = r.Ferri[r.Attacco];
      const double xGomito = f.x + std::fabs(y - f.y) / Pendenza;
      Grafica::ImpostaColore(8);
      Grafica::PlottaLinea(f.x, f.y, xGomito, y, 1);
      Grafica::PlottaLinea(xGomito, y, xEtichetta, y, 1);
    }
    Grafica::ImpostaColore(1);
    Grafica::PlottaTesto(xEtichetta, y, hTesto, EtichettaGruppo(*r.Gruppo, r.Barre), 1);
  }
}
