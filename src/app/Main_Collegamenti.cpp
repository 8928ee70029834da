// The main window's controls wired to their handlers: option buttons, check
// boxes and text boxes through the signals that also fire on changes made by
// the program; Enter, clicks and focus through the window's event filter.
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "app/FiguraSezione.h"
#include "app/Main.h"
#include "app/TastieraFinestra.h"
#include "model/VariabiliPubbliche.h"
#include "platform/Tasti.h"
#include "platform/qt/CasellaTestoQt.h"
#include "platform/qt/FlexGridQt.h"

namespace {

// Name of the dynamic property that holds the object name of the control Enter moves the focus to;
// CollegaInvio sets it and eventFilter reads it.
const char* const Prossimo = "tramokProssimo";

}  // namespace

// Each control is looked up by name and index, so this runs only after CreaControlli has built the
// window. The counts and indices in the loops must match the ones used there.
void Main::CollegaControlli() {
  // Connects the buttons nome 0 to n-1 to one handler taking the button's index. toggled fires
  // both for the button going off and for the one going on, so the scelto test gives one call per
  // change. For example, moving the section type from 2 to 5 calls only OpTipoSezione_Click(5).
  auto opzioni = [this](const char* nome, int n, void (Main::*clic)(int)) {
    for (int i = 0; i < n; ++i) {
      auto* bottone = qobject_cast<QAbstractButton*>(Widget(nome, i));
      connect(bottone, &QAbstractButton::toggled, this, [this, clic, i](bool scelto) {
        if (scelto) (this->*clic)(i);
      });
    }
  };
  // These counts match the radio buttons created: 7 section types, 3 methods, 2 flexure types and
  // 3 application points of N.
  opzioni("OpTipoSezione", 7, &Main::OpTipoSezione_Click);
  opzioni("OpTipoVerifica", 3, &Main::OpTipoVerifica_Click);
  opzioni("OpTipoFlessione", 2, &Main::OpTipoFlessione_Click);
  opzioni("OpPuntoN", 3, &Main::OpPuntoN_Click);

  for (int k = 0; k <= 1; ++k) {
    connect(qobject_cast<QLineEdit*>(Widget("F_Es", k)), &QLineEdit::textChanged, this,
            [this, k] { F_Es_Change(k); });
    connect(qobject_cast<QLineEdit*>(Widget("F_fyd", k)), &QLineEdit::textChanged, this,
            [this, k] { F_fyd_Change(k); });
  }
  // activated fires only on a choice made in the list, not when the program sets the index.
  connect(qobject_cast<QComboBox*>(Widget("CmbCavi")), &QComboBox::activated, this,
          [this] { CmbCavi_Click(); });
  connect(qobject_cast<QCheckBox*>(Widget("chkPrecompresso")), &QCheckBox::toggled, this,
          [this] { chkPrecompresso_Click(); });

  // Any of the three bar counts or diameters recomputes the area, so the total follows every row.
  for (int k = 0; k <= 2; ++k) {
    connect(qobject_cast<QLineEdit*>(Widget("txtNfi", k)), &QLineEdit::textChanged, this,
            [this] { CalcolaAreaFi(); });
    connect(qobject_cast<QComboBox*>(Widget("comboFi", k)), &QComboBox::activated, this,
            [this] { CalcolaAreaFi(); });
  }
  // Index 0 is the "Inserisci" button and 1 is "Calcola" in the bar frame.
  for (int i = 0; i <= 1; ++i)
    connect(qobject_cast<QAbstractButton*>(Widget("cmdFi", i)), &QAbstractButton::clicked, this,
            [this, i] { cmdFi_Click(i); });

  connect(qobject_cast<QAbstractButton*>(Widget("btnCalcola")), &QAbstractButton::clicked, this,
          [this] { btnCalcola_Click(); });
  connect(qobject_cast<QAbstractButton*>(Widget("btnDominioMN")), &QAbstractButton::clicked, this,
          [this] { btnDominioMN_Click(); });
  connect(qobject_cast<QAbstractButton*>(Widget("btnMomentoCurvatura")), &QAbstractButton::clicked,
          this, [this] { btnMomentoCurvatura_Click(); });
  connect(qobject_cast<QAbstractButton*>(Widget("btnMomentoCurvatura_solo")),
          &QAbstractButton::clicked, this, [this] { btnMomentoCurvatura_solo_Click(); });
  connect(qobject_cast<QAbstractButton*>(Widget("cmdDXF")), &QAbstractButton::clicked, this,
          [this] { cmdDXF_Click(); });
  for (int i = 0; i <= 1; ++i)
    connect(qobject_cast<QAbstractButton*>(Widget("cmdAzioniDaSLU", i)), &QAbstractButton::clicked,
            this, [this, i] { cmdAzioniDaSLU_Click(i); });
  // The picture has no Qt signals of its own; it calls these callbacks.
  figura_->Click = [this] { Figura_Click(); };
  figura_->DblClick = [this] { Figura_DblClick(); };
  // The picture follows a count or circle box typed in once it is left (Enter
  // leaves it too), as it follows the grids' cells.
  // A count left by Tab or a click lays its grid out as Enter does.
  std::vector<std::pair<QWidget*, int>> caselle{{Widget("F_Vertici"), -1}};
  for (int i = 0; i <= 4; ++i) caselle.emplace_back(Widget("RaggioTxt", i), -1);
  for (int g = 0; g <= 2; ++g) caselle.emplace_back(Widget("txtRigheGriglia", g), g);
  // Each box gets its own flag, shared by its two lambdas through shared_ptr so that it outlives
  // the loop. textEdited sets it only on typing, never on setText. std::exchange reads the flag
  // and clears it, so leaving an untouched box does nothing. When Enter and then the loss of focus
  // both end one edit, it redraws only once.
  for (const auto& [w, g] : caselle) {
    auto* casella = qobject_cast<QLineEdit*>(w);
    auto battuta = std::make_shared<bool>(false);
    connect(casella, &QLineEdit::textEdited, this, [battuta] { *battuta = true; });
    connect(casella, &QLineEdit::editingFinished, this, [this, battuta, g] {
      if (!std::exchange(*battuta, false)) return;
      // g is -1 for the vertex and circle boxes, which have no grid to lay out.
      if (g >= 0) txtRigheGriglia_Lasciata(g);
      DisegnaSezioneScritta();
    });
  }

  for (int g = 0; g <= 2; ++g) {
    connect(qobject_cast<QAbstractButton*>(Widget("FlexGridZoom", g)), &QAbstractButton::clicked,
            this, [this, g] { FlexGridZoom_Click(g); });
    // Grid g and its editor report to handlers taking g. The event filter adds resize and
    // focus-in, which these callbacks do not carry.
    griglie_[g]->Click = [this, g] { FlexGrid_Click(g); };
    griglie_[g]->KeyPress = [this, g](int carattere) { FlexGrid_KeyPress(g, carattere); };
    griglie_[g]->installEventFilter(this);
    // The key code is passed by reference, so the handler can change it or cancel it.
    editor_[g]->KeyDown = [this, g](int& codice, int shift) { TxtEdit_KeyDown(g, codice, shift); };
    editor_[g]->GotFocus = [this, g] { TxtEdit_GotFocus(g); };
    editor_[g]->LostFocus = [this, g] { TxtEdit_LostFocus(g); };
  }
  // These controls have no click signal; eventFilter turns their left-button release into one, and
  // it also places FraFi when it is shown.
  for (const char* nome : {"Helpfcc", "FraFi"}) Widget(nome)->installEventFilter(this);
  for (int i = 0; i <= 1; ++i) Widget("F_Mu", i)->installEventFilter(this);
}

