// The designed beam as drawn: its rectangle, stirrups and bar groups, and
// the rows its bars stand in.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/SezioneCA.h"
#include "design/ModelloProgetto.h"
#include "model/VariabiliPubbliche.h"

using VariabiliPubbliche::Stato;

namespace {

// Diameter j with the count j of the combination and, with manual
// diameters, the fixed count j; groups without bars are left out.
void GruppiBarreCrea(const ModelloProgetto& m, std::vector<Barra>& gruppi,
                     const std::vector<int>& diametri, const Combinazione& combinazione,
                     const std::vector<float>& fisse, const std::string& tipo) {
  // The list is cleared first, so each call rebuilds the groups instead of adding to the old ones.
  gruppi.clear();
  // The combination is read from index 1 and index 0 is skipped, so diameter i-1 pairs with
  // combinazione[i]. The loop stops at whichever list ends first. For example, diameters {16, 20}
  // with combination {x, 2, 0} give 2 bars of 16 and 0 of 20, each plus the fixed count for that
  // index.
  for (std::size_t i = 1; i <= diametri.size() && i < combinazione.size(); ++i) {
    Barra b;
    b.Diametro = static_cast<float>(diametri[i - 1]);
    b.nBarre = static_cast<short>(combinazione[i] + m.BarreFisseNumero(static_cast<int>(i), fisse));
    b.Tipo = tipo;
    // A diameter whose combined count is zero adds no group, so the section never holds empty
    // groups.
    if (b.nBarre > 0) gruppi.push_back(b);
  }
}

// One holder group: a bar per stirrup leg.
void GruppoReggiCrea(std::vector<Barra>& gruppi, const std::string& tipo) {
  Barra b;
  b.Diametro = static_cast<float>(Stato.DiametroReggistaffe);
  b.nBarre = static_cast<short>(Stato.NumeroBracci);
  b.Tipo = tipo;
  // assign replaces any earlier content with exactly one group, so a repeated call does not pile
  // up holders.
  gruppi.assign(1, b);
}

}  // namespace

void ModelloProgetto::TraveCompone() {
  // The deduction is twice the cover plus one stirrup diameter: cover 20 and stirrup 8 give 48.
  Stato.DetrazioneStaffa = 2 * Stato.CopriferroProgetto + static_cast<float>(Stato.DiametroStaffe);
  SezioneCA& trave = *Trave;
  trave.b1 = BaseArrotondata;
  trave.h1 = AltezzaArrotondata;
  // With no stirrups, the stirrup fields keep whatever values they held before.
  if (!Stato.SenzaStaffe) {
    Staffe& s = trave.StaffeCamp();
    s.Diametro = static_cast<float>(Stato.DiametroStaffe);
    s.NumeroBraccia = Stato.NumeroBracci;
    s.TipoAmin = CodiceStaffa(Stato.NumeroBracci);
    s.PassoEffAmin = PassoStaffe;
    s.GancioChiuso = Stato.GancioStaffe;
  }
  // With a positive moment the tension bars are the bottom ones.
  const bool tesaSotto = SegnoMomento == 1;
  // With SegnoMomento other than 1, the roles swap: the bottom groups take the compression
  // diameters, combination and fixed bars, and the top groups take the tension ones.
  GruppiBarreCrea(*this, trave.CollInf, tesaSotto ? DiametriTesi : DiametriCompressi,
                  tesaSotto ? CombinazioneTesa : CombinazioneCompressa,
                  tesaSotto ? BarreFisseTese : BarreFisseCompresse, "FERRI-INF");
  GruppiBarreCrea(*this, trave.CollSup, tesaSotto ? DiametriCompressi : DiametriTesi,
                  tesaSotto ? CombinazioneCompressa : CombinazioneTesa,
                  tesaSotto ? BarreFisseCompresse : BarreFisseTese, "FERRI-SUP");
  // Both holder groups are rebuilt with the current diameter and one bar per leg on each call.
  GruppoReggiCrea(trave.CollReggiSup, "REGGI-SUP");
  GruppoReggiCrea(trave.CollReggiInf, "REGGI-INF");
}

std::vector<ModelloProgetto::Strato> ModelloProgetto::StratiEffettivi(bool* piuFile) {
  // The beam is composed and its bars placed again first, so the rows always follow the current
  // fields and callers need not compose it themselves.
  TraveCompone();
  Trave->PosizioniTrave();
  std::vector<Strato> strati;
  // The flag is optional. When given, it ends true if any bar has a positive Rientro.
  if (piuFile) *piuFile = false;
  for (const SezioneCA::FerroTrave& f : Trave->FerriTrave()) {
    if (piuFile && f.Rientro > 0) *piuFile = true;
    // Distances run down from the top face: a height of 500 and a bar at y = 40 give 460.
    const float distanza = static_cast<float>(AltezzaArrotondata - f.y);
    const float area = VariabiliPubbliche::AreaBarra(f.Diametro);
    // Bars less than 1E-3 apart in distance share one row, and their areas add up. Three bars at
    // one height become one row with three bar areas.
    auto stesso = [distanza](const Strato& s) { return std::fabs(s.Distanza - distanza) < 1E-3f; };
    const auto s = std::find_if(strati.begin(), strati.end(), stesso);
    if (s == strati.end())
      strati.push_back({area, distanza});
    else
      s->Area += area;
  }
  // Rows come out in increasing distance, so the row nearest the top face is first.
  std::sort(strati.begin(), strati.end(),
            [](const Strato& a, const Strato& b) { return a.Distanza < b.Distanza; });
  return strati;
}

