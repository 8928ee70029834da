// Results of the allowable-stress method into the main window, by the state
// of the section.
#include <string>

#include "analysis/MostraCls.h"
#include "analysis/SezioneCA.h"
#include "analysis/StatiSezione.h"
#include "drawing/Grafica_Estremi.h"
#include "model/Finestre.h"
#include "model/VariabiliPubbliche.h"
#include "platform/Colori.h"
#include "platform/MsgBox.h"

using VariabiliPubbliche::FormattaValore;
using VariabiliPubbliche::LunghezzaDaMm;
using VariabiliPubbliche::Stato;

// Clears every stress, depth and x/d box and resets the two captions and the neutral-axis and
// steel-stress controls, then fills only what the section's state calls for. Returns at once when
// the main form is not open; the `main` calls are skipped when `MainAperta` gives none.
void SezioneCA::RisultatiMetodoN() {
  platform::Form* finestra = Finestre::Aperte.Main;
  if (!finestra) return;
  platform::Form& f = *finestra;
  Finestre::FinestraMain* main = Finestre::MainAperta();
  // Runs before the outcome check, so the steel strains are shown even after a run that ended in
  // error or with invalid data.
  MostraDeformazioneFerri(nBarre, EpsFerri, nCavi, EpsCavi, f);

  // Colour 0 undoes the sign colouring that `RisultatiSoloBarre` may have left on these boxes.
  for (platform::Control* casella :
       {&f.Controllo("F_sigma_c"), &f.Controllo("F_sigma_s", 0), &f.Controllo("F_sigma_s", 1)}) {
    casella->SetText("");
    casella->SetForeColor(platform::QBColor(0));
  }
  for (platform::Control* casella : {&f.Controllo("F_h_utile"), &f.Controllo("F_y_neutro"),
                                     &f.Controllo("F_x_su_d", 0), &f.Controllo("F_x_su_d", 1)})
    casella->SetText("");
  // These two captions are reset because `RisultatiSoloBarre` and the `SezioneIntera` case rewrite
  // them.
  f.Controllo("lbl_sigma_c", 1).SetCaption("c");
  f.Controllo("lbl_sigma_s", 1).SetCaption("s");
  // The default is neutral-axis controls off and steel-stress controls on; the cases below change
  // only what differs from it.
  if (main) {
    main->ControlliAsseNeutro(false);
    main->SigmaScontrolli(true);
  }
  // A run that could not compute the stresses has told the user already.
  if (EsitoMetodoN == EsitoCalcoloMetodoN::Errore ||
      EsitoMetodoN == EsitoCalcoloMetodoN::DatiNonValidi)
    return;

  switch (SezioneParzializzata) {
    case StatoSezione::InteramenteReagente:
      if (main) main->SigmaScontrolli(false);
      // In a wholly reacting section only the maximum concrete stress and the steel stresses are
      // shown.
      MostraCls(f.Controllo("F_sigma_c"), Sig_c_max);
      MostraTensioneFerri(nBarre, EpsFerri, nCavi, EpsCavi, f, true);
      break;
    case StatoSezione::SoloAcciaio:
      RisultatiSoloBarre(f);
      break;
    case StatoSezione::SenzaEquilibrio:
      MessaggioEquilibrioImpossibile(SollecitazioneN[1], motivoSenzaEquilibrio_);
      break;
    case StatoSezione::SezioneIntera:
      if (Stato.SoloBarre) {
        RisultatiSoloBarre(f);
      } else {
        // The second box shows the other concrete edge.
        MostraCls(f.Controllo("F_sigma_c"), Sig_c_max);
        // `Sig_c_min` goes into the first steel-stress box, which is why its caption becomes "c".
        MostraCls(f.Controllo("F_sigma_s", 0), Sig_c_min);
        f.Controllo("lbl_sigma_s", 1).SetCaption("c");
      }
      break;
    default: {
      MostraCls(f.Controllo("F_sigma_c"), Sig_c_max);
      MostraTensioneFerri(nBarre, EpsFerri, nCavi, EpsCavi, f, true);
      if (main) main->ControlliAsseNeutro(true);
      // The depth of compressed concrete is converted from mm to the user's length unit; x/d below
      // uses the raw mm values.
      f.Controllo("F_y_neutro").SetText(FormattaValore(LunghezzaDaMm(yMaxCalcestruzzoMetodoN)));
      // Guards the division. For example, a depth of 120 mm over `hUtile` 400 mm gives x/d = 0.3,
      // and `DeltaRidistribuzione` of 0.3 fills the second box.
      if (hUtile > 0) {
        f.Controllo("F_h_utile").SetText(FormattaValore(LunghezzaDaMm(hUtile)));
        const double xSuD = yMaxCalcestruzzoMetodoN / hUtile;
        f.Controllo("F_x_su_d", 0).SetText(FormattaValore(xSuD));
        f.Controllo("F_x_su_d", 1)
            .SetText(FormattaValore(VariabiliPubbliche::DeltaRidistribuzione(xSuD)));
      }
    }
  }
}

void SezioneCA::RisultatiSoloBarre(platform::Form& finestra) {
  finestra.Controllo("lbl_sigma_c", 1).SetCaption("sMax");
  finestra.Controllo("lbl_sigma_s", 1).SetCaption("sMin");
  // Tendons alone leave the two boxes empty.
  if (nBarre >= 1 && EpsFerri.Ub() >= nBarre) {
    // Stress is `ModuloEs` times the extreme bar strain. The larger value goes in the concrete
    // box, relabelled "sMax", and the smaller in the first steel box, relabelled "sMin".
    const double sMin = Stato.ModuloEs * Grafica::MinimoEIndice(nBarre, EpsFerri);
    const double sMax = Stato.ModuloEs * Grafica::MassimoEIndice(nBarre, EpsFerri);
    VariabiliPubbliche::ColoraSegno(finestra.Controllo("F_sigma_c"), FormattaValore(sMax));
    VariabiliPubbliche::ColoraSegno(finestra.Controllo("F_sigma_s", 0), FormattaValore(sMin));
  }
  // The bars' hull has no area when there are fewer than three or all lie in
  // a line, in whatever order they were given.
  ::Poligono barre;
  barre.Coordinate(xBarre, yBarre, nBarre);
  // A hull of nil area picks the warning that results hold only with at least three bars not in a
  // line.
  if (barre.PoligonoConvessoCircoscritto().AreaNulla(true))
    platform::MsgBox(
        "Sezione tesa con solo barre reagenti.\r\nRisultati attendibili solo con almeno 3 barre "
        "non allineate.",
        platform::Pulsanti::Ok, platform::Icona::Informazione);
  else
    platform::MsgBox("Sezione tesa. Solo barre reagenti.", platform::Pulsanti::Ok,
                     platform::Icona::Informazione);
}

// A non-empty `motivo` is shown as given. Otherwise the text is chosen by the sign of N, so N = 0
// shows just "N=0".
void SezioneCA::MessaggioEquilibrioImpossibile(double N, const std::string& motivo) {
  std::string testo = motivo;
  if (testo.empty()) {
    if (N > 0)
      testo = "Forza di compressione esterna al poligono, in assenza di armatura.";
    else if (N == 0)
      testo = "N=0";
    else
      testo = "Area ferri troppo piccola in assenza di compressione.";
  }
  platform::MsgBox(testo + "\r\nEquilibrio impossibile!", platform::Pulsanti::Ok,
                   platform::Icona::Critica);
}
