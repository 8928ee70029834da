// The project file written and read back, files of older layouts, damaged
// files, and the open and save commands with their dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AmbienteFile.h"
#include "app/GeneraleFile.h"
#include "app/ProgettoFile.h"
#include "model/VariabiliPubbliche.h"
#include "platform/FileDialogScriptato.h"
#include "seismic/StatoSismica.h"

namespace {

using ProgettoFile::DatiFinestra;
using VariabiliPubbliche::Stato;

// A window that keeps nothing but the project data.
class FinestraProva : public Generale::FinestraFile {
 public:
  // The open and save commands reach ProgettoFile only through this override: mode "L" reads into
  // the window's own dati, and any other mode writes from them.
  bool FileLeggeScrive(Generale::FileDati& file, const std::string& modo) override {
    return modo == "L" ? ProgettoFile::Legge(file, dati) : ProgettoFile::Scrive(file, dati);
  }
  // The last caption set is kept, so the tests can check the title that open and save leave on the
  // window.
  void ImpostaCaption(const std::string& c) override { caption = c; }
  std::string PrefissoCaption() const override { return "Tramok - File: "; }
  DatiFinestra dati;
  // Starts equal to the prefix, that is, a window with no file name yet.
  std::string caption = "Tramok - File: ";
};

class ProgettoFileTest : public ::testing::Test {
 protected:
  // The seismic and project-file states go back to their defaults before every test.
  // VariabiliPubbliche::Stato is not reset here: only its data folder is pointed at this test's
  // own folder.
  void SetUp() override {
    Sismica::Stato = Sismica::StatoSismico{};
    ProgettoFile::Stato = ProgettoFile::StatoProgetto{};
    Stato.CartellaDati = ambiente.Cartella();
  }
  // The same two states are cleared again, so a file name or seismic value set here cannot leak
  // into the next test.
  void TearDown() override {
    Sismica::Stato = Sismica::StatoSismico{};
    ProgettoFile::Stato = ProgettoFile::StatoProgetto{};
  }
  // Returns false without calling Chiudi when Scrive refuses the data. Only a write that is
  // accepted is closed explicitly.
  bool Scrivi(const std::string& nome, DatiFinestra& dati) {
    Generale::FileDati file = Generale::FileDati::ApriScrittura(ambiente.Percorso(nome));
    if (!ProgettoFile::Scrive(file, dati)) return false;
    file.Chiudi();
    return true;
  }
  // The read goes into dati and into the global states. The result is Legge's own, so a refused
  // file gives false here.
  bool Leggi(const std::string& nome, DatiFinestra& dati) {
    Generale::FileDati file = Generale::FileDati::ApriLettura(ambiente.Percorso(nome));
    return ProgettoFile::Legge(file, dati);
  }
  // Copies the named fixture under the same name into the test's folder, where Leggi and Percorso
  // look for it.
  void CopiaFixture(const std::string& nome) { ambiente.CopiaFixture(nome, nome); }

  // Owns the test's folder and the message boxes recorded during the test (box), which the tests
  // read back and empty.
  AmbienteFile ambiente;
};

// A section of the given type with bars, tendons, acting points and seismic data.
DatiFinestra Sezione(int tipo) {
  // Fills the global project state as a side effect. Only the window data comes back as the return
  // value.
  Stato.TipoSezione = tipo;
  // The double quote in the title comes back as an apostrophe after a round trip, and the title
  // also holds non-ASCII letters.
  Stato.TitoloSezione = "Pilastro è 45° \"A\"";
  // Types up to 3 use 2-column bar rows and 3-column tendon rows; higher types use 3 and 4. For
  // tipo 4, the tendon value 1200 goes in column 4.
  const bool piana = tipo <= 3;
  const int colonne = tipo == 3 ? 3 : 2;
  // Type 3 uses 3 columns per figure row, the others 2. Each cell is 100.5·i + j, so row 2, column
  // 1 holds 202.
  Stato.MatriceFigure.ReDim(1, 3, 1, colonne);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= colonne; ++j) Stato.MatriceFigure(i, j) = 100.5 * i + j;
  // The fifth entry is the one the round trip compares for every type. The whole record is
  // compared for type 4 only.
  Stato.DatiSezioneCircolare = {250, 8, 16, 40, 0};
  Stato.MatriceBarre.ReDim(1, 2, 1, piana ? 2 : 3);
  // Values a Single holds exactly: the rows are Singles in the file.
  Stato.MatriceBarre(1, 1) = 201.0625;
  Stato.MatriceBarre(2, 2) = -0.125;
  Stato.Precompresso = true;
  Stato.MatriceCavi.ReDim(1, 1, 1, piana ? 3 : 4);
  Stato.MatriceCavi(1, 1) = 140;
  Stato.MatriceCavi(1, piana ? 3 : 4) = 1200;
  Stato.AzioniDominioMN.ReDim(1, 2, 1, 2);
  Stato.AzioniDominioMN(2, 1) = 1234.5;
  Stato.AzioneV = {15000, 7000};
  Stato.Normativa = 2;
  Stato.CotTeta = 2.5f;
  Sismica::Stato.TitoloSismica = "Pilastro piano terra";
  Sismica::Stato.NEdSismica = 850000;
  Sismica::Stato.PeriodoT1 = 0.45f;
  DatiFinestra dati;
  dati.NForm = {1500, 900};
  dati.MxForm = {120.25, 80};
  dati.MyForm = {-30, 0};
  // Type 4 writes no figure rows, so its MatriceFigure is not compared after the read.
  dati.nFigureForm = tipo == 4 ? 0 : 3;
  dati.nBarreForm = 2;
  dati.nCaviForm = 1;
  return dati;
}

