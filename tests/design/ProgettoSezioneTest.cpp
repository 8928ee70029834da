// The design window driven as a user drives it, opened from the main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "FinestraProgetto.h"
#include "analysis/SezioneCA.h"
#include "app/FinestreRisultati.h"
#include "app/FrmPltSezione.h"
#include "app/FrmAiuto.h"
#include "app/Material.h"
#include "app/frmUnits.h"
#include "drawing/MsFlex.h"
#include "platform/FileDialogScriptato.h"
#include "platform/qt/FlexGridQt.h"
#include "model/GeneraleTesto.h"

using VariabiliPubbliche::Stato;

namespace {

TEST_F(FinestraProgetto, TypedMomentResizesTheWidthAndTheBars) {
  ASSERT_NE(p, nullptr);
  // The manual rows start at the smallest diameter and the two above it.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Generale::ValNumero(p->Form().Controllo("comboFi", i).Text()), 16 + 2 * i);
  // Depth fixed at 50 cm, no stirrups: bar centres at 20/2 + 20 mm.
  Clic("OptionFissa", 0);
  Clic("chkNoStaffe");
  Batti("TextArrotonda", 1, "0");
  Batti("txtEpsS", platform::SenzaIndice, "5");
  EXPECT_EQ(Slider(), 50);
  Batti("F_Mxsd", 0, "200");
  // M = alfa fcd b x (d - beta x), x = xi d, As fyd = alfa fcd b x.
  const double alfa = 17.0 / 21, beta = 99.0 / 238, fcd = Stato.Fcd, fyd = Stato.Fyd[0];
  const double xi = 0.0035 / (0.0035 + 5 * fyd / Stato.ModuloEs), d = 470, M = 200e6;
  const double b = M / (alfa * fcd * xi * d * d * (1 - beta * xi));
  const double As = alfa * fcd * b * xi * d / fyd;
  EXPECT_NEAR(Numero("txtSez", 1) * 10, b, 2e-3 * b);  // cm
  EXPECT_NEAR(Numero("txtAsMin", 0) * 100, As, 2e-3 * As);  // cm2
  EXPECT_GE(Numero("txtAs", 0), Numero("txtAsMin", 0));
  EXPECT_EQ(p->Form().Controllo("LblAsMin", 0).Text(), "As min");
  EXPECT_EQ(p->Form().Controllo("lblArea", 0).Text(), "cm²");
  EXPECT_NE(p->Form().Controllo("LblArmatura", 0).Text().find("φ"), std::string::npos);
  SalvaSchermata(*p, "ProgettoSezione");
}

TEST_F(FinestraProgetto, StrainButtonsAndBothDimensionsFixed) {
  ASSERT_NE(p, nullptr);
  Bracci("2");
  Clic("OptionFissa", 1);  // the depth follows the strain imposed
  Batti("TextArrotonda", 0, "0");
  Batti("F_Mxsd", 0, "50");  // the bars stand in one row in 30 cm, at the strain asked
  Clic("ButtonCR", 1);
  EXPECT_EQ(Slider(), 10);
  EXPECT_EQ(p->Form().Controllo("txtEpsS").Text(), "1,00");
  Clic("ButtonCR", 0);
  // 0.01 / (391.3 / 200000) = 5.11
  const double fattore = 0.01 / (Stato.Fyd[0] / Stato.ModuloEs);
  EXPECT_EQ(Slider(), static_cast<int>(std::lround(fattore * 10)));
  EXPECT_NEAR(Numero("txtEpsS"), fattore, 0.006);
  Clic("OptionFissa", 2);
  const auto prima = f.ambiente.box.Mostrati().size();
  const int cursore = Slider();
  Clic("ButtonCR", 1);
  ASSERT_EQ(f.ambiente.box.Mostrati().size(), prima + 1);
  EXPECT_EQ(f.ambiente.box.Mostrati().back().testo,
            "La deformazione dell'armatura non può essere cambiata\nquando sono fisse sia la base "
            "che l'altezza");
  EXPECT_EQ(Slider(), cursore);
}

TEST_F(FinestraProgetto, StrainButtonsStandUnderTheSliderAtTheirStrains) {
  ASSERT_NE(p, nullptr);
  Batti("F_Mxsd", 0, "150");
  auto* slider = p->findChild<QSlider*>("Slider1");
  QStyleOptionSlider opzioni;
  opzioni.initFrom(slider);
  opzioni.minimum = slider->minimum();
  opzioni.maximum = slider->maximum();
  int centri[2];
  for (int i = 0; i < 2; ++i) {
    auto* pulsante = p->findChild<QWidget*>(QString("ButtonCR_%1").arg(i));
    centri[i] = pulsante->mapTo(p, pulsante->rect().center()).x();
  }
  // 0.01 / eps_yd = 5.11 and 1: the handle's centre at ten times them.
  const double fattori[] = {0.01 / (Stato.Fyd[0] / Stato.ModuloEs), 1};
  for (int i = 0; i < 2; ++i) {
    opzioni.sliderPosition = opzioni.sliderValue = static_cast<int>(std::lround(10 * fattori[i]));
    const QRect maniglia = slider->style()->subControlRect(QStyle::CC_Slider, &opzioni,
                                                           QStyle::SC_SliderHandle, slider);
    EXPECT_NEAR(centri[i], slider->mapTo(p, maniglia.center()).x(), 2) << i;
  }
  EXPECT_GT(centri[0], centri[1] + 100);
}

TEST_F(FinestraProgetto, SmallestDiameterSetsTheLargestUpTo26) {
  ASSERT_NE(p, nullptr);
  if (p->Form().Controllo("chkAutoDiametri").Value() != 1) Clic("chkAutoDiametri");
  auto* minimo = p->findChild<QComboBox*>("DiaMin");
  // Two sizes up, never beyond the largest bar listed.
  const struct {
    const char* minimo;
    const char* massimo;
  } casi[] = {{"16", "20"}, {"22", "26"}, {"26", "26"}};
  for (const auto& c : casi) {
    minimo->setFocus();
    // Typed after a pause, as a new search of the list.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(minimo, c.minimo);
    ASSERT_EQ(minimo->currentText().toStdString(), c.minimo);
    EXPECT_EQ(p->Form().Controllo("DiaMax").Text(), c.massimo) << c.minimo;
    EXPECT_EQ(Stato.DiametroMassimo, std::atoi(c.massimo));
  }
}

TEST_F(FinestraProgetto, AnotherCombinationChosenFromTheListBecomesTheBars) {
  ASSERT_NE(p, nullptr);
  Clic("OptionFissa", 0);
  Batti("F_Mxsd", 0, "200");
  Clic("cmdListaBarre", 0);
  auto* griglia = p->findChild<platform::FlexGridQt*>("flexBarre");
  ASSERT_TRUE(griglia->isVisible());
  platform::FlexGrid& g = griglia->Griglia();
  ASSERT_GE(g.Rows(), 3);
  // Lightest first; the first row is the design.
  EXPECT_EQ(MsFlex::LeggeCella(1, 1, g), p->Form().Controllo("txtAs", 0).Text());
  const double prima = Generale::ValNumero(MsFlex::LeggeCella(1, 1, g));
  const double seconda = Generale::ValNumero(MsFlex::LeggeCella(2, 1, g));
  EXPECT_LE(prima, seconda);
  g.SetRow(2);
  g.SetCol(1);
  EXPECT_FALSE(p->Form().Controllo("cmdSeleziona").Enabled());
  griglia->Click();  // the cell the user clicked
  Clic("cmdSeleziona");
  EXPECT_EQ(p->Form().Controllo("txtAs", 0).Text(), MsFlex::LeggeCella(2, 1, g));
  QTest::keyClicks(Casella("F_Mxsd", 0), "0");  // the list goes, the remarks are back
  EXPECT_TRUE(p->findChild<QWidget*>("FrameOsservazioni")->isVisible());
  Clic("cmdNasondiBarre");
  EXPECT_FALSE(griglia->isVisible());
}

TEST_F(FinestraProgetto, EffettiviCarryTheDesignIntoTheMainWindowsVerification) {
  ASSERT_NE(p, nullptr);
  Clic("OptionFissa", 0);
  Batti("TextArrotonda", 1, "0");
  Batti("F_Mxsd", 0, "300");
  Clic("cmdInsDati", 0);
  EXPECT_LE(f.main->FlexGrid(0).TextMatrix(1, 1).size(), 8u);  // 39,724 cm, no binary tail
  QTest::keyClicks(Casella("F_Mxsd", 0), "0");
  Clic("cmdInsDati", 0);
  EXPECT_EQ(f.C("F_Mxsd", 0).Text(), "300");
  Batti("F_Mxsd", 0, "180");
  Clic("cmdInsDati", 0);
  EXPECT_EQ(f.C("F_Mxsd", 0).Text(), "180");
  EXPECT_EQ(f.C("OpTipoVerifica", 0).Value(), 1);
  f.Clic("btnCalcola");
  // The provided bars carry at least the design moment, and not far more.
  const double Mu = Generale::ValNumero(f.C("F_Mu", 0).Text());
  EXPECT_GE(Mu, 180);
  EXPECT_LT(Mu, 180 * 1.4);
  // 4 legs, holders of 12 x1 = 12.93 in from the legs and 20 clear, i >= 2 x1 + 12 + 20 = 57.86,
  // b = 48 + 3 i = 22,16 cm: 200 kNm, 4φ12+4φ16, holders r = 24 + x1 = 36.93 up.
  // Legs at +-86.8 and +-28.93: between their faces 49.86, under 16 + 2 x 20, no row keeps the
  // spacing: a 16 centred in each gap, at 0 and +-57.865, in the row 16 + 20 = 36 further in than
  // 20 + 8 + 8 = 36, 72 up; the fourth 36 above it at 0, 108 up. At 50 cm these rows carry, all
  // steel at fyd, T = (452.4 + 804.2) 391.3 = 491.7 kN, the top holders 177.0, x = 314.7 kN / (17 /
  // 21 fcd b) = 123.8, MRd = 177.0 x 463.07 + 236.0 x 428 + 78.7 x 392 - 177.0 x 36.93 - 314.7 x
  // 99 / 238 x 123.8 = 191.1 kNm < 200: the depth goes to the next step, 55 cm. Checked in the
  // main window.
  Clic("OptionFissa", 1);
  for (auto [nome, i, testo] : {std::tuple{"txtSez", 1, "22,16"}, {"txtSez", 0, "55"},
                                {"F_Vsd", 0, "120"}, {"F_Mxsd", 0, "200"}})
    Batti(nome, i, testo);
  Clic("cmdInsDati", 0);
  const double r = 24 + 16 - 10 / std::sqrt(2.0) + 4;
  const double righe[][2] = {{r, 4 * 36}, {442, 64}, {478, 3 * 64}, {550 - r, 4 * 36}};  // d, φ²
  ASSERT_EQ(Stato.MatriceBarre.Ub1(), 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(Stato.MatriceBarre(i, 2), righe[i - 1][0], 0.05);
    EXPECT_EQ(Stato.MatriceBarre(i, 1), static_cast<int>(righe[i - 1][1] * M_PI));
  }
  // The 16s at 0 or +-(86.8 + 28.93) / 2.
  for (const SezioneCA::FerroTrave& b : p->Modello().Trave->FerriTrave())
    EXPECT_NEAR(b.Diametro == 16 ? std::fabs(b.x) * (std::fabs(b.x) - 57.865) : 0, 0, 1e-2) << b.x;
  f.Clic("btnCalcola");
  EXPECT_NEAR(Generale::ValNumero(f.C("F_eps_s", 0).Text()) / 1000 * Stato.ModuloEs / Stato.Fyd[0],
              Numero("txtEpsS"), 0.02);
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(Generale::ValNumero(f.C("F_x_su_d", i).Text()), Numero("txtxSud", i), 2e-3);
  const std::string eps = p->Form().Controllo("txtEpsS").Text();
  Batti("F_Mxsd", 0, "-200");  // the beam turned over: the same strain
  EXPECT_EQ(p->Form().Controllo("txtEpsS").Text(), eps);
}

// Holders of 16 in the bends of stirrups of 10 under 4 cm, x1 = 25 - 12 / sqrt 2 = 16.515 from
// the leg axes, 20 clear. 18 cm, 6 legs: i >= max(5 x 10, 2 x1 + 16 + 20, 20 + 10) = 69.03, b >=
// 90 + 5 i = 435.15, 43,52 cm shown: refused, 43,51 too; 2 legs fit (90 + 69.03). At 43,52 legs
// at +-172.6, +-103.56, +-34.52 (i = 69.04), holders x1 inside: +-156.085, +-87.045, +-51.035,
// 20.01 clear. 25 cm, 2 legs, 180 kNm, bars 12 to 16, holders at (+-63.49, 61.51): the
// second row of 12s, at 45 + 5 + 6 + 32 = 88, 26.49 above them, keeps 34 between centres from dx
// = sqrt(34² - 26.49²) = 21.32 on: its gap +-(63.49 - 21.32 + 26) = +-68.16 takes three, at 0 and
// +-(68.16 - (136.33 - 36) / 4 - 6) = +-37.08, 23.4 clear. 30 x 50 fixed, 180 kNm: 2φ12+1φ18+2φ20
// at 36.93, 37, 38 up, all yielding: 17/21 fcd 300 x + 226.2 fyd = 1109.0 fyd, x = 100.43, eps_s
// = 3.5 (463.07 - x) / x = 12.64 per mille = 6.46 eps_yd, x/d 0.217, delta 0.44 + 1.25 x/d = 0.711.
TEST_F(FinestraProgetto, LegsThatFitBarsClearInThePlaneAndTheStrainOfTheBarsDrawn) {
  ASSERT_NE(p, nullptr);
  auto scegli = [this](const char* nome, const char* testo) {
    auto* c = p->findChild<QComboBox*>(nome);
    c->setCurrentIndex(c->findText(testo, Qt::MatchStartsWith));
  };
  Clic("OptionFissa", 1);
  scegli("ComboReggi", "16");
  scegli("ComboStaffe", "10");
  Bracci("6");
  for (auto [nome, i, testo] :
       {std::tuple{"txtPro", 0, "4"}, {"txtSez", 1, "18"}, {"F_Mxsd", 0, "60"}})
    Batti(nome, i, testo);
  EXPECT_EQ(f.ambiente.box.Mostrati().back().testo,
            "B = 18 cm: le staffe a 6 bracci non vi stanno: occorre una base di almeno 43,52 cm;"
            "\r\nogni staffa deve contenere le sue due piegature, i reggistaffe con l'interferro "
            "minimo fra loro e una barra fra i bracci. A 2 bracci le staffe vi stanno.");
  EXPECT_FALSE(p->Form().Controllo("Command1").Enabled());
  Batti("txtSez", 1, "43,51");
  EXPECT_EQ(f.ambiente.box.Mostrati().back().testo.find("43,51 cm: le staffe a 6 bracci non vi"), 4u);
  Batti("txtSez", 1, "43,52");
  EXPECT_TRUE(p->Form().Controllo("Command1").Enabled());
  EXPECT_EQ(p->Form().Controllo("txtOsservazioni").Text().find("reggistaffe"), std::string::npos);
  const std::vector<SezioneCA::FerroTrave> reggi = p->Modello().Trave->FerriTrave();
  const double xReggi[] = {-156.085, -87.045, -51.035, 51.035, 87.045, 156.085};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(reggi[k].x, xReggi[k], 0.01) << k;
  Bracci("2");
  scegli("DiaMin", "12");
  for (auto [nome, i, testo] : {std::tuple{"DiaMax", platform::SenzaIndice, "16"},
                                {"txtSez", 1, "25"}, {"F_Mxsd", 0, "180"}})
    Batti(nome, i, testo);
  EXPECT_EQ(p->Form().Controllo("LblArmatura", 0).Text(), "2φ16+7φ12");
  const std::vector<SezioneCA::FerroTrave> ferri = p->Modello().Trave->FerriTrave();
  for (double x : {-37.08, 0.0, 37.08})
    EXPECT_EQ(std::count_if(ferri.begin(), ferri.end(), [x](const SezioneCA::FerroTrave& b) {
                return std::hypot(b.x - x, b.y - 88) < 0.01;
              }), 1) << x;
  Clic("OptionFissa", 2);
  scegli("ComboReggi", "12");
  scegli("ComboStaffe", " 8");
  scegli("DiaMin", "16");
  for (auto [nome, i, testo] : {std::tuple{"DiaMax", platform::SenzaIndice, "20"},
                                {"txtPro", 0, "2"}, {"txtSez", 1, "30"}, {"txtSez", 0, "50"}})
    Batti(nome, i, testo);
  EXPECT_EQ(p->Form().Controllo("LblArmatura", 0).Text(), "2φ12+1φ18+2φ20");
  EXPECT_EQ(p->Form().Controllo("txtEpsS").Text(), "6,46");
  EXPECT_EQ(p->Form().Controllo("txtxSud", 0).Text(), "0,217");
  EXPECT_EQ(p->Form().Controllo("txtxSud", 1).Text(), "0,711");
  Clic("cmdInsDati", 0);
  f.Clic("btnCalcola");
  EXPECT_NEAR(Generale::ValNumero(f.C("F_eps_s", 0).Text()) / 1000 * Stato.ModuloEs / Stato.Fyd[0],
              Numero("txtEpsS"), 0.02);
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(Generale::ValNumero(f.C("F_x_su_d", i).Text()), Numero("txtxSud", i), 2e-3);
}

}  // namespace

