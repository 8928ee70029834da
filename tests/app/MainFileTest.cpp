// The File menu's project items driven in the main window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "FinestraConDialogo.h"
#include "Schermata.h"
#include "design/ProgettoSezione.h"
#include "seismic/FrmSismica.h"

namespace {

TEST(MainFile, SalvaNuovoERiapreLaSezione) {
  FinestraConDialogo f;
  f.Scrivi("txtTitolo", "Trave è 30°");
  f.C("txtRigheGriglia", 0).SetText("1");
  f.main->ImpostaGriglia(0);
  f.main->FlexGrid(0).SetTextMatrix(1, 1, "30");
  f.main->FlexGrid(0).SetTextMatrix(1, 2, "50");
  f.C("F_N", 0).SetText("120");
  f.dialogo->Accoda(f.ambiente.Percorso("trave.slu"));
  f.main->MnuFileItem_Click(3);
  ASSERT_TRUE(std::filesystem::exists(f.ambiente.Percorso("trave.slu")));
  EXPECT_EQ(f.main->windowTitle().toStdString(), f.main->FormCaption + "trave");
  // Lengths are stored in millimetres whatever the unit shown.
  const std::string riga =
      VariabiliPubbliche::Stato.UnitaLunghezza == "cm" ? "\r\n1\r\n300,500\r\n" : "\r\n1\r\n30,50\r\n";
  EXPECT_NE(f.ambiente.Leggi("trave.slu").find(riga), std::string::npos);

  f.main->MnuFileItem_Click(0);
  EXPECT_EQ(f.main->windowTitle().toStdString(), f.main->FormCaption);
  EXPECT_EQ(f.C("txtTitolo").Text(), "");
  EXPECT_EQ(ProgettoFile::Stato.NomeFileProgetto, "");

  // A cancelled open leaves what is typed.
  f.Scrivi("txtTitolo", "in corso");
  f.main->MnuFileItem_Click(1);
  EXPECT_EQ(f.C("txtTitolo").Text(), "in corso");

  f.dialogo->Accoda(f.ambiente.Percorso("trave.slu"));
  f.main->MnuFileItem_Click(1);
  EXPECT_EQ(f.C("txtTitolo").Text(), "Trave è 30°");
  EXPECT_EQ(f.C("txtRigheGriglia", 0).Text(), "1");
  EXPECT_EQ(f.main->FlexGrid(0).TextMatrix(1, 1), "30");
  EXPECT_EQ(f.C("F_N", 0).Text(), "120");
  EXPECT_EQ(f.main->windowTitle().toStdString(), f.main->FormCaption + "trave");
  EXPECT_TRUE(f.dialogo->Mostrati().back().Apertura);
  // A folder is no project: said so by its name; the project open stays.
  const std::string cartella = f.ambiente.Percorso("cartella.slu");
  std::filesystem::create_directory(cartella);
  f.dialogo->Accoda(cartella);
  f.ambiente.box.Svuota();
  f.main->MnuFileItem_Click(1);
  EXPECT_EQ(f.ambiente.box.Testi(),
            std::vector<std::string>{"Il file " + cartella + " non può essere letto: è una cartella."});
  EXPECT_EQ(f.C("txtTitolo").Text(), "Trave è 30°");
  SalvaSchermata(*f.main, "MainFile");
}

TEST(MainFile, UnSalvataggioRifiutatoDallaFinestraNonScrive) {
  FinestraConDialogo f;
  f.C("F_Vertici").SetText("2");
  f.dialogo->Accoda(f.ambiente.Percorso("x.slu"));
  f.main->MnuFileItem_Click(3);
  EXPECT_FALSE(std::filesystem::exists(f.ambiente.Percorso("x.slu")));
  EXPECT_TRUE(f.dialogo->Mostrati().empty());

  // A number the window cannot read stops the save with the data error,
  // rather than writing the values read before it beside older ones.
  f.C("F_Vertici").SetText("36");
  f.C("F_N", 0).SetText("1,2.5");
  f.ambiente.box.Svuota();
  f.main->MnuFileItem_Click(3);
  EXPECT_FALSE(std::filesystem::exists(f.ambiente.Percorso("x.slu")));
  EXPECT_TRUE(f.dialogo->Mostrati().empty());
  EXPECT_EQ(f.ambiente.box.Testi(), std::vector<std::string>{"NEd (S.L.U.) = 1,2.5: deve essere un numero."});
}

// Numbers typed in kN or kNm are stored in N and Nmm on the digits typed,
// with no remainder of the conversion: V = 123,4567 kN is the Single
// 123456.7 N, written back as 123.4567 (123456.703125 / 1000 would be
// 123.456703125); NEd = 1,001 kN is 1001 N (1.001 x 1000 would be
// 1000.9999999999999), MEd = 4,35 kNm is 4350000 Nmm.
TEST(MainFile, INumeriBattutiSonoScrittiSenzaResti) {
  FinestraConDialogo f(false);
  f.main->FlexGrid(0).SetTextMatrix(1, 1, "30");
  f.main->FlexGrid(0).SetTextMatrix(1, 2, "50");
  f.main->findChild<QAction*>("mnu_Progetto")->trigger();
  std::unique_ptr<ProgettoSezione> progetto(ProgettoSezione::Aperta());
  ASSERT_NE(progetto, nullptr);
  for (const auto& [indice, testo] : {std::pair{0, "123,4567"}, {1, "0,1234567"}}) {
    auto* v = progetto->findChild<QLineEdit*>(QString("F_Vsd_%1").arg(indice));
    v->setFocus();
    v->selectAll();
    QTest::keyClicks(v, testo);
    QTest::keyClick(v, Qt::Key_Return);
  }
  f.main->findChild<QAction*>("MnuSismica")->trigger();
  FrmSismica* sismica = FrmSismica::Aperta();
  ASSERT_NE(sismica, nullptr);
  sismica->findChild<QLineEdit*>("F_N")->setText("1,001");
  sismica->findChild<QLineEdit*>("F_MSupsd_0")->setText("4,35");
  f.dialogo->Accoda(f.ambiente.Percorso("n.slu"));
  sismica->mnufileitem_Click(3);
  const std::string salvato = f.ambiente.Leggi("n.slu");
  for (const char* riga : {"\r\n123.4567,0.1234567\r\n", "\r\n#FALSE#,1001,", "\r\n4350000,0\r\n"})
    EXPECT_NE(salvato.find(riga), std::string::npos) << riga;
  sismica->close();
}

}  // namespace

