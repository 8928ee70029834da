// The design as drawn: the beam with every bar where the drawing puts it
// must carry the moment (ultimate limit state) or keep the allowable
// stresses ("Metodo n"); bars further in than designed, in one row or in
// rows, are designed at their own lever arm.
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "analysis/SezioneCA.h"
#include "analysis/SezioneCAreagente.h"
#include "design/ModelloProgetto.h"
#include "model/Formato.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

using VariabiliPubbliche::Stato;

namespace {

// Short of the design by no more than the searches' own tolerance.
constexpr double Tolleranza = 2E-4;
constexpr int MaxGiri = 12;

struct Punto {
  double x, y;
};

// Area, first and second moments of a polygon, about the origin.
struct Momenti {
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
  void Aggiungi(double x, double y, double a) {
    A += a, Sx += a * y, Sy += a * x, Ixx += a * y * y, Iyy += a * x * x, Ixy += a * x * y;
  }
};

Momenti MomentiPoligono(const std::vector<Punto>& p) {
  Momenti m;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Punto& a = p[i];
    const Punto& b = p[(i + 1) % p.size()];
    const double c = a.x * b.y - b.x * a.y;
    m.A += c / 2;
    m.Sy += (a.x + b.x) * c / 6;
    m.Sx += (a.y + b.y) * c / 6;
    m.Iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
    m.Ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
    m.Ixy += (a.x * b.y + 2 * a.x * a.y + 2 * b.x * b.y + b.x * a.y) * c / 24;
  }
  return m;
}

// The part of the polygon where y - y0 - t x >= 0.
std::vector<Punto> Sopra(const std::vector<Punto>& p, double y0, double t) {
  std::vector<Punto> q;
  auto g = [y0, t](const Punto& a) { return a.y - y0 - t * a.x; };
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Punto& a = p[i];
    const Punto& b = p[(i + 1) % p.size()];
    if (g(a) >= 0) q.push_back(a);
    if ((g(a) >= 0) != (g(b) >= 0)) {
      const double s = g(a) / (g(a) - g(b));
      q.push_back({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)});
    }
  }
  return q;
}

struct Tensioni {
  double c = 0;  // concrete at its most compressed corner
  double s = 0;  // steel at its most stretched bar
};

// The cracked b x h rectangle (x from the middle, y up from the bottom) under
// a moment M that compresses its top, its bars counted n times: the neutral
// axis y = y0 + t x is found with its tilt, which bars not symmetric about
// the axis of the section give it.
Tensioni TensioniFessurata(double b, double h, const std::vector<SezioneCA::FerroTrave>& ferri,
                           double n, double M) {
  const std::vector<Punto> rettangolo{{-b / 2, 0}, {b / 2, 0}, {b / 2, h}, {-b / 2, h}};
  auto momenti = [&](double y0, double t) {
    Momenti m = MomentiPoligono(Sopra(rettangolo, y0, t));
    for (const SezioneCA::FerroTrave& f : ferri)
      m.Aggiungi(f.x, f.y, n * VariabiliPubbliche::AreaBarra(f.Diametro));
    return m;
  };
  double y0 = h / 2, t = 0;
  Momenti m;
  for (int k = 0; k < 50; ++k) {
    // The depth at which the section is balanced about its axis.
    double basso = -b * std::fabs(t) - 1, alto = h + b * std::fabs(t) + 1;
    for (int i = 0; i < 60; ++i) {
      y0 = (basso + alto) / 2;
      m = momenti(y0, t);
      (m.Sx - y0 * m.A - t * m.Sy > 0 ? basso : alto) = y0;
    }
    // The axis conjugate to the moment's: no moment about y.
    const double xg = m.Sy / m.A, yg = m.Sx / m.A;
    const double tNuova = (m.Ixy - m.A * xg * yg) / (m.Iyy - m.A * xg * xg);
    const bool ferma = std::fabs(tNuova - t) < 1E-9;
    t = tNuova;
    if (ferma) break;
  }
  const double xg = m.Sy / m.A, yg = m.Sx / m.A;
  const double Ixx = m.Ixx - m.A * yg * yg, Iyy = m.Iyy - m.A * xg * xg,
               Ixy = m.Ixy - m.A * xg * yg;
  const double k = M / (Ixx - Ixy * Ixy / Iyy);
  auto sigma = [&](double x, double y) { return k * ((y - yg) - t * (x - xg)); };
  Tensioni s{std::max(sigma(-b / 2, h), sigma(b / 2, h)), 0};
  for (const SezioneCA::FerroTrave& f : ferri) s.s = std::max(s.s, -n * sigma(f.x, f.y));
  return s;
}

std::string Cifre(double x, const char* schema) { return Formattazione::Formato(x, schema); }

}  // namespace

