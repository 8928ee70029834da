// The column's end sections shown in the window and copied between ends.
#include "analysis/TestoSingolo.h"
#include "model/Formato.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"
#include "seismic/FrmSismica.h"
#include "seismic/StatoSismica.h"

using Sismica::Stato;

namespace {

// The digits typed: 212.3 mm held in 32 bits is 21,23 cm, not 21,2300003.
std::string Lunghezza(float mm) {
  return TestoSingolo(static_cast<float>(VariabiliPubbliche::LunghezzaDaMm(mm)));
}

std::string Numero(float x) { return Formattazione::TestoNumero(x); }

// Row 0 of the section matrix holds the rectangular column's data and row 1 the circular column's,
// which is how every caller below indexes it.
float Dato(int i, int j) { return Stato.PilastroCorrente.MatriceSezionePilastro(i, j); }

}  // namespace

// A negative argument keeps the end already selected; 0 selects the upper end and any other value
// the lower one.
void FrmSismica::RecuperaDatiPilastri(int inferiore) {
  Sismica::Pilastro& p = Stato.PilastroCorrente;
  if (inferiore >= 0) p.SezioneInferiore = inferiore != 0;
  // The previous flag is saved and restored rather than cleared, so a call nested inside another
  // refill leaves the outer refill's flag set. While it is set, ControllaPrescrizioni returns at
  // once, so filling the boxes does not rerun the rules.
  const bool prima = AggiornamentoInCorso;
  AggiornamentoInCorso = true;
  if (p.Circolare())
    RecuperaDatiPilastriCircolari(p.SezioneInferiore);
  else
    RecuperaDatiPilastriRettangolari(p.SezioneInferiore);
  AggiornamentoInCorso = prima;
  MostraSezione();
}

void FrmSismica::MostraDiametro(int indice, float diametro) {
  platform::Control& combo = Controllo("ComboBarrePil", indice);
  // A zero diameter shows the combo's first list entry instead of the number 0.
  combo.SetText(diametro == 0 ? combo.List(0) : Numero(diametro));
}

void FrmSismica::RecuperaDatiPilastriRettangolari(bool inferiore) {
  // Maps matrix columns 1..6 to text-box indices: column 1 goes to box 0, column 3 to box 4, and
  // column 6 to box 13.
  const int caselle[] = {0, 1, 4, 9, 10, 13};
  for (int j = 1; j <= 6; ++j) Testo("PilastroTxt", caselle[j - 1], Lunghezza(Dato(0, j)));
  // Columns 7–10 belong to the upper end and 11–14 to the lower end. For the lower end, columns 11
  // and 12 fill boxes 2 and 3, column 13 is the diameter, and column 14 is the pitch read below.
  const int base = inferiore ? 11 : 7;
  Testo("PilastroTxt", 2, Numero(Dato(0, base)));
  Testo("PilastroTxt", 3, Numero(Dato(0, base + 1)));
  MostraDiametro(0, Dato(0, base + 2));
  RecuperaPassoStaffePilastri(inferiore);
}

void FrmSismica::RecuperaPassoStaffePilastri(bool inferiore) {
  // The pitch shown is column 10 for the upper end or column 14 for the lower end.
  Testo("PilastroTxt", 14, Lunghezza(Dato(0, inferiore ? 14 : 10)));
  Testo("PilastroTxt", 13, Lunghezza(Dato(0, 6)));
}

void FrmSismica::RecuperaDatiPilastriCircolari(bool inferiore) {
  const int caselle[] = {6, 8, 11, 12, 15};
  for (int j = 1; j <= 5; ++j) Testo("PilastroTxt", caselle[j - 1], Lunghezza(Dato(1, j)));
  RecuperaDatiPilastriCircolariSub(inferiore);
}

void FrmSismica::RecuperaDatiPilastriCircolariSub(bool inferiore) {
  // In the circular row, the upper end uses columns 6, 7 and 11 and the lower end uses 12, 13 and
  // 17. Column 14 fills the second diameter combo for both ends.
  Testo("PilastroTxt", 7, Numero(Dato(1, inferiore ? 12 : 6)));
  Testo("PilastroTxt", 5, Lunghezza(Dato(1, inferiore ? 17 : 11)));
  MostraDiametro(1, Dato(1, inferiore ? 13 : 7));
  MostraDiametro(2, Dato(1, 14));
  Controllo("ChkSpirale").SetChecked(Stato.PilastroCorrente.Spirale != 0);
}

void FrmSismica::CopiaSezionePilastroRettangolare() {
  if (!PilastroMemorizzato()) return;
  Sismica::Pilastro& p = Stato.PilastroCorrente;
  const bool inferiore = p.SezioneInferiore;
  // The other end's four columns are copied into the current end's. When the lower end is current,
  // columns 7–10 go to 11–14.
  const int da = inferiore ? 7 : 11;
  const int a = inferiore ? 11 : 7;
  for (int k = 0; k <= 3; ++k) p.SetMatriceSezionePilastro(0, a + k, Dato(0, da + k));
  // The flag is flipped only long enough for StaffeCorrenti to read the other end's stirrups. It
  // must be restored before StaffeMemorizza, or the copy would be stored back on the end it came
  // from.
  p.SezioneInferiore = !inferiore;
  const Matrice<float> staffe = p.StaffeCorrenti();
  p.SezioneInferiore = inferiore;
  p.StaffeMemorizza(staffe);
  RecuperaDatiPilastri(inferiore);
}

void FrmSismica::CopiaSezionePilastroCircolare() {
  if (!PilastroMemorizzato()) return;
  Sismica::Pilastro& p = Stato.PilastroCorrente;
  // The circular copy runs only while the upper end is shown and its bar count (column 6) is at
  // most 3.
  if (p.SezioneInferiore || Dato(1, 6) > 3) return;
  if (platform::MsgBox("N° barre < 4\nCopiare barre e staffe della sezione inferiore?",
                       platform::Pulsanti::SiNoPredefinitoNo, platform::Icona::Domanda) !=
      platform::Risposta::Si)
    return;
  const int da[] = {12, 13, 14, 17};
  const int a[] = {6, 7, 8, 11};
  // Each source column is copied into the target column at the same position: 12→6, 13→7, 14→8,
  // 17→11.
  for (int k = 0; k <= 3; ++k) p.SetMatriceSezionePilastro(1, a[k], Dato(1, da[k]));
  RecuperaDatiPilastri(false);
}