// Each type is written, every global is cleared, and the file is read back and compared. Then it
// is written again, and both files must match byte for byte, so the reader keeps all that the
// writer puts out.
TEST_F(ProgettoFileTest, OgniTipoDiSezioneRiscrittoUgualeByteperByte) {
  for (int tipo = 0; tipo <= 5; ++tipo) {
    SCOPED_TRACE(tipo);
    DatiFinestra dati = Sezione(tipo);
    ASSERT_TRUE(Scrivi("a.slu", dati));
    // A copy is taken before the reset, since the reset is what proves the values compared come
    // from the file.
    const VariabiliPubbliche::StatoProgramma scritto = Stato;
    // The seismic state is cleared as well, because the file also carries the seismic title and
    // NEd.
    Stato = VariabiliPubbliche::StatoProgramma{};
    Sismica::Stato = Sismica::StatoSismico{};
    DatiFinestra letti;
    ASSERT_TRUE(Leggi("a.slu", letti));
    EXPECT_EQ(letti, dati);
    EXPECT_EQ(Stato.TipoSezione, tipo);
    EXPECT_EQ(Stato.MatriceBarre, scritto.MatriceBarre);
    EXPECT_EQ(Stato.MatriceCavi, scritto.MatriceCavi);
    EXPECT_EQ(Stato.AzioniDominioMN, scritto.AzioniDominioMN);
    if (tipo != 4) {
      EXPECT_EQ(Stato.MatriceFigure, scritto.MatriceFigure);
    }
    // The circle's own record is there for a circle only; the inner radius always.
    if (tipo == 4) {
      EXPECT_EQ(Stato.DatiSezioneCircolare, scritto.DatiSezioneCircolare);
    }
    EXPECT_EQ(Stato.DatiSezioneCircolare[4], scritto.DatiSezioneCircolare[4]);
    EXPECT_EQ(Stato.TitoloSezione, "Pilastro è 45° 'A'");
    EXPECT_EQ(Sismica::Stato.TitoloSismica, "Pilastro piano terra");
    EXPECT_EQ(Sismica::Stato.NEdSismica, 850000);
    EXPECT_EQ(Stato.Normativa, 2);
    EXPECT_FLOAT_EQ(Stato.AzioneV[0], 15000);
    // The data just read is written to a second file and compared with the first, byte for byte.
    ASSERT_TRUE(Scrivi("b.slu", letti));
    EXPECT_EQ(ambiente.Leggi("a.slu"), ambiente.Leggi("b.slu"));
  }
}

TEST_F(ProgettoFileTest, TitoloInWindows1252ConCrLf) {
  DatiFinestra dati = Sezione(0);
  // 4.02 cm2 is 401.99999999999994 mm2 in a double; a Single field holds 402.
  Stato.MatriceBarre(1, 1) = 4.02 * 100;
  ASSERT_TRUE(Scrivi("a.slu", dati));
  const std::string testo = ambiente.Leggi("a.slu");
  EXPECT_NE(testo.find("\r\n402,0\r\n"), std::string::npos);
  // The first line is the quoted title with its double quote turned to an apostrophe, then a comma
  // and the quoted version "7.8", all before the first CRLF.
  EXPECT_EQ(testo.substr(0, testo.find("\r\n")), "\"Pilastro \xE8 45\xB0 'A'\",\"7.8\"");
  // The lines after the first are the section type, 0, and then the figure count, 3.
  EXPECT_EQ(testo.substr(testo.find("\r\n"), 8), "\r\n0\r\n3\r\n");
}

TEST_F(ProgettoFileTest, SoloBarreScriveZeroFigureEDxfVuotaRifiutata) {
  DatiFinestra dati = Sezione(0);
  // With SoloBarre set, Scrive writes a figure count of 0 and also sets the window's nFigureForm
  // to 0.
  Stato.SoloBarre = 1;
  ASSERT_TRUE(Scrivi("a.slu", dati));
  EXPECT_EQ(dati.nFigureForm, 0);
  // The type 0 followed by the count 0 must appear within the first 40 bytes.
  EXPECT_EQ(ambiente.Leggi("a.slu").substr(0, 40).find("\r\n0\r\n0\r\n") != std::string::npos, true);
  // "DXF" chosen: the rows are the type before's, not an outline.
  dati = Sezione(6);
  // The existing content shows that a refused save leaves the file as it was.
  ambiente.Scrivi("b.slu", "vecchio");
  {
    Generale::FileDati file = Generale::FileDati::ApriScrittura(ambiente.Percorso("b.slu"));
    EXPECT_FALSE(ProgettoFile::Scrive(file, dati));
  }
  EXPECT_EQ(ambiente.Leggi("b.slu"), "vecchio");
  // The refusal shows exactly one box.
  ASSERT_EQ(ambiente.box.Mostrati().size(), 1u);
}

