/*
 * Runs a single dialog that shows one of four pages of seismic coefficients kept in the shared
 * Sismica::Stato: the ductility inputs q0, T1 and TC with the curvature ductility derived from
 * them, the capacity-design moment ratios, and two read-only accounts of minimum stirrups under
 * NTC or EC8. Mostra builds the window once, sets Pagina and reloads that page through Form_Load;
 * Pagina 4 resolves to one of the two stirrup pages by the seismic code in use. Typing in a page's
 * boxes runs Memorizza to store the numbers, then CalcolaMuFi and Aggiorna to write back the
 * derived factors, then RegoleAggiorna to rerun the seismic window's checks. The caricamento_ flag
 * keeps boxes filled by the code from re-entering that chain.
 */
#include "seismic/FrmCoefficienti.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/TestoSingolo.h"
#include "app/Generale.h"
#include "app/TastieraFinestra.h"
#include "model/Formattazione.h"
#include "model/Formato.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"
#include "platform/qt/SchermoQt.h"
#include "seismic/FrmSismica.h"
#include "seismic/StatoSismica.h"

using Sismica::Stato;

namespace {

using platform::Nominato;

// The one open window, or null: set by Mostra, cleared by the destructor and by closeEvent, so
// Aperta never returns a window that is being deleted.
FrmCoefficienti* Istanza = nullptr;

QString Q(const char* testo) { return QString::fromUtf8(testo); }

std::string Fattore(double x) { return Formattazione::FormattaNumero(3, 9, x, true); }

std::string Intero(double x) { return Formattazione::Formato(x, "0"); }

// The remarks of a page, each wrapped to the list's width.
QListWidget* Osservazioni(int indice) {
  auto* lista = Nominato(new QListWidget, "ListaOsservCoef", indice);
  lista->setWordWrap(true);
  lista->setResizeMode(QListView::Adjust);
  lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return lista;
}

}  // namespace

// Curvature ductility from the factor q and the two periods: 2q-1 once T1 reaches TC, otherwise
// 1+2(q-1)TC/T1, and 0 for a T1 that is not positive. With q=3 and TC=0.5, T1=0.6 gives 5 and
// T1=0.4 gives 1+2·2·0.5/0.4 = 6.
float MuFi(float q, float T1, float TC) {
  if (T1 >= TC) return 2 * q - 1;
  if (T1 > 0) return 1 + 2 * (q - 1) * TC / T1;
  return 0;
}

// Reuses the open window if there is one; each call still reloads the chosen page from the state,
// so an already open window shows current numbers.
FrmCoefficienti& FrmCoefficienti::Mostra(int Pagina) {
  if (!Istanza) Istanza = new FrmCoefficienti;
  Istanza->Pagina = Pagina;
  Istanza->Form_Load();
  Istanza->show();
  Istanza->raise();
  return *Istanza;
}

FrmCoefficienti* FrmCoefficienti::Aperta() { return Istanza; }

FrmCoefficienti::FrmCoefficienti() : form_(*this, "FrmCoefficienti") {
  setObjectName("FrmCoefficienti");
  // Deleted when closed, and the destructor then clears Istanza, so the next Mostra builds a new
  // window.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("EC8 #5.2.3.4(3) - NTC");
  auto* tutto = new QVBoxLayout(this);
  // All four page frames are built once; Setta keeps only the frame of the page shown visible.
  tutto->addWidget(CreaDuttilita());
  tutto->addWidget(CreaCapacity());
  tutto->addWidget(CreaOmegaSt());
  tutto->addWidget(CreaOmegaWd());
  new Generale::TastieraFinestra(*this);
}

FrmCoefficienti::~FrmCoefficienti() {
  if (Istanza == this) Istanza = nullptr;
}

platform::Control& FrmCoefficienti::Controllo(const std::string& nome, int indice) {
  return form_.Controllo(nome, indice);
}

