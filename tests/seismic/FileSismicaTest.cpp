/*
 * Tests the seismic block of a project file through Sismica::FileLeggeScrive, called with "L" to
 * read and with "S" to write. Reading fills the shared Sismica::Stato and writing takes its text
 * from it, so each test sets the state, writes or reads, then compares fields or the exact text,
 * CR LF endings included. A hand-written fixture is the reference block, and the helpers cut it or
 * replace fragments in it to build altered or broken inputs. A failed read throws ErroreFile, and
 * NumeroErrore turns that into its number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AmbienteSismica.h"
#include "app/FileInOut.h"
#include "seismic/FileSismica.h"

using Generale::ErroreFile;
using Generale::FileDati;
using Sismica::Stato;

namespace {

// The folder comes from the TRAMOK_TESTS environment variable, or from the working directory when
// it is unset. Binary mode keeps the CR LF endings unchanged for the byte comparisons below.
std::string Fixture(const std::string& nome) {
  const char* test = std::getenv("TRAMOK_TESTS");
  std::ifstream ingresso(std::string(test ? test : ".") + "/seismic/fixtures/" + nome,
                         std::ios::binary);
  return {std::istreambuf_iterator<char>(ingresso), std::istreambuf_iterator<char>()};
}

// Reads from an in-memory FileDati built from the text, so the inputs these tests build never
// touch the disk.
void Leggi(const std::string& contenuto) {
  FileDati file = FileDati::DaContenuto(contenuto);
  Sismica::FileLeggeScrive("L", file);
}

// The file is closed before it is read back, so the returned text holds everything the "S" pass
// wrote.
std::string Scritto(const AmbienteSismica& ambiente) {
  FileDati file = FileDati::ApriScrittura(ambiente.Percorso("blocco.slu"));
  Sismica::FileLeggeScrive("S", file);
  file.Chiudi();
  return ambiente.Leggi("blocco.slu");
}

// Gives 0 when the read completes and the ErroreFile number when it fails; any other exception
// leaves the test.
int NumeroErrore(const std::string& contenuto) {
  try {
    Leggi(contenuto);
  } catch (const ErroreFile& errore) {
    return errore.Numero();
  }
  return 0;
}

// Replaces only the first occurrence, and the fragment must be present: a failed find gives npos,
// and replace then throws std::out_of_range.
std::string Sostituisci(std::string testo, const std::string& vecchio, const std::string& nuovo) {
  return testo.replace(testo.find(vecchio), vecchio.size(), nuovo);
}

}  // namespace

// The fixture is written by hand, record by record, from the block's layout.
TEST(BloccoSismico, HandWrittenBlockReadIntoTheState) {
  AmbienteSismica ambiente;
  // Set before the read so the test can show that reading leaves the top end current, as the
  // checks further down expect.
  Stato.PilastroCorrente.SezioneInferiore = true;
  Leggi(Fixture("BloccoSismico.txt"));

  EXPECT_EQ(Stato.TitoloSismica, "Pilastro P1");
  EXPECT_EQ(Stato.ElementoSetto, 0);
  EXPECT_EQ(VariabiliPubbliche::Stato.NormativaSismica, 1);
  EXPECT_EQ(Stato.DuttilitaMedia, 1);
  EXPECT_EQ(Stato.DueTerziQ0Sup, 1);
  EXPECT_TRUE(Stato.PilastroMensola);
  EXPECT_FALSE(Stato.PilastroDiBase);
  EXPECT_EQ(Stato.PilastroPrimiDuePiani, -1);
  EXPECT_EQ(Stato.NEdSismica, 680000);
  EXPECT_EQ(Stato.DuttilitaCurvaturaInf, 10.7);
  EXPECT_EQ(Stato.FattoreStrutturaQ0, 5.85);
  EXPECT_EQ(Stato.PeriodoT1, 0.4f);
  EXPECT_EQ(Stato.PeriodoTC, 0.5f);
  EXPECT_EQ(Stato.DuttilitaCurvaturaSup, 6.8);
  EXPECT_EQ(Stato.RapportoMomentiSup, 0.8f);
  EXPECT_EQ(Stato.RapportoMomentiInf, 1.0f);
  EXPECT_EQ(Stato.DueTerziQ0Inf, 0);
  EXPECT_EQ(Stato.ValoriRiservatiSismica, (std::array<double, 4>{1.5, 0, 0, -2.25}));

  const Sismica::Pilastro& p = Stato.PilastroCorrente;
  EXPECT_EQ(p.TipoPilastro, 0);
  EXPECT_EQ(Stato.MEdSuperiore, (std::array<double, 2>{1.5e8, 5e7}));
  EXPECT_EQ(Stato.MEdInferiore, (std::array<double, 2>{1.2e8, 4e7}));
  EXPECT_EQ(p.MatriceSezionePilastro(0, 1), 400);
  EXPECT_EQ(p.MatriceSezionePilastro(0, 14), 80);
  EXPECT_EQ(p.MatriceSezionePilastro(1, 1), 300);
  EXPECT_EQ(p.MatriceSezionePilastro(1, 17), 90);
  // The top end becomes current, its 4 x 4 bars counted.
  EXPECT_FALSE(p.SezioneInferiore);
  // Four bars per side on a 4 x 4 layout share the corners: 4 x 4 - 4 = 12.
  EXPECT_EQ(p.nBarreTotale(), 12);
  ASSERT_EQ(p.StaffeCorrenti().Righe(), 1);
  EXPECT_EQ(p.StaffeCorrenti()(1, 4), 12);
  EXPECT_EQ(p.Spirale, 0);
  // p is a const reference to this same column, so after the switch StaffeCorrenti gives the
  // bottom end's table: two rows here against one on top.
  Stato.PilastroCorrente.SezioneInferiore = true;
  ASSERT_EQ(p.StaffeCorrenti().Righe(), 2);
  EXPECT_EQ(p.StaffeCorrenti()(2, 1), 6);
  EXPECT_EQ(p.StaffeCorrenti()(2, 3), 9);

  // What was read is written back as it stood.
  EXPECT_EQ(Scritto(ambiente), Fixture("BloccoSismico.txt"));
}

TEST(BloccoSismico, ReservedFieldsAreDroppedAndWrittenAsFalseAndZero) {
  AmbienteSismica ambiente;
  std::string contenuto = Fixture("BloccoSismico.txt");
  // All three fragments are changed to values the reader does not keep. Because the write below
  // still gives the untouched fixture, those fields always come out as #FALSE# and 0.
  contenuto = Sostituisci(contenuto, "#FALSE#,#TRUE#,#FALSE#,-1", "#TRUE#,#TRUE#,#FALSE#,-1");
  contenuto = Sostituisci(contenuto, "0.4,0.5,6.8,0", "0.4,0.5,6.8,7");
  contenuto = Sostituisci(contenuto, "\r\n0,0\r\n", "\r\n3,4\r\n");
  Leggi(contenuto);
  EXPECT_EQ(Scritto(ambiente), Fixture("BloccoSismico.txt"));
}

// Before any project file: empty title, no stirrup lines, four zero reserves;
// the truth values as the numbers or the Booleans their records hold.
TEST(BloccoSismico, FreshStateWrittenAndReadBack) {
  AmbienteSismica ambiente;
  // These values differ from the defaults so the expected text shows how each is written: the
  // fourth record holds #TRUE# for the Boolean and -1 for the number.
  Stato.PilastroMensola = true;
  Stato.PilastroPrimiDuePiani = -1;
  Stato.DuttilitaMedia = 1;
  const std::string scritto = Scritto(ambiente);
  EXPECT_EQ(scritto,
            "\"\"\r\n0,0,1\r\n0\r\n#FALSE#,#TRUE#,#FALSE#,-1\r\n#FALSE#,0,0,5.85\r\n0,0,0,0\r\n"
            "1,1\r\n0\r\n0,0\r\n0\r\n0\r\n0\r\n0\r\n"
            "0\r\n0,0\r\n0,0\r\n#FALSE#,#FALSE#\r\n"
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0\r\n");
  // The state is cleared before the read, so every field checked afterwards comes from the text
  // just written. The bottom end is set current only to show that the read clears it again.
  Stato = Sismica::StatoSismico{};
  Stato.PilastroCorrente.SezioneInferiore = true;
  Leggi(scritto);
  EXPECT_TRUE(Stato.PilastroMensola);
  EXPECT_EQ(Stato.PilastroPrimiDuePiani, -1);
  EXPECT_FALSE(Stato.PilastroCorrente.SezioneInferiore);
  EXPECT_EQ(Stato.PilastroCorrente.StaffeCorrenti().Righe(), 0);
  EXPECT_EQ(Stato.PilastroCorrente.nBarreTotale(), 0);
}

TEST(BloccoSismico, CircularColumnWithStirrupsRoundTripsByteForByte) {
  AmbienteSismica ambiente;
  Sismica::Pilastro& p = Stato.PilastroCorrente;
  p.TipoPilastro = 1;
  p.Spirale = 1;
  p.SetMatriceSezionePilastro(1, 1, 250.5f);
  p.SetMatriceSezionePilastro(1, 12, 8);
  p.SetMatriceSezionePilastro(0, 11, 3);
  p.SetMatriceSezionePilastro(0, 12, 3);
  // A very small value checks that the text format keeps it exactly.
  Stato.NEdSismica = 1e-5;
  // The double quotes come back as single quotes, so the title is not restored as set. The second
  // write must still equal the first.
  Stato.TitoloSismica = "Pilastro \"C\" è";
  Stato.ValoriRiservatiSismica = {1, 2, 3, 4};
  // The stirrups of a rectangular end travel with a circular column too.
  p.TipoPilastro = 0;
  p.SezioneInferiore = true;
  // Rows 1 to 2 and columns 1 to 9, nine numbers per stirrup; cells left unset are written as 0,
  // as the count-entry test shows.
  Matrice<float> staffe(1, 2, 1, 9);
  staffe(1, 1) = 8;
  staffe(1, 2) = 1;
  staffe(1, 3) = 3;
  staffe(2, 1) = 10;
  staffe(2, 2) = 4;
  staffe(2, 3) = 5;
  p.StaffeMemorizza(staffe);
  p.TipoPilastro = 1;
  const std::string primo = Scritto(ambiente);

  Stato = Sismica::StatoSismico{};
  Leggi(primo);
  EXPECT_EQ(Stato.TitoloSismica, "Pilastro 'C' è");
  EXPECT_EQ(Stato.NEdSismica, 1e-5);
  EXPECT_EQ(Stato.ValoriRiservatiSismica, (std::array<double, 4>{1, 2, 3, 4}));
  EXPECT_EQ(Stato.PilastroCorrente.Spirale, 1);
  EXPECT_EQ(Stato.PilastroCorrente.MatriceSezionePilastro(1, 1), 250.5f);
  // The stirrups were stored while the column was rectangular and the bottom end was current, so
  // the same end and type must be chosen again to read them back.
  Stato.PilastroCorrente.SezioneInferiore = true;
  Stato.PilastroCorrente.TipoPilastro = 0;
  EXPECT_EQ(Stato.PilastroCorrente.StaffeCorrenti(), staffe);
  Stato.PilastroCorrente.TipoPilastro = 1;
  EXPECT_EQ(Scritto(ambiente), primo);
}

// A count entry that disagrees with the stirrups held still writes a file
// that reads back: the rows the count announces.
TEST(BloccoSismico, StirrupLinesFollowTheCountEntry) {
  AmbienteSismica ambiente;
  Sismica::Pilastro& p = Stato.PilastroCorrente;
  Matrice<float> staffe(1, 1, 1, 9);
  staffe(1, 1) = 8;
  p.StaffeMemorizza(staffe);
  // Column 15 of row 0 is the count entry. Set to 2 while only one stirrup is held, the writer
  // puts out the held row and then a row of nine zeros.
  p.SetMatriceSezionePilastro(0, 15, 2);
  const std::string scritto = Scritto(ambiente);
  EXPECT_NE(scritto.find("\r\n8,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0\r\n0\r\n"), std::string::npos);
  Stato = Sismica::StatoSismico{};
  Leggi(scritto);
  EXPECT_EQ(Stato.PilastroCorrente.StaffeCorrenti().Righe(), 2);
}

TEST(BloccoSismico, BrokenFilesEndTheReadingWithAnError) {
  AmbienteSismica ambiente;
  const std::string buono = Fixture("BloccoSismico.txt");
  // Cut inside the seismic records: the message, then the error; the
  // records before the cut keep what they read.
  EXPECT_EQ(NumeroErrore(buono.substr(0, buono.find("0.4,0.5"))), Generale::ErroreRecordIncompleto);
  EXPECT_EQ(ambiente.box.Testi(), std::vector<std::string>{"Lettura incompleta del file"});
  EXPECT_EQ(Stato.NEdSismica, 680000);
  // Cut inside the stirrups, a stirrup count that no table can have, a word
  // among the numbers of the matrix.
  EXPECT_NE(NumeroErrore(buono.substr(0, buono.size() - 24)), 0);
  // Each value replaces the second number of the count record; a negative count, a very large one
  // and one past 16 bits all make the read fail.
  for (const char* conteggio : {"-1", "1E9", "40000"})
    EXPECT_NE(NumeroErrore(Sostituisci(buono, "80,1,2,0", std::string("80,") + conteggio + ",2,0")),
              0)
        << conteggio;
  // A word where a number stands gives the type error, not the incomplete-record one.
  EXPECT_EQ(NumeroErrore(Sostituisci(buono, "3000,600,150,8", "3000,sei,150,8")),
            Generale::ErroreTipo);
  // Bar counts beyond 16 bits are read, without bars, for the project's range check to replace.
  EXPECT_EQ(NumeroErrore(Sostituisci(buono, "150,4,4,16", "150,4,1E7,16")), 0);
}

TEST(BloccoSismico, DefaultsGiveAFreshColumnAndZeroActions) {
  AmbienteSismica ambiente;
  // The fixture is read first, so the values that ValoriDefault resets can be told apart from
  // those it leaves alone.
  Leggi(Fixture("BloccoSismico.txt"));
  Stato.PilastroCorrente.SezioneInferiore = true;
  Stato.DuttilitaCurvaturaInf = 3;
  Stato.DueTerziQ0Inf = 1;
  Sismica::ValoriDefault();
  EXPECT_EQ(Stato.ElementoSetto, 0);
  EXPECT_EQ(VariabiliPubbliche::Stato.NormativaSismica, 0);
  EXPECT_EQ(Stato.DuttilitaMedia, 0);
  EXPECT_EQ(Stato.TitoloSismica, "");
  EXPECT_EQ(Stato.PilastroPrimiDuePiani, 0);
  EXPECT_FALSE(Stato.PilastroDiBase);
  EXPECT_FALSE(Stato.PilastroMensola);
  EXPECT_EQ(Stato.NEdSismica, 0);
  EXPECT_EQ(Stato.MEdSuperiore, (std::array<double, 2>{}));
  EXPECT_EQ(Stato.MEdInferiore, (std::array<double, 2>{}));
  EXPECT_EQ(Stato.PeriodoT1, 0);
  EXPECT_EQ(Stato.PeriodoTC, 0);
  EXPECT_EQ(Stato.FattoreStrutturaQ0, 5.85);
  EXPECT_EQ(Stato.DueTerziQ0Sup, 0);
  EXPECT_EQ(Stato.DueTerziQ0Inf, 0);
  EXPECT_EQ(Stato.RapportoMomentiSup, 1.0f);
  EXPECT_EQ(Stato.RapportoMomentiInf, 1.0f);
  // Left as they were.
  EXPECT_EQ(Stato.DuttilitaCurvaturaInf, 3);
  // 6.8 is the fixture's value, untouched by the defaults. 3 above was set by hand, so both show
  // that the ductilities survive.
  EXPECT_EQ(Stato.DuttilitaCurvaturaSup, 6.8);
  EXPECT_EQ(Stato.ValoriRiservatiSismica, (std::array<double, 4>{1.5, 0, 0, -2.25}));
  const Sismica::Pilastro& p = Stato.PilastroCorrente;
  EXPECT_EQ(p.TipoPilastro, 0);
  EXPECT_EQ(p.Spirale, 0);
  // It was set to true before the defaults and is false after them: the defaults give a fresh
  // column.
  EXPECT_FALSE(p.SezioneInferiore);
  EXPECT_EQ(p.MatriceSezionePilastro(0, 1), 0);
  EXPECT_EQ(p.StaffeCorrenti().Righe(), 0);
}
