/*
 * Moves the materials block between a data file and VariabiliPubbliche::Stato, and puts
 * out-of-range material values back to defaults. BloccoMaterialiLeggeScrive walks one field order
 * for both reading and writing, and the version string picks an older layout only when reading.
 * SostituisceValoriFuoriIntervallo passes each field through Sostituisce, collecting one CR LF
 * ended line per change, and AvvisaValoriSostituiti shows that list. While a SoloControllo object
 * lives, the parabola and confidence-factor steps report without changing the values.
 */
#include "app/BloccoMateriali.h"

#include <cmath>

#include "app/FileInOut.h"
#include "model/Formato.h"
#include "model/Intervalli.h"
#include "model/Materiali.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

namespace FileImpostazioni {
namespace {

using Generale::FileInOut;
using Generale::VersioneMinore;
using VariabiliPubbliche::Stato;

// Count of live SoloControllo objects, so checks can nest and stay active until the last one is
// destroyed.
int Controlli = 0;

}  // namespace

SoloControllo::SoloControllo() { ++Controlli; }

SoloControllo::~SoloControllo() { --Controlli; }

bool SoloControllo::Attivo() { return Controlli > 0; }

// The default is shown times the range's scala: a default of 0.0035 with scala 1000 prints as 3.5.
// A value read that is NaN or infinite is named rather than printed.
std::string Sostituito(Intervalli::Grandezza g, double letto, double predefinito,
                       const std::string& nome) {
  const Intervalli::Intervallo& i = Intervalli::Di(g);
  const std::string unita = *i.unita ? std::string(" ") + i.unita : "";
  const std::string valore = std::isfinite(letto)
                                 ? Intervalli::TestoValore(g, letto, nome)
                                 : nome + " non finito";
  return valore + ": sostituito con " + Formattazione::TestoNumero(predefinito * i.scala) +
         unita + "\r\n";
}

void BloccoMaterialiLeggeScrive(Generale::FileDati& file, const std::string& modo,
                                const std::string& versione) {
  const bool lettura = modo == "L";
  // True only when reading and the file's version is below minima, so writing always takes the
  // newest layout of each branch below.
  auto precedente = [&](const char* minima) { return lettura && VersioneMinore(versione, minima); };

  auto& sigle = Stato.SiglaAcciaio;
  // Below 6.0 one steel name is stored. From 6.0 up to 6.2 a middle field is read and dropped.
  // Newer files hold two names.
  if (precedente("6.0")) {
    FileInOut(modo, file, sigle[0]);
  } else if (precedente("6.2")) {
    std::string scartato;
    FileInOut(modo, file, sigle[0], scartato, sigle[1]);
  } else {
    FileInOut(modo, file, sigle[0], sigle[1]);
  }

  if (precedente("6.0"))
    FileInOut(modo, file, Stato.ModuloEs, Stato.EpsSu, Stato.Fyd[0]);
  else
    FileInOut(modo, file, Stato.ModuloEs, Stato.EpsSu, Stato.Fyd[0], Stato.Fyd[1]);

  FileInOut(modo, file, Stato.SiglaCalcestruzzo);

  // Older files lack EpsC2, so it keeps the value it had before the read.
  if (precedente("7.6"))
    FileInOut(modo, file, Stato.EpsCu, Stato.Fcd, Stato.AlfaCC, Stato.RapportoFccFcd);
  else
    FileInOut(modo, file, Stato.EpsCu, Stato.Fcd, Stato.AlfaCC, Stato.RapportoFccFcd, Stato.EpsC2);
  // Files before 7.0 hold fcd without alfa_cc.
  if (precedente("7.0")) {
    // A file storing 16.67 with alfa_cc 0.85 leaves Fcd at about 14.17. A product that overflows
    // stops the read instead of being stored.
    const double fcd = Stato.Fcd * Stato.AlfaCC;
    if (!std::isfinite(fcd))
      throw Generale::ErroreFile(Generale::ErroreOverflow, "fcd fuori dai limiti");
    Stato.Fcd = fcd;
  }

  // Files before 7.8 end here, and the confidence factors keep their current values.
  if (precedente("7.8")) return;
  FileInOut(modo, file, Stato.FattoreConfidenza[0], Stato.FattoreConfidenza[1]);
}

std::string SostituisceValoriFuoriIntervallo() {
  using G = Intervalli::Grandezza;
  std::string elenco;
  // All checks append to one elenco, so the order of the calls below is the order of the message
  // lines.
  const auto controlla = [&](G g, auto& campo, double predefinito, const char* nome) {
    Sostituisce(elenco, g, campo, predefinito, nome);
  };
  auto& s = Stato;
  controlla(G::AlfaCC, s.AlfaCC, 0.85, "αcc");
  const auto fcd = [&] { controlla(G::Fcd, s.Fcd, 14.167, "fcd"); };
  fcd();
  controlla(G::RapportoFccFcd, s.RapportoFccFcd, 0.8, "fcc/fcd");
  controlla(G::EpsCu, s.EpsCu, 0.0035, "εcu");
  controlla(G::EpsC2, s.EpsC2, 0.002, "εc2");
  const std::string parabola = Materiali::ParabolaFuori(s.EpsC2, s.EpsCu);
  // In check mode the parabola text is kept only when nothing else was found, and the strains stay
  // as read. Otherwise both strains are reset together.
  if (!parabola.empty() && SoloControllo::Attivo()) {
    if (elenco.empty()) elenco = parabola;
  } else if (!parabola.empty()) {
    elenco += Intervalli::TestoValore(G::EpsC2, s.EpsC2) + " oltre " +
              Intervalli::TestoValore(G::EpsCu, s.EpsCu) + ": sostituiti con " +
              Formattazione::TestoNumero(2) + " ‰ e " + Formattazione::TestoNumero(3.5) + " ‰\r\n";
    s.EpsC2 = 0.002;
    s.EpsCu = 0.0035;
  }
  controlla(G::EpsSu, s.EpsSu, 0.0675, "εsu");
  controlla(G::ModuloEs, s.ModuloEs, 200000, "Es");
  const auto fydBarre = [&] { controlla(G::FydBarre, s.Fyd[0], 391.3, "fyd delle barre"); };
  fydBarre();
  controlla(G::FydCavi, s.Fyd[1], 0, "fyd dei cavi");
  // Recorded before controlla can replace the factor, because afterwards it would be back in
  // range. Never set in check mode.
  bool fcSostituito[2];
  for (std::size_t i : {0, 1}) {
    fcSostituito[i] = !SoloControllo::Attivo() &&
                      !Intervalli::Dentro(G::FattoreConfidenza, s.FattoreConfidenza[i]);
    controlla(G::FattoreConfidenza, s.FattoreConfidenza[i], 1, "FC");
  }
  controlla(G::Fck, s.Fck, 25, "fck");
  controlla(G::Fyk, s.Fyk, 450, "fyk");
  controlla(G::GammaC, s.GammaC, 1.5, "γc");
  controlla(G::GammaS, s.GammaS, 1.15, "γs");
  controlla(G::RapportoN, s.RapportoN[0], 15, "n");
  controlla(G::RapportoN, s.RapportoN[1], 6, "n dei cavi");
  controlla(G::GammaAzioni, s.GammaAzioni, 1.5, "γ azioni");
  controlla(G::Rck, s.Rck, 30, "Rck");
  controlla(G::SigmaSAmm, s.SigmaSAmm[0], 255, "σs amm.");
  controlla(G::SigmaSAmm, s.SigmaSAmm[1], 0, "σs amm. dei cavi");
  controlla(G::SigmaCAmm, s.SigmaCAmm, 9.75, "σc amm.");
  controlla(G::TauC, s.TauC0, 0.6, "τc0");
  controlla(G::TauC, s.TauC1, 1.829, "τc1");
  controlla(G::Lunghezza, s.CopriferroProgetto, 20, "Il copriferro");
  controlla(G::Lunghezza, s.PassoArrotondamento[0], 50, "Il passo di arrotondamento");
  // Existing structures divide fyd and fcd by their confidence factors: a
  // factor replaced gives its strength anew from fyk or fck.
  if (s.Normativa == 2 && fcSostituito[0]) {
    // fyk 450, γs 1.15 and FC 1 give about 391.3. The result goes through its range check again.
    s.Fyd[0] = s.Fyk / s.GammaS / s.FattoreConfidenza[0];
    fydBarre();
  }
  if (s.Normativa == 2 && fcSostituito[1]) {
    s.Fcd = s.AlfaCC * s.Fck / s.GammaC / s.FattoreConfidenza[1];
    fcd();
  }
  return elenco;
}

void AvvisaValoriSostituiti(const std::string& altri) {
  const std::string elenco = SostituisceValoriFuoriIntervallo() + altri;
  if (elenco.empty()) return;
  // Each entry, altri included, must end in CR LF. Dropping the last two characters removes the
  // final line end.
  platform::MsgBox("Valori fuori dai limiti, sostituiti con quelli di Default:\r\n" +
                       elenco.substr(0, elenco.size() - 2),
                   platform::Pulsanti::Ok, platform::Icona::Informazione);
}

}  // namespace FileImpostazioni