// Builds the Enter chains: each box records its next control under Prossimo and gets the filter.
// The actions run N, Mx, My of set 0, then the same for set 1, then btnCalcola. The radius boxes
// follow the on-screen order 0, 4, 1, 2, 3 and end on the bars grid's row count.
void Main::CollegaInvio() {
  auto invio = [this](const std::string& da, const std::string& a) {
    QWidget* casella = findChild<QWidget*>(QString::fromStdString(da));
    casella->setProperty(Prossimo, QString::fromStdString(a));
    casella->installEventFilter(this);
  };
  invio("F_Angolo", "btnCalcola");
  for (const char* i : {"0", "1"}) {
    invio(std::string("F_N_") + i, std::string("F_Mxsd_") + i);
    invio(std::string("F_Mxsd_") + i, std::string("F_MySd_") + i);
  }
  invio("F_MySd_0", "F_N_1");
  invio("F_MySd_1", "btnCalcola");
  invio("F_xN_0", "F_xN_1");
  invio("F_xN_1", "btnCalcola");
  invio("RaggioTxt_0", "RaggioTxt_4");
  invio("RaggioTxt_4", "RaggioTxt_1");
  invio("RaggioTxt_1", "RaggioTxt_2");
  invio("RaggioTxt_2", "RaggioTxt_3");
  invio("RaggioTxt_3", "txtRigheGriglia_1");
  // The row-count and title boxes get no Prossimo; eventFilter hands their Enter to their own key
  // handlers.
  for (int g = 0; g <= 2; ++g) Widget("txtRigheGriglia", g)->installEventFilter(this);
  Widget("txtTitolo")->installEventFilter(this);

  // Boxes that select their whole text on focus.
  const char* const selezionate[] = {"F_Angolo", "TxtFcd", "F_fccSufcd", "txtPredeformazioneAcciaio",
                                     "txtFi"};
  for (const char* nome : selezionate) tastiera_->SelezionaAlFuoco(*qobject_cast<QLineEdit*>(Widget(nome)));
  const char* const array[] = {"F_eps_cu", "F_eps_su", "F_Es", "F_Es_su_Ec", "F_fyd", "F_Mxsd",
                               "F_MySd", "F_N", "F_xN", "txtRigheGriglia"};
  // Indices run to 2 for every name, but most of these names have only 0 and 1. The cast check
  // skips any index that yields no line edit.
  for (const char* nome : array)
    for (int i = 0; i <= 2; ++i)
      if (auto* casella = qobject_cast<QLineEdit*>(Widget(nome, i))) tastiera_->SelezionaAlFuoco(*casella);
  for (int i = 0; i <= 4; ++i) tastiera_->SelezionaAlFuoco(*qobject_cast<QLineEdit*>(Widget("RaggioTxt", i)));
}