TEST_F(ProgettoFileTest, Versione50LettaFinoAlRecordDelleViste) {
  CopiaFixture("progetto-5.0.slu");
  // What an old file does not hold must not come from the project before.
  Stato.Normativa = 2;
  Sismica::Stato.NEdSismica = 1;
  Stato.AzioniDominioMN.ReDim(1, 3, 1, 2);
  Stato.CopriferroProgetto = 33;
  DatiFinestra dati;
  ASSERT_TRUE(Leggi("progetto-5.0.slu", dati));
  // A well-formed old file is read with no box.
  EXPECT_TRUE(ambiente.box.Mostrati().empty());
  EXPECT_EQ(ProgettoFile::Stato.VersioneFileLetto, "5.0");
  EXPECT_EQ(Stato.TitoloSezione, "Trave 5.0");
  EXPECT_EQ(Stato.TipoSezione, 0);
  ASSERT_EQ(dati.nFigureForm, 1);
  // Figure row 1 is 300 by 500, the pair the range test below edits.
  EXPECT_EQ(Stato.MatriceFigure(1, 1), 300);
  EXPECT_EQ(Stato.MatriceFigure(1, 2), 500);
  ASSERT_EQ(dati.nBarreForm, 2);
  EXPECT_EQ(Stato.MatriceBarre(2, 1), 942);
  EXPECT_EQ(Stato.MatriceBarre(2, 2), 460);
  EXPECT_EQ(dati.nCaviForm, 0);
  EXPECT_FALSE(Stato.Precompresso);
  EXPECT_EQ(dati.NForm, (std::array<double, 2>{100, 80}));
  EXPECT_EQ(dati.MxForm, (std::array<double, 2>{50, 30}));
  EXPECT_EQ(Stato.AzioniDominioMN, (Matrice<float>(1, 1, 1, 2)));
  EXPECT_FLOAT_EQ(Stato.LunghezzaL0, 3000);
  // fcd of the old layouts is without alfa_cc: 14.17 x 0.85.
  EXPECT_NEAR(Stato.Fcd, 12.0445, 1e-9);
  EXPECT_EQ(Stato.UnitaLunghezza, "cm");
  EXPECT_FLOAT_EQ(Stato.Rck, 30);
  EXPECT_FLOAT_EQ(Stato.AzioneV[0], 25000);
  EXPECT_FLOAT_EQ(Stato.GammaAzioni, 1.4f);
  EXPECT_EQ(Stato.VisTensioniBarre, 1);
  EXPECT_EQ(Stato.VisTensioniCls, 0);
  EXPECT_EQ(Stato.VisAssi, 1);
  EXPECT_FLOAT_EQ(Stato.CopriferroProgetto, 33);
  EXPECT_EQ(Stato.Normativa, 1);
  EXPECT_FLOAT_EQ(Stato.RoL, 0.02f);
  EXPECT_EQ(Sismica::Stato.NEdSismica, 0);
}

// A file that ends inside record 19, after a gamma_c of 0: a file of "5.0"
// holds records 1 to 30, so it is refused and the factors stay.
TEST_F(ProgettoFileTest, FileFinitoPrimaDellaFineDelSuoFormatoRifiutato) {
  CopiaFixture("progetto-5.0.slu");
  std::string testo = ambiente.Leggi("progetto-5.0.slu");
  // Record 19 of the fixture as it stands. The copy keeps all before it and ends with this record
  // cut after a gamma_c of 0.
  const std::string record19 = "30,255,9.75,0.6,1.829,1.5,1.15";
  ASSERT_NE(testo.find(record19), std::string::npos);
  ambiente.Scrivi("corto.slu", testo.substr(0, testo.find(record19)) + "30,255,9.75,0.6,1.829,0");
  // The factors are seeded before the read and must stay, because a refused read changes nothing.
  Stato.GammaC = 1.7;
  Stato.GammaS = 1.2;
  DatiFinestra dati;
  EXPECT_FALSE(Leggi("corto.slu", dati));
  // A single box: the message, then CRLF, then the full path.
  EXPECT_EQ(ambiente.box.Testi(),
            std::vector<std::string>{"Lettura incompleta del file\r\n" + ambiente.Percorso("corto.slu")});
  EXPECT_EQ(Stato.GammaC, 1.7);
  EXPECT_EQ(Stato.GammaS, 1.2);
  // Without a version it is read as "5.0" (γ azioni 1.4), and refused cut short.
  const std::string senza = "\"Trave 5.0\"" + testo.substr(testo.find("\r\n"));
  ambiente.Scrivi("senza.slu", senza);
  ASSERT_TRUE(Leggi("senza.slu", dati));
  EXPECT_FLOAT_EQ(Stato.GammaAzioni, 1.4f);
  // This copy is cut before the line holding the three booleans, so it ends early for the "5.0"
  // layout.
  ambiente.Scrivi("senza-corto.slu", senza.substr(0, senza.find("#TRUE#,#TRUE#,#FALSE#")));
  // Seeded before the read, so that its survival shows the refused read left the state alone.
  Stato.GammaAzioni = 1.3f;
  EXPECT_FALSE(Leggi("senza-corto.slu", dati));
  EXPECT_EQ(ambiente.box.Testi().back(), "Lettura incompleta del file\r\n" + ambiente.Percorso("senza-corto.slu"));
  EXPECT_FLOAT_EQ(Stato.GammaAzioni, 1.3f);
  // A version of 0.0 is none: cut after record 23, it is refused as well.
  const std::string zero = "\"T\",\"0.0\"" + senza.substr(senza.find("\r\n"));
  // The cut keeps all up to and including the 9 characters of the "52" line and the "0" line after
  // it.
  ambiente.Scrivi("zero.slu", zero.substr(0, zero.find("\r\n52\r\n0\r\n") + 9));
  EXPECT_FALSE(Leggi("zero.slu", dati));
}

