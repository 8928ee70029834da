/*
 * Tests the settings file Tramok.ini as FileIniLeggeScrive reads it ("L") or writes it ("S"), each
 * test inside a fresh AmbienteFile that holds the file and records the message boxes. The tests
 * cover a round trip under a decimal-comma locale, reading each older layout through a
 * parameterized fixture, and the defaults and boxes given for missing, cut, corrupt, out-of-range
 * or unsound files. They also cover how a save treats links, planted temporary names and a failed
 * write. Every read fills the global Stato, so tests reset or preset it before reading. Righe and
 * Unite split a fixture into CRLF lines and join the first n back, so a file can be cut or edited
 * line by line.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "AmbienteFile.h"
#include "app/FileImpostazioni.h"

using FileImpostazioni::FileIniLeggeScrive;
using VariabiliPubbliche::Stato;

namespace {

// The information box expected whenever a read falls back to the defaults; it is compared whole,
// so its wording must match the program's character for character.
const std::string MessaggioIni =
    "Il File Tramok.ini non esiste o è incompleto.\r\n"
    "Vengono caricati materiali e unità di misura di Default.\r\n"
    "Usare il menu Materiali per cambiarli.\r\n"
    "Salvarli con il menu File - \"Salva Materiali, Unità, Par. Progetto in uso\" \r\n"
    "per creare il file Tramok.ini con valori personalizzati.\r\n"
    "I materiali, le unità di misura e i parametri di progetto vengono comunque salvati\r\n"
    "nel file dei dati della sezione.";

// Every value the settings file keeps.
auto ValoriIni() {
  // s and i both refer to Stato, so each field below is read from the same object whichever name
  // is used.
  const auto& s = Stato;
  const auto& i = Stato;
  // make_tuple copies the values, so the result is a snapshot that can still be compared with ==
  // after Stato is reset.
  return std::make_tuple(s.Normativa, i.NormativaSismica, i.SiglaAcciaio, s.ModuloEs, s.EpsSu,
                         s.Fyd, i.SiglaCalcestruzzo, s.EpsCu, s.Fcd, s.AlfaCC, s.RapportoFccFcd,
                         s.EpsC2, s.FattoreConfidenza, s.UnitaLunghezza, s.Rck, i.SigmaSAmm,
                         i.SigmaCAmm, i.TauC0, i.TauC1, s.GammaC, s.GammaS, s.RapportoN,
                         i.GammaAzioni, i.CopriferroProgetto, i.PassoArrotondamento, s.Fck, i.Fyk);
}

void ExpectDefaults() {
  EXPECT_EQ(Stato.SiglaAcciaio[0], "B450C");
  EXPECT_EQ(Stato.SiglaCalcestruzzo, "C25/30");
  EXPECT_EQ(Stato.UnitaLunghezza, "cm");
  EXPECT_EQ(Stato.Fck, 25);
  EXPECT_EQ(Stato.Fcd, 14.167);
  EXPECT_EQ(Stato.CopriferroProgetto, 20);
  EXPECT_EQ(Stato.PassoArrotondamento[0], 50);
  // The parentheses keep the comma of the braced array from splitting the macro's arguments.
  EXPECT_EQ(Stato.RapportoN, (std::array<float, 2>{15, 6}));
}

// Splits text at each CRLF; a text ending in CRLF gives no trailing empty line: "a\r\nb\r\n" gives
// p = 0, fine = 1, "a"; then p = 3, fine = 4, "b"; then p = 6 equals the size and the loop stops.
std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> righe;
  for (std::size_t p = 0, fine; p < testo.size(); p = fine + 2) {
    fine = testo.find("\r\n", p);
    righe.push_back(testo.substr(p, fine - p));
  }
  return righe;
}

// Joins the first quante lines, each followed by CRLF, so Unite(righe, 12) rebuilds a file cut
// after its twelfth line; quante must not exceed righe.size().
std::string Unite(const std::vector<std::string>& righe, std::size_t quante) {
  std::string testo;
  for (std::size_t k = 0; k < quante; ++k) testo += righe[k] + "\r\n";
  return testo;
}

}  // namespace

TEST(FileIni, WrittenAndReadBackWhateverTheLocale) {
  AmbienteFile ambiente;
  // Comma as the decimal separator: the file must still be written with dots, as the 205000.5
  // checked below shows.
  ambiente.sistema.ImpostaSeparatori(",", ".");
  auto& s = Stato;
  auto& i = Stato;
  s.Normativa = 2;
  i.NormativaSismica = 1;
  i.SiglaAcciaio = {"Acciaio ù", "Trefolo"};
  s.ModuloEs = 205000.5;
  s.EpsSu = 0.0225;
  s.Fyd = {347.8, 1408.7};
  i.SiglaCalcestruzzo = "C35/45";
  s.EpsCu = 0.0031;
  s.Fcd = 20.1;
  s.AlfaCC = 1;
  s.RapportoFccFcd = 0.75;
  s.EpsC2 = 0.0021;
  s.FattoreConfidenza = {1.2f, 1.35f};
  s.UnitaLunghezza = "mm";
  s.Rck = 45.5f;
  i.SigmaSAmm = {215, 1080.3f};
  i.SigmaCAmm = 11.1f;
  i.TauC0 = 0.7333f;
  i.TauC1 = 2.257f;
  s.GammaC = 1.4;
  s.GammaS = 1.05;
  s.RapportoN = {10, 5.5f};
  i.GammaAzioni = 1.35f;
  i.CopriferroProgetto = 32.5f;
  i.PassoArrotondamento = {25, 12.5f};
  s.Fck = 35;
  i.Fyk = 430;
  // Taken before saving so that the values read back can be compared with those written.
  const auto scritti = ValoriIni();
  ASSERT_TRUE(FileIniLeggeScrive("S"));

  const std::vector<std::string> righe = Righe(ambiente.Leggi("Tramok.ini"));
  // The second field of the first line is the layout version, the one a newer "10.0" makes
  // unreadable in UnreadableOrUnsoundFilesGiveTheDefaults.
  ASSERT_EQ(righe.size(), 14u);
  EXPECT_EQ(righe[0], "\"\",\"7.8\"");
  // The ù is written as the single byte 0xF9, not as UTF-8, and read back to the same string.
  EXPECT_EQ(righe[2], "\"Acciaio \xF9\",\"Trefolo\"");
  EXPECT_EQ(righe[3], "205000.5,0.0225,347.8,1408.7");

  // Both lines reset the same Stato, so everything checked afterwards comes only from the file.
  s = {};
  i = {};
  ASSERT_TRUE(FileIniLeggeScrive("L"));
  EXPECT_EQ(ValoriIni(), scritti);
  EXPECT_TRUE(ambiente.box.Mostrati().empty());
}

// The values that differ between layouts; the test body checks the others as constant across all
// fixtures.
struct VersioneIni {
  const char* versione;
  int normativa;
  int sismica;
  std::array<std::string, 2> sigle;
  std::array<double, 2> fyd;
  double epsSu;
  double fcd;
  double alfaCC;
  double epsC2;
  std::array<float, 2> confidenza;
  std::array<float, 2> sigmaS;
  std::array<float, 2> n;
};

// Lets gtest print a parameter as its version string in failure messages.
void PrintTo(const VersioneIni& v, std::ostream* os) { *os << v.versione; }

class FileIniVersioni : public testing::TestWithParam<VersioneIni> {};

// Each fixture Tramok-<versione>.ini is copied in as Tramok.ini and read without any box.
TEST_P(FileIniVersioni, EachLayoutReadsIntoTheSameValues) {
  const VersioneIni& v = GetParam();
  AmbienteFile ambiente;
  ambiente.CopiaFixture(std::string("Tramok-") + v.versione + ".ini", "Tramok.ini");
  ASSERT_TRUE(FileIniLeggeScrive("L"));
  EXPECT_TRUE(ambiente.box.Mostrati().empty());
  EXPECT_EQ(Stato.Normativa, v.normativa);
  EXPECT_EQ(Stato.NormativaSismica, v.sismica);
  EXPECT_EQ(Stato.SiglaAcciaio, v.sigle);
  EXPECT_EQ(Stato.Fyd, v.fyd);
  EXPECT_EQ(Stato.EpsSu, v.epsSu);
  EXPECT_DOUBLE_EQ(Stato.Fcd, v.fcd);
  EXPECT_EQ(Stato.AlfaCC, v.alfaCC);
  EXPECT_EQ(Stato.EpsC2, v.epsC2);
  EXPECT_EQ(Stato.FattoreConfidenza, v.confidenza);
  EXPECT_EQ(Stato.SigmaSAmm, v.sigmaS);
  EXPECT_EQ(Stato.RapportoN, v.n);
  // Records every layout has.
  EXPECT_EQ(Stato.ModuloEs, 210000);
  EXPECT_EQ(Stato.SiglaCalcestruzzo, "C30/37");
  EXPECT_EQ(Stato.EpsCu, 0.003);
  EXPECT_EQ(Stato.RapportoFccFcd, 0.8);
  EXPECT_EQ(Stato.UnitaLunghezza, "mm");
  EXPECT_EQ(Stato.Rck, 37);
  EXPECT_EQ(Stato.SigmaCAmm, 11.25f);
  EXPECT_EQ(Stato.TauC0, 0.6667f);
  EXPECT_EQ(Stato.TauC1, 2.1f);
  EXPECT_EQ(Stato.GammaC, 1.4);
  EXPECT_EQ(Stato.GammaS, 1.1);
  EXPECT_EQ(Stato.GammaAzioni, 1.3f);
  EXPECT_EQ(Stato.CopriferroProgetto, 25);
  EXPECT_EQ(Stato.PassoArrotondamento, (std::array<float, 2>{40, 10}));
  EXPECT_EQ(Stato.Fck, 30);
  EXPECT_EQ(Stato.Fyk, 460);
}

// The layouts from 6.0 on hold the same values, with the design code, alfa_cc
// and eps_c2 where the version has them.
VersioneIni DaSeiInPoi(const char* versione, int normativa, int sismica, double alfaCC,
                       double epsC2) {
  // Every layout from 6.0 on is expected to hold the same steels, strengths and factors; only the
  // design code, the seismic code, alfa_cc and eps_c2 vary.
  return {versione,    normativa,     sismica,    {"B450C più", "Trefolo"},
          {400, 1400}, 0.0675,        17,         alfaCC,
          epsC2,       {1.1f, 1.35f}, {260, 900}, {12, 5.5f}};
}

// One steel, three steel constants, no values of the tendons.
const VersioneIni Versione53{"5.3", 1,    0,     {"FeB44k", ""}, {373.9, 0}, 0.01,
                             17,    0.85, 0.002, {1, 1},         {260, 0},   {12, 6}};

// 7.8: two confidence records, the second wins; 7.6: the block has none; 7.0:
// no eps_c2; 6.2: no design-code record, fcd stored without alfa_cc; 6.0: a
// dropped steel name; 5.3: as above.
INSTANTIATE_TEST_SUITE_P(Versioni, FileIniVersioni,
                         testing::Values(DaSeiInPoi("7.8", 2, 1, 1, 0.0022),
                                         DaSeiInPoi("7.6", 2, 1, 1, 0.0022),
                                         DaSeiInPoi("7.0", 2, 1, 1, 0.002),
                                         DaSeiInPoi("6.2", 1, 0, 0.85, 0.002),
                                         DaSeiInPoi("6.0", 1, 0, 0.85, 0.002), Versione53),
                         [](const testing::TestParamInfo<VersioneIni>& info) {
                           // Turns "7.8" into "v78": gtest names allow only letters, digits and
                           // underscores, so the first dot is erased.
                           std::string nome = std::string("v") + info.param.versione;
                           nome.erase(nome.find('.'), 1);
                           return nome;
                         });

TEST(FileIni, MissingOrEmptyFileGivesTheDefaultsAndOneBox) {
  for (const bool vuoto : {false, true}) {
    AmbienteFile ambiente;
    if (vuoto) ambiente.Scrivi("Tramok.ini", "");
    // Normativa and the second rounding step are preset to values that are not the defaults and
    // are expected to survive, so a failed read restores only some fields.
    Stato.Normativa = 2;
    Stato.UnitaLunghezza = "mm";
    Stato.Fck = 40;
    Stato.PassoArrotondamento[1] = 7;
    // A missing or empty file is not read, so the call returns false while still loading the
    // defaults.
    EXPECT_FALSE(FileIniLeggeScrive("L"));
    ExpectDefaults();
    EXPECT_EQ(Stato.Normativa, 2);
    EXPECT_EQ(Stato.PassoArrotondamento[1], 7);
    ASSERT_EQ(ambiente.box.Mostrati().size(), 1u);
    EXPECT_EQ(ambiente.box.Mostrati()[0].testo, MessaggioIni);
    EXPECT_EQ(ambiente.box.Mostrati()[0].icona, platform::Icona::Informazione);
    EXPECT_EQ(ambiente.box.Mostrati()[0].titolo, "");
    // Read again ("Nuovo"): a missing file is not told twice, an empty one is.
    EXPECT_FALSE(FileIniLeggeScrive("L"));
    EXPECT_EQ(ambiente.box.Mostrati().size(), vuoto ? 2u : 1u);
  }
}

// Whole or nothing: what was read before the cut does not stay.
TEST(FileIni, ShortFileGivesTheDefaultsAndReportsOnce) {
  AmbienteFile ambiente;
  ambiente.CopiaFixture("Tramok-7.8.ini", "completo.ini");
  const std::vector<std::string> righe = Righe(ambiente.Leggi("completo.ini"));

  // Cut inside the silent records: only the settings box.
  ambiente.Scrivi("Tramok.ini", Unite(righe, 12));
  // Twelve of the fourteen lines: the cut falls in records that report nothing of their own.
  EXPECT_FALSE(FileIniLeggeScrive("L"));
  EXPECT_EQ(ambiente.box.Testi(), std::vector<std::string>{MessaggioIni});
  ExpectDefaults();
  // The file's 1.3 from a line before the cut is dropped for the default 1.5, so no partial read
  // survives.
  EXPECT_EQ(Stato.GammaAzioni, 1.5f);

  // Cut inside a reported record: its box first.
  ambiente.box.Svuota();
  // Five lines: the cut falls in a reported record, whose "Lettura incompleta" box precedes the
  // settings box.
  ambiente.Scrivi("Tramok.ini", Unite(righe, 5));
  EXPECT_FALSE(FileIniLeggeScrive("L"));
  EXPECT_EQ(ambiente.box.Testi(),
            (std::vector<std::string>{"Lettura incompleta del file\r\n" + ambiente.Percorso("Tramok.ini"),
                                      MessaggioIni}));
  ExpectDefaults();
}

TEST(FileIni, CorruptRecordStopsTheReading) {
  AmbienteFile ambiente;
  ambiente.CopiaFixture("Tramok-7.8.ini", "completo.ini");
  std::vector<std::string> righe = Righe(ambiente.Leggi("completo.ini"));
  righe[8] = "37,260,900,abc,0.6667,2.1,1.4,1.1";
  ambiente.Scrivi("Tramok.ini", Unite(righe, righe.size()));
  EXPECT_FALSE(FileIniLeggeScrive("L"));
  EXPECT_EQ(ambiente.box.Testi(),
            (std::vector<std::string>{"Lettura incompleta del file\r\n" + ambiente.Percorso("Tramok.ini"),
                                      MessaggioIni}));
  ExpectDefaults();
  // The 900 read earlier in the same record is not kept; the field ends at 0.
  EXPECT_EQ(Stato.SigmaSAmm[1], 0);
}

// Values out of their ranges go back to their defaults one by one, and the
// user is told which in one box once the whole file is read; the rest of the
// file is kept.
TEST(FileIni, ValuesOutsideTheirRangeAreReplacedAndNamed) {
  AmbienteFile ambiente;
  ambiente.CopiaFixture("Tramok-7.8.ini", "completo.ini");
  std::vector<std::string> righe = Righe(ambiente.Leggi("completo.ini"));
  righe[3] = "-210000,0.0675,350,1400";
  righe[5] = "0.003,15,-1,0.8,0.0022";
  righe[7] = "\"in\"";
  righe[8] = "37,260,900,11.25,0.6667,2.1,0,-1.15";
  righe[10] = "0,-1.2";
  ambiente.Scrivi("Tramok.ini", Unite(righe, righe.size()));
  // Replaced values do not fail the read, so the call returns true.
  EXPECT_TRUE(FileIniLeggeScrive("L"));
  const std::string titolo = "Valori fuori dai limiti, sostituiti con quelli di Default:\r\n";
  EXPECT_EQ(ambiente.box.Testi(),
            std::vector<std::string>{
                titolo + "αcc = -1: sostituito con 0.85\r\nEs = -210000 N/mm²: sostituito con "
                         "200000 N/mm²\r\nFC = 0: sostituito con 1\r\nFC = -1.2: sostituito con "
                         "1\r\nγc = 0: sostituito con 1.5\r\nγs = -1.15: sostituito con 1.15\r\n"
                         "L'unità di lunghezza \"in\": sostituita con cm"});
  EXPECT_EQ(Stato.ModuloEs, 200000);
  EXPECT_EQ(Stato.AlfaCC, 0.85);
  EXPECT_EQ(Stato.GammaC, 1.5);
  EXPECT_EQ(Stato.GammaS, 1.15);
  EXPECT_EQ(Stato.FattoreConfidenza, (std::array<float, 2>{1, 1}));
  EXPECT_EQ(Stato.UnitaLunghezza, "cm");
  // Existing structures: the strengths follow the factors replaced, fcd = 0.85 x 30 / 1.5 / 1 =
  // 17 and fyd = 460 / 1.15 / 1 = 400 for the file's 15 and 350; the rest kept from the file.
  EXPECT_DOUBLE_EQ(Stato.Fcd, 17);
  EXPECT_DOUBLE_EQ(Stato.Fyd[0], 400);
  // The tendon strength keeps the file's 1400; only the first steel's fyd is recomputed.
  EXPECT_EQ(Stato.Fyd[1], 1400);
  EXPECT_EQ(Stato.Fck, 30);

  // Each range just outside, one at a time; the file's other values stay.
  struct Prova {
    std::size_t riga;
    std::string testo, box;
  };
  // Each case edits a fresh copy of completo.ini. Strains are shown in ‰, so εsu = 1 reads as 1000
  // ‰ and its default 0.0675 as 67.5 ‰.
  const std::vector<Prova> prove{
      {3, "1E-40,0.0675,400,1400", "Es = 1E-40 N/mm²: sostituito con 200000 N/mm²"},
      {3, "210000,1,400,1400", "εsu = 1000 ‰: sostituito con 67.5 ‰"},
      {5, "-0.003,17,1,0.8,0.0022", "εcu = -3 ‰: sostituito con 3.5 ‰"},
      {5, "0.003,1E+308,1,0.8,0.0022", "fcd = 1E+308 N/mm²: sostituito con 14.167 N/mm²"},
      {5, "0.003,17,1.0000001,0.8,0.0022", "αcc = 1.0000001: sostituito con 0.85"},
      {5, "0.003,17,1,0.8,0.0031", "εc2 = 3.1 ‰ oltre εcu = 3 ‰: sostituiti con 2 ‰ e 3.5 ‰"},
      {9, "1E-30,5.5", "n = 1E-30: sostituito con 15"},
      {13, "150,460", "fck = 150 N/mm²: sostituito con 25 N/mm²"},
      {7, "\"km\"", "L'unità di lunghezza \"km\": sostituita con cm"}};
  for (const Prova& p : prove) {
    std::vector<std::string> modificate = Righe(ambiente.Leggi("completo.ini"));
    modificate[p.riga] = p.testo;
    ambiente.Scrivi("Tramok.ini", Unite(modificate, modificate.size()));
    ambiente.box.Svuota();
    EXPECT_TRUE(FileIniLeggeScrive("L")) << p.testo;
    EXPECT_EQ(ambiente.box.Testi(), std::vector<std::string>{titolo + p.box}) << p.testo;
    EXPECT_EQ(Stato.SiglaCalcestruzzo, "C30/37") << p.testo;
    EXPECT_EQ(Stato.UnitaLunghezza, p.riga == 7 ? "cm" : "mm") << p.testo;
  }
}

// Blank lines, a text left open that would shift every field after it, a
// later layout, a design code out of range: the defaults, never a mix.
TEST(FileIni, UnreadableOrUnsoundFilesGiveTheDefaults) {
  AmbienteFile ambiente;
  ambiente.CopiaFixture("Tramok-7.8.ini", "completo.ini");
  const std::vector<std::string> righe = Righe(ambiente.Leggi("completo.ini"));
  const std::string versione =
      "Il file è stato scritto da una versione del programma più recente (10.0) e non può "
      "essere letto.\r\n" + ambiente.Percorso("Tramok.ini");
  struct Prova {
    std::size_t riga;
    std::string testo;
    std::vector<std::string> box;
  };
  const std::string fuori = "Il File Tramok.ini contiene valori non validi: ";
  const std::vector<Prova> prove{
      {2, "\"B450C,Trefolo",
       {"Lettura incompleta del file\r\n" + ambiente.Percorso("Tramok.ini"), MessaggioIni}},
      {0, "\"\",\"10.0\"", {versione, MessaggioIni}},
      {1, "99,1", {fuori + "Normativa non prevista.\r\n" + MessaggioIni}}};
  for (const Prova& p : prove) {
    std::vector<std::string> modificate = righe;
    modificate[p.riga] = p.testo;
    ambiente.Scrivi("Tramok.ini", Unite(modificate, modificate.size()));
    ambiente.box.Svuota();
    // Starting from a default-constructed state, any value checked below can only come from the
    // failed read's fallback.
    Stato = VariabiliPubbliche::StatoProgramma{};
    EXPECT_FALSE(FileIniLeggeScrive("L")) << p.testo;
    EXPECT_EQ(ambiente.box.Testi(), p.box) << p.testo;
    ExpectDefaults();
    // Es and εsu defaults are checked here as well, beyond the sample in ExpectDefaults.
    EXPECT_EQ(Stato.ModuloEs, 200000) << p.testo;
    EXPECT_EQ(Stato.EpsSu, 0.0675) << p.testo;
  }
  ambiente.box.Svuota();
  // Forty bare LF characters contain no CRLF line at all, and still give the defaults.
  ambiente.Scrivi("Tramok.ini", std::string(40, '\n'));
  EXPECT_FALSE(FileIniLeggeScrive("L"));
  ExpectDefaults();
  // The default steel strength is stored as 391.3, 450 / 1.15 rounded to one decimal, and compared
  // exactly.
  EXPECT_EQ(Stato.Fyd[0], 391.3);
  EXPECT_EQ(Stato.EpsCu, 0.0035);
}

// Saving over a symbolic link writes the file it points to; the link stays.
TEST(FileIni, SaveThroughALinkWritesItsTarget) {
  AmbienteFile ambiente;
  ambiente.CopiaFixture("Tramok-7.8.ini", "reale.ini");
  // The relative target is resolved against the link's own folder, so the link points to reale.ini
  // beside it.
  std::filesystem::create_symlink("reale.ini", ambiente.Percorso("Tramok.ini"));
  ASSERT_TRUE(FileIniLeggeScrive("L"));
  Stato.Fck = 32;
  ASSERT_TRUE(FileIniLeggeScrive("S"));
  EXPECT_TRUE(std::filesystem::is_symlink(ambiente.Percorso("Tramok.ini")));
  EXPECT_NE(ambiente.Leggi("reale.ini").find("\r\n32,"), std::string::npos);
  // The save leaves no extra file, such as a temporary one, beside the two names.
  EXPECT_EQ(ambiente.Nomi(), (std::set<std::string>{"Tramok.ini", "reale.ini"}));
}

// A link or a file standing where a save's temporary file might go is left
// alone: the save writes only the settings file.
TEST(FileIni, SaveLeavesAPlantedTemporaryNameAlone) {
  for (const bool link : {true, false}) {
    AmbienteFile ambiente;
    ambiente.CopiaFixture("Tramok-7.8.ini", "Tramok.ini");
    ambiente.Scrivi("altro.txt", "altro\n");
    // The planted name is either a link to altro.txt or a regular file.
    if (link)
      std::filesystem::create_symlink("altro.txt", ambiente.Percorso("Tramok.ini.tmp"));
    else
      ambiente.Scrivi("Tramok.ini.tmp", "piantato\n");
    ASSERT_TRUE(FileIniLeggeScrive("L"));
    Stato.Fck = 32;
    ASSERT_TRUE(FileIniLeggeScrive("S")) << link;
    EXPECT_FALSE(std::filesystem::is_symlink(ambiente.Percorso("Tramok.ini"))) << link;
    EXPECT_NE(ambiente.Leggi("Tramok.ini").find("\r\n32,"), std::string::npos) << link;
    EXPECT_EQ(ambiente.Leggi("altro.txt"), "altro\n") << link;
    // After the save Tramok.ini.tmp is untouched in both cases: still a link when it was one, its
    // content unchanged.
    EXPECT_EQ(std::filesystem::is_symlink(ambiente.Percorso("Tramok.ini.tmp")), link);
    EXPECT_EQ(ambiente.Leggi("Tramok.ini.tmp"), link ? "altro\n" : "piantato\n");
    EXPECT_EQ(ambiente.Nomi(), (std::set<std::string>{"Tramok.ini", "Tramok.ini.tmp", "altro.txt"}));
  }
}

TEST(FileIni, FailedWriteLeavesTheFileAndSaysSo) {
  AmbienteFile ambiente;
  // A folder that is not empty where the file goes cannot be replaced.
  std::filesystem::create_directories(ambiente.Percorso("Tramok.ini/pieno"));
  Stato.Fck = 99;
  EXPECT_FALSE(FileIniLeggeScrive("S"));
  // The failed save leaves Stato as it was; nothing is reset to defaults.
  EXPECT_EQ(Stato.Fck, 99);
  ASSERT_EQ(ambiente.box.Mostrati().size(), 1u);
  EXPECT_NE(ambiente.box.Mostrati()[0].testo.find(ambiente.Percorso("Tramok.ini")),
            std::string::npos);
  // The box names the path but is not the missing-file message of a read.
  EXPECT_EQ(ambiente.box.Mostrati()[0].testo.find("non esiste"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(ambiente.Percorso("Tramok.ini/pieno")));
  // No temporary file is left beside the folder after the failure.
  EXPECT_EQ(ambiente.Nomi(), std::set<std::string>{"Tramok.ini"});
}
