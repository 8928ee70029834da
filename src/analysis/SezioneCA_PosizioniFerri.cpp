// Where the bars of a designed beam go: the holders in the stirrup corners,
// the bars of each zone in the gaps between them, group by group.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/SezioneCA.h"
#include "model/Array.h"
#include "model/VariabiliPubbliche.h"

using VariabiliPubbliche::Stato;

// Counts the bars of all the given groups; an empty list gives 0.
int SezioneCA::TotaleBarre(const std::vector<Barra>& gruppi) {
  int n = 0;
  for (const Barra& b : gruppi) n += b.nBarre;
  return n;
}

// Numbers groups with one counter running through lower holders, upper holders, lower bars and
// upper bars, in that order. Adding a group to an earlier collection therefore shifts the number
// of every group after it.
void SezioneCA::NumeraGruppi() {
  short n = 0;
  for (std::vector<Barra>* gruppi : {&CollReggiInf, &CollReggiSup, &CollInf, &CollSup})
    for (Barra& b : *gruppi) b.iPosizione = ++n;
}

// PosizioniReggiSup and PosizioniReggiInf keep the positions of the last group in each collection.
// An empty collection leaves them empty, unless the no-stirrup case below sets them.
void SezioneCA::AssegnaPosizioniReggistaffeCampata() {
  Staffe& staffe = StaffeCamp();
  PosizioniReggiSup = {};
  PosizioniReggiInf = {};
  for (Barra& b : CollReggiSup) {
    PosizioniReggiSup = staffe.AscPosizTrasvReg(b.Diametro / 2.0);
    b.AssegnaPosizione(PosizioniReggiSup);
  }
  for (Barra& b : CollReggiInf) {
    PosizioniReggiInf = staffe.AscPosizTrasvReg(b.Diametro / 2.0);
    b.AssegnaPosizione(PosizioniReggiInf);
  }
  // Without stirrups a zone's row runs from cover to cover.
  if (Stato.SenzaStaffe) {
    // For example, b1 = 300 and cover 30 give end positions −120 and 120. The holders have already
    // been placed by then, but the rows use these two ends.
    const double estremo = b1 / 2.0 - Stato.CopriferroProgetto;
    PosizioniReggiSup = PosizioniReggiInf = {-estremo, estremo};
  }
}

// Each zone's free slots are the standard positions for all its bars taken together. Each group in
// turn takes its own slots out of them, so earlier groups choose first.
void SezioneCA::PosizioniFerriCampata() {
  // The room of a row: inside the stirrups, or inside the cover without them.
  const bool senza = Stato.SenzaStaffe;
  const double larghezza = senza ? b1 - 2.0 * Stato.CopriferroProgetto
                                 : b1 - Stato.DetrazioneStaffa - StaffeCamp().Diametro;
  auto zona = [this, senza, larghezza](std::vector<Barra>& gruppi, const Vettore<double>& reggi,
                                 const std::vector<Barra>& reggistaffe,
                                 std::vector<std::vector<double>>& rientri) {
    Vettore<double> libere = PosizioniStandard(TotaleBarre(gruppi), reggi);
    int f = libere.Conta();
    for (Barra& b : gruppi) b.AssegnaPosizione(PosizioniBarra(libere, f, reggi, b.nBarre));
    // With no stirrups, the two ends are cover to cover. All bars of the zone are then spread
    // again edge to edge between those ends, keeping their left-to-right order.
    if (senza && reggi.Conta() == 2) Affianca(gruppi, reggi(reggi.Lb()), reggi(reggi.Ub()));
    // Stirrup legs, holder diameter and stirrup diameter count only when there are stirrups and
    // the zone has holders; otherwise they are zero.
    const bool staffe = !senza && !reggistaffe.empty();
    const Vettore<double> bracci = staffe ? StaffeCamp().AssiBracci() : Vettore<double>{};
    const double fiReggi = staffe ? reggistaffe.front().Diametro : 0;
    const double phi = staffe ? StaffeCamp().Diametro : 0.0;
    // The zone's result is stored in InterferroSup or InterferroInf. PosizioniTrave may later
    // clear it.
    return FileZona(gruppi, reggi, fiReggi,
                    {bracci, phi, Staffe::DistanzaAngolo(phi, fiReggi / 2) - phi / 2}, larghezza,
                    rientri);
  };
  InterferroSup = zona(CollSup, PosizioniReggiSup, CollReggiSup, RientriSup);
  InterferroInf = zona(CollInf, PosizioniReggiInf, CollReggiInf, RientriInf);
}

