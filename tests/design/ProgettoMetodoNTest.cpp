// Sizing by allowable stress: the balanced section by hand, the allowable
// moment of a given rectangle.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ProgettoProva.h"
#include "analysis/Correnti.h"
#include "analysis/SezioneCA.h"
#include "drawing/NumeroCella.h"

using VariabiliPubbliche::Stato;

namespace {

// n = 15, sigma_s = 255, sigma_c = 9.75 (the program's defaults); c = 30 mm.
class ProgettoMetodoN : public ProgettoProva {
 protected:
  ProgettoMetodoN() { SenzaStaffe(); }
  static constexpr double n = 15, ss = 255, sc = 9.75;
  // Both materials at their limits: x/d.
  static constexpr double xi = n / (n + ss / sc);
};

TEST_F(ProgettoMetodoN, BalancedWidthSinglyReinforced) {
  Dati(100, 0, 500, 300);
  Scelte(1, 0);
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  // C = sc b x / 2 = As ss, M = C (d - x/3).
  const double d = 470, x = xi * d, M = 100e6;
  const double b = M / (sc / 2 * x * (d - x / 3));
  EXPECT_NEAR(modello_.BaseSezione, b, 1e-4 * b);
  EXPECT_NEAR(modello_.AsTesa, sc / 2 * b * x / ss, 1e-3);
  EXPECT_EQ(modello_.AsCompressa, 0);
}

TEST_F(ProgettoMetodoN, BalancedWidthWithCompressionSteel) {
  Dati(100, 0, 500, 300, 20, 50);
  Scelte(1, 0);
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  // A's = As / 2 at c = 30 with stress n sc (x - c) / x:
  // As (ss - s1 / 2) = sc b x / 2, M = sc b x / 2 (d - x/3) + s1 As / 2 (d - c).
  const double d = 470, c = 30, x = xi * d, M = 100e6;
  const double s1 = n * sc * (x - c) / x;
  const double AsSuB = sc / 2 * x / (ss - s1 / 2);
  const double b = M / (sc / 2 * x * (d - x / 3) + s1 * AsSuB / 2 * (d - c));
  EXPECT_NEAR(modello_.BaseSezione, b, 1e-4 * b);
  EXPECT_NEAR(modello_.AsTesa, AsSuB * b, 1e-4 * AsSuB * b);
  EXPECT_NEAR(modello_.AsCompressa, AsSuB * b / 2, 1e-4 * AsSuB * b);
}

// Both fixed, rows no depth holds (NTC: 75φ14 once in 15 rows up to y = 570), all mirrored; by
// hand (x from the top, bars n times): b x^2 / 2 = n sum A (d - x), I = b x^3 / 3 + n sum A (d -
// x)^2, sigma_c = M x / I, sigma_s = n M (d max - x) / I, told by the remark.
class TensioniDette : public ProgettoProva, public ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(DueTravi, TensioniDette, ::testing::Values(0, 1));
TEST_P(TensioniDette, TheStressesOfTheBarsDrawnAreTold) {
  const auto [normativa, M, h, b, c, beta, bracci, reggi, fiMin, fiMax, d] =
      std::array{std::tuple{1, 644.6e6, 900, 250.0, 40, 70, 2, 12, 12, 16, 900 - 40 - 8 - 8.0},
                 std::tuple{0, 313.7e6, 530, 400.0, 45, 56, 6, 10, 14, 14, 530 - 45 - 8 - 7.0}}
          [static_cast<std::size_t>(GetParam())];
  Stato.Normativa = normativa;
  Dati(M / 1e6, 0, h, b, c, beta);
  Scelte(1, 2);
  C("ComboStaffe").SetText("8");
  Armature(bracci, reggi, fiMin, fiMax);
  ASSERT_TRUE(modello_.LeggiDati() && modello_.Progetta());
  Costruibili();
  // In one layer at d, or further in where that carries more.
  EXPECT_LE(modello_.AltezzaUtile, d + 1e-3);
  const std::vector<ModelloProgetto::Strato> strati = modello_.StratiEffettivi();
  const double n = 15;
  double S = 0, Sd = 0, dMax = 0;
  for (const ModelloProgetto::Strato& s : strati) {
    S += n * s.Area;
    Sd += n * s.Area * s.Distanza;
    dMax = std::max(dMax, static_cast<double>(s.Distanza));
  }
  const double x = (-S + std::sqrt(S * S + 2 * b * Sd)) / b;
  double I = b * x * x * x / 3;
  for (const ModelloProgetto::Strato& s : strati)
    I += n * s.Area * (s.Distanza - x) * (s.Distanza - x);
  const double sc = M * x / I, ss = n * M * (dMax - x) / I;
  const std::vector<SezioneCA::FerroTrave> ferri = modello_.Trave->FerriTrave();
  for (const SezioneCA::FerroTrave& f : ferri)
    EXPECT_TRUE(std::any_of(ferri.begin(), ferri.end(), [&f](const SezioneCA::FerroTrave& g) {
      return std::fabs(g.x + f.x) < 1e-6 && g.y == f.y && g.Diametro == f.Diametro;
    })) << f.x << " " << f.y;
  EXPECT_GT(sc, 1.2 * 9.75);
  const std::string testo = modello_.RisultatiTesti().txtOsservazioni;
  const std::string detto = "Le barre come disegnate danno σc = ";
  const std::size_t i = testo.find(detto);
  ASSERT_NE(i, std::string::npos) << testo;
  const std::size_t j = testo.find(" e σs = ", i), k = testo.find(" N/mm²", j);
  ASSERT_NE(k, std::string::npos) << testo;
  const std::size_t dopo = i + detto.size(), dopoS = j + std::string(" e σs = ").size();
  EXPECT_NEAR(NumeroCella::Valore(testo.substr(dopo, j - dopo)), sc, 2e-3 * sc);
  EXPECT_NEAR(NumeroCella::Valore(testo.substr(dopoS, k - dopoS)), ss, 2e-3 * ss);
  EXPECT_NE(testo.find("N/mm² anziché 9.75 e 255.0 N/mm² ammissibili: aumentare le dimensioni "
                       "della sezione."),
            std::string::npos);
}

// Width 40 cm, 70.4 kNm, cover 40, 4 legs of 8 with holders of 14, bars 14
// to 18: one 16 and one 18 in one row, which no placing mirrors, tilt the
// neutral axis; at the 36.48 cm of their layer the main window's
// verification gave sigma_c = 9.936 > 9.75. The depth grows until it holds.
TEST_F(ProgettoProva, BarsNotMirroredKeepTheirStressesInTheTiltedSection) {
  Dati(70.4, 0, 400, 400, 40);
  Scelte(1, 1);
  Armature(4, 14, 14, 18);
  ASSERT_TRUE(modello_.LeggiDati() && modello_.Progetta());
  EXPECT_GT(modello_.AltezzaArrotondata, 364.84);
  SezioneCA& s = *VariabiliPubbliche::SezioneCorrente();
  const double b = 400, h = modello_.AltezzaArrotondata;
  s.Coordinate(Vettore<double>{-b / 2, b / 2, b / 2, -b / 2}, Vettore<double>{0, 0, h, h}, 4);
  Vettore<float> x, y, aree;
  for (const SezioneCA::FerroTrave& f : modello_.Trave->FerriTrave()) {
    x.Dati().push_back(static_cast<float>(f.x));
    y.Dati().push_back(static_cast<float>(f.y));
    aree.Dati().push_back(VariabiliPubbliche::AreaBarra(f.Diametro));
  }
  const Vettore<float> nessuno;
  s.BarreDati(x.Conta(), x, y, aree, Stato.RapportoN, 0, nessuno, nessuno, nessuno, nessuno);
  s.Sollecitazioni({0, 0}, {0, 70.4e6}, {0, 0});
  s.PressoFlessioneMetodoN();
  ASSERT_EQ(s.EsitoMetodoN, EsitoCalcoloMetodoN::Riuscito);
  EXPECT_LE(s.Sig_c_max, 9.75 * (1 + 1e-3));
  EXPECT_GT(s.Sig_c_max, 9.75 * 0.97);
}

// b = 300, h = 500, c = 40, As = 1500, A's = 500, n = 15.
TEST(MomentoAmmissibile, OfAGivenRectangle) {
  const double b = 300, d = 460, c = 40, As = 1500, As1 = 500, n = 15;
  // b x^2 / 2 + n A's (x - c) = n As (d - x).
  const double qa = b / 2, qb = n * (As + As1), qc = -n * (As * d + As1 * c);
  const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
  const double I = b * x * x * x / 3 + n * As * (d - x) * (d - x) + n * As1 * (x - c) * (x - c);
  EXPECT_NEAR(ModelloProgetto::AsseNeutroMetodoN(b, 500, c, As, As1, n), x, 1e-9);
  const double Mc = 9.75 * I / x, Ms = 255 * I / (n * (d - x));
  EXPECT_NEAR(ModelloProgetto::MomentoAmmissibile(b, 500, c, As, As1, n, 9.75, 255),
              std::min(Mc, Ms), 1e-6 * Mc);
  // x = 184.6 mm, I = 2.492e9 mm4: the concrete governs at 131.6 kNm.
  EXPECT_NEAR(x, 184.6, 0.1);
  EXPECT_LT(Mc, Ms);
  EXPECT_NEAR(Mc / 1e6, 131.6, 0.1);
  EXPECT_EQ(ModelloProgetto::MomentoAmmissibile(b, 500, c, 0, As1, n, 9.75, 255), 0);
}

TEST_F(ProgettoMetodoN, RatioForBothDimensionsFixed) {
  Dati(100, 0, 500, 300);
  Scelte(1, 2);
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  const double As = modello_.AsTesa, d = 470, b = 300;
  // Under M the governing material is at its allowable stress.
  const double x = n * As / b * (std::sqrt(1 + 2 * b * d / (n * As)) - 1);
  const double I = b * x * x * x / 3 + n * As * (d - x) * (d - x);
  const double sigmaC = 100e6 * x / I, sigmaS = n * 100e6 * (d - x) / I;
  EXPECT_NEAR(std::max(sigmaC / sc, sigmaS / ss), 1, 1e-4);
}

// The depth found with the start depth already within b/1000 of the width:
// the areas are those of that depth.
TEST_F(ProgettoMetodoN, DepthAlreadyRightRecomputesTheAreas) {
  Dati(100, 0, 500, 300);
  Scelte(1, 0);
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  const float b = modello_.BaseSezione, As = modello_.AsTesa;
  Dati(100, 0, 500, b);
  Scelte(1, 1);
  ASSERT_TRUE(modello_.LeggiDati());
  modello_.AsTesa = 1;
  ASSERT_TRUE(modello_.Progetta());
  EXPECT_EQ(modello_.AltezzaSezione, 500);
  EXPECT_FLOAT_EQ(modello_.BaseSezione, b);
  EXPECT_NEAR(modello_.AsTesa, As, 1e-3 * As);
}

TEST_F(ProgettoMetodoN, DepthForAFixedWidth) {
  Dati(100, 0, 300, 250);
  Scelte(1, 1);
  ASSERT_TRUE(modello_.LeggiDati());
  ASSERT_TRUE(modello_.Progetta());
  // b = M / (sc/2 xi d^2 (1 - xi/3)) solved for d with b = 250; the search
  // stops with the width within b/1000, d within half that.
  const double d = std::sqrt(100e6 / (sc / 2 * xi * (1 - xi / 3) * 250));
  EXPECT_NEAR(modello_.AltezzaSezione, d + 30, 5e-4 * d);
  EXPECT_EQ(modello_.BaseSezione, 250);
}

}  // namespace
