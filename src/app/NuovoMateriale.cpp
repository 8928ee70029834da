/*
 * A dialog for adding one steel grade (TipoMateriale 0) or one concrete grade (any other value) to
 * the materials window. It has four boxes: Text1_[0] holds the designation and Text1_[1..3] hold
 * three strengths in N/mm². Return in a box moves the focus to the next box and, from the last
 * one, to Inserisci. Inserisci_Click checks the boxes against their ranges and reports every
 * failure in one message box. When all boxes pass, it hands the four texts to
 * materiali_.AggiungiRiga and sends the focus back to the designation box, leaving the dialog open
 * for another entry.
 */
#include "app/NuovoMateriale.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Generale.h"
#include "app/Material.h"
#include "app/TastieraFinestra.h"
#include "model/GeneraleTesto.h"
#include "model/Intervalli.h"
#include "platform/MsgBox.h"
#include "platform/qt/FormQt.h"

namespace {

// Builds a label whose object name platform::NomeOggetto forms from nome and indice, so that each
// label of a row can be found by name.
QLabel* Etichetta(const QString& testo, const std::string& nome, int indice) {
  auto* etichetta = new QLabel(testo);
  etichetta->setObjectName(QString::fromStdString(platform::NomeOggetto(nome, indice)));
  return etichetta;
}

}  // namespace

NuovoMateriale::NuovoMateriale(Material& materiali, int TipoMateriale)
    : QDialog(&materiali), materiali_(materiali), TipoMateriale(TipoMateriale) {
  setObjectName("NuovoMateriale");
  // Only 0 selects steel; every other type builds the concrete texts.
  const bool acciaio = TipoMateriale == 0;
  setWindowTitle(acciaio ? "Nuovo acciaio" : "Nuovo calcestruzzo");
  auto* g = new QGridLayout(this);
  // Row r of the grid uses Text1_[r], so box 0 sits in the designation row and boxes 1 to 3 sit in
  // the strength rows.
  for (int i = 0; i < 4; ++i) {
    Text1_[i] = new QLineEdit;
    Text1_[i]->setObjectName(QString::fromStdString(platform::NomeOggetto("Text1", i)));
  }
  auto* sigla = new QLabel("Sigla:");
  sigla->setObjectName("Label1");
  g->addWidget(sigla, 0, 0);
  g->addWidget(Text1_[0], 0, 1, 1, 3);
  // Each entry is the description, the symbol's letter and its subscript; row k is picked below, 0
  // for steel and 1 for concrete.
  const QString res1[2][3] = {{"Tensione caratteristica di snervamento:", "f", "yk"},
                              {"Resistenza caratteristica cilindica:", "f", "ck"}};
  const QString res2[2][3] = {{"Tensione caratteristica di rottura:", "f", "tk"},
                              {"Resistenza caratteristica cubica:", "R", "ck"}};
  const int k = acciaio ? 0 : 1;
  // Lays out one grid row: the description in column 0, then the letter and its bottom-aligned
  // subscript with no spacing, then the box, then the unit. The three labels are named with primo,
  // primo + 1 and primo + 2.
  auto riga = [&](int r, const char* nome, const QString (&testi)[3], int primo) {
    g->addWidget(Etichetta(testi[0], nome, primo), r, 0);
    auto* simbolo = new QHBoxLayout;
    simbolo->setSpacing(0);
    simbolo->addWidget(Etichetta(testi[1], nome, primo + 1));
    simbolo->addWidget(Etichetta(testi[2], nome, primo + 2), 0, Qt::AlignBottom);
    simbolo->addStretch();
    g->addLayout(simbolo, r, 1);
    g->addWidget(Text1_[r], r, 2);
    g->addWidget(new QLabel(QStringLiteral("N/mm²")), r, 3);
  };
  riga(1, "lblRes1", res1[k], 0);
  riga(2, "lblRes2", res2[k], 0);
  // Shown for both materials; it starts at index 3, so its names (3 to 5) stay apart from row 2's
  // "lblRes2" names (0 to 2).
  riga(3, "lblRes2", {"Tensione ammissibile", QStringLiteral("σ"), "adm"}, 3);

  auto* inserisci = new QPushButton("Inserisci");
  inserisci->setObjectName("Inserisci");
  auto* esci = new QPushButton("Esci");
  esci->setObjectName("Annulla");
  // Without auto-default neither button becomes the dialog's default, so Return in a box only
  // moves the focus (the loop below) and is not taken as a click.
  for (QPushButton* pulsante : {inserisci, esci}) pulsante->setAutoDefault(false);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addStretch();
  pulsanti->addWidget(inserisci);
  pulsanti->addWidget(esci);
  g->addLayout(pulsanti, 4, 0, 1, 4);

  connect(inserisci, &QPushButton::clicked, this, [this] { Inserisci_Click(); });
  connect(esci, &QPushButton::clicked, this, &QDialog::reject);
  for (int i = 0; i < 4; ++i) {
    QWidget* prossimo = i < 3 ? static_cast<QWidget*>(Text1_[i + 1]) : inserisci;
    connect(Text1_[i], &QLineEdit::returnPressed, prossimo,
            [prossimo] { prossimo->setFocus(Qt::TabFocusReason); });
  }
  new Generale::TastieraFinestra(*this);
}

void NuovoMateriale::Inserisci_Click() {
  using G = Intervalli::Grandezza;
  struct Valore {
    int casella;
    G grandezza;
    const char* nome;
  };
  // Steel checks boxes 1 and 2 against the Fyk range and box 3 against SigmaSAmm; concrete checks
  // only boxes 1 and 2, against Fck and Rck. A null name is passed as an empty string.
  const std::vector<Valore> valori =
      TipoMateriale == 0
          ? std::vector<Valore>{{1, G::Fyk, "fyk"}, {2, G::Fyk, "ftk"}, {3, G::SigmaSAmm, nullptr}}
          : std::vector<Valore>{{1, G::Fck, nullptr}, {2, G::Rck, nullptr}};
  std::string motivi;
  for (const Valore& v : valori) {
    const std::string motivo = Generale::FuoriIntervalloCasella(
        Text1_[v.casella]->text().toStdString(), v.grandezza, v.nome ? v.nome : "");
    // One reason per failing box, joined by "\r\n"; with two failures the text is
    // "reason1\r\nreason2".
    if (!motivo.empty()) motivi += (motivi.empty() ? "" : "\r\n") + motivo;
  }
  const auto numero = [&](int i) { return Generale::ValNumero(Text1_[i]->text().toStdString()); };
  // Runs only when every range check passed, so it never hides a range message; for example fyk
  // 450 and ftk 400 is refused.
  if (motivi.empty() && TipoMateriale == 0 && numero(2) < numero(1))
    motivi = "ftk non può essere minore di fyk.";
  if (!motivi.empty()) {
    platform::MsgBox(motivi, platform::Pulsanti::Ok, platform::Icona::Esclamazione);
    return;
  }
  std::vector<std::string> testi;
  // All four texts go, box 3 included, whichever the material.
  for (QLineEdit* casella : Text1_) testi.push_back(casella->text().toStdString());
  materiali_.AggiungiRiga(TipoMateriale == 0 ? 0 : 1, testi);
  Text1_[0]->setFocus(Qt::OtherFocusReason);
}
