// A whole run of the rectangular design as the window makes it at every
// change: the inputs read, the section sized, the bars of both zones chosen
// among the automatic diameters, the stirrups designed and the result texts
// written; C25/30 and B450C, 250 kNm and 120 kN on a 300 x 600 beam.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "SezioniBench.h"
#include "analysis/Correnti.h"
#include "analysis/SezioneCA.h"
#include "design/ModelloProgetto.h"
#include "drawing/Grafica_Disegno.h"
#include "platform/FormInMemoria.h"
#include "platform/MsgBoxScriptato.h"
#include "platform/SurfaceRegistrata.h"

namespace {

// metodo 0 ultimate limit state, 1 allowable stress; fissa 0 the depth,
// 1 the width, 2 both; the automatic diameters from dMin to dMin + 4.
// The window's boxes of a design; the rounding step of both dimensions.
void Caselle(platform::FormInMemoria& f, int metodo, const std::string& M, const std::string& passo,
             int dMin, int dMax) {
  for (int i = 0; i < 2; ++i) {
    f.Controllo("F_Mxsd", i).SetText(M);
    f.Controllo("F_Vsd", i).SetText("120");
    f.Controllo("TextArrotonda", i).SetText(passo);
    f.Controllo("OpTipoVerifica", i).SetValue(i == metodo ? 1 : 0);
  }
  f.Controllo("txtPro", 1).SetText("0");
  f.Controllo("txtCotTeta").SetText("2.5");
  f.Controllo("DiaMin").SetText(std::to_string(dMin));
  f.Controllo("DiaMax").SetText(std::to_string(dMax));
}

void Progetto(benchmark::State& state, int metodo, int fissa, int dMin) {
  SezioniBench::MaterialiSlu(100);
  VariabiliPubbliche::Stato.UnitaLunghezza = "mm";
  VariabiliPubbliche::Stato.DimensioneFissa = fissa;
  platform::FormInMemoria f("ProgettoSezione");
  ModelloProgetto m(f);
  m.OpzioniInizializza();
  Caselle(f, metodo, "250", "50", dMin, dMin + 4);
  f.Controllo("txtPro", 0).SetText("20");
  for (auto _ : state) {
    // Every run starts from the same boxes, as the window shows them.
    f.Controllo("txtSez", 0).SetText("600");
    f.Controllo("txtSez", 1).SetText("300");
    m.Osservazioni.clear();
    if (!m.LeggiDati() || !m.Progetta()) std::abort();
    benchmark::DoNotOptimize(m.RisultatiTesti());
  }
}

// What a designed beam drawn breaks: legs nearer than a stirrup's two bends,
// or a bar nearer than the clear spacing, max(20 mm, the larger diameter),
// to another bar, a holder (in the plane) or a leg's face without the remark
// on its zone's bars, or two holders without theirs. Empty when none.
std::string Violazione(ModelloProgetto& m) {
  using VariabiliPubbliche::Stato;
  const std::string avvisi = m.RisultatiTesti().txtOsservazioni;
  auto detto = [&avvisi](const char* testo) { return avvisi.find(testo) != std::string::npos; };
  SezioneCA& trave = *m.Trave;
  const std::vector<SezioneCA::FerroTrave> ferri = trave.FerriTrave();
  const Vettore<double> assi =
      Stato.SenzaStaffe ? Vettore<double>{} : trave.StaffeCamp().AssiBracci();
  const double phi = Stato.DiametroStaffe;
  for (int k = assi.Lb(); k < assi.Ub(); ++k)
    if (assi(k + 1) - assi(k) < 5 * phi - 1E-6) return "bracci sovrapposti";
  // The holders come first, then the bottom bars, then the top ones.
  const std::size_t reggi = 2 * static_cast<std::size_t>(Stato.NumeroBracci);
  const std::size_t inferiori =
      reggi + static_cast<std::size_t>(SezioneCA::TotaleBarre(trave.CollInf));
  auto barreDette = [&](std::size_t k) {
    return k >= reggi && detto(k < inferiori ? "Le barre inferiori non hanno"
                                             : "Le barre superiori non hanno");
  };
  for (std::size_t i = 0; i < ferri.size(); ++i) {
    const SezioneCA::FerroTrave& a = ferri[i];
    for (std::size_t j = i + 1; j < ferri.size(); ++j) {
      const SezioneCA::FerroTrave& b = ferri[j];
      const double luce = std::hypot(a.x - b.x, a.y - b.y) - (a.Diametro + b.Diametro) / 2;
      if (luce >= SezioneCA::Interferro(std::max(a.Diametro, b.Diametro)) - 1E-6) continue;
      if (j < reggi ? !detto("I reggistaffe non hanno") : !barreDette(i) && !barreDette(j))
        return "barra " + std::to_string(j) + " a " + std::to_string(luce) + " dalla " +
               std::to_string(i);
    }
    for (int k = assi.Lb(); i >= reggi && k <= assi.Ub(); ++k)
      if (std::fabs(a.x - assi(k)) - (phi + a.Diametro) / 2 <
              SezioneCA::Interferro(a.Diametro) - 1E-6 &&
          !barreDette(i))
        return "barra " + std::to_string(i) + " sul braccio " + std::to_string(k);
  }
  return "";
}

// Beams of fixed widths, the depth designed or fixed at 50 cm, and of free
// width in a 50 cm depth (with a rounding step for 4 legs), by both
// methods, over legs (0: no stirrups), moments, covers, holders, stirrups
// and bar diameters: each designed one is checked, the refused ones are
// skipped.
void Spaziature(benchmark::State& state) {
  using VariabiliPubbliche::Stato;
  SezioniBench::MaterialiSlu(100);
  Stato.UnitaLunghezza = "mm";
  platform::FormInMemoria f("ProgettoSezione");
  ModelloProgetto m(f);
  m.OpzioniInizializza();
  const int metodi[] = {0, 1}, fisse[] = {1, 2}, bracci[] = {0, 2, 4, 6}, staffe[] = {8, 10},
            reggi[] = {12, 16}, copriferri[] = {20, 40}, minimi[] = {12, 16, 20},
            basi[] = {0, 100, 180, 250, 300, 400};
  const char* momenti[] = {"20", "60", "180", "400"};
  int progettate = 0;
  for (auto _ : state) {
    for (int k = 0; k < 2 * 2 * 4 * 2 * 2 * 2 * 3 * 4 * 6; ++k) {
      // k read digit by digit in the sizes of the lists.
      int resto = k;
      auto cifra = [&resto](const auto& lista) {
        const auto& x = lista[resto % std::size(lista)];
        resto /= static_cast<int>(std::size(lista));
        return x;
      };
      const int metodo = cifra(metodi), fissa = cifra(fisse), n = cifra(bracci);
      const int phi = cifra(staffe), fiReggi = cifra(reggi), c = cifra(copriferri);
      const int dMin = cifra(minimi);
      const char* M = cifra(momenti);
      const int b = cifra(basi);
      if (b == 0 && fissa == 2) continue;
      Stato.DimensioneFissa = b > 0 ? fissa : 0;
      Stato.SenzaStaffe = n == 0;
      Caselle(f, metodo, M, b > 0 || n != 4 ? "0" : "50", dMin, dMin + 4);
      f.Controllo("txtSez", 0).SetText("500");
      f.Controllo("txtSez", 1).SetText(b > 0 ? std::to_string(b) : "");
      f.Controllo("txtPro", 0).SetText(std::to_string(c));
      f.Controllo("ComboBracci").SetText(std::to_string(n));
      f.Controllo("ComboStaffe").SetText(std::to_string(phi));
      f.Controllo("ComboReggi").SetText(std::to_string(fiReggi));
      m.Osservazioni.clear();
      if (!m.LeggiDati() || !m.Progetta()) continue;
      ++progettate;
      const std::string v = Violazione(m);
      if (v.empty()) continue;
      std::fprintf(stderr, "%s: metodo %d, %d bracci φ%d, reggi φ%d, c %d, φ%d-%d, M %s, b %g\n",
                   v.c_str(), metodo, n, phi, fiReggi, c, dMin, dMin + 4, M, m.BaseArrotondata);
      std::abort();
    }
  }
  state.counters["progettate"] = progettate;
}

// The designed beam verified as the main window verifies a section: b x h
// with every holder and bar where the drawing puts it, Mx alone. Empty when
// it carries MEd (ultimate limit state) or keeps both allowable stresses
// ("Metodo n"), to the strips' and the fixed point's precision; within 1 %
// with its bars in one row.
std::string Carenza(ModelloProgetto& m) {
  using VariabiliPubbliche::Stato;
  SezioneCA& s = *VariabiliPubbliche::SezioneCorrente();
  const double b = m.BaseArrotondata, h = m.AltezzaArrotondata;
  s.Coordinate(Vettore<double>{-b / 2, b / 2, b / 2, -b / 2}, Vettore<double>{0, 0, h, h}, 4);
  const std::vector<SezioneCA::FerroTrave> ferri = m.Trave->FerriTrave();
  const int n = static_cast<int>(ferri.size());
  Vettore<float> x(1, n), y(1, n), aree(1, n);
  for (int i = 1; i <= n; ++i) {
    const SezioneCA::FerroTrave& f = ferri[static_cast<std::size_t>(i - 1)];
    x(i) = static_cast<float>(f.x);
    y(i) = static_cast<float>(f.y);
    aree(i) = VariabiliPubbliche::AreaBarra(f.Diametro);
  }
  const Vettore<float> nessuno;
  s.BarreDati(n, x, y, aree, Stato.RapportoN, 0, nessuno, nessuno, nessuno, nessuno);
  s.xPtoCalcoloM = 0;
  s.yPtoCalcoloM = static_cast<float>(h / 2);
  const double segno = m.SegnoMomento == 1 ? 1 : -1;
  s.Sollecitazioni({0, 0}, {segno * m.AzioneMx[0], segno * m.AzioneMx[1]}, {0, 0});
  // In one row or in rows alike, to the strips' precision.
  const double margine = Stato.TipoVerificaProgetto == 0 ? 1E-3 : 5E-3;
  char testo[120] = "";
  if (Stato.TipoVerificaProgetto == 0) {
    Stato.TipoVerifica = m.SegnoMomento == 1 ? 0 : 2;
    s.CalcolaTramok1(0);
    const double MRd = std::fabs(s.MomentoUltimoX);
    if (s.EsitoSlu != EsitoCalcoloSlu::Riuscito || MRd < m.AzioneMx[0] * (1 - margine))
      std::snprintf(testo, sizeof testo, "MRd %g < MEd %g", MRd / 1e6, m.AzioneMx[0] / 1e6);
    return testo;
  }
  Stato.TipoVerifica = 1;
  s.PressoFlessioneMetodoN();
  double epsS = 0;
  for (int i = 1; i <= s.EpsFerri.Ub(); ++i) epsS = std::max(epsS, s.EpsFerri(i));
  const double sigmaC = s.Sig_c_max, sigmaS = epsS * Stato.ModuloEs;
  if (s.EsitoMetodoN != EsitoCalcoloMetodoN::Riuscito ||
      sigmaC > Stato.SigmaCAmm * (1 + margine) || sigmaS > Stato.SigmaSAmm[0] * (1 + margine))
    std::snprintf(testo, sizeof testo, "sigma_c %g, sigma_s %g", sigmaC, sigmaS);
  return testo;
}

// What no one can build in a designed beam drawn: a bar partly outside
// b x h, a bar over another (centres closer than the sum of the radii), a
// bottom bar at or above a top one; a remark said twice; or an "As" box
// that is not the tension bars drawn, holders included. Empty when none.
std::string NonCostruibile(ModelloProgetto& m) {
  using VariabiliPubbliche::Stato;
  const double b = m.BaseArrotondata, h = m.AltezzaArrotondata;
  const std::vector<SezioneCA::FerroTrave> ferri = m.Trave->FerriTrave();
  // The holders of each zone, then the bottom bars drawn, then the top ones.
  const std::size_t n = Stato.SenzaStaffe ? 0 : static_cast<std::size_t>(Stato.NumeroBracci);
  const std::size_t inferiori =
      2 * n + static_cast<std::size_t>(SezioneCA::TotaleBarre(m.Trave->CollInf) -
                                       m.Trave->FerriEsclusi(true));
  auto sotto = [&](std::size_t i) { return i < n || (i >= 2 * n && i < inferiori); };
  double tese = 0;
  for (std::size_t i = 0; i < ferri.size(); ++i) {
    const SezioneCA::FerroTrave& a = ferri[i];
    if (sotto(i) == (m.SegnoMomento == 1)) tese += VariabiliPubbliche::AreaBarra(a.Diametro);
    const double r = a.Diametro / 2;
    if (std::fabs(a.x) + r > b / 2 + 1E-6 || a.y < r - 1E-6 || a.y + r > h + 1E-6)
      return "barra fuori dal calcestruzzo";
    for (std::size_t j = i + 1; j < ferri.size(); ++j) {
      const SezioneCA::FerroTrave& c = ferri[j];
      if (std::hypot(a.x - c.x, a.y - c.y) < r + c.Diametro / 2 - 1E-6)
        return "barra sopra un'altra";
      if (sotto(i) != sotto(j) && (sotto(i) ? a.y >= c.y : a.y <= c.y)) return "file incrociate";
    }
  }
  const TestiRisultati testi = m.RisultatiTesti();
  if (std::fabs(std::atof(testi.txtAs[m.SegnoMomento == 1 ? 0 : 1].c_str()) - tese) > 1)
    return "As diversa dalle barre disegnate";
  const std::string righe = "\r\n" + testi.txtOsservazioni + "\r\n";
  for (std::size_t p = 0, q; (q = righe.find("\r\n", p + 2)) != std::string::npos; p = q)
    if (righe.find(righe.substr(p, q - p + 2), q) != std::string::npos)
      return "osservazione ripetuta: " + righe.substr(p + 2, q - p - 2);
  return "";
}

// Whether two leaders (colour 8) of the beam's detailing drawing cross, drawn
// on a picture that records its lines.
bool RichiamiIncrociati(ModelloProgetto& m) {
  platform::SurfaceRegistrata video{600, 700};
  video.Scale();
  m.Trave->TipoPlottaggio = "CON-STAFFE";
  m.Trave->PlottaSezione("VIDEO", &video);
  std::vector<std::vector<double>> richiami;
  for (const platform::ChiamataSurface& c : video.Chiamate("Line"))
    if (c.numeri[4] == Grafica::ColoreRgb(8)) richiami.push_back(c.numeri);
  // Which side of a's line the end k of b lies on.
  auto lato = [](const std::vector<double>& a, const std::vector<double>& b, int k) {
    return (a[2] - a[0]) * (b[k + 1] - a[1]) - (a[3] - a[1]) * (b[k] - a[0]);
  };
  for (const std::vector<double>& a : richiami)
    for (const std::vector<double>& b : richiami)
      if (lato(a, b, 0) * lato(a, b, 2) < 0 && lato(b, a, 0) * lato(b, a, 2) < 0) return true;
  return false;
}

// Beams of each code, method and fixed dimension over moments up to those
// no section of them carries, A's/As, legs and covers, bars of 12 to 16 mm
// that stand in rows in the narrow ones: each design's beam as drawn can be
// built, its leaders do not cross, and it carries what it was designed for,
// or its remark says what its bars carry.
void ComeDisegnate(benchmark::State& state) {
  using VariabiliPubbliche::Stato;
  int progettate = 0, corrette = 0, escluse = 0;
  for (auto _ : state) {
    for (int normativa = 0; normativa < 2; ++normativa) {
      SezioniBench::MaterialiSlu(200);
      Stato.UnitaLunghezza = "mm";
      Stato.Normativa = normativa;
      // C25/30 under NTC, C40/50 under DM 1996.
      if (normativa == 1) {
        Stato.Fcd = 21.25;
        VariabiliPubbliche::MaterialiCorrenti().InizializzaMateriali(200000);
      }
      platform::FormInMemoria f("ProgettoSezione");
      ModelloProgetto m(f);
      m.OpzioniInizializza();
      for (int k = 0; k < 2 * 3 * 5 * 2 * 3 * 2; ++k) {
        int resto = k;
        auto cifra = [&resto](int quante) {
          const int c = resto % quante;
          resto /= quante;
          return c;
        };
        const int metodo = cifra(2), fissa = cifra(3);
        const char* M =
            std::array{"40", "120", "-250", "500", "-1500"}[static_cast<std::size_t>(cifra(5))];
        const char* beta = cifra(2) ? "70" : "0";
        const int bracci = 2 * (1 + cifra(3)), c = cifra(2) ? 40 : 20;
        Stato.DimensioneFissa = fissa;
        Caselle(f, metodo, M, "0", 12, 16);
        f.Controllo("txtPro", 1).SetText(beta);
        f.Controllo("txtSez", 0).SetText(fissa == 0 ? "500" : "600");
        f.Controllo("txtSez", 1).SetText(fissa == 1 ? "200" : "250");
        f.Controllo("txtPro", 0).SetText(std::to_string(c));
        f.Controllo("ComboBracci").SetText(std::to_string(bracci));
        f.Controllo("ComboStaffe").SetText("8");
        f.Controllo("ComboReggi").SetText("14");
        m.Osservazioni.clear();
        if (!m.LeggiDati() || !m.Progetta()) continue;
        ++progettate;
        if (const std::string guasto = NonCostruibile(m); !guasto.empty()) {
          std::fprintf(stderr, "%s: normativa %d, metodo %d, fissa %d, M %s, beta %s, %d bracci\n",
                       guasto.c_str(), normativa, metodo, fissa, M, beta, bracci);
          std::abort();
        }
        if (RichiamiIncrociati(m)) {
          std::fprintf(stderr, "richiami incrociati: normativa %d, metodo %d, fissa %d, M %s\n",
                       normativa, metodo, fissa, M);
          std::abort();
        }
        escluse += m.Trave->FerriEsclusi(true) + m.Trave->FerriEsclusi(false) > 0;
        const std::string carenza = Carenza(m);
        if (carenza.empty()) {
          ++corrette;
          continue;
        }
        if (m.RisultatiTesti().txtOsservazioni.find("Le barre come disegnate") != std::string::npos)
          continue;
        std::fprintf(stderr,
                     "%s: normativa %d, metodo %d, fissa %d, M %s, beta %s, %d bracci, c %d\n",
                     carenza.c_str(), normativa, metodo, fissa, M, beta, bracci, c);
        std::abort();
      }
    }
  }
  state.counters["progettate"] = progettate;
  state.counters["corrette"] = corrette;
  state.counters["escluse"] = escluse;  // designs with bars left out
}

// The width a legs' box names, mm: the number after "almeno"; 0 without one.
double BaseDetta(const platform::MsgBoxScriptato& box) {
  const std::string testo = box.Mostrati().empty() ? "" : box.Mostrati().back().testo;
  const std::size_t p = testo.find("bracci non vi stanno: occorre una base di almeno ");
  return p == std::string::npos ? 0 : std::atof(testo.c_str() + testo.find("almeno ", p) + 7);
}

// Narrow beams of fixed width refused for their legs, over legs, holders,
// stirrups, covers and bars: each is designed at the width its box names,
// with no remark on its holders and no other least width, and refused
// 0.01 mm below it; the width-free design holds it at that width, and fewer
// legs advised are designed. Any fault aborts.
void RifiutiBracci(benchmark::State& state) {
  using VariabiliPubbliche::Stato;
  SezioniBench::MaterialiSlu(100);
  Stato.UnitaLunghezza = "mm";
  Stato.SenzaStaffe = false;
  platform::FormInMemoria f("ProgettoSezione");
  ModelloProgetto m(f);
  m.OpzioniInizializza();
  platform::MsgBoxScriptato box;
  int rifiutate = 0;
  auto prova = [&](int fissa, double b, int bracci) {
    Stato.DimensioneFissa = fissa;
    f.Controllo("txtSez", 0).SetText("600");
    f.Controllo("txtSez", 1).SetText(fissa == 0 ? "" : std::to_string(b));
    f.Controllo("ComboBracci").SetText(std::to_string(bracci));
    box.Svuota();
    m.Osservazioni.clear();
    return m.LeggiDati() && m.Progetta();
  };
  auto guasto = [&](const char* cosa, int n, int phi, int fiReggi, int c, int dMin) {
    std::fprintf(stderr, "%s: %d bracci φ%d, reggi φ%d, c %d, φ%d-%d, b %g\n", cosa, n, phi,
                 fiReggi, c, dMin, dMin + 4, m.BaseArrotondata);
    std::abort();
  };
  for (auto _ : state) {
    for (int n : {4, 6})
      for (int fiReggi : {12, 14, 16, 18, 20})
        for (int phi : {6, 8, 10})
          for (int c : {20, 40})
            for (int dMin : {12, 16, 24}) {
              Caselle(f, 0, "40", "0", dMin, dMin + 4);
              f.Controllo("txtPro", 0).SetText(std::to_string(c));
              f.Controllo("ComboStaffe").SetText(std::to_string(phi));
              f.Controllo("ComboReggi").SetText(std::to_string(fiReggi));
              if (prova(1, 150, n)) guasto("non rifiutata", n, phi, fiReggi, c, dMin);
              const double detta = BaseDetta(box);
              if (detta == 0) continue;  // the cover, not the legs
              ++rifiutate;
              const std::string testo = box.Mostrati().back().testo;
              const std::size_t consiglio = testo.find(" bracci le staffe vi stanno.");
              if (consiglio != std::string::npos &&
                  !prova(1, 150, std::atoi(testo.c_str() + testo.rfind(" A ", consiglio) + 3)))
                guasto("consiglio falso", n, phi, fiReggi, c, dMin);
              if (prova(1, detta - 0.01, n) || BaseDetta(box) != detta)
                guasto("accettata sotto", n, phi, fiReggi, c, dMin);
              if (!prova(1, detta, n)) guasto("rifiutata alla sua base", n, phi, fiReggi, c, dMin);
              const std::string avvisi = m.RisultatiTesti().txtOsservazioni;
              if (avvisi.find("reggistaffe") != std::string::npos || !Violazione(m).empty())
                guasto("reggistaffe", n, phi, fiReggi, c, dMin);
              if (!prova(0, 0, n) || m.BaseArrotondata < detta - 1E-3 ||
                  (m.Osservazioni.find("contiene i reggistaffe") != std::string::npos &&
                   m.BaseArrotondata > detta + 1E-3))
                guasto("base libera", n, phi, fiReggi, c, dMin);
            }
  }
  state.counters["rifiutate"] = rifiutate;
}

void Slu_AltezzaFissa_16_20(benchmark::State& s) { Progetto(s, 0, 0, 16); }
void Slu_AltezzaFissa_22_26(benchmark::State& s) { Progetto(s, 0, 0, 22); }
void Slu_BaseFissa_16_20(benchmark::State& s) { Progetto(s, 0, 1, 16); }
void Slu_BaseAltezzaFisse_16_20(benchmark::State& s) { Progetto(s, 0, 2, 16); }
void MetodoN_BaseFissa_22_26(benchmark::State& s) { Progetto(s, 1, 1, 22); }

}  // namespace

BENCHMARK(Slu_AltezzaFissa_16_20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Slu_AltezzaFissa_22_26)->Unit(benchmark::kMicrosecond);
BENCHMARK(Slu_BaseFissa_16_20)->Unit(benchmark::kMicrosecond);
BENCHMARK(Slu_BaseAltezzaFisse_16_20)->Unit(benchmark::kMicrosecond);
BENCHMARK(MetodoN_BaseFissa_22_26)->Unit(benchmark::kMicrosecond);
BENCHMARK(Spaziature)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ComeDisegnate)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RifiutiBracci)->Unit(benchmark::kMillisecond)->Iterations(1);
