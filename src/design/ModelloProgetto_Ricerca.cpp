// The searches of the sizing: the width or depth bracketed between the least
// section that holds the bars and one strong enough, and the reinforcement
// ratio of a fixed rectangle.
#include <algorithm>
#include <cmath>

#include "analysis/SezioneCA.h"
#include "design/ModelloProgetto.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

using VariabiliPubbliche::Stato;

namespace {

// Caps the doubling and halving steps of the searches: growing past it throws std::domain_error,
// while shrinking past it settles on the last section strong enough.
constexpr int MaxPassiRicerca = 101;

constexpr const char* SoliReggistaffe =
    "Il momento resistente è portato dai soli reggistaffe,\r\nanche senza calcestruzzo!";

}  // namespace

// The width of one row of bars: the row itself as SezioneCA::LarghezzaFila gives it, plus cover
// and stirrup on each side (no stirrup when SenzaStaffe).
float ModelloProgetto::LarghezzaStrato(int nBarre, double sommaDiametri, double fiMax) const {
  const double staffa = Stato.SenzaStaffe ? 0 : Stato.DiametroStaffe;
  return static_cast<float>(2 * (Stato.CopriferroProgetto + staffa) +
                            SezioneCA::LarghezzaFila(nBarre, sommaDiametri, fiMax));
}

// Rounds up at the fourth significant figure. For mm = 237.42, log10 gives floor 2, so the step is
// 0.1 and the result is 237.5. The 1E-3 keeps a value already on a step from rising by rounding
// noise. With oltre, a value already on a step, such as 237.4, still rises to 237.5. Non-positive
// values come back unchanged.
float ModelloProgetto::PerEccesso(double mm, bool oltre) {
  if (!(mm > 0)) return static_cast<float>(mm);
  const double passo = std::pow(10.0, std::floor(std::log10(mm)) - 3);
  double x = std::ceil(mm / passo - 1E-3) * passo;
  if (oltre && x <= mm) x += passo;
  return static_cast<float>(x);
}

// Takes the larger of two widths. One is the width of the holders, or of two of the largest
// tension bars (0 when there are none). The other keeps the bars more than a diameter from the
// centre. When the centre rule wins, copriferro is set and the width is rounded strictly above it.
float ModelloProgetto::BaseMinima(bool* copriferro) const {
  const double staffa = Stato.SenzaStaffe ? 0 : Stato.DiametroStaffe;
  double b;
  if (Stato.NumeroBracci > 0) {
    b = LarghezzaReggi();
  } else {
    const int fi =
        DiametriTesi.empty() ? 0 : *std::max_element(DiametriTesi.begin(), DiametriTesi.end());
    b = LarghezzaStrato(2, 2.0 * fi, fi);
  }
  // The bars more than a diameter from the centre (CopriferroRifiutato).
  const double centro = 2 * (Stato.CopriferroProgetto + staffa) + 3.0 * DiametroMassimoBarre();
  if (copriferro) *copriferro = centro >= b;
  return centro >= b ? PerEccesso(centro, true) : PerEccesso(b);
}

// An empty result marks a section that cannot balance, which yEquazione signals by throwing
// ProvaImpossibile.
std::optional<double> ModelloProgetto::Residuo(double x) {
  try {
    return yEquazione(x, std::nullopt);
  } catch (const ProvaImpossibile&) {
    return std::nullopt;
  }
}

// A positive residual means too weak and a negative one means it carries. The result is Trovata
// with x at a root, or Intervallo with x1 weak and x2 strong. It is Minima with x the least strong
// section found.
ModelloProgetto::Ricerca ModelloProgetto::DimensioneCambioSegno(double& x, double minimo,
                                                                double tolleranza, double& x1,
                                                                double& x2) {
  auto radice = [tolleranza](const std::optional<double>& f) {
    return f && std::fabs(*f) < tolleranza;
  };
  x = std::max(x, minimo);
  std::optional<double> f = Residuo(x);
  if (radice(f)) return Ricerca::Trovata;
  // forte carries the moment; sotto, below it, is too weak (debole) or
  // cannot balance.
  double forte = x, sotto = 0;
  bool debole = false;
  // Weak or unbalanced at the start, so the section doubles until its residual turns negative.
  if (!f || *f > 0) {
    for (int k = 0;; ++k) {
      if (k == MaxPassiRicerca) throw std::domain_error("ricerca");
      sotto = x;
      debole = f.has_value();
      x *= 2;
      f = Residuo(x);
      if (radice(f)) return Ricerca::Trovata;
      if (f && *f < 0) break;
    }
    forte = x;
  } else {
    // Strong at the start, so it halves toward minimo. On reaching minimo, or the step cap, it
    // stops at the last strong size.
    for (int k = 0;; ++k) {
      if (forte <= minimo || k == MaxPassiRicerca) {
        x = forte;
        return Ricerca::Minima;
      }
      x = std::max(forte / 2, minimo);
      f = Residuo(x);
      if (radice(f)) return Ricerca::Trovata;
      if (!f || *f > 0) {
        sotto = x;
        debole = f.has_value();
        break;
      }
      forte = x;
    }
  }
  // Only a real positive residual at the weak end brackets a change of sign.
  if (debole) {
    x1 = sotto;
    x2 = forte;
    return Ricerca::Intervallo;
  }
  // The least section that balances, unless a root comes before it.
  for (int k = 0; k < MaxPassiRicerca && forte - sotto > 1E-4 * forte; ++k) {
    // The weak end cannot balance here. A missing residual raises sotto and a negative one lowers
    // forte. A positive one gives a bracket, and the loop ends at a relative width of 1E-4.
    x = (sotto + forte) / 2;
    f = Residuo(x);
    if (radice(f)) return Ricerca::Trovata;
    if (f && *f > 0) {
      x1 = x;
      x2 = forte;
      return Ricerca::Intervallo;
    }
    (f ? forte : sotto) = x;
  }
  x = forte;
  return Ricerca::Minima;
}