std::vector<int> ModelloProgetto::BarreEscluse(bool tesa, float* area) {
  // Called only so the beam is composed and placed again; the rows themselves are not used here.
  StratiEffettivi();
  // Tension bars are at the bottom under a positive moment, and compression bars are at the bottom
  // under a negative one; the other two cases pick the top groups.
  const bool inferiore = tesa == (SegnoMomento == 1);
  const std::vector<Barra>& gruppi = inferiore ? Trave->CollInf : Trave->CollSup;
  std::vector<int> esclusi;
  float fuori = 0;
  // There is one count per group, in the group order, and each count is weighted by that group's
  // bar area.
  for (std::size_t i = 0; i < gruppi.size(); ++i) {
    esclusi.push_back(Trave->FerriEsclusi(inferiore, i));
    fuori += static_cast<float>(esclusi.back()) * VariabiliPubbliche::AreaBarra(gruppi[i].Diametro);
  }
  if (area) *area = fuori;
  return esclusi;
}

float ModelloProgetto::AsDisegnata(bool tesa) {
  float fuori = 0;
  BarreEscluse(tesa, &fuori);
  // The area the design asks for, less the area of the bars the drawing leaves out.
  return (tesa ? AsTesaEffettiva : AsCompressaEffettiva) - fuori;
}

// Both the width and the composed, placed beam are restored after the test, so callers see the
// beam at its own width again.
bool ModelloProgetto::InBase(float b, const std::function<bool()>& prova) {
  const float arrotondata = BaseArrotondata;
  BaseArrotondata = b;
  TraveCompone();
  Trave->PosizioniTrave();
  const bool vero = prova();
  BaseArrotondata = arrotondata;
  TraveCompone();
  Trave->PosizioniTrave();
  return vero;
}

bool ModelloProgetto::UnaFila(float b, bool inferiore) {
  return InBase(b, [this, inferiore] { return !Trave->PiuFile(inferiore); });
}

float ModelloProgetto::LarghezzaMinima(float da, const std::function<bool()>& prova) {
  // Wider, by a quarter at a time, until it holds, then halved back to the
  // first width that holds.
  float larga = da, stretta = da;
  // If da is zero or negative, nothing is tried and the bisection is skipped. If da passes at
  // once, both bounds stay at da and da is returned. For example, 300 fails and 375 passes.
  for (int k = 0; larga > 0 && k < 40 && !InBase(larga, prova); ++k) {
    stretta = larga;
    larga *= 1.25f;
  }
  // Continuing the example, the search then narrows between 300 and 375 until the gap is under
  // 0.01.
  while (larga - stretta > 0.01f) {
    const float media = (stretta + larga) / 2;
    (InBase(media, prova) ? larga : stretta) = media;
  }
  // larga always ends on the side of the gap that passed, or at da when no search ran.
  return larga;
}

float ModelloProgetto::LarghezzaUnaFila(bool inferiore) {
  // The same face-to-role mapping as in BarreEscluse.
  const bool tesa = inferiore == (SegnoMomento == 1);
  // Side by side is the least.
  const float affiancate =
      tesa ? LarghezzaZona(DiametriTesi, CombinazioneTesa, BarreFisseTese)
           : LarghezzaZona(DiametriCompressi, CombinazioneCompressa, BarreFisseCompresse);
  return LarghezzaMinima(affiancate, [this, inferiore] { return !Trave->PiuFile(inferiore); });
}

float ModelloProgetto::LarghezzaReggi() const { return LarghezzaReggi(Stato.NumeroBracci); }

// The edge deduction passed here is the same one TraveCompone stores in DetrazioneStaffa.
float ModelloProgetto::LarghezzaReggi(int bracci) const {
  const double staffa = Stato.DiametroStaffe;
  return PerEccesso(Staffe::BaseMinima(bracci, staffa, Stato.DiametroReggistaffe,
                                       2 * Stato.CopriferroProgetto + staffa,
                                       SezioneCA::Interferro(Stato.DiametroReggistaffe),
                                       DiametroMassimoBarre()));
}

// With a minimum of 300, only widths below about 299.9997 count as too small, so 300 typed in is
// accepted.
bool ModelloProgetto::SottoMinima(double b, float minima) {
  // The least width as shown; a width typed as it reads is no less.
  return b < minima * (1 - 1E-6);
}
