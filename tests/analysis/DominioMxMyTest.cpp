#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "SluProva.h"
#include "analysis/DirezioneMomento.h"
#include "analysis/TestoSingolo.h"
#include "doppi/FinestreRisultatiProva.h"
#include "doppi/MainProva.h"
#include "drawing/NumeroCella.h"
#include "model/VariabiliPubbliche.h"

using VariabiliPubbliche::FormattaValore;
using VariabiliPubbliche::Stato;

namespace {

class DominioMxMy : public ::testing::Test {
 protected:
  void SetUp() override {
    Finestre::Aperte.Main = &main_;
    main_.Controllo("F_N", 0).SetText("300");
    main_.Controllo("F_Angolo").SetText("vecchio");
    RettangoloQuattroBarre(s_, 500);
    s_.Sollecitazioni({300000, 0}, {0, 0}, {0, 0});
  }
  // The resisting couple at the angle, kNm.
  std::pair<float, float> Resistente(float angolo) {
    s_.CalcolaTramok1(angolo);
    return {static_cast<float>(s_.MomentoUltimoX / 1000000),
            static_cast<float>(s_.MomentoUltimoY / 1000000)};
  }
  bool Dominio(short& n, float MxEd, float MyEd) {
    return s_.CalcolaDominioMxMy(n, finestra_, "Sezione", MxEd, MyEd);
  }
  std::string Testo(const char* nome) { return finestra_.Controllo(nome).Text(); }

  StatoSlu stato_;
  platform::MsgBoxScriptato box_;
  MainProva main_;
  SezioneCA& s_ = *VariabiliPubbliche::SezioneCorrente();
  DominioMxMyProva finestra_;
};

}  // namespace

TEST_F(DominioMxMy, TheActingDirectionMeetsTheDomainWhereItsCoupleLies) {
  // Acting moments 0.4 times the couple at 45 degrees (inside the bracket
  // 30 to 60, so refined there).
  const auto [mx, my] = Resistente(45);
  s_.SezioneReagenteI->SetPoligono(nullptr);  // no compressed part before the domain
  short n = 12;
  ASSERT_TRUE(Dominio(n, 0.4f * mx, 0.4f * my));
  EXPECT_NEAR(Stato.AngoloFlessione, 45, 1.01);
  EXPECT_EQ(main_.Controllo("F_Angolo").Text(), TestoSingolo(Stato.AngoloFlessione));
  const double ratio = NumeroCella::Valore(Testo("txtRapporto"));
  EXPECT_NEAR(ratio, 0.4, 0.004);
  // The boxes hold the couple at the angle found.
  EXPECT_EQ(Testo("F_MxRd"), FormattaValore(static_cast<float>(s_.MomentoUltimoX / 1000000)));
  EXPECT_EQ(Testo("F_MyRd"), FormattaValore(static_cast<float>(s_.MomentoUltimoY / 1000000)));
  EXPECT_TRUE(box_.Mostrati().empty());
  // The compressed part left is that of the angle found, as a run there cuts it.
  ASSERT_GE(s_.SezioneReagenteI->Contorno->nVertici(), 3);
  const Vettore<double> x = s_.SezioneReagenteI->CoordX(), y = s_.SezioneReagenteI->CoordY();
  const int parzializzata = s_.SezioneParzializzata;
  s_.CalcolaTramok1(Stato.AngoloFlessione);
  EXPECT_EQ(x, s_.SezioneReagenteI->CoordX());
  EXPECT_EQ(y, s_.SezioneReagenteI->CoordY());
  EXPECT_EQ(parzializzata, s_.SezioneParzializzata);
}