namespace {

TEST_F(FinestraProgetto, MinimiCopyTheUnroundedSectionWithTheRequiredAreas) {
  ASSERT_NE(p, nullptr);
  Bracci("2");  // the bars stand in one row in the width designed for the moment
  Clic("OptionFissa", 0);
  Batti("TextArrotonda", 1, "5");
  Batti("F_Mxsd", 0, "-250");
  const ModelloProgetto& m = p->Modello();
  const float b = m.BaseSezione;
  ASSERT_GT(m.BaseArrotondata, b);
  Clic("cmdInsDati", 1);
  EXPECT_FLOAT_EQ(Stato.MatriceFigure(1, 1), b);
  EXPECT_FLOAT_EQ(Stato.MatriceFigure(1, 2), m.AltezzaSezione);
  // A negative moment: the tension bars are the top layer, row 1.
  EXPECT_EQ(Stato.MatriceBarre(1, 1), static_cast<int>(m.AsTesa));
  EXPECT_EQ(Stato.MatriceBarre(2, 1), static_cast<int>(m.AsCompressa));
  EXPECT_FLOAT_EQ(Stato.MatriceBarre(1, 2), m.AltezzaArrotondata - m.AltezzaUtileArrotondata);
  EXPECT_EQ(f.C("OpTipoVerifica", 2).Value(), 1);
  Clic("OptionFissa", 1);  // the depth rounded up: the bottom bars c' above its bottom
  ASSERT_GT(m.AltezzaArrotondata, m.AltezzaSezione);
  Clic("cmdInsDati", 1);
  EXPECT_NEAR(Stato.MatriceFigure(1, 2) - Stato.MatriceBarre(2, 2), m.DistanzaFerri, 0.05);
}

}  // namespace

