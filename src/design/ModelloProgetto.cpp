// One design run: sizing by the chosen method and fixed dimension, rounding,
// bars and stirrups.
#include "design/ModelloProgetto.h"

#include <cmath>
#include <exception>

#include "analysis/SezioneCA.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

using VariabiliPubbliche::Stato;

namespace {

// The main window's verification type held at "S.L.U.+" through an
// ultimate design: only then do the trials cap the steel stress at fyd.
class VerificaSlu {
 public:
  // Saves the verification type in force and forces it to 0 only for an ultimate design; the
  // destructor restores the saved value even after an early return or an exception.
  explicit VerificaSlu(bool slu) : prima_(Stato.TipoVerifica) {
    if (slu) Stato.TipoVerifica = 0;
  }
  ~VerificaSlu() { Stato.TipoVerifica = prima_; }
  // Copying is deleted so that the restore runs only once.
  VerificaSlu(const VerificaSlu&) = delete;
  VerificaSlu& operator=(const VerificaSlu&) = delete;

 private:
  int prima_;
};

}  // namespace

// The model owns its own SezioneCA for the beam as drawn.
ModelloProgetto::ModelloProgetto(platform::Form& finestra)
    : Trave(std::make_shared<SezioneCA>()), finestra_(finestra) {}

// Both calls are forwarded to the window that owns the model.
std::string ModelloProgetto::Richiamo::Name() const { return modello_.finestra_.Name(); }

platform::Control& ModelloProgetto::Richiamo::Controllo(const std::string& nome, int indice) {
  return modello_.finestra_.Controllo(nome, indice);
}

bool ModelloProgetto::Progetta() {
  // Constructed first, so the forced verification type covers the whole run, the catch included.
  const VerificaSlu verifica(Stato.TipoVerificaProgetto == 0);
  ArmaturaFissa();
  EpsSDelProgetto = 0;
  governo_.clear();
  // Reset before each run, so the useful depth starts from DistanzaFerri alone; a shift left from
  // an earlier run does not carry over.
  RientroTeso = 0;
  AltezzaUtile = AltezzaSezione - DistanzaFerri;
  try {
    // Also serves as the index into AzioneMx: 0 is the ultimate moment and 1 is the
    // allowable-stress moment.
    const int metodo = Stato.TipoVerificaProgetto == 0 ? 0 : 1;
    if (metodo == 0 && InitFormProgetto) ProgettaSLUini();
    // Said in a box once while the moment stays nil; the remark every time.
    if (AzioneMx[static_cast<std::size_t>(metodo)] == 0) {
      OsservazioniScrive("Momento sollecitante nullo!");
      if (!momentoNulloDetto_)
        platform::MsgBox("Momento sollecitante nullo!!", platform::Pulsanti::Ok,
                         platform::Icona::Informazione);
      momentoNulloDetto_ = true;
      return false;
    }
    // Cleared once a non-zero moment arrives, so the message box appears again the next time the
    // moment drops to zero.
    momentoNulloDetto_ = false;
    // Taken before sizing; ProgettaComeDisegnata restarts the remarks from this text at every
    // design it tries.
    const std::string osservazioni = Osservazioni;
    if (!Dimensiona() || !ProgettaComeDisegnata(osservazioni)) return false;
    GovernoScrive(DeformazioneSezioneMostrata());
    ProgettaTaglio();
    return true;
  } catch (const std::exception&) {
    platform::MsgBox("Errore nel modulo Progetto Sezione Rettangolare", platform::Pulsanti::Ok,
                     platform::Icona::Critica);
    return false;
  }
}

bool ModelloProgetto::Dimensiona() {
  EpsSDelProgetto = 0;
  governo_.clear();
  const bool slu = Stato.TipoVerificaProgetto == 0;
  bool dimensionata;
  // 0 sizes the width, 1 sizes the depth, and any other value sizes the reinforcement, each by the
  // method chosen.
  switch (Stato.DimensioneFissa) {
    case 0:
      dimensionata = slu ? ProgettaSLUbase() : ProgettaTaBase();
      break;
    case 1:
      dimensionata = slu ? ProgettaSLUaltezza() : ProgettaTaAltezza();
      break;
    default:
      dimensionata = slu ? ProgettaSLUarmatura() : ProgettaTaArmatura();
  }
  if (!dimensionata) return false;
  // Rejects any NaN or infinity, and any result with a zero or negative width or useful depth,
  // before any rounding or bar search uses it.
  if (!(BaseSezione > 0 && AltezzaUtile > 0 && std::isfinite(BaseSezione) &&
        std::isfinite(AltezzaSezione) && std::isfinite(AsTesa) && std::isfinite(AsCompressa)))
    throw std::domain_error("dimensionamento");
  DimensioniArrotondate();
  if (DimensioniRifiutate()) return false;
  if (!ArmaturaCalcola()) {
    platform::MsgBox("Dati errati !", platform::Pulsanti::Ok, platform::Icona::Critica);
    return false;
  }
  // Only when the width is the sized dimension is it widened to hold the bars in one layer, and
  // then checked again.
  if (Stato.DimensioneFissa != 0) return true;
  if (!BaseAllargaAlleBarre()) {
    OsservazioniScrive("Nessun progetto: la base allargata a " + LunghezzaTesto(BaseArrotondata) +
                       " perché le barre stiano in un solo strato non trova un'armatura.");
    return false;
  }
  return !DimensioniRifiutate();
}

// Rounds up only the dimension that was sized, to the smallest multiple of its step; for example a
// width of 263 mm with a step of 50 becomes 300. The other dimension is kept as it is.
void ModelloProgetto::DimensioniArrotondate() {
  switch (Stato.DimensioneFissa) {
    case 0:
      BaseArrotondata = Arrotonda(BaseSezione, Stato.PassoArrotondamento[1]);
      AltezzaArrotondata = AltezzaSezione;
      break;
    case 1:
      AltezzaArrotondata = Arrotonda(AltezzaSezione, Stato.PassoArrotondamento[0]);
      BaseArrotondata = BaseSezione;
      break;
    default:
      BaseArrotondata = BaseSezione;
      AltezzaArrotondata = AltezzaSezione;
  }
  // Uses DistanzaTesa, so any inward shift of the tension steel also reduces the rounded useful
  // depth.
  AltezzaUtileArrotondata = AltezzaArrotondata - DistanzaTesa();
}