// Factors out of their ranges take their defaults, as in the settings file,
// and the user is told which; the rest of the file stays.
TEST_F(ProgettoFileTest, FattoriFuoriDaiLimitiSostituitiEDetti) {
  CopiaFixture("progetto-5.0.slu");
  std::string testo = ambiente.Leggi("progetto-5.0.slu");
  // γc and γs, γ azioni, n.
  using Riga = std::pair<std::string, std::string>;
  // Each pair replaces only the first occurrence in the text. That gives γc 0, γs −1.15, γ azioni
  // 50, n 1E-30 and a figure width of −300.
  for (const auto& [da, a] : {Riga{"1.829,1.5,1.15", "1.829,0,-1.15"},
                              Riga{"\r\n1.4\r\n", "\r\n50\r\n"},
                              Riga{"\r\n15\r\n", "\r\n1E-30\r\n"},
                              Riga{"\r\n300,500\r\n", "\r\n-300,500\r\n"}})
    testo.replace(testo.find(da), da.size(), a);
  ambiente.Scrivi("fattori.slu", testo);
  DatiFinestra dati;
  ASSERT_TRUE(Leggi("fattori.slu", dati));
  // All replacements are named in one box, under a single heading. The order is γc, γs, n, γ
  // azioni, then the figure, which is not the order of the replacements above.
  EXPECT_EQ(ambiente.box.Testi(),
            std::vector<std::string>{
                "Valori fuori dai limiti, sostituiti con quelli di Default:\r\n"
                "γc = 0: sostituito con 1.5\r\nγs = -1.15: sostituito con 1.15\r\n"
                "n = 1E-30: sostituito con 15\r\nγ azioni = 50: sostituito con 1.5\r\n"
                "b della figura 1 = -300 mm: sostituito con 0 mm"});
  EXPECT_EQ(Stato.GammaS, 1.15);
  EXPECT_EQ(Stato.RapportoN[0], 15);
  EXPECT_EQ(Stato.GammaAzioni, 1.5f);
  // τc1 sits in the same record as the γ values and keeps its own value from the file.
  EXPECT_FLOAT_EQ(Stato.TauC1, 1.829f);
  // A save writes the values in force and leaves them.
  Stato.GammaC = 0.9;
  ASSERT_TRUE(Scrivi("salvato.slu", dati));
  EXPECT_EQ(Stato.GammaC, 0.9);
}

