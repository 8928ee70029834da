// The bars of a designed beam that can be built where their rows put them:
// inside the concrete, none over another, the rows of each zone short of
// the other zone's bars.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/SezioneCA.h"
#include "model/VariabiliPubbliche.h"

namespace {

// Tolerance for two row distances to count as one row, and for the bound and overlap tests, so
// that bars that exactly touch are not rejected by rounding.
constexpr double Eps = 1E-6;

// One zone's bars with their group and index, and its rows from the first.
struct ZonaFerri {
  std::vector<Barra>* gruppi;
  std::string nome;
  // One flag per bar of each group, true while the bar is excluded; filled here and counted by
  // FerriEsclusi.
  std::vector<std::vector<bool>>* esclusi;
  std::vector<SezioneCA::FerroTrave> ferri;
  std::vector<std::pair<std::size_t, std::size_t>> posto;  // group, bar
  std::vector<double> file;  // the rows' distances in, rising
  // Set once a row further in fails: no later row of the zone is placed.
  bool ferma = false;
};

}  // namespace

// Marks every bar excluded, then clears the flag of each bar that fits, row by row from the
// outermost, with the two zones taking turns so each row claims its room before the rows further
// in of either zone.
void SezioneCA::EscludeNonCostruibili() {
  ZonaFerri zone[2] = {{&CollInf, "INF", &EsclusiInf, {}, {}, {}, false},
                       {&CollSup, "SUP", &EsclusiSup, {}, {}, {}, false}};
  // Bars already standing, per zone: the holders when there are stirrups, then each bar placed;
  // every later bar is tested against them.
  std::vector<FerroTrave> posati[2];
  for (int z = 0; z < 2; ++z) {
    ZonaFerri& zona = zone[z];
    zona.esclusi->clear();
    for (std::size_t i = 0; i < zona.gruppi->size(); ++i) {
      const std::vector<FerroTrave> gruppo = FerriGruppo(*zona.gruppi, i, zona.nome);
      zona.esclusi->emplace_back((*zona.gruppi)[i].nBarre, true);
      for (std::size_t k = 0; k < gruppo.size(); ++k) {
        zona.ferri.push_back(gruppo[k]);
        zona.posto.emplace_back(i, k);
        const double r = gruppo[k].Rientro;
        // Rientro values within Eps are one row, so 30 and 30.0000004 give a single entry.
        if (std::none_of(zona.file.begin(), zona.file.end(),
                         [r](double f) { return std::fabs(f - r) < Eps; }))
          zona.file.push_back(r);
      }
    }
    std::sort(zona.file.begin(), zona.file.end());
    if (!VariabiliPubbliche::Stato.SenzaStaffe)
      posati[z] = FerriGruppi(z == 0 ? CollReggiInf : CollReggiSup, zona.nome);
  }
  // A bar fits if its circle stays within b1/2 of the axis and between heights 0 and h1, overlaps
  // no standing bar of either zone by more than Eps, and lies beyond every standing bar of the
  // other zone.
  auto costruibile = [&](const FerroTrave& f, int z) {
    const double r = f.Diametro / 2;
    if (std::fabs(f.x) + r > b1 / 2.0 + Eps || f.y - r < -Eps || f.y + r > h1 + Eps) return false;
    for (const std::vector<FerroTrave>& altri : posati)
      for (const FerroTrave& p : altri)
        if (std::hypot(f.x - p.x, f.y - p.y) < r + p.Diametro / 2 - Eps) return false;
    // Short of every bar of the other zone: bottom bars below the top ones.
    for (const FerroTrave& p : posati[1 - z])
      if (z == 0 ? f.y >= p.y : f.y <= p.y) return false;
    return true;
  };
  // Round s places row s of each zone, bottom before top, until no zone has a row left or every
  // zone has stopped.
  for (std::size_t s = 0;; ++s) {
    bool altre = false;
    for (int z = 0; z < 2; ++z) {
      ZonaFerri& zona = zone[z];
      if (zona.ferma || s >= zona.file.size()) continue;
      altre = true;
      std::vector<std::size_t> fila;
      for (std::size_t j = 0; j < zona.ferri.size(); ++j)
        if (std::fabs(zona.ferri[j].Rientro - zona.file[s]) < Eps) fila.push_back(j);
      auto posa = [&](std::size_t j) {
        posati[z].push_back(zona.ferri[j]);
        (*zona.esclusi)[zona.posto[j].first][zona.posto[j].second] = false;
      };
      // The outermost row keeps each bar that fits on its own; a row further in stands only whole,
      // and one failing bar stops the zone, leaving that row and every later one excluded.
      if (zona.file[s] < Eps) {
        for (std::size_t j : fila)
          if (costruibile(zona.ferri[j], z)) posa(j);
      } else if (std::all_of(fila.begin(), fila.end(),
                             [&](std::size_t j) { return costruibile(zona.ferri[j], z); })) {
        for (std::size_t j : fila) posa(j);
      } else {
        zona.ferma = true;
      }
    }
    if (!altre) break;
  }
  // A zone with any excluded bar loses its spacing flag; otherwise the flag stays as it was.
  if (FerriEsclusi(true) > 0) InterferroInf = false;
  if (FerriEsclusi(false) > 0) InterferroSup = false;
}

int SezioneCA::FerriEsclusi(bool inferiore) const {
  int n = 0;
  for (std::size_t i = 0; i < (inferiore ? EsclusiInf : EsclusiSup).size(); ++i)
    n += FerriEsclusi(inferiore, i);
  return n;
}

int SezioneCA::FerriEsclusi(bool inferiore, std::size_t gruppo) const {
  const std::vector<std::vector<bool>>& esclusi = inferiore ? EsclusiInf : EsclusiSup;
  // A group index beyond the flags counts no excluded bars.
  if (gruppo >= esclusi.size()) return 0;
  return static_cast<int>(std::count(esclusi[gruppo].begin(), esclusi[gruppo].end(), true));
}
