/*
 * Sets up the program's start-up environment and the helpers that windows use for typed numbers.
 * InizializzaGenerale records the program and data folders, makes the program folder current, and
 * then runs ControllaSeparatori. That function stores the code points of the locale's decimal and
 * thousands separators in Stato, then checks that a grouped number written into a hidden box reads
 * back unchanged. Its warnings are message boxes, and start-up continues after them. The keypad
 * pair shares Stato: TastoGiuNumerico raises a flag on the decimal key's key-down, and
 * TastoPremutoNumerico spends that flag on the key press that follows.
 */
#include "app/Generale.h"

#include "app/Codifica.h"
#include "model/Formato.h"
#include "model/TestoUtf8.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"
#include "platform/Sistema.h"

namespace Generale {
namespace {

// Codifica::LeggiCodice reads the first character from position 0. An empty string gives 0, the
// same value that marks an unusable thousands separator.
int CodicePrimoCarattere(const std::string& testo) {
  std::size_t posizione = 0;
  return testo.empty() ? 0 : static_cast<int>(Codifica::LeggiCodice(testo, posizione));
}

void MessaggioSeparatoriUguali(const std::string& decimale) {
  platform::MsgBox(
      "Errore nelle impostazioni internazionali del pannello di controllo.\r"
      "Il separatore decimale è stato impostato come \"" +
          decimale +
          "\"\r"
          "E' stato impostato lo stesso carattere per il simbolo raggruppamento cifre.\r"
          "Cambiare il simbolo raggruppamento cifre e riavviare il programma.",
      platform::Pulsanti::Ok, platform::Icona::Critica, "ERRORE");
}

void MessaggioSeparatoriIlleggibili() {
  platform::MsgBox(
      "Errore sconosciuto nelle impostazioni internazionali del pannello di controllo.\r"
      "Provare a cambiare i simboli del separatore decimale\r"
      "e del raggruppamento cifre e riavviare il programma.",
      platform::Pulsanti::Ok, platform::Icona::Critica, "ERRORE");
}

void ConsiglioSeparatori(const std::string& decimale, const std::string& migliaia) {
  platform::MsgBox(
      "E' impostato come separatore decimale \"" + decimale +
          "\" e come separatore delle migliaia \"" + migliaia +
          "\"\r\n"
          "Se la lingua è Italiano è meglio usare la  \",\" come separatore decimale.\r\n"
          "Il programma funzionerà comunque correttamente se si usa "
          "come separatore delle migliaia lo spazio,\r\n"
          "impostazione consigliata perchè elimina qualunque ambiguità.\r\n"
          "Il tastierino numerico inserisce il separatore decimale scelto nelle impostazioni "
          "internazionali.",
      platform::Pulsanti::Ok, platform::Icona::Esclamazione, "ATTENZIONE ");
}

}  // namespace

void InizializzaGenerale(platform::Control& casella) {
  platform::Sistema& sistema = platform::SistemaCorrente();
  VariabiliPubbliche::Stato.CartellaProgramma = sistema.CartellaApplicazione();
  VariabiliPubbliche::Stato.CartellaDati = sistema.CartellaCorrente();
  // The current folder must be stored as CartellaDati before it is changed; otherwise both folders
  // would be the program folder.
  sistema.ImpostaCartellaCorrente(VariabiliPubbliche::Stato.CartellaProgramma);
  ControllaSeparatori(casella);
}

void ControllaSeparatori(platform::Control& casella) {
  // The box serves only the read-back test below, so it is kept out of sight.
  casella.SetVisible(false);
  Stato.TastoDecimaleTastierino = false;
  const platform::Sistema& sistema = platform::SistemaCorrente();
  const std::string decimale = sistema.SeparatoreDecimale();
  const std::string migliaia = sistema.SeparatoreMigliaia();
  Stato.CodiceSeparatoreDecimale = CodicePrimoCarattere(decimale);
  // Thousands removed from a typed number would take the decimals with them.
  Stato.CodiceSeparatoreMigliaia = migliaia == decimale ? 0 : CodicePrimoCarattere(migliaia);
  // A thousands separator that is equal to the decimal one, or empty, ends the check here, before
  // the read-back test.
  if (Stato.CodiceSeparatoreMigliaia == 0) {
    MessaggioSeparatoriUguali(decimale);
    return;
  }
  // The pattern "#,#.#" asks for digit grouping and one decimal, so 1234567.8 is written with both
  // separators and must parse back to exactly the same double.
  constexpr double prova = 1234567.8;
  casella.SetText(Formattazione::Formato(prova, "#,#.#"));
  if (ValNumero(casella) != prova) MessaggioSeparatoriIlleggibili();
  // Comma for thousands with a point for decimals is the only combination that gets this advice;
  // any other working pair passes silently.
  if (migliaia == "," && decimale == ".") ConsiglioSeparatori(decimale, migliaia);
}

double ValNumero(const platform::Control& casella) {
  try {
    // The string overload does the parsing. Its refusal is wrapped together with the box, so that
    // a window catching it can name the box that was refused.
    return ValNumero(casella.Text());
  } catch (const NumeroNonValido& motivo) {
    throw CasellaNonNumerica(casella, motivo);
  }
}

std::string NonNumero(const std::string& nome, const std::string& testo) {
  return nome + " = " + testo + ": deve essere un numero.";
}

std::string FuoriIntervalloCasella(const std::string& testo, Intervalli::Grandezza g,
                                   const std::string& nome, double scala) {
  const std::optional<double> valore = NumeroCasella(testo);
  // When the text is not a number, the refusal names the box with the given name, or with the
  // range's own name when none is given.
  if (!valore) return NonNumero(nome.empty() ? Intervalli::Di(g).nome : nome, testo);
  // The typed value is scaled before the range check: with scala 1000, a typed 2 is checked as
  // 2000.
  return Intervalli::FuoriIntervallo(g, *valore * scala, nome);
}

void TastoGiuNumerico(int codiceTasto) {
  // Only key code 110 raises the flag; every other key leaves it as it is.
  if (codiceTasto == TastoDecimale) Stato.TastoDecimaleTastierino = true;
}

void TastoPremutoNumerico(int& carattere) {
  if (!Stato.TastoDecimaleTastierino) return;
  // The flag is cleared after one use, so only the very next character is replaced. With ',' as
  // the decimal separator, the keypad's character becomes 44.
  carattere = Stato.CodiceSeparatoreDecimale;
  Stato.TastoDecimaleTastierino = false;
}

void SelezionaTesto(CasellaTesto& casella) {
  casella.SetSelStart(0);
  // The length is counted in characters, not bytes, so accented text is fully selected: "però" is
  // 4 characters but 5 bytes in UTF-8.
  casella.SetSelLength(TestoUtf8::NumeroCaratteri(casella.Text()));
}

std::string NomeBaseFile(const std::string& percorso) {
  return platform::SistemaCorrente().GetBaseName(percorso);
}

std::string CartellaWindows() { return platform::SistemaCorrente().CartellaWindows(); }

void ChiudiProgramma() {
  platform::Sistema& sistema = platform::SistemaCorrente();
  // Every window is closed before the process is ended.
  sistema.ChiudiFinestre();
  sistema.TerminaProcesso();
}

}  // namespace Generale