// "Nuovo" leaves NTC 2018 in force and applies it: menu, fcd and the steel's
// design strength agree. The settings file here holds fck 1.4 x 1.35 x 17 = 32.13 and fyk 460:
// NTC gives 0.85 x 32.13 / 1.5 = 18.21 and 460 / 1.15 = 400, where DM 1996
// gives 0.85 x 32.13 / 1.6 = 17.07.
TEST(MainFile, NuovoApplicaLaNormativaCheLasciaInVigore) {
  FinestraConDialogo f;
  f.main->NormativaItem_Click(1);
  ASSERT_EQ(VariabiliPubbliche::Stato.Normativa, 1);
  ASSERT_EQ(Generale::ValNumero(f.C("TxtFcd").Text()), 17.07);
  f.main->MnuFileItem_Click(0);
  EXPECT_EQ(VariabiliPubbliche::Stato.Normativa, 0);
  EXPECT_TRUE(f.C("NormativaItem", 0).Checked());
  EXPECT_FALSE(f.C("NormativaItem", 1).Checked());
  EXPECT_EQ(Generale::ValNumero(f.C("TxtFcd").Text()), 18.21);
  EXPECT_EQ(Generale::ValNumero(f.C("F_fyd", 0).Text()), 400);
}

// A top end's -5 bars read: replaced and named, and both ends shown. Existing
// structures' fck = 1.5 x 1.35 x fcd / 0.85 = 39.38 for the file's fcd 16.53.
TEST(MainFile, UnConteggioSismicoFuoriDaiLimitiLettoEMostrato) {
  FinestraConDialogo f;
  f.ambiente.CopiaFixture("progetto-7.8.slu", "palo.slu");
  f.ambiente.Scrivi("palo.slu", f.ambiente.Leggi("palo.slu").replace(f.ambiente.Leggi("palo.slu").find("100,12,16,"), 6, "100,-5"));
  f.ambiente.box.Svuota(), f.dialogo->Accoda(f.ambiente.Percorso("palo.slu")), f.main->MnuFileItem_Click(1);
  EXPECT_EQ(f.ambiente.box.Testi(), std::vector<std::string>{"Valori fuori dai limiti, sostituiti con quelli di Default:\r\nNumero barre longitudinali, Sez. Superiore = -5: sostituito con 0"});
  EXPECT_EQ(VariabiliPubbliche::Stato.Fck, 39.38);
  f.main->findChild<QAction*>("MnuSismica")->trigger(), f.ambiente.box.Accoda(platform::Risposta::No);  // no copy of the bottom's bars
  std::string estremi;
  for (int estremo : {2, 3}) FrmSismica::Aperta()->CmdSezionePil_Click(estremo), estremi += FrmSismica::Aperta()->findChild<QLineEdit*>("PilastroTxt_7")->text().toStdString();
  EXPECT_EQ(estremi, "012");
}

