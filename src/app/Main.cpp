/*
 * Builds and drives the main window. The constructor creates the controls, menus, toolbar and
 * keyboard helper, wires their handlers, and registers the window in Finestre::Aperte. Form_Load
 * then runs start-up in a fixed order: environment and separator check, warning window, initial
 * state, tendon types and settings, grids, showing the window, default section and code menus, any
 * project named on the command line, and finally registering the project as unchanged. Controls
 * are reached by name through form_ and findChild. Closing asks ConfermaAbbandono once and then
 * ends the whole program.
 */
#include "app/Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/FiguraSezione.h"
#include "app/FileImpostazioni.h"
#include "app/FileMateriali.h"
#include "app/Generale.h"
#include "app/GuardiaRisultati.h"
#include "app/frmAvvisi.h"
#include "app/TastieraFinestra.h"
#include "drawing/MsFlex.h"
#include "model/Finestre.h"
#include "model/Formato.h"
#include "model/VariabiliPubbliche.h"
#include "platform/qt/CasellaTestoQt.h"
#include "platform/qt/FlexGridQt.h"
#include "seismic/StatoSismica.h"

using VariabiliPubbliche::Stato;

Main::Main() : form_(*this, "Main") {
  setObjectName("Main");
  CreaControlli();
  CreaMenu();
  CollegaSismica();
  CreaToolbar();
  tastiera_ = new Generale::TastieraFinestra(*this);
  CollegaControlli();
  CollegaCaselleMateriali();
  CollegaInvio();
  CollegaGuardia();
  Finestre::Aperte.Main = this;
}

Main::~Main() {
  // Controls closing with the window change nothing that is shown any more.
  delete guardia_;
  // The pointer is nulled so that code running during the rest of destruction finds no guard.
  guardia_ = nullptr;
  // The editors and boxes lose their focus while the children go, after
  // this window is no Main any more: their handlers must not reach it.
  for (platform::CasellaTestoQt* editor : editor_) {
    // The handlers are cleared because the editors can still fire focus events while the children
    // are destroyed.
    editor->KeyDown = nullptr;
    editor->GotFocus = nullptr;
    editor->LostFocus = nullptr;
  }
  for (const QMetaObject::Connection& lasciata : caselleMateriali_) disconnect(lasciata);
  // The registry is cleared only if it still points at this window, so a newer Main registered
  // there is left alone.
  if (Finestre::Aperte.Main == this) Finestre::Aperte.Main = nullptr;
}

platform::Control& Main::Controllo(const std::string& nome, int indice) {
  return form_.Controllo(nome, indice);
}

// at() throws std::out_of_range for any g outside 0..2.
platform::FlexGrid& Main::FlexGrid(int g) { return griglie_.at(static_cast<size_t>(g))->Griglia(); }

platform::CasellaTesto& Main::TxtEdit(int g) { return *editor_.at(static_cast<size_t>(g)); }

QWidget* Main::Widget(const std::string& nome, int indice) const {
  // NomeOggetto builds the object name from the name and index, for example "F_Mu_0"; the result
  // is null when no child carries that name.
  return findChild<QWidget*>(QString::fromStdString(platform::NomeOggetto(nome, indice)));
}

