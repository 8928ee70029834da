// The seismic and coefficients windows driven as a user drives them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FinestreSismicaQt.h"
#include "app/Schermata.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBoxScriptato.h"
#include "platform_qt/AppQt.h"
#include "seismic/FrmCoefficienti.h"
#include "seismic/FileSismica.h"
#include "seismic/FrmSismica.h"

using Sismica::Stato;

namespace {

// Helpers that drive the seismic window, reached through F(), the way a user does: typing into
// boxes, clicking buttons and filling a standard column.
class FinestraSismicaQt : public FinestreSismicaQt {
 protected:
  // Selecting all first makes the typed text replace the box's content instead of adding to it.
  // The window argument lets the same helper type into the coefficients window.
  static void Scrivi(const char* nome, const QString& testo, QWidget& finestra = F()) {
    auto* box = finestra.findChild<QLineEdit*>(nome);
    box->selectAll();
    QTest::keyClicks(box, testo);
  }
  // Returns the text as displayed, so numbers come back with the decimal comma the windows use.
  static QString T(const char* nome) { return F().findChild<QLineEdit*>(nome)->text(); }
  // On the button's left edge, where an option button's circle is.
  static void Clic(const char* nome) {
    auto* b = F().findChild<QAbstractButton*>(nome);
    // The x offset of 6 lands on the option button's circle, and half the height centres the click
    // vertically.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  // A 400 x 400 column with 4 bars per side, cover 40 and 3000 in the ninth box. It is typed only;
  // the tests then store it by switching ends or calling MemorizzaDatiSismica.
  static void Colonna400() {
    Scrivi("PilastroTxt_0", "400");
    Scrivi("PilastroTxt_1", "400");
    Scrivi("PilastroTxt_2", "4");
    Scrivi("PilastroTxt_3", "4");
    Scrivi("PilastroTxt_4", "40");
    Scrivi("PilastroTxt_9", "3000");
  }

};

TEST_F(FinestraSismicaQt, OpensWithTheDefaultsOnTheBottomEndAndQ0NotZero) {
  // The defaults are set first, then q0 is zeroed, to show that opening the window puts 1 in place
  // of a zero q0.
  Sismica::ValoriDefault();
  Stato.FattoreStrutturaQ0 = 0;
  FrmSismica::Mostra();
  EXPECT_EQ(Stato.FattoreStrutturaQ0, 1.0);
  EXPECT_EQ(Stato.PeriodoT1, 1.0f);
  EXPECT_TRUE(Stato.PilastroCorrente.SezioneInferiore);
  EXPECT_EQ(F().findChild<QLabel*>("LblSezione_0")->text(), "SEZIONE INFERIORE");
  EXPECT_TRUE(F().findChild<QWidget*>("PilastroFrm_0")->isVisibleTo(&F()));
  EXPECT_FALSE(F().findChild<QWidget*>("PilastroFrm_1")->isVisibleTo(&F()));
  EXPECT_TRUE(F().findChild<QRadioButton*>("OpTipoSezioneSismica_0")->isChecked());
  EXPECT_EQ(F().findChild<QLabel*>("PilastroLbl_1")->text(), "[mm]");
  EXPECT_TRUE(messaggi.Mostrati().empty());
}

TEST_F(FinestraSismicaQt, ConcreteBelowC20IsNoticedAndC20UnderFactorsIsNot) {
  VariabiliPubbliche::Stato.Fck = 20;
  VariabiliPubbliche::Stato.Rck = 25;
  VariabiliPubbliche::Stato.Fcd = 11.33;
  FrmSismica::Mostra();
  EXPECT_TRUE(messaggi.Mostrati().empty());
  F().close();
  // Deferred deletes are processed so the closed window is gone and the second Mostra runs the
  // opening check on the new materials.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  VariabiliPubbliche::Stato.Fck = 16;
  VariabiliPubbliche::Stato.Rck = 20;
  FrmSismica::Mostra();
  // Fck 16 is below C20/25 and gives exactly one notice, while Fck 20 above gave none.
  ASSERT_EQ(messaggi.Testi().size(), 1u);
  EXPECT_EQ(messaggi.Testi()[0],
            "In zona sismica non è ammesso calcestruzzo di classe inferiore a C20/25");
}

TEST_F(FinestraSismicaQt, ActionsMoveInKnAndKnmAndBack) {
  Stato.NEdSismica = 250000;
  Stato.MEdSuperiore[1] = 1.5e8;
  FrmSismica::Mostra();
  // The state holds N in newtons and moments in N mm; the boxes show kN and kNm, so 250000 shows
  // as 250 and 1.5e8 as 150.
  EXPECT_EQ(T("F_N"), "250");
  EXPECT_EQ(T("F_MSupsd_1"), "150");
  Scrivi("F_MInfsd_0", "12,5");
  // Reads the boxes back into the state: 12,5 kNm becomes 1.25e7, and the untouched N stays
  // 250000.
  FrmSismica::Aperta()->AzioniLeggeScrive(false);
  EXPECT_DOUBLE_EQ(Stato.MEdInferiore[0], 1.25e7);
  EXPECT_DOUBLE_EQ(Stato.NEdSismica, 250000);
}

TEST_F(FinestraSismicaQt, RectangularColumnIsStoredPerEndAndCopied) {
  FrmSismica::Mostra();
  Colonna400();
  F().findChild<QComboBox*>("ComboBarrePil_0")->setCurrentText("20");
  Clic("CmdSezionePil_0");  // to the top end: the bottom is stored
  const Sismica::Pilastro& p = Stato.PilastroCorrente;
  EXPECT_FALSE(p.SezioneInferiore);
  EXPECT_EQ(p.MatriceSezionePilastro(0, 1), 400);
  EXPECT_EQ(p.MatriceSezionePilastro(0, 11), 4);
  EXPECT_EQ(p.MatriceSezionePilastro(0, 13), 20);
  EXPECT_EQ(F().findChild<QLabel*>("LblSezione_0")->text(), "SEZIONE SUPERIORE");
  // The top end has no bars yet: the check run on the switch stores the
  // least count, 2. The outline is shared.
  EXPECT_EQ(T("PilastroTxt_0"), "400");
  EXPECT_EQ(T("PilastroTxt_2"), "2");
  messaggi.Svuota();
  // With no answer queued, the box is answered No.
  Clic("cmdCopiaSezione");  // answered No: nothing is replaced
  ASSERT_EQ(messaggi.Mostrati().size(), 1u);
  EXPECT_EQ(messaggi.Testi()[0], "Sostituire barre e staffe con quelle della sezione inferiore ?");
  EXPECT_EQ(T("PilastroTxt_2"), "2");
  EXPECT_EQ(p.MatriceSezionePilastro(0, 7), 2);
  // Queues Yes for the next message box.
  messaggi.Accoda(platform::Risposta::Si);
  Clic("cmdCopiaSezione");
  EXPECT_EQ(T("PilastroTxt_2"), "4");
  EXPECT_EQ(p.MatriceSezionePilastro(0, 7), 4);
  EXPECT_EQ(p.MatriceSezionePilastro(0, 9), 20);
  // Built as the checks build it: 12 bars of 20 on the 320 mm square.
  FrmSismica::Aperta()->MemorizzaDatiSismica();
  ASSERT_EQ(p.nBarreTotale(), 12);
  // 400 - 2 x 40 = 320 between the outer bars, so the first bar sits 160 from the centre. A 20 mm
  // bar has area 3.14159 x 10^2 = 314.159.
  EXPECT_FLOAT_EQ(p.xBarre()(1), -160);
  EXPECT_FLOAT_EQ(p.yBarre()(1), 160);
  EXPECT_NEAR(p.AreeBarre()(1), 314.159, 1e-3);
  QTest::mouseClick(F().findChild<QWidget*>("Figura"), Qt::LeftButton);
  SalvaSchermata(F(), "FrmSismica");
}

TEST_F(FinestraSismicaQt, SameColumnInCentimetres) {
  // The boxes are in centimetres and the state in millimetres: 40 typed becomes 400 stored, and
  // the cover 4 becomes 40.
  VariabiliPubbliche::Stato.UnitaLunghezza = "cm";
  FrmSismica::Mostra();
  EXPECT_EQ(F().findChild<QLabel*>("PilastroLbl_35")->text(), "[cm]");
  Scrivi("PilastroTxt_0", "40");
  Scrivi("PilastroTxt_4", "4");
  Clic("CmdSezionePil_0");
  EXPECT_EQ(Stato.PilastroCorrente.MatriceSezionePilastro(0, 1), 400);
  EXPECT_EQ(Stato.PilastroCorrente.MatriceSezionePilastro(0, 3), 40);
  // Switching back shows the stored 400 mm as 40 again.
  Clic("CmdSezionePil_1");
  EXPECT_EQ(T("PilastroTxt_0"), "40");
}

TEST_F(FinestraSismicaQt, CircularColumnKeepsItsOwnRowAndCopiesOnYes) {
  FrmSismica::Mostra();
  Clic("OpTipoPilastro_1");
  EXPECT_TRUE(F().findChild<QWidget*>("PilastroFrm_1")->isVisibleTo(&F()));
  Scrivi("PilastroTxt_6", "250");
  Scrivi("PilastroTxt_7", "8");
  Scrivi("PilastroTxt_8", "40");
  // To the top end, which has no bars: the copy of the bottom is offered.
  messaggi.Accoda(platform::Risposta::Si);
  // The top end has no bars yet, so the queued Yes copies the bottom's row into it: radius 250 and
  // 8 bars.
  Clic("CmdSezionePil_2");
  const Sismica::Pilastro& p = Stato.PilastroCorrente;
  EXPECT_EQ(p.MatriceSezionePilastro(1, 1), 250);
  EXPECT_EQ(p.MatriceSezionePilastro(1, 12), 8);
  EXPECT_EQ(p.MatriceSezionePilastro(1, 6), 8);
  EXPECT_EQ(T("PilastroTxt_7"), "8");
  // Four or more bars on top: nothing is asked.
  messaggi.Svuota();
  Clic("cmdCopiaSezione");
  EXPECT_TRUE(messaggi.Mostrati().empty());
  Clic("CmdSezionePil_3");
  Scrivi("PilastroTxt_6", "212,3");
  F().findChild<QComboBox*>("ComboBarrePil_2")->setCurrentText("10");  // the top's hoop follows at once
  Clic("CmdSezionePil_2");
  // The block is taken before a round trip across both ends and compared after it. Switching ends
  // must change neither the block nor the radius box.
  const std::string blocco = Sismica::Testo();  // what a save writes
  for (const char* estremo : {"CmdSezionePil_3", "CmdSezionePil_2"}) Clic(estremo);
  EXPECT_EQ(Sismica::Testo() + T("PilastroTxt_6").toStdString(), blocco + "212,3");  // the radius as typed
}

// Materials changed elsewhere while the window was open show on its return.
bool Attiva(QWidget& finestra) {
  finestra.show();
  finestra.activateWindow();
  // False when the window does not become active within the default wait of
  // QTest::qWaitForWindowActive.
  return QTest::qWaitForWindowActive(&finestra);
}

TEST_F(FinestraSismicaQt, ActivationShowsTheMaterialsInForce) {
  FrmSismica::Mostra();
  ASSERT_TRUE(Attiva(F()));
  QWidget altra;
  ASSERT_TRUE(Attiva(altra));
  VariabiliPubbliche::Stato.SiglaCalcestruzzo = "C32/40";
  VariabiliPubbliche::Stato.SiglaAcciaio[0] = "B450A";
  // While another window is active the box still shows the old class; only the next activation
  // refreshes it.
  EXPECT_NE(T("F_nome_cls"), "C32/40");
  ASSERT_TRUE(Attiva(F()));
  EXPECT_EQ(T("F_nome_cls"), "C32/40");
  EXPECT_EQ(T("F_nome_acc"), "B450A");
}

TEST(MuFiFormula, CasesOfThePeriods) {
  // With T1 equal to TC the result is 2 q0 - 1: 2 x 5.85 - 1 = 10.7, and 2 x 3.9 - 1 = 6.8.
  EXPECT_NEAR(MuFi(5.85f, 0.4f, 0.4f), 10.7, 1e-5);
  EXPECT_NEAR(MuFi(3.9f, 0.4f, 0.4f), 6.8, 1e-5);
  // With T1 below TC the result is 1 + 2 (q0 - 1) TC / T1 = 1 + 2 x 3 x 0.4 / 0.2 = 13. A zero T1
  // gives 0.
  EXPECT_NEAR(MuFi(4, 0.2f, 0.4f), 13, 1e-5);
  EXPECT_EQ(MuFi(4, 0, 0.4f), 0);
}

TEST_F(FinestraSismicaQt, CoefficientsWindowComputesBothEndsAndWritesTheSeismicWindow) {
  Stato.FattoreStrutturaQ0 = 5.85;
  FrmSismica::Mostra();
  FrmCoefficienti& c = FrmCoefficienti::Mostra(0);
  auto* T1 = c.findChild<QLineEdit*>("txtCoeff_2");
  auto* TC = c.findChild<QLineEdit*>("txtCoeff_3");
  T1->selectAll();
  QTest::keyClicks(T1, "0,4");
  TC->selectAll();
  QTest::keyClicks(TC, "0,4");
  EXPECT_EQ(FrmCoefficienti::Mostra(0).Controllo("txtCoeff", 3).Text(), "0,4");  // not 0,400000005960464
  // 2 x 5.85 - 1 = 10.7 held as the file writes it, not 10.699999809265137.
  EXPECT_EQ(Stato.DuttilitaCurvaturaSup, 10.7);
  EXPECT_NEAR(Stato.DuttilitaCurvaturaInf, 10.7, 1e-5);
  auto* dueTerzi = c.findChild<QCheckBox*>("chkDueTerziQ0_1");
  // Two thirds of q0 on the bottom end: 2/3 x 5.85 = 3.9, and 2 x 3.9 - 1 = 6.8. The top end keeps
  // its 10.7.
  QTest::mouseClick(dueTerzi, Qt::LeftButton, {}, QPoint(6, dueTerzi->height() / 2));
  EXPECT_NEAR(Stato.DuttilitaCurvaturaInf, 6.8, 1e-5);
  EXPECT_NEAR(Stato.DuttilitaCurvaturaSup, 10.7, 1e-5);
  EXPECT_EQ(T("txtDinamica_0"), "6,8");
  T1->selectAll();
  QTest::keyClicks(T1, "0,2");
  // T1 0.2 is half of TC: 1 + 2 x (5.85 - 1) x 0.4 / 0.2 = 20.4.
  EXPECT_NEAR(Stato.DuttilitaCurvaturaSup, 1 + 2 * 4.85 * 2, 1e-4);
  // No factor of an old q0 while q0 is no number; 4 gives 1 + 2 x 3 x 0.4 / 0.2 = 13.
  Scrivi("txtCoeff_1", "abc", c);
  // The second click clears the two-thirds choice, so both ends go back to the full q0.
  QTest::mouseClick(dueTerzi, Qt::LeftButton, {}, QPoint(6, dueTerzi->height() / 2));
  EXPECT_EQ(T("txtDinamica_0") + T("txtDinamica_1") + T("txtDinamica_2"), "");
  EXPECT_EQ(c.Controllo("txtCoeff", 4).Text() + c.Controllo("txtCoeff", 0).Text(), "");
  Scrivi("txtCoeff_1", "4", c);
  // q0 4 at T1 0.2 gives 13 on both ends, now that neither end takes two thirds.
  EXPECT_EQ(T("txtDinamica_1") + " " + T("txtDinamica_0") + " " + T("txtDinamica_2"), "4 13 13");
  Scrivi("txtCoeff_1", "x", c);
  c.close();  // on no number: the last q0 stays in force and shows again
  EXPECT_EQ(T("txtDinamica_1") + " " + T("txtDinamica_0"), "4 13");
}

// A ductility held to more digits than its box shows, 10.666 as "10,67", is stored until typed.
TEST_F(FinestraSismicaQt, RoundedDuctilityBoxKeepsTheValueHeldUntilTyped) {
  Stato.DuttilitaCurvaturaInf = 10.666;
  FrmSismica::Mostra();
  ASSERT_EQ(T("txtDinamica_0"), "10,67");
  // The box shows the value rounded, so storing an untyped box keeps the 10.666 the state held.
  F().MemorizzaDatiSismica();
  EXPECT_EQ(Stato.DuttilitaCurvaturaInf, 10.666);
  Scrivi("txtDinamica_0", "10,67");
  Scrivi("txtDinamica_2", "9,5");  // the top end's, typed too
  F().MemorizzaDatiSismica();
  EXPECT_EQ(Stato.DuttilitaCurvaturaInf, 10.67);
  EXPECT_EQ(Stato.DuttilitaCurvaturaSup, 9.5);
}

TEST_F(FinestraSismicaQt, MomentRatiosWarnAndAreKeptWhenClosedOnAnotherPage) {
  FrmCoefficienti& c = FrmCoefficienti::Mostra(1);
  auto* r = c.findChild<QLineEdit*>("txtCoeffC_0");
  auto* lista = c.findChild<QListWidget*>("ListaOsservCoef_1");
  r->selectAll();
  QTest::keyClicks(r, "0,05");
  // The ratio 0,05 gives one observation and 0,8 gives three; with 0,5 on both ratios the list is
  // empty.
  EXPECT_EQ(lista->count(), 1);
  r->selectAll();
  QTest::keyClicks(r, "0,8");
  EXPECT_EQ(lista->count(), 3);
  r->selectAll();
  QTest::keyClicks(r, "0,5");
  auto* s = c.findChild<QLineEdit*>("txtCoeffC_1");
  s->selectAll();
  QTest::keyClicks(s, "0,5");
  EXPECT_EQ(lista->count(), 0);
  // The window is closed while showing page 2, yet the ratios typed on page 1 are kept in the
  // state.
  FrmCoefficienti::Mostra(2).close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FLOAT_EQ(Stato.RapportoMomentiInf, 0.5f);
  EXPECT_FLOAT_EQ(Stato.RapportoMomentiSup, 0.5f);
}

}  // namespace
