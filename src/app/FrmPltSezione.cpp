/*
 * Shows a reinforced-concrete section in a window of its own. A child Disegno widget fills the
 * area under the menu bar; on each paint it asks the window to plot the section into an off-screen
 * image and then copies that image onto itself. PlottaInOggetto plots the section held in Sezione,
 * or the current one when Sezione is empty. When the window was opened by the seismic window, it
 * then plots the seismic stirrups. The File menu entries reach MnufileItem_Click by index, and
 * resizing or reactivating the window schedules a repaint.
 */
#include "app/FrmPltSezione.h"

#include <QEvent>
#include <QMenuBar>
#include <QPainter>

#include "analysis/Correnti.h"
#include "app/ProgettoFile.h"
#include "drawing/PlottaSuDispositivo.h"
#include "platform/Stampante.h"
#include "platform/qt/FileDialogQt.h"
#include "platform/qt/PrintDialogQt.h"
#include "platform/qt/StampanteQt.h"

// The drawing area under the menu bar.
class FrmPltSezione::Disegno : public QWidget {
 public:
  explicit Disegno(FrmPltSezione& finestra) : QWidget(&finestra), finestra_(finestra) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
  }

 protected:
  // The image is replotted before every copy, so what is shown follows the widget's present size
  // and the section's present data.
  void paintEvent(QPaintEvent*) override {
    finestra_.PlottaInOggetto("VIDEO");
    QPainter(this).drawImage(0, 0, finestra_.Immagine());
  }

 private:
  FrmPltSezione& finestra_;
};

FrmPltSezione::FrmPltSezione(QWidget* genitore) : QMainWindow(genitore) {
  setObjectName("FrmPltSezione");
  setWindowTitle("Sezione C.A.");
  setAttribute(Qt::WA_DeleteOnClose);
  QFont carattere = font();
  carattere.setFamily("Arial");
  setFont(carattere);
  disegno_ = new Disegno(*this);
  setCentralWidget(disegno_);
  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("Mnufile");
  // The nullptr entry becomes a separator, so each entry keeps its position as its index: Stampa
  // is 0, Esporta DXF 1, Disegna in Autocad 2 and Chiudi 4.
  const char* voci[] = {"&Stampa", "&Esporta DXF", "&Disegna in Autocad", nullptr, "&Chiudi"};
  for (int i = 0; i < 5; ++i) {
    QAction* voce = voci[i] ? file->addAction(voci[i]) : file->addSeparator();
    voce->setObjectName(QString("MnufileItem_%1").arg(i));
    // Separators get no handler; each entry's lambda captures its own index i.
    if (voci[i]) connect(voce, &QAction::triggered, this, [this, i] { MnufileItem_Click(i); });
  }
  resize(600, 450);
}

FrmPltSezione::~FrmPltSezione() = default;

void FrmPltSezione::PlottaInOggetto(const std::string& dispositivo) {
  // When Sezione is empty, SezioneCorrente must return a section, since its result is dereferenced
  // without a check.
  SezioneCA& sezione = Sezione ? *Sezione : *VariabiliPubbliche::SezioneCorrente();
  if (dispositivo == "VIDEO") {
    // From the default scale and a white picture of the area's size.
    immagine_.Ridimensiona(disegno_->width(), disegno_->height());
    immagine_.Scale();
    sezione.PlottaSezione(dispositivo, &immagine_);
  } else {
    sezione.PlottaSezione(dispositivo, nullptr);
  }
  // The flag alone is not enough: the callback may be empty, and calling an empty std::function
  // throws.
  if (ChiamataDaSismica && PlottaStaffeSismica) PlottaStaffeSismica(dispositivo);
}

void FrmPltSezione::MnufileItem_Click(int Index) {
  platform::FileDialogQt fileQt;
  // The print dialog sets up the printer the program draws on.
  auto* stampante = dynamic_cast<platform::StampanteQt*>(platform::Stampante());
  QPrinter senzaStampante;
  // Without a Qt printer, the dialog is given a local QPrinter that lives only for this call.
  platform::PrintDialogQt stampaQt(stampante ? stampante->Printer() : senzaStampante);
  // The DXF file proposed is the project's path with ".dxf" after it.
  Grafica::PlottaSuDispositivo(static_cast<short>(Index), ProgettoFile::Stato.PercorsoProgetto,
                               *this, dialogoFile_ ? *dialogoFile_ : fileQt,
                               dialogoStampa_ ? *dialogoStampa_ : stampaQt);
}

void FrmPltSezione::resizeEvent(QResizeEvent* evento) {
  QMainWindow::resizeEvent(evento);
  // update only schedules a paint, and Disegno's paintEvent then replots at the new size.
  disegno_->update();
}

// Coming back to the window draws the section as it is now.
void FrmPltSezione::changeEvent(QEvent* evento) {
  QMainWindow::changeEvent(evento);
  // The repaint happens only when the window gains activation, not when it loses it.
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) disegno_->update();
}