// Returns true only for an Enter it has handled, so that key goes no further. Every other event is
// passed on to the control as well.
bool Main::eventFilter(QObject* oggetto, QEvent* evento) {
  const QString nome = oggetto->objectName();
  if (evento->type() == QEvent::KeyPress) {
    auto* tasto = static_cast<QKeyEvent*>(evento);
    // Both the main Return key and the keypad Enter count.
    const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
    if (!invio) return false;
    const QVariant prossimo = oggetto->property(Prossimo);
    // A control with a Prossimo target takes priority over the row-count and title handling below.
    if (prossimo.isValid()) {
      Fuoco(prossimo.toString().toStdString());
      return true;
    }
    for (int g = 0; g <= 2; ++g)
      if (oggetto == Widget("txtRigheGriglia", g)) {
        txtRigheGriglia_KeyPress(g, platform::TastoInvio);
        return true;
      }
    if (nome == "txtTitolo") {
      txtTitolo_KeyPress(platform::TastoInvio);
      return true;
    }
    return false;
  }
  if (evento->type() == QEvent::Resize) {
    // The columns share the grid's new width.
    for (int g = 0; g <= 2; ++g) {
      const auto k = static_cast<size_t>(g);
      // A grid with no rows has nothing to lay out again.
      if (oggetto != griglie_[k] || RigheGriglia[k] < 1) continue;
      platform::FlexGrid& f = FlexGrid(g);
      // The current cell is saved before the columns are recomputed and restored after.
      const int riga = f.Row(), colonna = f.Col();
      VariabiliPubbliche::DimensionaGriglia(f, ColonneGriglia[k], RigheGriglia[k], 0.5);
      f.SetRow(riga);
      f.SetCol(colonna);
      // An open editor stays over its cell.
      platform::CasellaTesto& editor = TxtEdit(g);
      if (editor.Visible())
        editor.Move(f.Left() + f.CellLeft(), f.Top() + f.CellTop(), f.CellWidth(), f.CellHeight());
    }
    // The grid still receives its own resize.
    return false;
  }
  // FraFi lies outside any layout, so it is placed again every time it opens, after the bars grid
  // may have moved.
  if (evento->type() == QEvent::Show && nome == "FraFi") {
    PosizionaFraFi();
    return false;
  }
  if (evento->type() == QEvent::FocusIn) {
    for (int g = 0; g <= 2; ++g)
      if (oggetto == griglie_[g]) FlexGrid_GotFocus(g);
    return false;
  }
  // The release is passed on, so the control still sees it.
  if (evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    if (nome == "Helpfcc") Helpfcc_Click();
    if (nome == "FraFi") FraFi_Click();
    if (nome == "F_Mu_0") F_Mu_Click(0);
    if (nome == "F_Mu_1") F_Mu_Click(1);
  }
  return false;
}

// Puts FraFi's top-right corner on the bars grid's top-right corner. The point (width, 0) of grid
// 1 is mapped into FraFi's parent, then FraFi's width is subtracted. For example, a corner mapped
// to (400, 250) with a frame 120 wide puts the frame at (280, 250). raise keeps it drawn over the
// grid.
void Main::PosizionaFraFi() {
  QWidget* fraFi = Widget("FraFi");
  const QWidget* barre = griglie_[1];
  const QPoint angolo = barre->mapTo(fraFi->parentWidget(), QPoint(barre->width(), 0));
  fraFi->move(angolo.x() - fraFi->width(), angolo.y());
  fraFi->raise();
}