// Consecutive holder centres must be at least d + Interferro(d) apart, where d is the first holder
// group's diameter. For d = 16 that is 16 + 20 = 36. With no holders, d is 0 and the check passes.
bool SezioneCA::ReggiDistanziati() const {
  if (Stato.SenzaStaffe) return true;
  for (const auto& [reggi, gruppi] :
       {std::pair{&PosizioniReggiInf, &CollReggiInf}, {&PosizioniReggiSup, &CollReggiSup}}) {
    const double d = gruppi->empty() ? 0 : gruppi->front().Diametro;
    for (int k = reggi->Lb(); d > 0 && k < reggi->Ub(); ++k)
      if ((*reggi)(k + 1) - (*reggi)(k) < d + Interferro(d) - 1E-6) return false;
  }
  return true;
}

// For example, three bars of 20 with fiMax 20 give 60 + 2·20 = 100. One bar, or none, adds no gap.
double SezioneCA::LarghezzaFila(int nBarre, double sommaDiametri, double fiMax) {
  return sommaDiametri + std::max(nBarre - 1, 0) * Interferro(fiMax);
}

// The clear gap is the largest diameter, but never less than 20.
double SezioneCA::Interferro(double fiMax) { return std::max(fiMax, 20.0); }

// Bars get equal clear gaps, the first bar's edge at inizio and the last bar's edge at fine. For
// example, diameters {20, 20, 20} from −120 to 120 give luce = (240 − 60)/2 = 90 and centres at
// −110, 0 and 110.
Vettore<double> SezioneCA::PosizioniAffiancate(const std::vector<double>& diametri, double inizio,
                                               double fine) {
  const int n = static_cast<int>(diametri.size());
  if (n == 0) return {};
  if (n == 1) return {(inizio + fine) / 2};
  double somma = 0;
  for (double d : diametri) somma += d;
  const double luce = (fine - inizio - somma) / (n - 1);
  Vettore<double> x(1, n);
  x(1) = inizio + diametri[0] / 2;
  for (int k = 2; k <= n; ++k)
    x(k) = x(k - 1) + (diametri[static_cast<std::size_t>(k - 2)] +
                       diametri[static_cast<std::size_t>(k - 1)]) / 2 + luce;
  return x;
}

// All positions of all groups are pooled and sorted by x. Each slot goes back to the group and
// index it came from, so bars keep their order while the spacing follows their own diameters.
void SezioneCA::Affianca(std::vector<Barra>& gruppi, double inizio, double fine) {
  struct Posto {
    double x;
    std::size_t gruppo;
    int k;
  };
  std::vector<Posto> posti;
  for (std::size_t g = 0; g < gruppi.size(); ++g) {
    const Vettore<double>& x = gruppi[g].Posizione_;
    for (int k = x.Lb(); k <= x.Ub(); ++k) posti.push_back({x(k), g, k});
  }
  std::sort(posti.begin(), posti.end(), [](const Posto& a, const Posto& b) { return a.x < b.x; });
  std::vector<double> diametri;
  for (const Posto& p : posti) diametri.push_back(gruppi[p.gruppo].Diametro);
  const Vettore<double> x = PosizioniAffiancate(diametri, inizio, fine);
  for (std::size_t i = 0; i < posti.size(); ++i)
    gruppi[posti[i].gruppo].Posizione_(posti[i].k) = x(static_cast<int>(i) + 1);
}