namespace {

// Letters typed as the moment, a zero moment and A's/As of 100 % give no
// design: no result of the run before stays on show, nor its drawing, and
// nothing is left to list, draw or copy. A nil moment is told in a box once,
// in the remarks at every run. An open drawing follows a new design.
TEST_F(FinestraProgetto, AFailedRunLeavesNoResultOnShow) {
  ASSERT_NE(p, nullptr);
  const char* risultati[] = {"txtAs", "txtAsMin", "txtAsPerc", "LblArmatura", "txtxSud"};
  const std::pair<QString, std::string> casi[] = {{"abc", "Dati errati !"},
                                                  {"0", "Momento sollecitante nullo!!"},
                                                  {"150", "A's/As deve essere < 100"}};
  for (const auto& [momento, messaggio] : casi) {
    Batti("F_Mxsd", 0, "150");
    ASSERT_FALSE(p->Form().Controllo("txtAs", 0).Text().empty());
    Clic("Command1");
    Batti(momento == "150" ? "txtPro" : "F_Mxsd", momento == "150", momento);
    EXPECT_EQ(f.ambiente.box.Mostrati().back().testo, messaggio);
    const auto n = f.ambiente.box.Mostrati().size();
    Batti("F_Mxsd", 0, momento);
    if (momento == "0") { EXPECT_EQ(f.ambiente.box.Mostrati().size(), n); }
    EXPECT_FALSE(FinestreRisultati::FrmPltSezioneAperto()->isVisible());
    for (const char* nome : risultati)
      for (int i = 0; i < 2; ++i) EXPECT_EQ(p->Form().Controllo(nome, i).Text(), "") << nome;
    for (const char* nome : {"txtIncidenzaAcciaio", "LabelRo_s", "LabelStaffeCalc", "lblTau"})
      EXPECT_EQ(p->Form().Controllo(nome).Text(), "") << nome;
    // The width designed went with its design.
    if (Stato.DimensioneFissa == 0) { EXPECT_EQ(p->Form().Controllo("txtSez", 1).Text(), ""); }
    EXPECT_FALSE(p->Form().Controllo("Command1").Enabled());
    EXPECT_FALSE(p->Form().Controllo("cmdInsDati", 0).Enabled());
  }
  Batti("txtPro", 1, "0");
  Batti("F_Mxsd", 0, "150");
  EXPECT_TRUE(p->Form().Controllo("Command1").Enabled());
  Clic("Command1");
  Clic("ButtonCR", 1);
  ASSERT_TRUE(FinestreRisultati::FrmPltSezioneAperto()->isVisible());
  const Combinazione& tesa = p->Modello().CombinazioneTesa;
  int barre = 0;
  for (const Barra& gruppo : p->Modello().Trave->CollInf) barre += gruppo.nBarre;
  EXPECT_EQ(barre, tesa[1] + tesa[2] + tesa[3]);
  Clic("OpTipoVerifica", 1);
  EXPECT_FALSE(Stato.ProgettoInCorso);
}

// Depth 50 cm, 80 kNm at eps_s = 5.11 eps_yd: the least width, 2 (20 + 8) + 4 x 12 + 3 x 20 =
// 164 mm, is too strong; x1 = 12.93 (c below). Strain of the bars as drawn: x = 0.0035 d / (0.0035
// + eps_s), sigma's = Es 0.0035 (x - c) / x within +-fyd, 17/21 fcd b x + A's sigma's = As fyd, MRd
// = 17/21 fcd b x (d - 99/238 x) + A's sigma's (d - c) >= M.
TEST_F(FinestraProgetto, TheLimitThatGovernsShowsItsStrain) {
  ASSERT_NE(p, nullptr);
  Clic("OptionFissa", 0);
  Batti("TextArrotonda", 1, "0");
  Batti("txtPro", 1, "0");
  // The lowest bar, a 16, 28 + 8 up; the holders 24 + x1 from each face.
  const double epsYd = Stato.Fyd[0] / Stato.ModuloEs, d = 464, fyd = Stato.Fyd[0];
  const double c = 24 + 16 - 10 / std::sqrt(2.0) + 4;
  auto equilibrio = [&](double M) {
    const double x = 0.0035 * d / (0.0035 + Numero("txtEpsS") * epsYd);
    const double b = Numero("txtSez", 1) * 10;
    const double sigma1 = std::clamp(Stato.ModuloEs * 0.0035 * (x - c) / x, -fyd, fyd);
    const double As = Numero("txtAs", 0) * 100, As1 = Numero("txtAs", 1) * 100;
    EXPECT_NEAR(17.0 / 21 * Stato.Fcd * b * x + As1 * sigma1, As * fyd, 0.01 * As * fyd);
    EXPECT_GE(17.0 / 21 * Stato.Fcd * b * x * (d - 99.0 / 238 * x) + As1 * sigma1 * (d - c), M);
  };
  auto barre = [&](double b) {  // the bars govern, in the width shown (searched to 0.1 mm)
    EXPECT_NEAR(Numero("txtSez", 1) * 10, b, 0.2);
    const std::string base = p->Form().Controllo("txtSez", 1).Text();
    const std::string atteso = "Governano le barre, in un solo strato in una base di " +
                               base.substr(base.find_first_not_of(' ')) +
                               " cm: la deformazione dell'armatura tesa è εs/εyd = " +
                               p->Form().Controllo("txtEpsS").Text() + " anziché 5,11.";
    EXPECT_NE(p->Form().Controllo("txtOsservazioni").Text().find(atteso), std::string::npos);
  };
  // 4 legs, W = b - 48, i = W/3 cut to 0.01: the lone 16 between the middle holders is 20 clear
  // when i - 2 x1 >= 2 (8 + 6 + 20) = 68, i >= 93.86, W >= 281.58: b = 329.58 mm.
  Batti("F_Mxsd", 0, "80");
  Clic("ButtonCR", 0);
  EXPECT_EQ(p->Form().Controllo("LblArmatura", 0).Text(), "4φ12+1φ16");
  barre(329.58);
  equilibrio(80e6);
  Batti("F_Mxsd", 0, "0");  // no design: the strain asked
  EXPECT_EQ(p->Form().Controllo("txtEpsS").Text(), "5,11");
  // 150 kNm, 5 cm steps. At 250 no bar is 20 clear beside the holders: middle gap 67.33 - 25.86 =
  // 41.47, 41.47 / 2 - 9 - 6 = 5.7; outer (202 - 67.33) / 2 = 67.33, 33.67 - 15 = 18.7. At 300 the
  // outer gaps of 84 take one each, 42 - 15 = 27 clear; M with A' = 4φ12 at 36.93: x = 62.9, As =
  // 887.8 mm2, 435.4 beyond the holders: a 16 and an 18 (455.5; two 16s 402.1).
  Batti("TextArrotonda", 1, "5");
  Batti("F_Mxsd", 0, "150");
  EXPECT_EQ(p->Form().Controllo("LblArmatura", 0).Text(), "4φ12+1φ16+1φ18");
  equilibrio(150e6);
  barre(300);
  Batti("F_Mxsd", 0, "5");
  EXPECT_NE(p->Form().Controllo("txtOsservazioni").Text().find("(22,16 cm), arrotondata a 25 cm: "),
            std::string::npos);
  Batti("TextArrotonda", 1, "0");
  // 5 kNm: the holders alone, in the least width; 400 kNm: the strain asked.
  Batti("F_Mxsd", 0, "5");
  EXPECT_NE(p->Form().Controllo("txtOsservazioni").Text().find(
                "Governa la base minima che contiene i reggistaffe in un solo strato (22,16 cm): "),
            std::string::npos);
  // 2 legs, 400 kNm: x = 3.5 / 13.5 462 = 119.8, A' = 2φ12 yields, b = 640, As = 2473 mm2, 2247
  // beyond the holders: at most 12 bars (12φ16 = 2413; 13 weigh more), 566 / 13 = 43.5 >= 40 apart
  // between holders 640 - 48 - 2 x1 = 566 apart: one row.
  Bracci("2");
  Batti("F_Mxsd", 0, "400");
  EXPECT_NEAR(Numero("txtEpsS"), 0.01 / epsYd, 0.006);
  // Depth 60 cm, d = 562, 450 kNm, 350 kN, 6 legs i = W/5 apart; gaps between the holders i, i - 2
  // x1, i + 2 x1, i - 2 x1, i. Six 18s there go 1, 1, 2, 1, 1, but the two in the middle gap, (i +
  // 2 x1)/3 from its holders, stand (i - x1)/3 from the legs it holds: 20 + 9 + 4 clear from i >=
  // 111.9. Between the legs' faces (and the holders' in their corners: i - 22.93, i - 37.86, i - 8,
  // ...) they go 1, 1, 2, 1, 1 from i - 8 >= 2 x 18 + 3 x 20, i = 104, b = 568. Below, As = 2204.5
  // mm2 at 517.3 falls as b grows, the lightest bars beyond the 6φ12 (678.6) turning from six 18s
  // (1526.8) to 6φ16+1φ20 (1520.6), 5φ16+2φ18 (1514.2), both wider still, then 1φ18+4φ20 (1511.1,
  // one in each gap from i - 57.86 >= 40, b = 537.3) where As = 2189.7: with A' = 6φ12 yielding
  // at c' = 38, 17/21 fcd b x (d - 99/238 x) + A' fyd (d - c') = 450 kNm gives x = 87.1, As =
  // (17/21 fcd b x + A' fyd) / fyd = 2189.6 at b = 591.9 (2189.7 a millimetre narrower).
  Bracci("6");
  for (auto [nome, i, testo] :
       {std::tuple{"txtSez", 0, "60"}, {"F_Vsd", 0, "350"}, {"F_Mxsd", 0, "450"}})
    Batti(nome, i, testo);
  EXPECT_EQ(p->Form().Controllo("LblArmatura", 0).Text(), "6φ12+1φ18+4φ20");
  barre(591.9);
  // C60/75: fcd = 0.85 x 60 / 1.5 = 34, eps_cu = 2.6 + 35 0.3^4 = 2.8835, eps_c2 = 2.288 per mille,
  // parabola. At 537.3, d = 562, top at eps_cu: x = 53.2, As = 2134.2, 1455.6 beyond the holders: a
  // 16 and four 20s (1457.7), the 16 in the middle gap, a lone 20 in the gaps i - 2 x1, i >= 72 +
  // 25.86: b = 537.3. Bars as drawn (16 at 36, 20s at 38, 12s at 36.93): 13436.5 x + 678.6 x 576.7
  // (1 - 36.93 / x) = 2136.3 x 391.3, x = 53.28, x/d = 53.28 / 564 = 0.0945 < 0.118: delta 0.7.
  Material& materiali = Material::Mostra();
  for (int r = 1; r < materiali.MsFlex(1).Rows(); ++r)
    if (materiali.MsFlex(1).TextMatrix(r, 1) == "C60/75") materiali.MsFlex(1).SetRow(r);
  materiali.MSFlex_Click(1);
  materiali.F_esci_Click(0);
  EXPECT_NE(p->Form().Controllo("lblMat").Text().find("C60/75"), std::string::npos);
  EXPECT_EQ(p->Form().Controllo("LblArmatura", 0).Text(), "6φ12+1φ16+4φ20");
  barre(537.3);
  EXPECT_EQ(p->Form().Controllo("txtxSud", 0).Text(), "0,094");
  EXPECT_EQ(p->Form().Controllo("txtxSud", 1).Text(), "0,700");
}

}  // namespace