// Every material constant the file holds is checked through the same range
// table as the settings file: one out of its range at a time takes its
// default, named in one box after the read; the file's other values stay.
TEST_F(ProgettoFileTest, OgniCostanteFuoriDalSuoIntervalloSostituitaEDetta) {
  // The checks start from the fixture each time and change one value per case, so exactly one line
  // of the box is expected.
  CopiaFixture("progetto-7.8.slu");
  const std::string originale = ambiente.Leggi("progetto-7.8.slu");
  struct Prova {
    std::string da, a, riga;
  };
  // In each case, da is the text to find, a is its replacement, and riga is the expected line
  // under the heading. An empty riga means no box at all.
  const std::vector<Prova> prove{
      {"200000,0.0675,", "1E-40,0.0675,", "Es = 1E-40 N/mm²: sostituito con 200000 N/mm²"},
      {"200000,0.0675,", "200000,1,", "εsu = 1000 ‰: sostituito con 67.5 ‰"},
      {"0.8,0.002", "0.8,0.0036", "εc2 = 3.6 ‰ oltre εcu = 3.5 ‰: sostituiti con 2 ‰ e 3.5 ‰"},
      {"45,255,180,11,", "1E+30,255,180,11,", "Rck = 1E+30 N/mm²: sostituito con 30 N/mm²"},
      {"45,255,180,11,", "45,255,180,-11,", "σc amm. = -11 N/mm²: sostituito con 9.75 N/mm²"},
      {"45,255,180,11,", "45,1E+9,180,11,",
       "σs amm. = 1000000000 N/mm²: sostituito con 255 N/mm²"},
      {"11,0.7,2,", "11,0.7,200,", "τc1 = 200 N/mm²: sostituito con 1.829 N/mm²"},
      {"20,50,0,0", "-20,50,0,0", "Il copriferro = -20 mm: sostituito con 20 mm"},
      {"35,450", "150,450", "fck = 150 N/mm²: sostituito con 25 N/mm²"},
      {"35,450", "35,4500", "fyk = 4500 N/mm²: sostituito con 450 N/mm²"},
      // Below the weakest materials of the codes.
      {"45,255,180,11,0.7,", "45,255,180,11,0.29,", "τc0 = 0.29 N/mm²: sostituito con 0.6 N/mm²"},
      {"391.3,1500", "1E-20,1500", "fyd delle barre = 1E-20 N/mm²: sostituito con 391.3 N/mm²"},
      {"391.3,1500", "391.3,59", "fyd dei cavi = 59 N/mm²: sostituito con 0 N/mm²"},
      {"16.53,", "0.39,", "fcd = 0.39 N/mm²: sostituito con 14.167 N/mm²"},
      {"139,0,-300,1200", "139,0,1E+30,1200", "y del cavo 2 = 1E+30 mm: sostituito con 0 mm"},
      {"400,12,16,50", "-400,12,16,50", "Il raggio = -400 mm: sostituito con 0 mm"},
      // Counts read as fractions; the stirrups' 2.4, followed by two rows, is those two.
      {"400,12,16,50", "400,2.5,16,50", "Il numero di barre = 2.5: sostituito con 0"},
      {"4000,1000,100,12,", "4000,1000,100,2.5,", "Numero barre longitudinali, Sez. Superiore = 2.5: sostituito con 0"},
      {",0,0,0\r\n400,50,4000,1000,100,12,16,10,0,0,60,12,16,10,0,0,60\r\n",
       ",2.4,0,0\r\n400,50,4000,1000,100,12,16,10,0,0,60,12,16,10,0,0,60\r\n8,1,2,0,0,0,0,0,0\r\n8,3,4,0,0,0,0,0,0\r\n",
       "Numero staffe, Sez. Superiore = 2.4: sostituito con 2"},
      {"\r\n72\r\n", "\r\n2000000000\r\n", "Il numero di vertici = 2000000000: sostituito con 52"},
      {"60,30", "1E+20,30", "Mx = 1E+20 kNm: sostituito con 0 kNm"},
      {"\r\n0\r\n\"B450C\"", "\r\n-15000\r\n\"B450C\"", "L0 = -15000 mm: sostituito con 0 mm"},
      {"\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n", "\r\n-300,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
       "b del pilastro = -300 mm: sostituito con 0 mm"},
      // fck 90: εc2 = 2 + 0.085 x 40^0.53 = 2.6005 ‰ and εcu 2.6 ‰ are the
      // code's, kept with no box.
      {"0.0035,16.53,0.85,0.8,0.002", "0.0026,16.53,0.85,0.8,0.002601", ""}};
  // The replacement hits only the first match, so each da must come first at the value meant.
  for (const Prova& p : prove) {
    std::string testo = originale;
    testo.replace(testo.find(p.da), p.da.size(), p.a);
    ambiente.Scrivi("costante.slu", testo);
    // Boxes from the previous case are dropped, so each case sees only its own.
    ambiente.box.Svuota();
    DatiFinestra dati;
    ASSERT_TRUE(Leggi("costante.slu", dati)) << p.a;
    EXPECT_EQ(ambiente.box.Testi(),
              p.riga.empty() ? std::vector<std::string>{}
                             : std::vector<std::string>{
                                   "Valori fuori dai limiti, sostituiti con quelli di Default:\r\n" +
                                   p.riga})
        << p.a;
    // The concrete grade and a confidence factor come straight from the file and must not change,
    // whichever constant was out of range.
    EXPECT_EQ(Stato.SiglaCalcestruzzo, "C35/45") << p.a;
    EXPECT_EQ(Stato.FattoreConfidenza[1], 1.35f) << p.a;
  }
}