// Places c points evenly inside the interval, with neither end used, and advances k. For example,
// 0 to 90 with c = 2 gives 30 and 60.
void SezioneCA::PosizioniIntervallo(double inizio, double fine, int c, Vettore<double>& x, int& k) {
  const double passo = (fine - inizio) / (c + 1);
  for (int j = 1; j <= c; ++j) x(k++) = inizio + j * passo;
}

// Handles only 1, 3 or 5 gaps; any other count gives an empty result. Bars fill the gaps in the
// order of P.
Vettore<double> SezioneCA::PosizioniStandard(int n, const Vettore<double>& P) {
  const int m = P.Conta() - 1;  // gaps between stirrup legs
  if (n <= 0 || m < 1) return {};
  std::vector<int> conta(static_cast<std::size_t>(m), n / m);
  const int r = n % m;
  // Gaps (from 1) that take one more bar, by the remainder: the middle
  // first, then symmetric pairs.
  static const std::array<std::vector<int>, 5> piu5 = {
      std::vector<int>{}, {3}, {2, 4}, {2, 3, 4}, {1, 2, 4, 5}};
  // Examples: n = 7 with 3 gaps gives {2, 3, 2}, and n = 8 with 5 gaps gives {1, 2, 2, 2, 1}.
  // Since r < m, r indexes piu5 within its five entries.
  switch (m) {
    case 1:
      break;
    case 3:
      if (r == 1) conta[1]++;
      if (r == 2) conta[0]++, conta[2]++;
      break;
    case 5:
      for (int g : piu5[static_cast<std::size_t>(r)]) conta[static_cast<std::size_t>(g - 1)]++;
      break;
    default:
      return {};
  }
  Vettore<double> x(1, n);
  int k = 1;
  for (int g = 1; g <= m; ++g)
    PosizioniIntervallo(P(P.Lb() + g - 1), P(P.Lb() + g), conta[static_cast<std::size_t>(g - 1)],
                        x, k);
  return x;
}

// Picks g of the f free slot indices for a group whose own ideal positions are proprie. The caller
// ensures g ≤ f.
Vettore<int> SezioneCA::SceltaPosizioniGruppo(const Vettore<double>& libere, int f,
                                              const Vettore<double>& proprie, int g) {
  Vettore<int> s(1, g);
  if (g == f) {
    for (int k = 1; k <= g; ++k) s(k) = k;
    return s;
  }
  std::vector<bool> presa(static_cast<std::size_t>(f) + 1, false);
  // The free slot nearest to x among those this group has not taken yet.
  auto vicina = [&](double x) {
    int migliore = 0;
    for (int j = 1; j <= f; ++j)
      if (!presa[static_cast<std::size_t>(j)] &&
          (migliore == 0 || std::fabs(libere(j) - x) < std::fabs(libere(migliore) - x)))
        migliore = j;
    presa[static_cast<std::size_t>(migliore)] = true;
    return migliore;
  };
  for (int k = 1; k <= g / 2; ++k) {
    s(k) = vicina(proprie(k));
    // The bar at the other end of the group takes the mirror slot.
    const int specchio = f + 1 - s(k);
    // If the mirror index is already taken (when f is odd, s(k) can be the middle slot itself),
    // the far bar takes its own nearest slot instead. For example, f = 5 and s(1) = 1 give the far
    // bar slot 5.
    if (presa[static_cast<std::size_t>(specchio)]) {
      s(g + 1 - k) = vicina(proprie(g + 1 - k));
    } else {
      s(g + 1 - k) = specchio;
      presa[static_cast<std::size_t>(specchio)] = true;
    }
  }
  if (g % 2 == 1) s(g / 2 + 1) = vicina(proprie(g / 2 + 1));
  return s;
}