namespace {

// The code chosen in the window's menu sizes the bending too: at the same
// strain the concrete's force is fcd b, so b grows by 0.85 x 25 / 1.5 over
// 0.85 x 25 / 1.6 = 16/15 under DM 1996 and As stays.
TEST_F(FinestraProgetto, DesignCodeMenuSizesTheBending) {
  ASSERT_NE(p, nullptr);
  Clic("chkNoStaffe");
  Batti("TextArrotonda", 1, "0");
  Batti("F_Mxsd", 0, "150");
  Clic("ButtonCR", 0);
  const double b = p->Modello().BaseSezione, As = p->Modello().AsTesa;
  p->findChild<QAction*>("NormativaItem_1")->trigger();
  EXPECT_EQ(Stato.Normativa, 1);
  EXPECT_NEAR(p->Modello().BaseSezione, b * 16 / 15, 1e-3 * b);
  EXPECT_NEAR(p->Modello().AsTesa, As, 1e-3 * As);
  // Bars govern at 80 kNm; eps_s capped at 0.01, the 5.11 eps_yd asked: no other.
  Clic("chkNoStaffe");
  Batti("F_Mxsd", 0, "80");
  EXPECT_EQ(p->Form().Controllo("txtOsservazioni").Text().find("anziché"), std::string::npos);
  Clic("chkNoStaffe");
  Batti("F_Mxsd", 0, "150");
  // The main window shows the code's fcd; one typed there resizes b by 0.85 x 25 / 1.6 over it.
  EXPECT_NEAR(Generale::ValNumero(f.main->Controllo("TxtFcd").Text()), 0.85 * 25 / 1.6, 0.01);
  auto* fcd = f.main->findChild<QLineEdit*>("TxtFcd");
  for (const char* testo : {"17", "13,28125"}) {  // then fck 1.6 x 13.28125 / 0.85 = 25 again
    fcd->selectAll();
    QTest::keyClicks(fcd, testo);
    QTest::keyClick(fcd, Qt::Key_Return);
    EXPECT_NEAR(p->Modello().BaseSezione,
                b * 16 / 15 * 0.85 * 25 / 1.6 / Generale::ValNumero(testo), 1e-3 * b);
  }
  p->findChild<QAction*>("NormativaItem_0")->trigger();
  EXPECT_NEAR(p->Modello().BaseSezione, b, 1e-3 * b);
  f.main->findChild<QAction*>("NormativaItem_1")->trigger();  // the main window's menu too
  EXPECT_EQ(p->Form().Controllo("NormativaMain").Caption(), "Normativa: DM 1996");
  EXPECT_NEAR(p->Modello().BaseSezione, b * 16 / 15, 1e-3 * b);
  f.main->findChild<QAction*>("NormativaItem_2")->trigger();
  EXPECT_EQ(p->Form().Controllo("txtOsservazioni").Text(), ProgettoSoloNtcDm96);
  // The materials window's menu too; its Annulla takes the code back.
  Material& materiali = Material::Mostra();
  materiali.findChild<QAction*>("NormativaItem_1")->trigger();
  EXPECT_NE(p->Form().Controllo("txtOsservazioni").Text(), ProgettoSoloNtcDm96);
  materiali.F_esci_Click(1);
  EXPECT_EQ(p->Form().Controllo("txtOsservazioni").Text(), ProgettoSoloNtcDm96);
}

// A project read or begun brings its own design options: the design of those before goes.
TEST_F(FinestraProgetto, AProjectReadClosesTheDesignOfTheOptionsBefore) {
  f.ambiente.box.Accoda(platform::Risposta::No);  // the section typed is not saved
  f.main->findChild<QAction*>("MnuFileItem_0")->trigger();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(p = ProgettoSezione::Aperta(), nullptr);
  f.main->findChild<QAction*>("mnu_Progetto")->trigger();
  f.ambiente.CopiaFixture("progetto-7.6.slu", "letto.slu");
  auto dialogo = std::make_unique<platform::FileDialogScriptato>();
  dialogo->Accoda(f.ambiente.Percorso("letto.slu"));
  f.main->CMDialog1 = std::move(dialogo);
  f.main->findChild<QAction*>("MnuFileItem_1")->trigger();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(p = ProgettoSezione::Aperta(), nullptr);
}

}  // namespace