bool ModelloProgetto::DimensioneCerca(double& x, double minimo, double tolleranza, bool& minima) {
  double x1 = 0, x2 = 0;
  const Ricerca esito = DimensioneCambioSegno(x, minimo, tolleranza, x1, x2);
  minima = esito == Ricerca::Minima;
  if (esito == Ricerca::Intervallo) {
    bool trovata = false;
    x = Matematica::RadiceRegulaFalsi(*this, x1, x2, tolleranza, std::nullopt, &trovata);
    return trovata;
  }
  if (!minima) return true;
  (IncognitaAltezza ? AltezzaSezione : BaseSezione) = static_cast<float>(x);
  AltezzaUtile = AltezzaSezione - DistanzaTesa();
  // The steel for the moment, not for the strain asked, which no section
  // this small reaches.
  if (!ArmaturaSezioneFissa()) return false;
  MinimaSegnala(minimo);
  return true;
}

// The design may change Stato.EpsSProgetto. Its value is kept in EpsSDelProgetto and the requested
// one is put back, so later designs start from the request.
bool ModelloProgetto::ArmaturaSezioneFissa() {
  const float richiesta = Stato.EpsSProgetto;
  const bool progettata =
      Stato.TipoVerificaProgetto == 0 ? ProgettaSLUarmatura() : ProgettaTaArmatura();
  IncognitaRapporto = false;
  EpsSDelProgetto = Stato.EpsSProgetto;
  Stato.EpsSProgetto = richiesta;
  return progettata;
}

// Positive means too little steel, so ro doubles until the sign flips. The doubling stops once ro
// passes one half, so from 0.01 it ends at 0.64 at most and never above 1.
bool ModelloProgetto::RoCambioSegno(double& x, double& f) {
  const bool debole = f > 0;
  // Never more steel than the whole section.
  for (int k = 0; k < MaxPassiRicerca && (f > 0) == debole && !(debole && 2 * x > 1); ++k) {
    x = debole ? 2 * x : x / 2;
    f = yEquazione(x, std::nullopt);
  }
  if ((f > 0) != debole) return true;
  platform::MsgBox(debole ? "Nessuna armatura porta il momento sollecitante:\r\n"
                            "aumentare le dimensioni della sezione!"
                          : SoliReggistaffe,
                   platform::Pulsanti::Ok, platform::Icona::Esclamazione);
  return false;
}

bool ModelloProgetto::RapportoCerca(double ro, double tolleranza) {
  IncognitaRapporto = true;
  // Holders and fixed bars are there anyway: when they carry the moment, no
  // more steel is needed.
  const double presenti = AreaReggistaffe + AsFissaTesa;
  if (presenti > 0) {
    double roPresenti = presenti / (static_cast<double>(AltezzaUtile) * BaseSezione);
    // When the holders and fixed tension bars alone leave a residual under the tolerance, their
    // area becomes the tension steel.
    if (yEquazione(roPresenti, std::nullopt) < tolleranza) {
      AsTesa = static_cast<float>(presenti);
      AsCompressa = Ass1Funz(AsTesa);
      OsservazioniScrive(SoliReggistaffe);
      return true;
    }
    ro = std::max(ro, roPresenti);
  }
  double f = yEquazione(ro, std::nullopt);
  // ro1 keeps the start and ro2 the first ratio of the other sign, and regula falsi searches
  // between them.
  if (std::fabs(f) >= tolleranza) {
    double ro1 = ro, ro2 = ro;
    if (!RoCambioSegno(ro2, f)) return false;
    bool trovata = false;
    ro = Matematica::RadiceRegulaFalsi(*this, ro1, ro2, tolleranza, std::nullopt, &trovata);
    if (!trovata) return false;
  }
  AsTesa = static_cast<float>(ro * AltezzaUtile * BaseSezione);
  AsCompressa = Ass1Funz(AsTesa);
  return true;
}