Vettore<double> SezioneCA::PosizioniBarra(Vettore<double>& libere, int& f, const Vettore<double>& P,
                                          int g) {
  const Vettore<double> proprie = PosizioniStandard(g, P);
  // A group with no standard positions, or with more bars than free slots, gets no positions and
  // leaves libere untouched.
  if (proprie.Vuoto() || g > f) return {};
  const Vettore<int> s = SceltaPosizioniGruppo(libere, f, proprie, g);
  Vettore<double> x(1, g);
  std::vector<int> prese;
  for (int k = 1; k <= g; ++k) {
    x(k) = libere(s(k));
    prese.push_back(s(k));
  }
  // From the highest index down, so the ones still to go keep their place.
  std::sort(prese.rbegin(), prese.rend());
  for (int j : prese) {
    // Taking the last slot empties libere and sets f to 0 directly.
    if (f == 1) {
      libere = {};
      f = 0;
    } else {
      Matematica::EliminaElementoArray(libere, f, j, 1);
    }
  }
  return x;
}

// The exclusions are cleared first, so that every bar takes part in the checks below. Stirrup
// widths, numbering, holders and bars must be settled before the checks read positions, and
// EscludeNonCostruibili runs last.
void SezioneCA::PosizioniTrave() {
  EsclusiInf.clear();
  EsclusiSup.clear();
  float offset = 0;
  StaffeCamp().LarghezzeStaffeCalcola(offset);
  NumeraGruppi();
  AssegnaPosizioniReggistaffeCampata();
  PosizioniFerriCampata();
  // A zone whose rows further in reach the other zone's bars or holders
  // lacks the clear spacing too; the other zone's bars only when they stand
  // further in themselves, or both zones stand in their first rows.
  const std::vector<FerroTrave> inf = FerriGruppi(CollInf, "INF");
  const std::vector<FerroTrave> sup = FerriGruppi(CollSup, "SUP");
  std::vector<FerroTrave> reggiInf, reggiSup;
  if (!Stato.SenzaStaffe) {
    reggiInf = FerriGruppi(CollReggiInf, "INF");
    reggiSup = FerriGruppi(CollReggiSup, "SUP");
  }
  // Bars are near when their clear distance is below the required gap. For example, two 20 bars
  // with centres 35 apart leave 15, which is less than 20.
  auto vicini = [](const FerroTrave& a, const FerroTrave& b) {
    return std::hypot(a.x - b.x, a.y - b.y) - (a.Diametro + b.Diametro) / 2 <
           Interferro(std::max(a.Diametro, b.Diametro)) - 1E-6;
  };
  for (const FerroTrave& a : inf) {
    // A lower bar close to an upper holder clears only the lower zone's flag. The holder lists are
    // empty without stirrups.
    for (const FerroTrave& b : reggiSup) InterferroInf &= !vicini(a, b);
    for (const FerroTrave& b : sup) {
      if (!vicini(a, b)) continue;
      if (a.Rientro > 0 || b.Rientro == 0) InterferroInf = false;
      if (b.Rientro > 0 || a.Rientro == 0) InterferroSup = false;
    }
  }
  for (const FerroTrave& a : sup)
    for (const FerroTrave& b : reggiInf) InterferroSup &= !vicini(a, b);
  EscludeNonCostruibili();
}

std::vector<SezioneCA::FerroTrave> SezioneCA::FerriGruppi(const std::vector<Barra>& gruppi,
                                                          const std::string& zona) {
  std::vector<FerroTrave> ferri;
  for (std::size_t i = 0; i < gruppi.size(); ++i) {
    const std::vector<FerroTrave> gruppo = FerriGruppo(gruppi, i, zona);
    ferri.insert(ferri.end(), gruppo.begin(), gruppo.end());
  }
  return ferri;
}

// Holders come first, only when there are stirrups, then lower and upper bars. Excluded bars are
// not included.
std::vector<SezioneCA::FerroTrave> SezioneCA::FerriTrave() {
  std::vector<FerroTrave> ferri;
  auto aggiungi = [&ferri](const std::vector<FerroTrave>& altri) {
    ferri.insert(ferri.end(), altri.begin(), altri.end());
  };
  if (!Stato.SenzaStaffe) {
    aggiungi(FerriGruppi(CollReggiInf, "INF"));
    aggiungi(FerriGruppi(CollReggiSup, "SUP"));
  }
  aggiungi(FerriGruppi(CollInf, "INF"));
  aggiungi(FerriGruppi(CollSup, "SUP"));
  return ferri;
}