namespace {

// Opzioni -> Unità di Misura -> mm with the design window open: 2 cm of
// cover and a 5 cm step are shown as 20 and 50 mm, and the stored values
// stay 20 and 50 mm.
TEST_F(FinestraProgetto, UnitChangeConvertsTheLengthsTyped) {
  ASSERT_NE(p, nullptr);
  Batti("txtPro", 0, "2");
  Batti("TextArrotonda", 1, "5");
  Batti("F_Mxsd", 0, "150");
  const double b = p->Modello().BaseArrotondata;
  frmUnits& unita = frmUnits::Mostra(0);
  unita.findChild<QRadioButton*>("optUnits_0")->setChecked(true);
  unita.OKButton_Click();
  EXPECT_EQ(Stato.UnitaLunghezza, "mm");
  EXPECT_EQ(Numero("txtPro", 0), 20);
  EXPECT_EQ(Numero("TextArrotonda", 1), 50);
  EXPECT_EQ(p->Form().Controllo("lblLung", 0).Text(), "mm");
  EXPECT_EQ(Stato.CopriferroProgetto, 20);
  EXPECT_EQ(Stato.PassoArrotondamento[1], 50);
  EXPECT_EQ(p->Modello().BaseArrotondata, b);
  EXPECT_EQ(Numero("txtSez", 1), b);
}

}  // namespace