QGroupBox* FrmCoefficienti::CreaDuttilita() {
  auto* frame = Nominato(new QGroupBox, Q("frameDuttilità").toStdString());
  auto* g = new QGridLayout(frame);
  struct Casella {
    int indice;
    const char* etichetta;
    const char* aiuto;
  };
  // The list order sets the rows: the three inputs first, then the two derived factors, whose
  // boxes carry indices 0 and 4 and are read-only.
  const Casella caselle[] = {
      {1, "q0", "Fattore di struttura di base"},
      {2, "T1 (s)", "Periodo del primo modo di vibrare"},
      {3, "TC (s)", "Periodo al limite del tratto ad accelerazione costante"},
      {0, "Sez. superiore", "Fattore di duttilità in termini di curvatura"},
      {4, "Sez. inferiore", "Fattore di duttilità in termini di curvatura"}};
  int riga = 0;
  for (const Casella& c : caselle) {
    g->addWidget(new QLabel(Q(c.etichetta)), riga, 0);
    auto* box = Nominato(new QLineEdit, "txtCoeff", c.indice);
    box->setToolTip(Q(c.aiuto));
    if (c.indice == 0 || c.indice == 4) box->setReadOnly(true);
    // While the code fills boxes (caricamento_), the handler returns at once, so loading neither
    // stores half-filled values nor recomputes.
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (caricamento_) return;
      Memorizza();
      CalcolaMuFi();
      Aggiorna();
    });
    g->addWidget(box, riga++, 1);
  }
  g->addWidget(new QLabel("Usa 2/3qo  (EC8 #5.5.3.2.2(7)):"), riga++, 0, 1, 2);
  const char* const dueTerzi[] = {"nella sezione Superiore", "nella sezione Inferiore"};
  for (int i = 0; i <= 1; ++i) {
    auto* box = Nominato(new QCheckBox(dueTerzi[i]), "chkDueTerziQ0", i);
    // clicked, unlike toggled, is not emitted when the code sets the check state, so this handler
    // needs no caricamento_ guard.
    connect(box, &QCheckBox::clicked, this, [this] {
      Memorizza();
      CalcolaMuFi();
      Aggiorna();
    });
    g->addWidget(box, riga++, 0, 1, 2);
  }
  g->addWidget(Osservazioni(0), riga, 0, 1, 2);
  return frame;
}

QGroupBox* FrmCoefficienti::CreaCapacity() {
  auto* frame = Nominato(new QGroupBox, "frameCapacity");
  auto* g = new QGridLayout(frame);
  const char* const aiuti[] = {"Rapporto dei momenti nella sezione inferiore del pilastro ",
                               "Rapporto dei momenti nella sezione superiore del pilastro",
                               "Coefficiente di sovraresistenza"};
  const char* const etichette[] = {"r sez. inferiore", "r sez. superiore", ""};
  for (int i = 0; i <= 2; ++i) {
    // The third row holds the read-only overstrength factor; frmCoefAggiorna writes its label and
    // value by ductility class.
    g->addWidget(i == 2 ? Nominato(new QLabel, "lblDinamica", 10) : new QLabel(etichette[i]), i, 0);
    auto* box = Nominato(new QLineEdit, "txtCoeffC", i);
    box->setToolTip(aiuti[i]);
    if (i == 2) box->setReadOnly(true);
    else
      connect(box, &QLineEdit::textChanged, this, [this] {
        if (caricamento_) return;
        Memorizza();
        // A capacity shear of other ratios is no longer shown.
        RegoleAggiorna();
      });
    g->addWidget(box, i, 1);
  }
  g->addWidget(Osservazioni(1), 3, 0, 1, 2);
  return frame;
}

// NTC: the stirrup legs and the minimum ratios of the two zones.
QGroupBox* FrmCoefficienti::CreaOmegaSt() {
  auto* frame = Nominato(new QGroupBox, "fraOmegaSt");
  auto* v = new QVBoxLayout(frame);
  for (int i = 0; i <= 1; ++i) v->addWidget(Nominato(new QLabel, "lblAst", i));
  auto* confronto = Nominato(new QGroupBox(Q("ωst minimo")), "fraConfronto");
  auto* g = new QGridLayout(confronto);
  const char* const zone[] = {"- zona critica", "- zona centrale"};
  for (int i = 0; i <= 1; ++i) {
    g->addWidget(new QLabel(zone[i]), i, 0);
    g->addWidget(Nominato(new QLabel, "lblAstMin", i), i, 1);
  }
  v->addWidget(confronto);
  auto* aiuto = Nominato(new QPushButton("EC8 #5.4.3.2.2(8)"), "HelpOmegaSt");
  connect(aiuto, &QPushButton::clicked, this, [this] { HelpOmegaSt_Click(); });
  v->addWidget(aiuto, 0, Qt::AlignLeft);
  return frame;
}