double ModelloProgetto::PortataDisegnata(std::string* testo) {
  StratiEffettivi();
  std::vector<SezioneCA::FerroTrave> ferri = Trave->FerriTrave();
  const double h = AltezzaArrotondata;
  // Compressed on top: a beam under a negative moment is turned over.
  if (SegnoMomento != 1)
    for (SezioneCA::FerroTrave& f : ferri) f.y = h - f.y;
  if (Stato.TipoVerificaProgetto == 0) {
    std::vector<Strato> strati;
    for (const SezioneCA::FerroTrave& f : ferri)
      strati.push_back({VariabiliPubbliche::AreaBarra(f.Diametro), static_cast<float>(h - f.y)});
    SezioneCAreagente sezione;
    SezCARettCrea(sezione, BaseArrotondata, AltezzaArrotondata, strati, Stato.RapportoN);
    double MRd = 0;
    try {
      MRd = MomentoUltimoProva(sezione);
    } catch (const ProvaImpossibile&) {
    }
    if (testo)
      *testo = "Le barre come disegnate portano MRd = " + Cifre(MRd / 1e6, "0.0") +
               " kNm anziché MEd = " + Cifre(AzioneMx[0] / 1e6, "0.0") + " kNm";
    return MRd / AzioneMx[0];
  }
  const double sigmaS = Stato.SigmaSAmm[static_cast<std::size_t>(Stato.TipoAcciaioProgetto)];
  const Tensioni s = TensioniFessurata(BaseArrotondata, h, ferri, Stato.RapportoN[0], AzioneMx[1]);
  if (testo)
    *testo = "Le barre come disegnate danno σc = " + Cifre(s.c, "0.00") +
             " e σs = " + Cifre(s.s, "0.0") + " N/mm² anziché " + Cifre(Stato.SigmaCAmm, "0.00") +
             " e " + Cifre(sigmaS, "0.0") + " N/mm² ammissibili";
  return std::min(Stato.SigmaCAmm / s.c, sigmaS / s.s);
}

void ModelloProgetto::RientroMinimo(float corto, const std::function<double(float)>& porta) {
  // Both dimensions fixed: only the steel grows, and with it its rows, so a
  // step to the rows' centroid may overshoot; the least step that carries,
  // to a millimetre, is designed again.
  float lungo = RientroTeso;
  while (lungo - corto > 1) {
    const float medio = (corto + lungo) / 2;
    (porta(medio) >= 1 - Tolleranza ? lungo : corto) = medio;
  }
  if (RientroTeso != lungo) porta(lungo);
}

bool ModelloProgetto::ProgettaComeDisegnata(const std::string& osservazioni) {
  // What the bars drawn carry, told beside what was asked.
  auto scrive = [this] {
    std::string testo;
    PortataDisegnata(&testo);
    OsservazioniScrive(testo + ": aumentare le dimensioni della sezione.");
  };
  double portata = PortataDisegnata();
  if (portata >= 1 - Tolleranza) return true;
  // Bars left out where they do not fit. With both dimensions fixed more
  // steel further in fits less; a dimension designed grows with the steel.
  const bool fissa = Stato.DimensioneFissa == 2;
  auto costruibili = [this] {
    StratiEffettivi();
    return Trave->FerriEsclusi(true) + Trave->FerriEsclusi(false) == 0;
  };
  if (fissa && !costruibili()) {
    scrive();
    return true;
  }
  float migliore = RientroTeso;
  double portataMigliore = portata;
  // Designed again at DistanzaTesa(), quietly: the boxes were said by the
  // design asked; false when that gives none.
  auto progetta = [this, &osservazioni](float rientro) {
    platform::SenzaMessaggi muti;
    RientroTeso = rientro;
    AltezzaUtile = AltezzaSezione - DistanzaTesa();
    Osservazioni = osservazioni;
    try {
      return Dimensiona();
    } catch (const std::exception&) {
      return false;
    }
  };
  // Bars that keep the clear spacing, in rows if need be, are not traded
  // for more that do not.
  auto distanziate = [this] {
    StratiEffettivi();
    return Trave->InterferroTenuto(true) && Trave->InterferroTenuto(false);
  };
  const bool distanziateAllInizio = distanziate();
  // Whether the design at rientro carries as drawn: 0 where it cannot be
  // designed or built at all, short of carrying while bars are left out.
  auto porta = [&](float rientro) {
    if (!progetta(rientro) || (distanziateAllInizio && !distanziate())) return 0.0;
    if (costruibili()) return PortataDisegnata();
    return fissa ? 0.0 : std::min(PortataDisegnata(), 1 - 2 * Tolleranza);
  };
  auto tiene = [&](double p) {
    if (p > portataMigliore) {
      portataMigliore = p;
      migliore = RientroTeso;
    }
    portata = p;
  };
  float corto = RientroTeso;  // the last that falls short
  for (int k = 0; k < MaxGiri && portata < 1 - Tolleranza; ++k) {
    // The centroid of the tension bars drawn, then further in by what the
    // bars drawn still lack.
    double area = 0, momento = 0;
    for (const Strato& s : StratiEffettivi()) {
      const double dalBordo = SegnoMomento == 1 ? AltezzaArrotondata - s.Distanza : s.Distanza;
      if (dalBordo > AltezzaArrotondata / 2) continue;
      area += s.Area;
      momento += s.Area * dalBordo;
    }
    const float baricentro = static_cast<float>(momento / area) - DistanzaFerri;
    const float rientro =
        baricentro > RientroTeso + 0.5f
            ? baricentro
            : RientroTeso + static_cast<float>(std::max((1 - portata) * AltezzaUtile, 1.0));
    corto = RientroTeso;
    tiene(porta(rientro));
    if (portata > 0) continue;
    // Between the last round short and the first that cannot be built, to
    // a millimetre: a round there may carry.
    for (float lungo = rientro; lungo - corto > 1;) {
      const float medio = (corto + lungo) / 2;
      tiene(porta(medio));
      if (portata >= 1 - Tolleranza) break;
      (portata == 0 ? lungo : corto) = medio;
    }
    break;
  }
  if (portata >= 1 - Tolleranza) {
    if (fissa) RientroMinimo(corto, porta);
    return true;
  }
  if (RientroTeso != migliore && !progetta(migliore)) return false;
  scrive();
  return true;
}