TEST_F(DominioMxMy, GridAndChartOfTheSweep) {
  const auto [mx, my] = Resistente(200);
  short n = 12;
  ASSERT_TRUE(Dominio(n, 0.5f * mx, 0.5f * my));
  EXPECT_NEAR(Stato.AngoloFlessione, 200, 1.01);
  const platform::FlexGrid& g = finestra_.griglia;
  EXPECT_EQ(g.FormatString(), ">Punto|>Teta [°]|>Mx [kNm]|>My [kNm]");
  ASSERT_EQ(g.Rows(), 14);
  EXPECT_EQ(g.TextMatrix(13, 0), "13");
  EXPECT_EQ(g.TextMatrix(1, 1), " 0");
  EXPECT_EQ(g.TextMatrix(4, 1), " 90");
  EXPECT_EQ(g.TextMatrix(13, 1), " 360");
  EXPECT_EQ(g.ColWidth(0) * 2, g.ColWidth(1));
  // Mx at 90° and My at 180°: round-off of 1E-13 beside 219 kNm, shown as 0.
  EXPECT_EQ(g.TextMatrix(4, 2), " 0");
  EXPECT_EQ(g.TextMatrix(7, 3), " 0");

  const platform::Chart& c = finestra_.grafico;
  EXPECT_EQ(c.Title(), "Sezione - NEd = 300 kN");
  EXPECT_FALSE(c.UniformAxis());
  ASSERT_EQ(c.ColumnCount(), 6);
  EXPECT_EQ(c.RowCount(), 13);
  // Closed: the last angle gives the first point again.
  for (int k : {1, 2}) EXPECT_NEAR(NumeroCella::Valore(c.Testo(13, k)), NumeroCella::Valore(c.Testo(1, k)), 1e-6);
  EXPECT_EQ(c.SeriesCollection(1).LegendText, "Mx-MyRd");
  EXPECT_EQ(c.SeriesCollection(3).LegendText, "Mx-MyEd");
  EXPECT_EQ(c.SeriesCollection(3).DataPoint.Marker.Pen.VtColor, platform::ColoreRgb(0, 0, 255));
  EXPECT_EQ(c.SeriesCollection(3).DataPoint.Marker.Style, 9);
  EXPECT_EQ(c.SeriesCollection(5).LegendText, "Vettore");
  EXPECT_FALSE(c.SeriesCollection(5).SeriesMarker.Show);
  // The acting point and the resisting vector from the origin.
  EXPECT_NEAR(NumeroCella::Valore(c.Testo(1, 3)), 0.5 * mx, 1e-3);
  EXPECT_EQ(c.Testo(1, 5), "0");
  EXPECT_NEAR(NumeroCella::Valore(c.Testo(2, 5)), s_.MomentoUltimoX / 1000000, 1e-6);
}

TEST_F(DominioMxMy, NoActingMomentsGiveRatioZeroAtTheAngleInForce) {
  Stato.AngoloFlessione = 25;
  short n = 12;
  ASSERT_TRUE(Dominio(n, 0, 0));
  EXPECT_EQ(Stato.AngoloFlessione, 25);
  EXPECT_EQ(main_.Controllo("F_Angolo").Text(), "vecchio");
  EXPECT_EQ(Testo("txtRapporto"), "0");
  const auto [mx, my] = Resistente(25);
  EXPECT_EQ(Testo("F_MxRd"), FormattaValore(mx));
  EXPECT_EQ(Testo("F_MyRd"), FormattaValore(my));
  EXPECT_TRUE(box_.Mostrati().empty());
}

TEST_F(DominioMxMy, DivisionsKeptWithinTheirLimits) {
  const auto [mx, my] = Resistente(100);
  short n = 0;
  ASSERT_TRUE(Dominio(n, mx, my));
  EXPECT_EQ(n, SezioneCA::MinDivisioniMxMy);
  EXPECT_EQ(finestra_.griglia.Rows(), 5);
  EXPECT_TRUE(box_.Mostrati().empty());

  // Beyond 720 a bracket is under a degree: the refinement still takes one step.
  n = 1000;
  ASSERT_TRUE(Dominio(n, mx, my));
  EXPECT_EQ(n, 1000);
  EXPECT_NEAR(Stato.AngoloFlessione, 100, 0.37);
  EXPECT_NEAR(NumeroCella::Valore(Testo("txtRapporto")), 1, 0.005);

  n = 2000;
  ASSERT_TRUE(Dominio(n, mx, my));
  EXPECT_EQ(n, SezioneCA::MaxDivisioniMxMy);
  EXPECT_EQ(finestra_.griglia.Rows(), 1442);
  EXPECT_EQ(box_.Testi(), std::vector<std::string>{"Numero di divisioni ridotto a 1440"});
}

TEST_F(DominioMxMy, AFailedUltimateRunStopsTheDomain) {
  s_.Sollecitazioni({9000000, 0}, {0, 0}, {0, 0});
  short n = 12;
  EXPECT_FALSE(Dominio(n, 10, 10));
  EXPECT_EQ(box_.Mostrati().size(), 1u);  // the axial limit, once
  EXPECT_EQ(Testo("txtRapporto"), "");
  EXPECT_EQ(finestra_.griglia.Rows(), 2);
  EXPECT_EQ(main_.Controllo("F_Angolo").Text(), "vecchio");
}