// EC8: the confining hoops' volume over the concrete, the ratio found and
// the minimum ratios of the two directions.
QGroupBox* FrmCoefficienti::CreaOmegaWd() {
  auto* frame = Nominato(new QGroupBox, "fraOmegaWd");
  auto* g = new QGridLayout(frame);
  g->addWidget(Nominato(new QLabel, "lblVolStFisso", 0), 0, 0, 1, 2);
  g->addWidget(Nominato(new QLabel, "lblVolSt", 0), 1, 0, 1, 2);
  g->addWidget(Nominato(new QLabel, "lblVolSt", 1), 2, 0, 1, 2);
  g->addWidget(new QLabel(Q("ωwd =")), 3, 0);
  g->addWidget(Nominato(new QLabel, "lblVolSt", 2), 3, 1);
  g->addWidget(new QLabel("Calcolati con:"), 4, 0);
  g->addWidget(Nominato(new QLabel, "lblVolSt", 3), 4, 1);
  g->addWidget(Nominato(new QLabel, "lblVolSt", 4), 5, 1);
  g->addWidget(new QLabel(Q("ωwd minimo")), 6, 0);
  for (int i = 0; i <= 1; ++i) g->addWidget(Nominato(new QLabel, "lblOmegaWdMin", i), 6 + i, 1);
  g->addWidget(Nominato(new QLabel, "lblOmegaWdMinImposto"), 8, 1);
  return frame;
}

// Switches this window to page 3, the EC8 confinement page, whatever the seismic code, then shows
// and fills it.
void FrmCoefficienti::HelpOmegaSt_Click() {
  Pagina = 3;
  Setta();
  frmCoefAggiorna();
}

int FrmCoefficienti::PaginaMostrata() const {
  // Page 4 picks the stirrup page by the code in use: NormativaSismica 1 gives the EC8 page 3 and
  // any other value the NTC page 2; pages 0 to 3 map to themselves.
  if (Pagina == 4) return VariabiliPubbliche::Stato.NormativaSismica == 1 ? 3 : 2;
  return Pagina;
}

void FrmCoefficienti::Form_Load() {
  // Raised first so that the SetText calls below do not fire the boxes' handlers.
  caricamento_ = true;
  // The boxes of the page show the state's numbers again.
  Stato.CoefficientiIlleggibili = false;
  // Both read flags start true, so the derived factors are shown until a typed box fails to parse.
  q0Letto_ = fattoriLetti_ = true;
  // The frame is chosen and sized before its boxes are filled.
  Setta();
  frmCoefAggiorna();
  if (Pagina == 0) {
    Controllo("txtCoeff", 0).SetText(Fattore(Stato.DuttilitaCurvaturaSup));
    Controllo("txtCoeff", 4).SetText(Fattore(Stato.DuttilitaCurvaturaInf));
    Controllo("txtCoeff", 1).SetText(Formattazione::TestoNumero(Stato.FattoreStrutturaQ0));
    // Periods and ratios are held in 32 bits: 0,4, not its 64-bit widening.
    Controllo("txtCoeff", 2).SetText(TestoSingolo(Stato.PeriodoT1));
    Controllo("txtCoeff", 3).SetText(TestoSingolo(Stato.PeriodoTC));
    Controllo("chkDueTerziQ0", 0).SetValue(Stato.DueTerziQ0Sup);
    Controllo("chkDueTerziQ0", 1).SetValue(Stato.DueTerziQ0Inf);
  } else if (Pagina == 1) {
    Controllo("txtCoeffC", 0).SetText(TestoSingolo(Stato.RapportoMomentiInf));
    Controllo("txtCoeffC", 1).SetText(TestoSingolo(Stato.RapportoMomentiSup));
  }
  // A value out of range is named on opening too.
  if (Pagina <= 1) AggiornaAvvisi();
  caricamento_ = false;
}

void FrmCoefficienti::Setta() {
  const int mostrata = PaginaMostrata();
  const char* const frame[] = {"frameDuttilità", "frameCapacity", "fraOmegaSt", "fraOmegaWd"};
  // Only the frame whose position matches the page shown stays visible; the name goes through the
  // same UTF-8 conversion that named the ductility frame.
  for (int i = 0; i <= 3; ++i) Controllo(Q(frame[i]).toStdString()).SetVisible(i == mostrata);
  adjustSize();
}

