/*
 * Holds the AutoCAD automation in use behind a replaceable pointer. The default object fails on
 * every request by throwing ErroreEsecuzione, so a program without automation reports an error
 * instead of crashing. ImpostaAutoCadAutomazione installs another object, which is not deleted
 * here, and nullptr brings back the default.
 */
#include "platform/AutoCad.h"

#include "platform/ErroreEsecuzione.h"

namespace platform {
namespace {

class AutoCadNonRaggiungibile : public AutoCadAutomazione {
 public:
  std::shared_ptr<AutoCadApplicazione> OggettoInEsecuzione(const std::string& classe) override {
    // Manca is [[noreturn]], so this method needs no return statement.
    Manca(classe);
  }
  std::shared_ptr<AutoCadApplicazione> CreaOggetto(const std::string& classe) override {
    Manca(classe);
  }
  void AttivaFinestra(const std::string& titolo) override {
    throw ErroreEsecuzione(Errori::ArgomentoNonValido, "Nessuna finestra con il titolo " + titolo);
  }

 private:
  [[noreturn]] static void Manca(const std::string& nome) {
    throw ErroreEsecuzione(Errori::ComponenteNonDisponibile,
                           "Automazione non disponibile: impossibile creare l'oggetto " + nome);
  }
};

AutoCadNonRaggiungibile predefinita;
AutoCadAutomazione* corrente = &predefinita;

}  // namespace

void ImpostaAutoCadAutomazione(AutoCadAutomazione* automazione) {
  // The pointer is stored as it is, so the object must stay alive while it is installed.
  corrente = automazione ? automazione : &predefinita;
}

AutoCadAutomazione& AutoCadAutomazioneCorrente() { return *corrente; }

}  // namespace platform