// About the corner (150, 250) a compression of 2000 kN shifts every couple
// by -N (yP, xP) = (-500, -300) kNm: at angle 0, (166.4, 0) about the
// centroid becomes (-333.6, -300). The couples about the centroid stay
// under 170 kNm, so the whole domain lies beyond the origin and no acting
// direction below meets it: the domain is shown, not verified, and the
// angle in force stays. Input far out of range gives no domain.
TEST_F(DominioMxMy, ADirectionThatMissesTheDomainIsNotVerified) {
  s_.Sollecitazioni({2000000, 0}, {0, 0}, {0, 0});
  const auto [mx0, my0] = Resistente(0);
  EXPECT_NEAR(mx0, 166.377, 0.001);
  s_.xPtoCalcoloM = 150;
  s_.yPtoCalcoloM = 250;
  const auto [mx, my] = Resistente(0);
  EXPECT_NEAR(mx, mx0 - 500, 0.001);
  EXPECT_NEAR(my, my0 - 300, 0.001);
  const std::function<void()> estremi[] = {
      [] {}, [] { Stato.RapportoFccFcd = 1e10; }, [] { Stato.GammaC = 1e-10; },
      [this] { RettangoloQuattroBarre(s_, 1e30f); },
      [this] { Rettangolo(*s_.Contorno, 1e18, 1e18); }};
  const VariabiliPubbliche::StatoProgramma iniziale = Stato;
  for (const auto& imposta : estremi) {
    Stato = iniziale;
    RettangoloQuattroBarre(s_, 500);
    imposta();
    StatoSlu::Carica();
    const bool verdetto = &imposta == &estremi[0];
    for (const auto& [MxEd, MyEd] : {std::pair{100.f, 0.f}, {0.f, 100.f}, {-100.f, 0.f}}) {
      short n = 12;
      finestra_.Controllo("txtRapporto").SetText("");
      EXPECT_EQ(Dominio(n, MxEd, MyEd), verdetto);
      EXPECT_EQ(s_.EsitoSlu == EsitoCalcoloSlu::Riuscito, verdetto);
      EXPECT_EQ(Testo("txtRapporto"), verdetto ? "-" : "");
      EXPECT_EQ(main_.Controllo("F_Angolo").Text(), "vecchio");
    }
  }
  EXPECT_EQ(finestra_.griglia.Rows(), 14);  // the domain of the last verdict drawn
  EXPECT_EQ(Testo("F_MxRd"), "-");
  EXPECT_EQ(box_.Mostrati().at(0).icona, platform::Icona::Esclamazione);
  EXPECT_NE(box_.Testi().at(0).find("la sezione non porta alcuna coppia"), std::string::npos);
}

// A 12-gon in a circle of radius 10 about (xc, 0), its vertices at 15, 45 ...
// degrees: the side from 165 to 195 degrees lies at x = xc - 10 cos 15 =
// xc - 9.659. Centred at 9.9 the origin is inside the circle but outside
// that side, within the lines of the sides either side (the origin 9.9 cos 30
// = 8.57 from the centre across them); at 30 outside those too.
TEST(LatiOltreOrigine, OnlyAChordWhoseArcMayHoldTheOrigin) {
  for (const auto& [xc, giri, lati] : {std::tuple{5.0, 1, std::vector<size_t>{}},
                                       {9.9, 0, {5}}, {30.0, 0, {}}}) {
    std::vector<CoppiaMxMy> p;
    for (int i = 0; i <= 12; ++i)
      p.push_back({0, xc + 10 * std::cos((15 + 30 * i) * 3.14159265358979 / 180),
                   10 * std::sin((15 + 30 * i) * 3.14159265358979 / 180)});
    EXPECT_EQ(GiriAttornoOrigine(p), giri) << xc;
    EXPECT_EQ(LatiOltreOrigine(p), lati) << xc;
  }
}

// Domains round the origin, the ray along +x or -x: the side it leaves by
// (0: none) and the crossings of its line.
TEST(ScegliIntersezione, TheRayLeavesTheDomainOnceWhateverTheVerticesOnItsLine) {
  const std::vector<std::tuple<Vettore<double>, Vettore<double>, double, int, int>> righe{
      {{10, 10, -10, -10, 10}, {-10, 0, 10, -10, -10}, -1, 3, 2},      // a vertex on the line
      {{10, 10, 10, 10, -10}, {-1e-9, 1e-9, -1e-9, 10, 0}, 1, 3, 2},   // noise across it
      {{10, 10, 6, 6, -10, -10}, {-10, 1, -1, 10, 10, -10}, 1, 1, 4},  // a zigzag, x = 10, 8, 6
      {{-10, -5, -5, -10}, {-1, -1, 1, 1}, 1, 0, 2}};                  // behind the origin
  for (const auto& [x, y, ex, lato, n] : righe) {
    const IntersezioneRaggio i = ScegliIntersezione(ex, 0, x, y, x.Ub(), true, 1e-6);
    EXPECT_EQ(std::pair(i.lato, i.attraversamenti), std::pair(lato, n)) << x(2) << " " << ex;
  }
}
