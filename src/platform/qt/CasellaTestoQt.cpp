/*
 * A one-line text box on a QLineEdit that offers the Text, SelStart and SelLength accessors and
 * passes keys and focus changes to the KeyDown, GotFocus and LostFocus callbacks. Tab and Backtab
 * are caught in event() so that they reach keyPressEvent instead of moving the focus. After
 * KeyDown runs, Enter, Esc, Tab, Up and Down are consumed and every other key goes on to editing.
 * The mouse handlers share premuto_ and doppio_, so that a single left click selects all the text
 * while a drag or a double click does not.
 */
#include "platform/qt/CasellaTestoQt.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Tasti.h"
#include "platform/qt/TastiQt.h"

namespace platform {

CasellaTestoQt::CasellaTestoQt(QWidget* genitore) : CasellaQt(genitore) {}

std::string CasellaTestoQt::Text() const { return text().toStdString(); }

void CasellaTestoQt::SetText(const std::string& testo) {
  setText(QString::fromStdString(testo));
  // The cursor goes to 0 so that a long text shows its beginning.
  setCursorPosition(0);
}

int CasellaTestoQt::SelStart() const {
  // With a selection this is where the selection starts; without one it is the cursor.
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

void CasellaTestoQt::SetSelStart(int inizio) {
  setCursorPosition(std::clamp(inizio, 0, static_cast<int>(text().size())));
}

int CasellaTestoQt::SelLength() const { return static_cast<int>(selectedText().size()); }

void CasellaTestoQt::SetSelLength(int lunghezza) {
  const int inizio = SelStart();
  // The length is cut to the characters after the start; for example, text of 5 with start 3 and
  // length 10 selects 2.
  const int n = std::clamp(lunghezza, 0, static_cast<int>(text().size()) - inizio);
  if (n == 0)
    setCursorPosition(inizio);
  else
    setSelection(inizio, n);
}

bool CasellaTestoQt::event(QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* tasto = static_cast<QKeyEvent*>(evento);
    if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab) {
      keyPressEvent(tasto);
      return true;
    }
  }
  return QLineEdit::event(evento);
}

void CasellaTestoQt::keyPressEvent(QKeyEvent* evento) {
  const int tasto = CodiceTasto(*evento);
  int codice = tasto;
  if (KeyDown && tasto != 0) KeyDown(codice, MascheraShift(evento->modifiers()));
  switch (tasto) {
    case TastoInvio:
    case TastoEsc:
    case TastoTab:
    case TastoSu:
    case TastoGiu:
      // These keys never reach QLineEdit, so they neither edit the text nor move the focus.
      evento->accept();
      break;
    default:
      QLineEdit::keyPressEvent(evento);
  }
}

void CasellaTestoQt::focusInEvent(QFocusEvent* evento) {
  QLineEdit::focusInEvent(evento);
  if (GotFocus) GotFocus();
}

void CasellaTestoQt::focusOutEvent(QFocusEvent* evento) {
  QLineEdit::focusOutEvent(evento);
  if (LostFocus) LostFocus();
}

void CasellaTestoQt::mousePressEvent(QMouseEvent* evento) {
  premuto_ = evento->position().toPoint();
  doppio_ = false;
  QLineEdit::mousePressEvent(evento);
}

void CasellaTestoQt::mouseReleaseEvent(QMouseEvent* evento) {
  QLineEdit::mouseReleaseEvent(evento);
  // A drag keeps the part it selected.
  const bool clic = (evento->position().toPoint() - premuto_).manhattanLength() <
                    QApplication::startDragDistance();
  if (evento->button() == Qt::LeftButton && clic && !doppio_) selectAll();
}

void CasellaTestoQt::mouseDoubleClickEvent(QMouseEvent* evento) {
  doppio_ = true;
  // The cursor is placed where the user clicked instead of selecting a word, and doppio_ stops the
  // release that follows from selecting all.
  if (evento->button() == Qt::LeftButton)
    setCursorPosition(cursorPositionAt(evento->position().toPoint()));
}

}  // namespace platform