void FrmCoefficienti::frmCoefAggiorna() {
  switch (PaginaMostrata()) {
    case 0:
      setWindowTitle(Q("Duttilità in termini di curvatura: EC8 #5.2.3.4(3) - NTC #7.4.4"));
      break;
    case 1: {
      const bool media = Stato.DuttilitaMedia == 1;
      if (Stato.ElementoSetto == 0)
        setWindowTitle(QString("Regola del Capacity Design per il calcolo del taglio sollecitante: ") +
                       (media ? "EC8 #5.4.2.3(2)" : "EC8 #5.5.2.2(3)"));
      Controllo("lblDinamica", 10).SetCaption(media ? Q("Media Duttilità").toStdString()
                                                    : Q("Alta Duttilità").toStdString());
      Controllo("txtCoeffC", 2).SetText(Formattazione::TestoNumero(media ? 1.1 : 1.3));
      break;
    }
    case 2:
      SpiegazioneNtc();
      break;
    default:
      SpiegazioneEc8();
  }
  // Sized to the texts just written: the frames' size hints are taken anew;
  // wide enough for the title bar to show the page's reference whole.
  for (QGroupBox* frame : findChildren<QGroupBox*>()) frame->updateGeometry();
  adjustSize();
  // The window is widened, never narrowed, to the width the title needs.
  resize(std::max(width(), platform::LarghezzaPerIlTitolo(*this)), height());
}

void FrmCoefficienti::SpiegazioneNtc() {
  setWindowTitle("NTC #7.4.6.2.2 eq. (7.4.28) - Quantitativo minimo di staffe");
  // Fixed slots of ValoriStaffe: 1 and 3 hold Ast and bst along X, 2 and 4 along Y, and 5 and 6
  // the minimum ratios of the critical and central zones.
  const Vettore<double>& v = Stato.ValoriStaffe;
  Controllo("lblAst", 0).SetCaption("- Ast=" + Intero(v(1)) + "; bst=" + Intero(v(3)) + " (Dir X)");
  Controllo("lblAst", 1).SetCaption("- Ast=" + Intero(v(2)) + "; bst=" + Intero(v(4)) + " (Dir Y)");
  Controllo("fraConfronto").SetVisible(true);
  Controllo("lblAst", 1).SetVisible(true);
  // The minimum ratios are held in 32 bits: 0.08, not its 64-bit widening.
  Controllo("lblAstMin", 0).SetCaption(TestoSingolo(static_cast<float>(v(5))));
  Controllo("lblAstMin", 1).SetCaption(TestoSingolo(static_cast<float>(v(6))));
}

void FrmCoefficienti::SpiegazioneEc8() {
  setWindowTitle("EC8 #5.4.3.2.2(8) - Rappoto volumetrico meccanico staffe confinanti");
  const Vettore<double>& v = Stato.ValoriStaffe;
  using Formattazione::TestoNumero;
  using VariabiliPubbliche::FormattaValore;
  // The heading follows the end being edited in the seismic window.
  Controllo("lblVolStFisso", 0).SetCaption(Stato.PilastroCorrente.SezioneInferiore
                                               ? "Zona critica sezione inferiore"
                                               : "Zona critica sezione superiore");
  // Slots 7 and 8 are the stirrup volume and the concrete area, 9 the ratio found, and 15 to 17
  // the terms it was computed with; the last line also shows the product of 16 and 17.
  Controllo("lblVolSt", 0).SetCaption(" - vol. staffe=" + Intero(v(7)));
  Controllo("lblVolSt", 1).SetCaption(" - area cls   =" + Intero(v(8)));
  Controllo("lblVolSt", 2).SetCaption(FormattaValore(v(9)));
  Controllo("lblVolSt", 3).SetCaption(FormattaValore(v(15)));
  Controllo("lblVolSt", 4).SetCaption(FormattaValore(v(16)) + " x" + FormattaValore(v(17)) + " =" +
                                      FormattaValore(v(16) * v(17)));
  // A demand that no confinement meets has no number.
  const auto richiesto = [](double omega) {
    return std::isinf(omega) ? std::string(" irraggiungibile") : FormattaValore(omega);
  };
  Controllo("lblOmegaWdMin", 0).SetCaption(richiesto(v(10)) + " (Dir X: bc= " +
                                           TestoNumero(v(13)) + ")");
  Controllo("lblOmegaWdMin", 1).SetCaption(richiesto(v(11)) + " (Dir Y: bc= " +
                                           TestoNumero(v(14)) + ")");
  // Slot 12, an imposed minimum, is shown only when positive; otherwise the label is emptied.
  Controllo("lblOmegaWdMinImposto")
      .SetCaption(v(12) > 0 ? ">=" + TestoSingolo(static_cast<float>(v(12))) : "");
}