namespace {

// The design command on a rectangle whose dimensions are not typed yet opens
// the window, which starts from sizes of its own.
TEST(FinestraProgettoVuota, OpensOnARectangleWithoutDimensions) {
  FinestraMain f;
  f.Clic("OpTipoSezione", 1);
  f.Clic("OpTipoSezione", 0);
  f.main->findChild<QAction*>("mnu_Progetto")->trigger();
  ProgettoSezione* p = ProgettoSezione::Aperta();
  ASSERT_NE(p, nullptr);
  // Of the depth and the nil moment, only the moment is told.
  EXPECT_EQ(f.ambiente.box.Mostrati().back().testo, "Momento sollecitante nullo!!");
  for (const auto& m : f.ambiente.box.Mostrati()) {
    EXPECT_NE(m.testo, "Errore! Controllare i dati");
    EXPECT_NE(m.testo, "L'altezza della sezione, troppo piccola, viene aumentata");
  }
  EXPECT_GT(Generale::ValNumero(p->Form().Controllo("txtSez", 0).Text()), 0);
  delete p;
}

}  // namespace

namespace {

// "Help" and F1 open the design page, also over another page in view.
TEST_F(FinestraProgetto, HelpOpensTheDesignPage) {
  f.ambiente.CopiaAiuto();
  Clic("ButtonHelp");
  ASSERT_NE(FrmAiuto::Aperta(), nullptr);
  QTextBrowser& pagine = FrmAiuto::Aperta()->Pagine();
  EXPECT_EQ(pagine.source().fileName(), "progetto.html");
  pagine.setSource(pagine.source().resolved(QUrl("indice.html")));
  ASSERT_TRUE(Attiva(*p));
  QTest::keyClick(p, Qt::Key_F1);
  EXPECT_EQ(pagine.source().fileName(), "progetto.html");
}

}  // namespace