const std::string Domanda = "Salvare le modifiche al progetto?";

// The boxes that asked whether to save.
std::vector<std::string> Domande(FinestraConDialogo& f) {
  std::vector<std::string> domande;
  for (const std::string& testo : f.ambiente.box.Testi())
    if (testo == Domanda) domande.push_back(testo);
  return domande;
}

// Each command that drops the project asks first when it changed: Annulla
// leaves all as it was, No goes on, Sì saves (asking the name) and goes on.
TEST(MainFile, PrimaDiScartareUnProgettoCambiatoChiede) {
  using platform::Risposta;
  struct Comando {
    const char* nome;
    std::function<void(FinestraConDialogo&)> esegui;
    std::function<bool(FinestraConDialogo&)> eseguito;
  };
  const auto apertura = [](FinestraConDialogo& f) {
    return !f.dialogo->Mostrati().empty() && f.dialogo->Mostrati().back().Apertura;
  };
  const auto terminato = [](FinestraConDialogo& f) { return f.ambiente.sistema.terminazioni == 1; };
  const Comando comandi[] = {
      {"Nuovo", [](FinestraConDialogo& f) { f.main->MnuFileItem_Click(0); },
       [](FinestraConDialogo& f) { return f.C("txtTitolo").Text().empty(); }},
      {"Apri", [](FinestraConDialogo& f) { f.main->MnuFileItem_Click(1); }, apertura},
      {"Files di esempio", [](FinestraConDialogo& f) { f.main->mnuAiutoItem_Click(1); }, apertura},
      {"Esci", [](FinestraConDialogo& f) { f.main->MnuFileItem_Click(9); }, terminato},
      {"chiusura", [](FinestraConDialogo& f) { f.main->close(); }, terminato}};
  for (const Comando& c : comandi) {
    SCOPED_TRACE(c.nome);
    {
      // Unchanged: no question.
      FinestraConDialogo f;
      c.esegui(f);
      EXPECT_TRUE(Domande(f).empty());
      EXPECT_TRUE(c.eseguito(f));
    }
    for (const Risposta r : {Risposta::Annulla, Risposta::No, Risposta::Si}) {
      FinestraConDialogo f;
      f.Scrivi("txtTitolo", "Trave");
      f.ambiente.box.Svuota();
      f.ambiente.box.Accoda(r);
      if (r == Risposta::Si) f.dialogo->Accoda(f.ambiente.Percorso("trave"));
      c.esegui(f);
      ASSERT_FALSE(f.ambiente.box.Mostrati().empty());
      EXPECT_EQ(f.ambiente.box.Mostrati()[0].testo, Domanda);
      EXPECT_EQ(f.ambiente.box.Mostrati()[0].pulsanti, platform::Pulsanti::SiNoAnnulla);
      EXPECT_EQ(Domande(f).size(), 1u);
      EXPECT_EQ(c.eseguito(f), r != Risposta::Annulla);
      EXPECT_EQ(std::filesystem::exists(f.ambiente.Percorso("trave.slu")), r == Risposta::Si);
      if (r == Risposta::Annulla) {
        EXPECT_EQ(f.C("txtTitolo").Text(), "Trave");
        EXPECT_TRUE(f.dialogo->Mostrati().empty());
      }
    }
  }
}