// The moment ratios are taken only from the page that shows them, the
// ductility inputs only from theirs.
void FrmCoefficienti::Memorizza() {
  // Pages 2 and 3 have no inputs, so nothing is stored from them.
  if (Pagina != 0 && Pagina != 1) return;
  // True when the box holds a number, which is then stored.
  const auto numero = [&](const char* nome, int indice, auto& valore) {
    const std::optional<double> x = Generale::NumeroCasella(Controllo(nome, indice).Text());
    // The parsed double is cast to the type of the field passed in before it is stored.
    if (x) valore = static_cast<std::remove_reference_t<decltype(valore)>>(*x);
    // A box that does not parse leaves its stored value as it was.
    return x.has_value();
  };
  if (Pagina == 0) {
    q0Letto_ = numero("txtCoeff", 1, Stato.FattoreStrutturaQ0);
    const bool T1 = numero("txtCoeff", 2, Stato.PeriodoT1);
    const bool TC = numero("txtCoeff", 3, Stato.PeriodoTC);
    // The derived factors count as readable only when all three inputs parse; otherwise Aggiorna
    // empties both output boxes.
    fattoriLetti_ = q0Letto_ && T1 && TC;
    Stato.DueTerziQ0Sup = Controllo("chkDueTerziQ0", 0).Value();
    Stato.DueTerziQ0Inf = Controllo("chkDueTerziQ0", 1).Value();
    // closeEvent reads this flag to decide whether the seismic window must be refreshed.
    Stato.CoefficientiIlleggibili = !fattoriLetti_;
  } else {
    const bool inf = numero("txtCoeffC", 0, Stato.RapportoMomentiInf);
    const bool sup = numero("txtCoeffC", 1, Stato.RapportoMomentiSup);
    // Both ratios must parse for the flag to clear.
    Stato.CoefficientiIlleggibili = !(inf && sup);
  }
}

void FrmCoefficienti::CalcolaMuFi(bool digitati) {
  const auto q0 = static_cast<float>(Stato.FattoreStrutturaQ0);
  // dueTerzi 1 computes with two thirds of q0, so q0 = 3 uses q = 2.
  const auto calcola = [&](int dueTerzi, double& mu) {
    const float x = MuFi(dueTerzi == 1 ? q0 * 2 / 3 : q0, Stato.PeriodoT1, Stato.PeriodoTC);
    // Unless digitati is set, a stored factor other than 0, -1 or the value just computed is kept;
    // 0 and -1 are always overwritten.
    if (!digitati && mu != 0 && mu != -1 && static_cast<float>(mu) != x) return;
    // Held as the single-precision number it is, 10.7 and not its widening
    // 10.699999809265137, as the box's twin is.
    char testo[32];
    // to_chars writes the shortest text that reads back as the same float, and from_chars parses
    // that text into the double.
    const char* fine = std::to_chars(testo, testo + sizeof testo, x).ptr;
    // Assigned first, so mu holds the float's value even if the text fails to parse.
    mu = x;
    std::from_chars(testo, fine, mu);
  };
  // The bottom end first, then the top, each with its own two-thirds flag.
  calcola(Stato.DueTerziQ0Inf, Stato.DuttilitaCurvaturaInf);
  calcola(Stato.DueTerziQ0Sup, Stato.DuttilitaCurvaturaSup);
}

void FrmCoefficienti::Ricalcola() {
  CalcolaMuFi();
  Aggiorna();
}

