// Sizing at the ultimate limit state, by hand and verified back through the
// section engine on its strips.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ProgettoProva.h"
#include "analysis/SezioneCAreagente.h"
#include "drawing/NumeroCella.h"
#include "model/Formato.h"
#include "platform/SurfaceRegistrata.h"

using VariabiliPubbliche::Stato;

namespace {

// Ultimate moment of a b x h rectangle with As at c from the bottom and A's at
// c from the top, on 500 strips (no closed form).
double MomentoVerificato(double b, double h, double c, double As, double As1) {
  Stato.NumeroRettangoli = 500;
  SezioneCAreagente s;
  const float fb = static_cast<float>(b), fh = static_cast<float>(h);
  s.Coordinate(Vettore<float>{fb / 2, fb / 2, -fb / 2, -fb / 2},
               Vettore<float>{fh / 2, -fh / 2, -fh / 2, fh / 2}, 4);
  const Vettore<float> nessuno;
  s.BarreDati(2, {0, 0}, {fh / 2 - static_cast<float>(c), static_cast<float>(c) - fh / 2},
              {static_cast<float>(As1), static_cast<float>(As)}, Stato.RapportoN, 0, nessuno,
              nessuno, nessuno, nessuno);
  int tipo = 0;
  double Mx = 0, My = 0;
  s.CalcolaMomentiUltimi(0, tipo, Mx, My);
  EXPECT_EQ(s.Esito, EsitoCalcoloSlu::Riuscito);
  return Mx;
}

class ProgettoSlu : public ProgettoProva {
 protected:
  ProgettoSlu() {
    SenzaStaffe();  // c = 20 / 2 + 20 = 30 mm
    C("txtEpsS").SetText("5");  // eps_s = 5 fyd / Es
  }
  static constexpr double epsS = 5 * fyd / 200000;
  static constexpr double xi = 0.0035 / (0.0035 + epsS);  // x/d
};

TEST_F(ProgettoSlu, WidthForAFixedDepth) {
  Dati(200, 0, 500, 300);
  Scelte(0, 0);
  // The main window on "Metodo n": the design's steel still yields at fyd.
  Stato.TipoVerifica = 1;
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  EXPECT_EQ(Stato.TipoVerifica, 1);
  Stato.TipoVerifica = 0;
  // M = alfa fcd b x (d - beta x), x = xi d; the steel yields: As fyd = alfa fcd b x.
  const double d = 470, M = 200e6;
  const double b = M / (alfa * fcd * xi * d * d * (1 - beta * xi));
  EXPECT_NEAR(modello_.BaseSezione, b, 2e-4 * b);
  EXPECT_NEAR(modello_.AsTesa, alfa * fcd * b * xi * d / fyd, 2e-4 * modello_.AsTesa);
  EXPECT_EQ(modello_.AsCompressa, 0);
  EXPECT_NEAR(Stato.EpsSProgetto, epsS, 1e-7);
  EXPECT_NEAR(MomentoVerificato(modello_.BaseSezione, 500, 30, modello_.AsTesa, 0), M, 1e-3 * M);
  EXPECT_EQ(modello_.RientroTeso, 0);  // bars in one row: designed at c
  // The shortcut and the call-back are there only for the design's own trials.
  EXPECT_FALSE(Stato.ProgettoInCorso);
  EXPECT_EQ(Finestre::Aperte.ProgettoSezione, nullptr);
}

TEST_F(ProgettoSlu, DepthForAFixedWidthWithCompressionSteel) {
  Dati(200, 0, 500, 300, 20, 50);
  Scelte(0, 1);
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  // A's = As / 2 at 30 mm from the top, strain eps_cu (x - 30) / x.
  const double b = 300, c = 30, M = 200e6;
  const double h = modello_.AltezzaSezione, d = h - c, x = xi * d;
  const double epsC = 0.0035 * (x - c) / x;
  const double sigma1 = std::min(epsC * 200000, fyd);
  const double As = alfa * fcd * b * x / (fyd - 0.5 * sigma1);
  EXPECT_NEAR(modello_.AsTesa, As, 1e-4 * As);
  EXPECT_NEAR(alfa * fcd * b * x * (d - beta * x) + 0.5 * As * sigma1 * (d - c), M, 2e-4 * M);
  EXPECT_NEAR(MomentoVerificato(b, h, c, modello_.AsTesa, modello_.AsCompressa), M, 1e-3 * M);
  EXPECT_EQ(modello_.RientroTeso, 0);  // bars in one row: designed at c
  EXPECT_FALSE(Stato.ProgettoInCorso);
}

TEST_F(ProgettoSlu, RatioForBothDimensionsFixed) {
  Dati(150, 0, 500, 300);
  Scelte(0, 2);
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  // Yielding steel: x = As fyd / (alfa fcd b) and M = As fyd (d - beta x),
  // a quadratic in As.
  const double b = 300, d = 470, M = 150e6;
  const double a = beta * fyd * fyd / (alfa * fcd * b);
  const double As = (fyd * d - std::sqrt(fyd * d * fyd * d - 4 * a * M)) / (2 * a);
  EXPECT_NEAR(modello_.AsTesa, As, 2e-4 * As);
  EXPECT_NEAR(MomentoVerificato(b, 500, 30, modello_.AsTesa, 0), M, 1e-3 * M);
  EXPECT_EQ(modello_.RientroTeso, 0);  // bars in one row: designed at c
  EXPECT_GT(modello_.RapportiLimite[0], 5);
}

TEST_F(ProgettoSlu, StartWithinToleranceKeepsTheWidthAndRecomputesTheAreas) {
  const double d = 470, M = 200e6;
  const double b = M / (alfa * fcd * xi * d * d * (1 - beta * xi));
  Dati(200, 0, 500, b);
  Scelte(0, 0);
  ASSERT_TRUE(modello_.LeggiDati());
  modello_.AsTesa = 1;
  ASSERT_TRUE(modello_.Progetta());
  EXPECT_FLOAT_EQ(modello_.BaseSezione, static_cast<float>(b));
  EXPECT_NEAR(modello_.AsTesa, alfa * fcd * b * xi * d / fyd, 1e-4 * modello_.AsTesa);
}

TEST_F(ProgettoSlu, ZeroMomentStopsBeforeSizing) {
  Dati(0, 0, 500, 300);
  Scelte(0, 0);
  ASSERT_TRUE(modello_.LeggiDati());
  EXPECT_FALSE(modello_.Progetta());
  EXPECT_EQ(msg_.Testi().back(), "Momento sollecitante nullo!!");
}

// The design as it comes out of a whole run with stirrups, holders and the
// automatic diameters: the rounded section with the bars chosen carries the
// moment.
TEST_F(ProgettoProva, WholeRunVerifiesBack) {
  Dati(250, 120, 600, 300, 20, 0, 50, 50);
  Scelte(0, 0);
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  const ModelloProgetto& m = modello_;
  EXPECT_EQ(std::fmod(m.BaseArrotondata, 50.0f), 0);
  EXPECT_GE(m.BaseArrotondata, m.BaseSezione);
  EXPECT_GE(m.AsTesaEffettiva, m.AsTesa);
  // Holders: 4 of 12 mm in each zone, also the compression steel.
  EXPECT_NEAR(m.AreaReggistaffe, 4 * 113.097, 0.01);
  EXPECT_FLOAT_EQ(m.AsCompressa, m.AreaReggistaffe);
  EXPECT_NEAR(m.DistanzaFerri, 20 + 8 + 10, 1e-6);
  EXPECT_GE(MomentoVerificato(m.BaseArrotondata, 600, m.DistanzaFerri, m.AsTesaEffettiva,
                              m.AsCompressaEffettiva),
            250e6 * (1 - 1e-3));
  EXPECT_TRUE(msg_.Testi().empty());
}

}  // namespace