// A project read, or saved, is unchanged until the next edit; Sì with the
// save dialog cancelled keeps the project.
TEST(MainFile, LettoOSalvatoNonChiedeFinoAllaModifica) {
  {
    FinestraConDialogo f;
    f.ambiente.CopiaFixture("progetto-7.8.slu", "palo.slu");
    f.dialogo->Accoda(f.ambiente.Percorso("palo.slu"));
    f.main->MnuFileItem_Click(1);
    f.main->MnuFileItem_Click(9);
    EXPECT_TRUE(Domande(f).empty());
    EXPECT_EQ(f.ambiente.sistema.terminazioni, 1);
  }
  // A value typed counts, refused or not; Sì stops, naming it, on one the file would not read back.
  for (const auto& [casella, battuto, nome] : {std::tuple{"F_Vertici", "2000000000", "Il numero di vertici"}, {"F_Es_0", "50000", "Es"}, {"txtRigheGriglia_1", "2000000000", "N° barre"}, {"txtRigheGriglia_2", "-1", "N° cavi"}, {"RaggioTxt_1", "40000", "N° barre uguali"}, {"PilastroTxt_3", "2000000000", "Numero barre lungo l'altezza"}, {"PilastroTxt_7", "40000", "Numero barre longitudinali"}, {"PilastroTxt_6", "200000", "R del pilastro"}, {"RaggioTxt_1", "2,5", "N° barre uguali"}, {"PilastroTxt_7", "2,5", "Numero barre longitudinali"}}) {
    FinestraConDialogo f;
    f.ambiente.CopiaFixture("progetto-7.8.slu", "palo.slu");
    f.dialogo->Accoda(f.ambiente.Percorso("palo.slu"));
    f.main->MnuFileItem_Click(1);
    const std::string letto = f.ambiente.Leggi("palo.slu");
    // The seismic boxes in their window, on the shape that reads them (6 and 7 the circle's).
    const bool sismica = std::string(casella).rfind("PilastroTxt", 0) == 0, cerchio = std::string(casella) >= "PilastroTxt_6";
    if (sismica) f.main->findChild<QAction*>("MnuSismica")->trigger();
    QWidget* finestra = sismica ? static_cast<QWidget*>(FrmSismica::Aperta()) : f.main.get();
    if (sismica) QTest::mouseClick(finestra->findChild<QWidget*>(cerchio ? "OpTipoPilastro_1" : "OpTipoPilastro_0"), Qt::LeftButton, {}, QPoint(6, 6));
    auto* box = finestra->findChild<QLineEdit*>(casella);
    FinestraMain::Digita(box, battuto);
    f.ambiente.box.Accoda(platform::Risposta::Si);
    f.main->MnuFileItem_Click(1);
    EXPECT_EQ(Domande(f).size(), 1u);
    EXPECT_EQ(f.ambiente.box.Testi().back().rfind(std::string(nome) + " = " + battuto, 0), 0u);
    EXPECT_EQ(f.ambiente.Leggi("palo.slu"), letto);
    EXPECT_EQ(box->text().toStdString(), battuto);
    if (!sismica) continue;  // a seismic value just inside is saved, with no box
    const size_t boxes = f.ambiente.box.Testi().size();
    FinestraMain::Digita(box, "32767");
    f.main->MnuFileItem_Click(2);
    EXPECT_EQ(f.ambiente.box.Testi().size(), boxes);
    EXPECT_NE(f.ambiente.Leggi("palo.slu").find("32767"), std::string::npos);
  }
  {
    FinestraConDialogo f;
    f.Scrivi("txtTitolo", "Trave");
    f.dialogo->Accoda(f.ambiente.Percorso("t1.slu"));
    f.main->MnuFileItem_Click(3);
    f.main->MnuFileItem_Click(1);
    EXPECT_TRUE(Domande(f).empty());
    // Sì saves under the name it has.
    f.Scrivi("txtTitolo", "Trave 2");
    f.ambiente.box.Accoda(platform::Risposta::Si);
    f.main->MnuFileItem_Click(0);
    EXPECT_EQ(Domande(f).size(), 1u);
    EXPECT_EQ(f.C("txtTitolo").Text(), "");
    EXPECT_EQ(f.ambiente.Leggi("t1.slu").substr(0, 10), "\"Trave 2\",");
  }
  FinestraConDialogo f;
  f.Scrivi("txtTitolo", "X");
  f.ambiente.box.Accoda(platform::Risposta::Si);
  f.main->MnuFileItem_Click(0);
  EXPECT_EQ(f.C("txtTitolo").Text(), "X");
}