void FrmCoefficienti::Aggiorna() {
  // A bottom factor of -1 is shown and kept as 1.
  if (Stato.DuttilitaCurvaturaInf == -1) Stato.DuttilitaCurvaturaInf = 1;
  // Factors of a q0 or a period no longer on screen are shown nowhere.
  caricamento_ = true;
  // The boxes are read-only, but textChanged still fires when the code writes them, hence the
  // raised caricamento_.
  Controllo("txtCoeff", 0).SetText(fattoriLetti_ ? Fattore(Stato.DuttilitaCurvaturaSup) : "");
  Controllo("txtCoeff", 4).SetText(fattoriLetti_ ? Fattore(Stato.DuttilitaCurvaturaInf) : "");
  caricamento_ = false;
  // When the seismic window is open, its ductility boxes follow the new factors.
  if (FrmSismica* sismica = FrmSismica::Aperta()) sismica->MostraDinamica();
  // The confinement rules read the curvature ductility.
  RegoleAggiorna();
}

// The seismic rules rerun on the values now typed; values out of range are
// named in the remarks and leave no rule of earlier ones in sight.
void FrmCoefficienti::RegoleAggiorna() {
  // Remarks first, so they are shown even when no seismic window is open.
  AggiornaAvvisi();
  FrmSismica* sismica = FrmSismica::Aperta();
  if (!sismica) return;
  // The rules rerun only when no coefficient is refused; otherwise the seismic window's results
  // are emptied.
  if (Sismica::CoefficientiNonValidi().empty()) {
    // At each key typed here: a column or actions refused were told when
    // typed there, and the rules then leave no list in sight.
    platform::SenzaMessaggi muto;
    sismica->ControllaPrescrizioni();
  } else
    // rho = As/Ac reads none of these values.
    sismica->SvuotaRisultati(false);
}

void FrmCoefficienti::AggiornaAvvisi() {
  const int pagina = PaginaMostrata();
  platform::Control& lista = Controllo("ListaOsservCoef", pagina);
  lista.Clear();
  const std::string rifiuto = Sismica::CoefficientiNonValidi();
  // On pages 0 and 1, a refusal of the coefficients replaces every other remark.
  if (pagina <= 1 && !rifiuto.empty()) {
    lista.AddItem(rifiuto);
    return;
  }
  if (pagina == 1) {
    const float sup = Stato.RapportoMomentiSup;
    const float inf = Stato.RapportoMomentiInf;
    // Ratios below 0.1 give a warning that they are too small, and ratios above 1/1.3 (about
    // 0.769) get the three-line note; values in between add nothing. For example, r = 0.8 on
    // either end gives the note.
    if (sup < 0.1f || inf < 0.1f) {
      lista.AddItem("Attenzione! Il valore del rapporto r sembra troppo piccolo.");
    } else if (sup > 1 / 1.3f || inf > 1 / 1.3f) {
      lista.AddItem(Q("Normalmente il rapporto r è < 1/1,3 = 0,769 (colonna forte trave debole) "
                      "[EC8 #4.4.2.3(4)],").toStdString());
      lista.AddItem("escluso l'ultimo piano [EC8 #4.4.2.3(6)], il telaio a due piani con nud<0,3 "
                    "[EC8 #5.2.3.3(2b)],");
      lista.AddItem("e, ovviamente, la sezione di base, per la quale si deve porre r = 1.");
    }
  } else if (pagina == 0 && Stato.ElementoSetto == 1) {
    lista.AddItem("Osservazioni:");
    lista.AddItem(Q("In fase di verifica il fattore di struttura verrà moltiplicato per il "
                    "rapporto massimo fra Msd e Mrd").toStdString());
  }
}

// Closed, the window is gone: the next opening builds a new one.
void FrmCoefficienti::closeEvent(QCloseEvent* evento) {
  // Boxes still holding text are stored first, so the last typed numbers outlive the window.
  Memorizza();
  // Gone with the window: what stays is the last number each box held,
  // shown again in the seismic window and checked there.
  const bool rifiutati = Stato.CoefficientiIlleggibili;
  // Reset so that, once the window is gone, the state no longer marks the coefficients as
  // unreadable.
  Stato.CoefficientiIlleggibili = false;
  if (Istanza == this) Istanza = nullptr;
  // The seismic window is refreshed only when the flag was set; its checks then run on the values
  // kept.
  if (FrmSismica* sismica = FrmSismica::Aperta(); sismica && rifiutati) {
    sismica->MostraDinamica();
    platform::SenzaMessaggi muto;
    sismica->ControllaPrescrizioni();
  }
  evento->accept();
}