void Main::Fuoco(const std::string& nome, int indice) {
  QWidget* w = Widget(nome, indice);
  // Focus goes only to a widget that is shown and enabled; in any other case nothing happens.
  if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void Main::Form_Load() {
  // The hidden txtNonCancellare box is the one ControllaSeparatori writes its test number into.
  Generale::InizializzaGenerale(Controllo("txtNonCancellare"));
  CreaFrmAvvisi(this);
  StatoIniziale();
  cmbCaviCarica();
  FileImpostazioni::FileIniLeggeScrive("L");
  InizializzaGriglie();
  move(0, 0);
  // The window is shown before FinestraIniziale, because Fuoco gives focus only to visible
  // widgets, and txtTitolo must be able to take it.
  show();
  FinestraIniziale();
  VariabiliPubbliche::AggiornaMenuNormativa3(*this);
  NormativaItem_Click(Stato.Normativa);
  // The calculate button gets the focus only when a project from the command line was opened.
  if (ApriFileRigaComando()) Fuoco("btnCalcola");
  // This runs last, so that everything loaded above counts as the unchanged project.
  RegistraProgetto();
}

void Main::StatoIniziale() {
  Stato.NormativaSismica = 0;
  FormCaption = QApplication::applicationName().toStdString() + " - File: ";
  setWindowTitle(QString::fromStdString(FormCaption));
  Stato.VisRettangoli = 0;
  Stato.VisAssi = 1;
  Stato.NumeroVerticiCerchio = 52;
}

void Main::FinestraIniziale() {
  Sismica::ValoriDefault();
  AggiornaForm();
  ScriveMaterialiInForm();
  Stato.TipoSezione = 0;
  // The option is marked and its handler is called directly, so the window is laid out for a
  // rectangular section.
  Controllo("OpTipoSezione", 0).SetValue(1);
  OpTipoSezione_Click(0);
  Controllo("OpPuntoN", Stato.PuntoApplicazioneN).SetValue(1);
  OpPuntoN_Click(Stato.PuntoApplicazioneN);
  Fuoco("txtTitolo");
}

void Main::Form_Activate() { VariabiliPubbliche::AggiornaMenuNormativa3(*this); }

bool Main::event(QEvent* evento) {
  // Activation is forwarded to Form_Activate, and the base class still handles the event.
  if (evento->type() == QEvent::WindowActivate) Form_Activate();
  return QMainWindow::event(evento);
}

void Main::closeEvent(QCloseEvent* evento) {
  // The event is accepted first. Once chiusura_ is set, the close that ChiudiProgramma sends to
  // this window again is accepted without asking a second time.
  evento->accept();
  if (chiusura_) return;
  if (!ConfermaAbbandono()) {
    evento->ignore();
    return;
  }
  chiusura_ = true;
  Generale::ChiudiProgramma();
}

void Main::cmbCaviCarica() {
  FileMateriali::FileMaterialiLeggeScrive("L");
  VariabiliPubbliche::AggiornaAcciaiNormativa();
}

void Main::CmbCavi_Click() {
  // Combo rows count from 0 while the table's rows are compared against Lb and Ub, so row 0 maps
  // to row 1. No selection gives 0, which is refused unless Lb is 0 or below.
  const int i = findChild<QComboBox*>("CmbCavi")->currentIndex() + 1;
  const Vettore<VariabiliPubbliche::RigaAcciaio>& tabella = Stato.TabellaAcciai;
  // A partial factor or a modulus of 0 from a file would give no value.
  if (i < tabella.Lb() || i > tabella.Ub() || Stato.GammaS <= 0 || Stato.ModuloEs <= 0) return;
  const VariabiliPubbliche::RigaAcciaio& riga = tabella(i);
  Controllo("F_nome_acc", 1).SetText(riga.Designazione);
  // fyd = fyk / γs and εyd = fyd / Es, shown per mille. For example, fyk 1860, γs 1.15 and Es
  // 195000 give fyd ≈ 1617.4 and εyd ≈ 8.29‰.
  Stato.Fyd[1] = riga.Fyk / Stato.GammaS;
  Controllo("F_fyd", 1).SetText(VariabiliPubbliche::FormattaValore(Stato.Fyd[1]));
  Controllo("txtSigAdm_S", 1).SetText(VariabiliPubbliche::FormattaValore(riga.TensioneAmmissibile));
  Stato.EpsYdSezione[1] = Stato.Fyd[1] / Stato.ModuloEs;
  Controllo("F_eps_syd", 1).SetText(VariabiliPubbliche::FormattaValore(Stato.EpsYdSezione[1] * 1000));
}

void Main::fckControlla() {
  // An αcc of 0 or below would divide by zero or give a meaningless fck, so fck is left as it is.
  if (Stato.AlfaCC <= 0) return;
  // fcd of existing structures is divided by the concrete's confidence factor too.
  const double fc = Stato.Normativa == 2 ? Stato.FattoreConfidenza[1] : 1;
  // This inverts fcd = αcc·fck / (γc·FC). For example, fcd 14.17, γc 1.5, αcc 0.85 and FC 1 give
  // 25.006, which is stored as 25.01.
  const double fck = Stato.GammaC * fc * Stato.Fcd / Stato.AlfaCC;
  // Two decimals, as a Double: 25.01 stays 25.01 in the file.
  Stato.Fck = Generale::ValNumero(Formattazione::Formato(fck, "0.00"));
}

void Main::AggiornaForm() {
  fckControlla();
  Controllo("cmdDXF").SetVisible(false);
  figura_->MostraSchizzo(Stato.TipoSezione);
  Controllo("OpTipoSezione", Stato.TipoSezione).SetValue(1);
  Controllo("OpTipoFlessione", Stato.TipoFlessione).SetValue(1);
  Controllo("OpTipoVerifica", Stato.TipoVerifica).SetValue(1);
  InizializzaGriglie();
  Controllo("txtTitolo").SetText("");
  const std::string& u = Stato.UnitaLunghezza;
  Controllo("lbl_h_utile", 1).SetCaption(u);
  Controllo("lbl_L0", 2).SetCaption(u);
  Controllo("OpPuntoN", 2).SetCaption("Coord.[" + u + "]");
  SoloBarreControlli();
  // A γ of actions read as 0 is replaced by 1.5 before the tooltips use it.
  if (Stato.GammaAzioni == 0) Stato.GammaAzioni = 1.5f;
  ToolTipAzioniDaSLU();
  Controllo("mnuVisTensioni").SetChecked(Stato.VisTensioniBarre != 0);
  Controllo("mnuVisTensioniCls").SetChecked(Stato.VisTensioniCls != 0);
  Controllo("mnuVisRettang").SetChecked(Stato.VisRettangoli != 0);
  Controllo("mnuVisAssi").SetChecked(Stato.VisAssi != 0);
  Controllo("mnuVisAssiNeutri").SetChecked(Stato.VisAssiNeutri != 0);
  // The design menu is enabled only for section type 0.
  Controllo("mnu_Progetto").SetEnabled(Stato.TipoSezione == 0);
}

void Main::FlexGridZoom_Click(int Index) {
  platform::FlexGridQt* vista = griglie_.at(static_cast<size_t>(Index));
  platform::FlexGrid& g = vista->Griglia();
  // The grid's top in the window, in twips, whatever its parent.
  const int sopra = platform::TwipsDaPixel(vista->mapTo(this, QPoint(0, 0)).y());
  const int altezza = platform::TwipsDaPixel(height()) - sopra + g.Top();
  platform::FlexGrid* griglie[] = {&FlexGrid(0), &FlexGrid(1), &FlexGrid(2)};
  MsFlex::ZoomGriglia(griglie, Index, altezza);
  const bool ingrandita = MsFlex::Stato.GrigliaIngrandita.at(static_cast<size_t>(Index));
  // An enlarged grid is fixed at the height ZoomGriglia gave it, converted from twips to pixels.
  // Otherwise the grid returns to its free range of 100 to 180 pixels.
  if (ingrandita) {
    vista->setFixedHeight(platform::PixelDaTwips(g.Height()));
  } else {
    vista->setMinimumHeight(AltezzaMinimaGriglia);
    vista->setMaximumHeight(AltezzaMassimaGriglia);
  }
}