TEST_F(ProgettoFileTest, Versione60CaviSenzaPrecompressioneNellaColonnaAZero) {
  CopiaFixture("progetto-6.0.slu");
  DatiFinestra dati;
  // The "6.0" fixture reads with no box.
  ASSERT_TRUE(Leggi("progetto-6.0.slu", dati));
  EXPECT_TRUE(ambiente.box.Mostrati().empty());
  EXPECT_TRUE(Stato.Precompresso);
  ASSERT_EQ(dati.nCaviForm, 1);
  // The expected tendon row is 1 by 3, with only the first two cells set.
  Matrice<double> cavi(1, 1, 1, 3);
  cavi(1, 1) = 140;
  cavi(1, 2) = 550;
  EXPECT_EQ(Stato.MatriceCavi, cavi);
  EXPECT_EQ(Stato.SiglaAcciaio[1], "Y1860");
  EXPECT_EQ(Stato.Fyd[1], 1400);
  EXPECT_EQ(Stato.UnitaLunghezza, "mm");
  EXPECT_TRUE(Stato.ClsReagenteTrazione);
  EXPECT_FLOAT_EQ(Stato.SigmaSAmm[1], 0);
  EXPECT_FLOAT_EQ(Stato.SigmaCAmm, 11);
  EXPECT_EQ(Stato.GammaC, 1.5);
  EXPECT_EQ(Stato.NumeroVerticiCerchio, 60);
  EXPECT_EQ(Stato.TipoVerifica, 2);
  EXPECT_EQ(Stato.VisTensioniBarre, 1);
  EXPECT_EQ(Stato.VisTensioniCls, 1);
  EXPECT_FLOAT_EQ(Stato.PassoArrotondamento[0], 50);
  EXPECT_FLOAT_EQ(Stato.RapportoAsCompressa, 0.5f);
  EXPECT_TRUE(Stato.OpzioniProgetto);
  EXPECT_EQ(Stato.RigheFiDiametro[0], 16);
  EXPECT_EQ(Stato.TipoVerificaProgetto, 1);
  EXPECT_EQ(Stato.NumeroBracci, 2);
  EXPECT_EQ(Stato.GancioStaffe, 1);
  EXPECT_EQ(Stato.DimensioneFissa, 2);
  EXPECT_TRUE(Stato.SenzaStaffe);
  EXPECT_EQ(Stato.Normativa, 1);
}

TEST_F(ProgettoFileTest, FileRovinatoLasciaIlProgettoPrecedente) {
  // The intact file is the base for the truncations. The state before the reads is copied to check
  // that no failed read changed it.
  DatiFinestra dati = Sezione(0);
  ASSERT_TRUE(Scrivi("a.slu", dati));
  const std::string intero = ambiente.Leggi("a.slu");
  const VariabiliPubbliche::StatoProgramma prima = Stato;
  // Cut inside the moments of record 9, after record 14 (a point of
  // application 0 at 0, 0), inside the acting points with a count of 2;
  // then empty, a title cut inside its quotes, a version without quotes or
  // no number, a few damaged or foreign files: all damaged but the last, later.
  const std::size_t n9 = intero.find("\r\n120.25");
  // Just after a "0,0,0" line, whose 9 characters include both CRLFs.
  const std::size_t n14 = intero.find("\r\n0,0,0\r\n") + 9;
  // Just after the CRLF before the first "0,0" line, so the file stops at the start of that line.
  const std::size_t azioni = intero.find("\r\n0,0\r\n") + 2;
  // The design code is the line before the last: 7 is no code.
  const std::size_t codice = intero.rfind("\r\n", intero.rfind("\r\n", intero.size() - 3) - 1) + 2;
  std::string senzaCodice = intero;
  senzaCodice.replace(codice, 1, "7");
  // The cases are, in order: the three truncations, the file with code 7, an empty file, a title
  // cut inside its quotes, an unquoted version, unreadable bytes, a type 9, a figure count of −5,
  // a version of −1, and a version of 9.9.
  const std::string casi[] = {intero.substr(0, n9 + 5), intero.substr(0, n14),
                              intero.substr(0, azioni), senzaCodice, "", "\"Trave\r\n",
                              "\"T\",7.8\r\n0\r\n",
                              std::string("\x00\x01\xff\xfe\r\n\x7f", 7),
                              "\"T\",\"7.8\"\r\n9\r\n", "\"T\",\"7.8\"\r\n0\r\n-5\r\n",
                              "\"T\",\"-1\"\r\n0\r\n", "\"T\",\"9.9\"\r\n"};
  for (const std::string& contenuto : casi) {
    SCOPED_TRACE(contenuto.substr(0, 40));
    ambiente.Scrivi("r.slu", contenuto);
    // Boxes are emptied per case, so after the loop the box left is the one of the 9.9 case.
    ambiente.box.Svuota();
    DatiFinestra letti = dati;
    EXPECT_FALSE(Leggi("r.slu", letti));
    // One box, naming the file.
    ASSERT_EQ(ambiente.box.Testi().size(), 1u);
    EXPECT_NE(ambiente.box.Testi()[0].find("\r\n" + ambiente.Percorso("r.slu")), std::string::npos);
    // The check compares addresses to skip the last case, the 9.9 version, whose box begins with a
    // different message.
    if (&contenuto != std::end(casi) - 1) { EXPECT_EQ(ambiente.box.Testi()[0].rfind("Lettura incompleta", 0), 0u); }
    // A refused read leaves the window data, the title, the figures and the seismic NEd as they
    // were before it.
    EXPECT_EQ(letti, dati);
    EXPECT_EQ(Stato.TitoloSezione, prima.TitoloSezione);
    EXPECT_EQ(Stato.MatriceFigure, prima.MatriceFigure);
    EXPECT_EQ(Sismica::Stato.NEdSismica, 850000);
  }
  // The last case's box says the file was written by another version, not that the read was
  // incomplete.
  EXPECT_EQ(ambiente.box.Testi()[0].substr(0, 31), "Il file è stato scritto da una");
}