namespace {

// Each beam as drawn carries its moment, or the remark says what its bars
// carry, MRd by hand (MRdFile); each remark once. 1: rows once short at c' =
// 46. 2: d = 260 - 30 - 6 - 14 / 2 = 217, bars once over each other. 3: the
// holders alone, drawn at 46 + 24 - 14 / sqrt 2 + 6 = 66.1, once 0.66 % short.
// 4, 5: the depth designed grows past bars that once did not fit (h 678.7
// and 509.1 before). 6: rounds at rientro 65.8, 97.7, 104.7 short, at 135.7
// not built; one between carries (d 336.7 before).
TEST_F(ProgettoProva, EachBeamAsDrawnCarriesItsMomentOrSaysWhatItCarries) {
  const struct {
    int normativa, fissa, staffe, bracci, reggi, fiMin, fiMax;
    double fcd, M, h, b, c, beta, passo, d;
  } travi[] = {{1, 1, 8, 2, 16, 12, 16, 21.25, 181, 500, 200, 30, 70, 0, 0},
               {1, 2, 6, 6, 10, 10, 14, 0.85 * 50 / 1.6, 178.4, 260, 490, 30, 70, 0, 217},
               {0, 0, 12, 4, 20, 10, 12, 0.85 * 50 / 1.5, 241.6, 580, 300, 40, 6, 10, 0},
               {0, 1, 8, 4, 12, 10, 14, 0.85 * 25 / 1.5, 600, 500, 350, 30, 70, 0, 0},
               {1, 1, 8, 4, 12, 10, 14, 21.25, 300, 500, 250, 30, 70, 0, 0},
               {1, 2, 8, 4, 12, 10, 14, 21.25, 300, 500, 250, 30, 0, 0, 0}};
  for (const auto& t : travi) {
    Stato.Normativa = t.normativa;
    Stato.Fcd = t.fcd;
    StatoSlu::Carica();
    Dati(t.M, 50, t.h, t.b, t.c, t.beta, t.passo, t.passo);
    Scelte(0, t.fissa);
    C("ComboStaffe").SetText(std::to_string(t.staffe));
    Armature(t.bracci, t.reggi, t.fiMin, t.fiMax);
    modello_.Osservazioni.clear();
    ASSERT_TRUE(modello_.LeggiDati() && modello_.Progetta()) << t.M;
    Costruibili();
    if (t.d > 0) {
      EXPECT_NEAR(modello_.AltezzaUtile, t.d, 1e-3);
    }
    const double MRd = MRdFile(modello_.StratiEffettivi(), modello_.BaseArrotondata,
                               modello_.AltezzaArrotondata, t.fcd);
    const std::string testo = modello_.RisultatiTesti().txtOsservazioni;
    const std::string detto = "Le barre come disegnate portano MRd = ";
    const std::size_t i = testo.find(detto) + detto.size();
    if (&t == &travi[1]) {
      // 4 of the 12φ12 left out: As = (6 + 6) 78.54 + 8 x 113.10 + 153.94 = 2001.2, A's = 16 x
      // 78.54 + 3 x 153.94 = 1718.5; rho 2001.2 / (217 x 490) = 1.88 %; bars 3719.7 x 7850e-6 =
      // 29.20 kg/m, stirrups Ltot 134 + 2 x 66 cm of φ6 every 17 cm 2.66 x 28.27e-6 x 7850 / 0.17
      // = 3.47 kg/m, over 0.49 x 0.26 m2: 256.45 kg/m3. The drawing: 12 - 4 = 8 bars of 12.
      const TestiRisultati r = modello_.RisultatiTesti();
      EXPECT_NEAR(NumeroCella::Valore(r.txtAs[0]), 2001.2, 0.5);
      EXPECT_NEAR(NumeroCella::Valore(r.LabelRo_s), 1.88, 1e-9);
      EXPECT_EQ(r.LblArmatura[0], "6φ10+6φ10+8φ12+1φ14");
      EXPECT_NEAR(NumeroCella::Valore(r.txtIncidenzaAcciaio), 256.45, 0.06);
      platform::SurfaceRegistrata video{600, 700};
      modello_.Trave->TipoPlottaggio = "CON-STAFFE";
      modello_.Trave->PlottaSezione("VIDEO", &video);
      const auto testi = video.Chiamate("Print");
      EXPECT_TRUE(std::any_of(testi.begin(), testi.end(),
                              [](const auto& c) { return c.testo == " P.4 8Ø12"; }));
    }
    if (t.d == 0) {
      EXPECT_GE(MRd, t.M * 1e6 * (1 - 2e-3)) << t.M;
    } else {
      EXPECT_EQ(testo.substr(i, testo.find(" kNm", i) - i), Formattazione::Formato(MRd / 1e6, "0.0"));
    }
    EXPECT_EQ(testo.find(detto) == std::string::npos, t.d == 0) << testo;
    const std::string reggi = "Il momento resistente è portato dai soli reggistaffe";
    EXPECT_EQ(testo.find(reggi, testo.find(reggi) + 1), std::string::npos) << testo;
  }
}

// A's = 0.99 As with the tension steel at half its yield strain: the
// compression bars would outweigh the tension ones, no area balances.
TEST_F(ProgettoSlu, TrialWithoutEquilibriumEndsTheRun) {
  Dati(200, 0, 500, 300, 20, 99);
  Scelte(0, 0);
  C("txtEpsS").SetText("0.5");
  ASSERT_TRUE(modello_.LeggiDati());
  EXPECT_FALSE(modello_.Progetta());
  EXPECT_EQ(msg_.Testi().back(), "Errore nel modulo Progetto Sezione Rettangolare");
  EXPECT_FALSE(Stato.ProgettoInCorso);
  EXPECT_EQ(Finestre::Aperte.ProgettoSezione, nullptr);
}

// No steel ratio makes a 300 x 500 section carry 2000 kNm.
TEST_F(ProgettoSlu, RatioSearchGivesUp) {
  Dati(2000, 0, 500, 300);
  Scelte(0, 2);
  ASSERT_TRUE(modello_.LeggiDati());
  EXPECT_FALSE(modello_.Progetta());
  ASSERT_FALSE(msg_.Testi().empty());
  EXPECT_EQ(msg_.Testi().back(),
            "Nessuna armatura porta il momento sollecitante:\r\naumentare le dimensioni della "
            "sezione!");
  EXPECT_FALSE(Stato.ProgettoInCorso);
}

}  // namespace