namespace {

// A value typed key by key into a box read on change or on Enter: no box
// while it is typed, no design of another value in sight, no other box
// corrected; Enter, or leaving the box, then says what the run says.
std::string Conta(const std::string& testo) {
  return "N° barre ø16 dell'armatura inferiore = " + testo +
         ": deve essere un numero intero compreso tra 0 e 32767;\r\nle barre si contano intere.";
}

TEST_F(FinestraProgetto, ATypedValueIsRefusedWhenCommittedNotAtEachKey) {
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Attiva(*p));
  const struct {
    const char* casella;
    int indice;
    QString testo;
    std::string messaggio;  // the first box on commit
    bool manuale;  // typed in the manual diameter rows
    bool progetto;  // a design follows the box
    bool esce = false;  // left for another box, not by Enter
  } righe[] = {
      // 20 cm of cover: c = 200 + 8 + 10 mm, three times that above 50 cm.
      {"txtPro", 0, "20", "L'altezza della sezione, troppo piccola, viene aumentata", false, true},
      {"txtPro", 1, "150", "A's/As deve essere < 100", false, false},
      // Counts are whole: 2,5 is no 3 bars of 16; 2 is taken.
      {"txtNfi", 0, "x", Conta("x"), true, false, true},
      {"txtNfi", 0, "2,5", Conta("2,5"), true, false, true},
      {"F_Mxsd", 0, "300", "", false, true, true},
      {"TextArrotonda", 1, "x", "Inserire un valore numerico", false, false, true},
  };
  for (const auto& r : righe) {
    SCOPED_TRACE(r.casella);
    Batti("F_Mxsd", 0, "150");
    if (r.manuale != (p->Form().Controllo("chkAutoDiametri").Value() == 0)) Clic("chkAutoDiametri");
    ASSERT_FALSE(p->Form().Controllo("txtAs", 0).Text().empty());
    const std::string altezza = p->Form().Controllo("txtSez", 0).Text();
    const std::string area = p->Form().Controllo("txtAs", 0).Text();
    QLineEdit* c = Casella(r.casella, r.indice);
    c->setFocus();
    c->selectAll();
    f.ambiente.box.Svuota();
    QTest::keyClicks(c, r.testo);
    EXPECT_EQ(f.ambiente.box.Testi(), std::vector<std::string>{});
    EXPECT_EQ(c->text(), r.testo);
    EXPECT_EQ(p->Form().Controllo("txtSez", 0).Text(), altezza);
    EXPECT_EQ(p->Form().Controllo("txtAs", 0).Text(), "");
    EXPECT_FALSE(p->Form().Controllo("Command1").Enabled());
    if (r.esce) {
      QTest::mouseClick(Casella("F_Vsd", 1), Qt::LeftButton);
      QCoreApplication::processEvents();
    } else {
      QTest::keyClick(c, Qt::Key_Return);
    }
    EXPECT_EQ(f.ambiente.box.Testi(), r.messaggio.empty() ? std::vector<std::string>{}
                                                          : std::vector<std::string>{r.messaggio});
    EXPECT_EQ(c->text(), r.testo);
    EXPECT_EQ(p->Form().Controllo("txtAs", 0).Text().empty(), !r.progetto);
    if (r.progetto) { EXPECT_NE(p->Form().Controllo("txtAs", 0).Text(), area); }
    Batti(r.casella, r.indice, r.manuale ? "0" : "2");
  }
  // 2 bars of 16 are taken and designed with.
  Clic("chkAutoDiametri");
  f.ambiente.box.Svuota();
  Batti("txtNfi", 0, "2");
  EXPECT_EQ(f.ambiente.box.Testi(), std::vector<std::string>{});
  EXPECT_EQ(VariabiliPubbliche::Stato.RigheFiNumero[0], 2);
  EXPECT_FALSE(p->Form().Controllo("txtAs", 0).Text().empty());
}

}  // namespace
