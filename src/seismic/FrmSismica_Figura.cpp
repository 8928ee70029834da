// The picture of the current end section with its stirrups, and the drawing
// window opened over it.
#include <exception>

#include "analysis/Correnti.h"
#include "app/FiguraSezione.h"
#include "app/FinestreRisultati.h"
#include "app/FrmPltSezione.h"
#include "drawing/Grafica_Disegno.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"
#include "platform/qt/SurfaceImmagineQt.h"
#include "seismic/FrmSismica.h"
#include "seismic/StatoSismica.h"

using Sismica::Stato;

void FrmSismica::Figura_Click() { Ridisegna(true, nullptr); }

// Does nothing while the window is being filled, so a redraw never stores boxes that are only half
// loaded.
void FrmSismica::Ridisegna(bool memorizza, const std::function<void()>& evidenzia) {
  if (AggiornamentoInCorso) return;
  // Cleared first: a failure below leaves an empty picture rather than one of older data.
  figura_->MostraImmagine(QImage());
  try {
    if (memorizza) {
      // An open cell edit is committed before storing, unless Enter has already written it and
      // opened the next cell.
      if (Controllo("frmStaffe").Visible() && !InvioInCorso) FlexGridS_LeaveCell();
      MemorizzaDatiSismica();
      // Any results shown came from the data before this store.
      VariabiliPubbliche::Stato.RisultatiPresenti = false;
    }
    const Sismica::Pilastro& p = Stato.PilastroCorrente;
    // A column with no size yet: the sketch of its detail.
    if (p.bSezione() <= 0 && p.hSezione() <= 0) {
      figura_->MostraSchizzo(p.Circolare() ? FiguraSezione::PilastroCircolare
                                           : FiguraSezione::PilastroRettangolare);
      return;
    }
    // Sized in device pixels, so the image stays sharp on scaled screens.
    const qreal scala = figura_->devicePixelRatioF();
    platform::SurfaceImmagineQt immagine(static_cast<int>(figura_->width() * scala),
                                         static_cast<int>(figura_->height() * scala));
    // The section first, then the stirrups over it.
    DisegnaSezioneSismica(immagine);
    PlottaStaffeSismica();
    if (evidenzia) {
      Grafica::ImpostaColore(1);
      evidenzia();
    }
    figura_->MostraImmagine(immagine.Immagine());
  } catch (const std::exception& errore) {
    // A box that could not be read clears the results and reports the error.
    DatiNonLetti(errore);
  }
}

void FrmSismica::FiguraStaffa(int riga, bool memorizza, bool inCorso) {
  // Row numbers below 1 draw nothing.
  if (riga < 1) return;
  // The row and mode are captured by value, since the highlight runs inside Ridisegna after the
  // section.
  Ridisegna(memorizza, [this, riga, inCorso] {
    const Sismica::Pilastro& p = Stato.PilastroCorrente;
    if (inCorso)
      p.StaffaPlottaInProgress(FlexGridS(), riga);
    else
      p.StaffaPlotta(Sismica::Pilastro::StaffeDaGriglia(FlexGridS()), riga);
  });
}

// With the stirrup editor open the section is drawn without results.
void FrmSismica::DisegnaSezioneSismica(platform::SurfaceImmagineQt& immagine) {
  VariabiliPubbliche::Stato.PlottaggioVideo = true;
  const auto sezione = VariabiliPubbliche::SezioneCorrente();
  sezione->TipoPlottaggio = "";
  // For a wall element nothing is drawn on the image.
  if (Stato.ElementoSetto != 0) return;
  if (Controllo("frmStaffe").Visible())
    sezione->PlottaSoloSezione("VIDEO", &immagine);
  else
    sezione->PlottaSezione("VIDEO", &immagine);
}

void FrmSismica::PlottaStaffeSismica() {
  if (Stato.ElementoSetto != 0) {
    platform::MsgBox("Non implementato setto");
    return;
  }
  Stato.PilastroCorrente.StaffePlotta(Controllo("frmStaffe"));
}

// Over the picture, drawing the stirrups after the section on every device.
void FrmSismica::ApriFinestraDisegno(bool video) {
  FrmPltSezione& finestra = FinestreRisultati::AggiornaFrmPltSezione(*figura_, video ? 1 : 0);
  finestra.ChiamataDaSismica = true;
  // Looked up again at call time, so the drawing window does nothing once the seismic window is
  // gone.
  finestra.PlottaStaffeSismica = [](const std::string&) {
    if (FrmSismica* sismica = FrmSismica::Aperta()) sismica->PlottaStaffeSismica();
  };
}

void FrmSismica::cmdPlotta_Click() {
  // A section with zero area opens no drawing window.
  if (!VariabiliPubbliche::SezioneCorrente()->AreaNulla()) ApriFinestraDisegno(true);
}