namespace {

// Allowable moment of a rectangle with As at c from the bottom, A's at c from
// the top (n = 15, sigma_c = 9.75, sigma_s = 255).
double MomentoAmmissibileVerificato(double b, double h, double c, double As, double As1) {
  return ModelloProgetto::MomentoAmmissibile(b, h, c, As, As1, Stato.RapportoN[0], Stato.SigmaCAmm,
                                             Stato.SigmaSAmm[0]);
}

// Small moments on a 50 cm depth at the one least width the drawing needs. Holders of 12 in the
// bends of stirrups of 8 under 20 of cover, x1 = 20 - 10 / sqrt 2 = 12.93 from the leg axes, 20
// apart: 4 legs i >= 2 x1 + 12 + 20 = 57.86, b >= 48 + 3 i = 221.58, 221.6 at the digits shown; 2
// legs b >= 48 + 57.86 = 105.86, but bars of 20 more than a diameter from the centre need b > 2
// (20 + 8) + 3 x 20 = 116: 116.1. The holders alone carry 5 and 50 kNm on 4 legs, 20 on 2; 50 on
// 2 legs takes a 16 between the holders, 8 + 6 + 20 from each: b / 2 - 24 - x1 >= 34, b = 141.86,
// 150 with a 5 cm step.
TEST_F(ProgettoProva, SmallMomentsAtTheOneLeastWidth) {
  const std::string reggi = "Governa la base minima che contiene i reggistaffe in un solo strato";
  for (const auto& [bracci, M, passo, b, governo] :
       {std::tuple{"4", 5.0, 0.0, 221.6f, reggi + " (221.6 mm):"},
        {"4", 50.0, 50.0, 250.0f, reggi + " (221.6 mm), arrotondata a 250 mm:"},
        {"2", 20.0, 0.0, 116.1f,
         std::string("Governa la base minima in cui le barre stanno a più di un diametro dal "
                     "centro della sezione (116.1 mm):")},
        {"2", 50.0, 0.0, 141.86f, "Governano le barre, in un solo strato in una base di 141.9 mm:"},
        {"2", 50.0, 50.0, 150.0f, "Governano le barre, in un solo strato in una base di 141.9 "
                                  "mm, arrotondata a 150 mm:"}}) {
    Dati(M, 0, 500, 300, 20, 0, 0, passo);
    C("ComboBracci").SetText(bracci);
    Scelte(0, 0);
    modello_.Osservazioni.clear();
    ASSERT_TRUE(modello_.LeggiDati() && modello_.Progetta()) << M;
    EXPECT_NEAR(modello_.BaseArrotondata, b, 0.01) << M;
    const std::string osservazioni = modello_.RisultatiTesti().txtOsservazioni;
    EXPECT_NE(osservazioni.find(governo), std::string::npos) << osservazioni;
    EXPECT_EQ(osservazioni.find("occorre una base"), std::string::npos) << osservazioni;
    if (M == 5) {
      EXPECT_EQ(osservazioni.rfind("Il momento resistente è portato dai soli reggistaffe", 0), 0);
    }
  }
  EXPECT_TRUE(msg_.Testi().empty());
  // Width fixed, 0.5 kNm on 2 holders of 12 (226.2 mm2 a zone), eps_s = 5.11 eps_yd = 0.0099977:
  // x = 0.2593 d; c = 38, the top holders in tension until C = 17/21 fcd 300 x = 3440.5 x matches
  // 226.2 x 700 (38 - x) / x: x = 24.72, d = 95.34, h = 133.34, more than 3 c = 114.
  Dati(0.5, 0, 500, 300);
  C("ComboBracci").SetText("2");
  Scelte(0, 1);
  ASSERT_TRUE(modello_.LeggiDati() && modello_.Progetta());
  EXPECT_NE(modello_.Osservazioni.find("Governa l'altezza minima in cui le barre presenti "
                                       "raggiungono la deformazione richiesta (133.3 mm)"),
            std::string::npos);
}

// Moments from 1 to 1000 kNm, each fixed dimension, both methods, the search
// starting from a 30 x 50 section, from what the run before left and from
// 3 m: every run ends in a section that carries the moment (stirrups, 4
// holders of 12 mm, bars 16 to 20) or in a message that says why there is none.
TEST_F(ProgettoProva, EveryMomentEndsInADesignOrAReason) {
  const double momenti[] = {1, 2, 5, 10, 20, 40, 70, 100, 150, 250, 400, 600, 1000};
  const std::string senzaArmatura =
      "Nessuna armatura porta il momento sollecitante:\r\naumentare le dimensioni della sezione!";
  for (int metodo = 0; metodo < 2; ++metodo)
    for (int fissa = 0; fissa < 3; ++fissa)
      for (int partenza = 0; partenza < 3; ++partenza)  // 30 x 50, the run before, 3 m
        for (double M : momenti) {
          SCOPED_TRACE(testing::Message() << "metodo " << metodo << " fissa " << fissa << " M "
                                          << M << " partenza " << partenza);
          const double prima = fissa == 1 ? modello_.AltezzaSezione : modello_.BaseSezione;
          const double cercata = partenza == 0 ? (fissa == 1 ? 500 : 300)
                                 : partenza == 1 ? prima
                                                 : 3000;
          const double h0 = fissa == 1 ? cercata : 500;
          const double b0 = fissa == 0 ? cercata : 300;
          Dati(M, 0, h0, b0);
          Scelte(metodo, fissa);
          msg_.Svuota();
          modello_.Osservazioni.clear();
          ASSERT_TRUE(modello_.LeggiDati());
          if (!modello_.Progetta()) {
            // Only a section too small for any steel has no design.
            ASSERT_EQ(fissa, 2) << (msg_.Testi().empty() ? "" : msg_.Testi().back());
            ASSERT_FALSE(msg_.Testi().empty());
            EXPECT_EQ(msg_.Testi().back(), senzaArmatura);
            continue;
          }
          const ModelloProgetto& m = modello_;
          // Only the notices that go with a design: the shear code of
          // "Metodo n", more bar combinations than are listed.
          for (const std::string& testo : msg_.Testi())
            if (testo != "Il progetto a taglio con il Metodo n viene eseguito secondo DM '96" &&
                testo.find(" combinazioni di barre: ") == std::string::npos)
              ADD_FAILURE() << testo;
          const double b = m.BaseArrotondata, h = m.AltezzaArrotondata, c = m.DistanzaFerri;
          // Holders 4 x 12 mm inside 8 mm stirrups under 20 mm of cover, h
          // at least three times the bars' distance from the edge.
          EXPECT_GE(b, 2 * 28 + 4 * 12 + 3 * 20 - 0.01);
          EXPECT_GE(h, 3 * c - 0.01);
          EXPECT_GE(m.AsTesaEffettiva, m.AsTesa - 0.01);
          // A designed width holds its bars in one layer.
          if (fissa == 0) {
            EXPECT_EQ(modello_.AvvisiCostruzione().find("non stanno"), std::string::npos);
          }
          const double MRd = metodo == 0
                                 ? MomentoVerificato(b, h, c, m.AsTesaEffettiva, m.AsCompressaEffettiva)
                                 : MomentoAmmissibileVerificato(b, h, c, m.AsTesaEffettiva,
                                                                m.AsCompressaEffettiva);
          EXPECT_GE(MRd, M * 1e6 * (1 - 2e-3));
        }
}

}  // namespace