// A title the file cannot hold whole: told, and saved only when confirmed.
TEST(MainFile, UnTitoloFuoriDaWindows1252EDettoPrimaDelSalvataggio) {
  FinestraConDialogo f;
  f.Scrivi("txtTitolo", "Pilastro Ω ≥ 30 è Ω");
  f.ambiente.box.Svuota();
  f.dialogo->Accoda(f.ambiente.Percorso("x.slu"));
  f.main->MnuFileItem_Click(3);
  ASSERT_EQ(f.ambiente.box.Testi().size(), 1u);
  EXPECT_EQ(f.ambiente.box.Testi()[0].rfind(
                "Il file non può contenere questi caratteri del titolo: Ω≥\r\n", 0),
            0u);
  EXPECT_TRUE(f.dialogo->Mostrati().empty());
  f.ambiente.box.Accoda(platform::Risposta::Ok);
  f.main->MnuFileItem_Click(3);
  EXPECT_EQ(f.ambiente.Leggi("x.slu").substr(0, 22), "\"Pilastro ? ? 30 \xE8 ?\",");
}

// Computed materials keep their digits through the window: C25/30 and
// B450C show fcd 14,17 and fyd 391,3, yet the file keeps fck 25 (read back
// from 14.17 it would be 1.5 x 14.17 / 0.85 = 25.01), fcd = 0.85 x 25 / 1.5
// and fyd = 450 / 1.15 = 391.304347826087, through opening, calculating and
// saving again. Under DM 1996 fcd = 0.85 x 25 / 1.6 = 13.28125 (shown 13,28).
TEST(MainFile, IMaterialiCalcolatiNonPerdonoCifreNellaFinestra) {
  FinestraConDialogo f(false);
  f.main->FlexGrid(0).SetTextMatrix(1, 1, "30");
  f.main->FlexGrid(0).SetTextMatrix(1, 2, "50");
  f.Clic("btnCalcola");
  f.dialogo->Accoda(f.ambiente.Percorso("c.slu"));
  f.main->MnuFileItem_Click(3);
  EXPECT_NE(f.ambiente.Leggi("c.slu").find("\r\n25,450\r\n"), std::string::npos);
  EXPECT_EQ(VariabiliPubbliche::Stato.Fck, 25);

  f.dialogo->Accoda(f.ambiente.Percorso("c.slu"));
  f.main->MnuFileItem_Click(1);
  f.Clic("btnCalcola");
  f.main->MnuFileItem_Click(2);
  const std::string salvato = f.ambiente.Leggi("c.slu");
  for (const char* riga : {"\r\n25,450\r\n", "\r\n200000,0.0675,391.304347826087,0\r\n",
                           "\r\n0.0035,14.166666666666668,0.85,0.8,0.002\r\n"})
    EXPECT_NE(salvato.find(riga), std::string::npos) << riga;

  f.main->NormativaItem_Click(1);
  EXPECT_EQ(f.C("TxtFcd").Text(), " 13,28");
  // A strain typed per mille is the number typed: 2,1 per mille is 0.0021,
  // where 2.1 / 1000 would be written 0.0021000000000000003.
  f.C("F_eps_cu", 1).SetText("2,1");
  f.Clic("btnCalcola");
  f.main->MnuFileItem_Click(2);
  EXPECT_NE(f.ambiente.Leggi("c.slu").find("\r\n0.0035,13.28125,0.85,0.8,0.0021\r\n"),
            std::string::npos);
  // C60/75: eps_c2 = 2 + 0.085 x 10^0.53 = 2.28800753 per mille, shown with
  // four digits as the stresses beside it, not as its scrolled tail.
  const double epsC2 = 0.002 + 0.000085 * std::pow(10.0, 0.53);
  VariabiliPubbliche::Stato.EpsC2 = epsC2;
  f.main->ScriveMaterialiInForm();
  EXPECT_EQ(f.C("F_eps_cu", 1).Text(), "2,288");
  f.main->CaricaMateriali();
  EXPECT_EQ(VariabiliPubbliche::Stato.EpsC2, epsC2);
}