TEST_F(ProgettoFileTest, RigaComandoParole) {
  using Generale::ParoleRigaComando;
  // The quotes are removed but do not hold words together, so a quoted path with a blank still
  // gives two words.
  EXPECT_EQ(ParoleRigaComando("\"/tmp/Progetti/trave 1.slu\""),
            (std::vector<std::string>{"/tmp/Progetti/trave", "1.slu"}));
  // Blanks, tabs and empty quotes give no word at all.
  EXPECT_TRUE(ParoleRigaComando(" \t\"\" ").empty());
  // Twelve words yield only the first ten, so the last one kept is "j".
  EXPECT_EQ(ParoleRigaComando("a b c d e f g h i j k l").size(), 10u);
  EXPECT_EQ(ParoleRigaComando("a b c d e f g h i j k l").back(), "j");
}

TEST_F(ProgettoFileTest, RigaComandoApreConBlanchiOSegnalaFileMancante) {
  std::filesystem::create_directory(ambiente.Percorso("Progetti"));
  DatiFinestra dati = Sezione(1);
  ASSERT_TRUE(Scrivi("Progetti/trave 1.slu", dati));
  Stato = VariabiliPubbliche::StatoProgramma{};
  FinestraProva finestra;
  std::string nome = "vecchio", percorso;
  // The quoted argument with three blanks opens "trave 1.slu", and the name is given without its
  // extension.
  ASSERT_TRUE(Generale::ApriFileRigaComando("\"Progetti/trave   1.slu\"", nome, percorso, finestra));
  EXPECT_EQ(nome, "trave 1");
  EXPECT_EQ(finestra.caption, "Tramok - File: trave 1");
  // Opening from the command line moves the data folder to the folder of the file opened.
  EXPECT_EQ(Stato.CartellaDati, ambiente.Percorso("Progetti"));
  EXPECT_EQ(Stato.TipoSezione, 1);
  EXPECT_EQ(finestra.dati, dati);
  // One argument holding two blanks in a row is the path as it stands.
  ASSERT_TRUE(Scrivi("Progetti/trave  2.slu", dati));
  ASSERT_TRUE(Generale::ApriFileRigaComando("Progetti/trave  2.slu", nome, percorso, finestra));
  EXPECT_EQ(nome, "trave  2");

  // For a missing file, the name is cleared and a single critical box names the full path.
  EXPECT_FALSE(Generale::ApriFileRigaComando("manca.slu", nome, percorso, finestra));
  EXPECT_EQ(nome, "");
  ASSERT_EQ(ambiente.box.Mostrati().size(), 1u);
  EXPECT_EQ(ambiente.box.Mostrati()[0].testo,
            "File " + ambiente.Percorso("manca.slu") + " non trovato ");
  EXPECT_EQ(ambiente.box.Mostrati()[0].icona, platform::Icona::Critica);
}

// A link or a file standing where the save's temporary file might go is left
// alone: "Salva" writes only the project.
TEST_F(ProgettoFileTest, SalvaLasciaStareUnNomeTemporaneoPiantato) {
  FinestraProva finestra;
  finestra.dati = Sezione(0);
  platform::FileDialogScriptato dialogo;
  // Only one answer is queued: the first save asks for a name, and the second save reuses the name
  // stored in ProgettoFile::Stato.
  dialogo.Accoda(ambiente.Percorso("Trave"));
  auto& p = ProgettoFile::Stato;
  ambiente.Scrivi("altro.txt", "altro\n");
  for (const bool link : {true, false}) {
    // Each pass starts with no temporary file, then plants either a link to altro.txt or a plain
    // file with that name.
    std::filesystem::remove(ambiente.Percorso("Trave.slu.tmp"));
    if (link)
      std::filesystem::create_symlink("altro.txt", ambiente.Percorso("Trave.slu.tmp"));
    else
      ambiente.Scrivi("Trave.slu.tmp", "piantato\n");
    Stato.TitoloSezione = link ? "primo" : "secondo";
    ASSERT_TRUE(Generale::ApriSalvaFile(Generale::FileSalva, "Tramok", p.NomeFileProgetto,
                                        p.PercorsoProgetto, "slu", dialogo, finestra,
                                        "Tramok - File: "));
    // The project stays a plain file holding the new title. The link's target and the planted file
    // keep their content, and no other file appears.
    EXPECT_FALSE(std::filesystem::is_symlink(ambiente.Percorso("Trave.slu"))) << link;
    EXPECT_EQ(ambiente.Leggi("Trave.slu").substr(0, 8), link ? "\"primo\"," : "\"secondo");
    EXPECT_EQ(ambiente.Leggi("altro.txt"), "altro\n") << link;
    EXPECT_EQ(std::filesystem::is_symlink(ambiente.Percorso("Trave.slu.tmp")), link);
    EXPECT_EQ(ambiente.Leggi("Trave.slu.tmp"), link ? "altro\n" : "piantato\n");
    EXPECT_EQ(ambiente.Nomi(), (std::set<std::string>{"Trave.slu", "Trave.slu.tmp", "altro.txt"}));
  }
  // The second pass already has a name, so no second dialog is shown.
  EXPECT_EQ(dialogo.Mostrati().size(), 1u);
}