std::vector<SezioneCA::FerroTrave> SezioneCA::FerriGruppo(const std::vector<Barra>& gruppi,
                                                         std::size_t i, const std::string& zona) {
  const Barra& gruppo = gruppi[i];
  const std::vector<double>* rientri = RientriGruppo(gruppi, i, zona);
  const auto& esclusiZona = zona == "SUP" ? EsclusiSup : EsclusiInf;
  // Exclusions and further-in rows apply only to FERRI-SUP and FERRI-INF groups, and only when the
  // group index falls within the zone's list.
  const bool ferri = gruppo.Tipo == "FERRI-SUP" || gruppo.Tipo == "FERRI-INF";
  const std::vector<bool>* esclusi =
      ferri && i < esclusiZona.size() ? &esclusiZona[i] : nullptr;
  Staffe& staffe = StaffeCamp();
  // Bar centres touching the stirrup, or at the cover without stirrups.
  const double copriferro = Stato.CopriferroProgetto + gruppo.Diametro / 2;
  // fila is the distance of the bar centre from the face.
  const double fila = Stato.SenzaStaffe ? copriferro
                                        : Stato.DetrazioneStaffa / 2.0 + staffe.Diametro / 2 +
                                              gruppo.Diametro / 2;
  const bool sup = zona == "SUP";
  double xAngolo = 0;
  Vettore<double> x = gruppo.Posizione_;
  double yFerro;
  // Holders take their x again from the stirrups rather than from Posizione_. Their depth comes
  // from the corner distance xAngolo.
  if (gruppo.Tipo == "REGGI-SUP" || gruppo.Tipo == "REGGI-INF") {
    x = staffe.AscPosizTrasvReg(gruppo.Diametro / 2.0, &xAngolo);
    const double dalLembo = Stato.DetrazioneStaffa / 2.0 + xAngolo;
    yFerro = gruppo.Tipo == "REGGI-SUP" ? h1 - dalLembo : dalLembo;
  } else {
    yFerro = yFerroLimitato(sup ? h1 - fila : fila, copriferro);
  }
  // A zone its stirrups cannot share out leaves its bars without a place.
  const int n = std::min<int>(gruppo.nBarre, x.Conta());
  std::vector<FerroTrave> barre;
  for (int k = 1; k <= n; ++k) {
    // Rows further in: up from the bottom, down from the top.
    const bool dentro = rientri && k <= static_cast<int>(rientri->size());
    const double rientro = dentro ? (*rientri)[static_cast<std::size_t>(k - 1)] : 0;
    // An excluded bar is skipped, but k still advances, so each further-in offset stays with its
    // own position.
    if (esclusi && k <= static_cast<int>(esclusi->size()) &&
        (*esclusi)[static_cast<std::size_t>(k - 1)])
      continue;
    // The offset moves upper bars down and lower bars up.
    barre.push_back(
        {x(x.Lb() + k - 1), sup ? yFerro - rientro : yFerro + rientro, gruppo.Diametro, rientro});
  }
  return barre;
}

const std::vector<double>* SezioneCA::RientriGruppo(const std::vector<Barra>& gruppi,
                                                    std::size_t i, const std::string& zona) const {
  // Returns null for holder groups, or when the index lies past the zone's list.
  const auto& rientri = zona == "SUP" ? RientriSup : RientriInf;
  const bool ferri = gruppi[i].Tipo == "FERRI-SUP" || gruppi[i].Tipo == "FERRI-INF";
  return ferri && i < rientri.size() ? &rientri[i] : nullptr;
}

// For example, h1 = 500 and c = 40 give the range [40, 460], so 30 becomes 40. When h1 < 2c, the
// upper bound rises to c, and the result is always c.
double SezioneCA::yFerroLimitato(double v, double c) const {
  return std::clamp(v, c, std::max(c, h1 - c));
}