TEST_F(ProgettoFileTest, SalvaNelFileApertoEAnnullaNonCambiaNulla) {
  std::filesystem::create_directory(ambiente.Percorso("altra"));
  FinestraProva finestra;
  finestra.dati = Sezione(0);
  platform::FileDialogScriptato dialogo;
  auto& p = ProgettoFile::Stato;
  // Save with no name yet: the save-as dialog proposes "*.slu"; a name typed
  // without extension gets it.
  dialogo.Accoda(ambiente.Percorso("altra/Trave"));
  ASSERT_TRUE(Generale::ApriSalvaFile(Generale::FileSalva, "Tramok", p.NomeFileProgetto,
                                      p.PercorsoProgetto, "slu", dialogo, finestra,
                                      "Tramok - File: "));
  ASSERT_EQ(dialogo.Mostrati().size(), 1u);
  EXPECT_EQ(dialogo.Mostrati()[0].FileName, "*.slu");
  // Index 2 selects the second filter, the project one, as the dialog opens.
  EXPECT_EQ(dialogo.Mostrati()[0].FilterIndex, 2);
  EXPECT_TRUE(std::filesystem::exists(ambiente.Percorso("altra/Trave.slu")));
  EXPECT_EQ(dialogo.Mostrati()[0].Filter, "Tutti i Files (*.*)|*.*|Files Tramok (*.slu)|*.slu");
  EXPECT_EQ(p.NomeFileProgetto, "Trave");
  // The data folder moved by some other command: the save still goes to the file.
  Stato.CartellaDati = ambiente.Cartella();
  Stato.TitoloSezione = "secondo";
  ASSERT_TRUE(Generale::ApriSalvaFile(Generale::FileSalva, "Tramok", p.NomeFileProgetto,
                                      p.PercorsoProgetto, "slu", dialogo, finestra,
                                      "Tramok - File: "));
  EXPECT_EQ(dialogo.Mostrati().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(ambiente.Percorso("Trave.slu")));
  EXPECT_EQ(ambiente.Leggi("altra/Trave.slu").substr(0, 10), "\"secondo\",");

  // Read-only, it stays: "Salva" says so and asks for another name until one is free.
  std::filesystem::permissions(ambiente.Percorso("altra/Trave.slu"), std::filesystem::perms::owner_read);
  Stato.TitoloSezione = "terzo";
  dialogo.Accoda(ambiente.Percorso("altra/Trave.slu"));
  dialogo.Accoda(ambiente.Percorso("altra/Trave 2"));
  ASSERT_TRUE(Generale::ApriSalvaFile(Generale::FileSalva, "Tramok", p.NomeFileProgetto, p.PercorsoProgetto,
                                      "slu", dialogo, finestra, "Tramok - File: "));
  EXPECT_EQ(dialogo.Mostrati().size(), 3u);
  // The read-only file keeps the content of the second save.
  EXPECT_EQ(ambiente.Leggi("altra/Trave.slu").substr(0, 10), "\"secondo\",");
  EXPECT_EQ(ambiente.Leggi("altra/Trave 2.slu").substr(0, 8), "\"terzo\",");
  const std::string protetto =
      "Il file " + ambiente.Percorso("altra/Trave.slu") + " è di sola lettura e non viene sostituito.\r\n";
  // The two boxes share the same first line and differ only in the request that follows it.
  EXPECT_EQ(ambiente.box.Testi(), (std::vector<std::string>{protetto + "Salvare il progetto con un altro nome.",
                                                             protetto + "Scegliere un altro nome."}));
  ambiente.box.Svuota();

  bool annullato = false;
  // Every queued answer has been used by now, so this open is cancelled. The project name, the
  // caption and the state keep what the last save left, and no box is shown.
  Generale::ApriSalvaFile(Generale::FileApri, "Tramok", p.NomeFileProgetto, p.PercorsoProgetto,
                          "slu", dialogo, finestra, "Tramok - File: ", "", &annullato);
  EXPECT_TRUE(annullato);
  EXPECT_EQ(p.NomeFileProgetto, "Trave 2");
  EXPECT_EQ(finestra.caption, "Tramok - File: Trave 2");
  EXPECT_EQ(Stato.TitoloSezione, "terzo");
  EXPECT_TRUE(ambiente.box.Mostrati().empty());
}

}  // namespace
