// A section outline with its bars and tendons taken from a DXF drawing into
// the window, as a section given by vertex coordinates.
#include <algorithm>
#include <filesystem>

#include "app/FrmImportDXF.h"
#include "app/Generale.h"
#include "app/ImportaDxf.h"
#include "app/Main.h"
#include "app/ProgettoFile.h"
#include "model/Array.h"
#include "model/VariabiliPubbliche.h"
#include "platform/ErroreEsecuzione.h"
#include "platform/MsgBox.h"
#include "platform/qt/FileDialogQt.h"

using VariabiliPubbliche::Stato;

namespace {

// Both the section type and the index of the OpTipoSezione option that the imported section is
// shown under.
constexpr int TipoCoordinate = 5;

// Each value on the digits of its Single: 299.28 mm stays 299.28, not
// 299.279998779297.
Matrice<double> InDoppia(const Matrice<float>& m) {
  // Same bounds as the Single matrix, so every (i, j) maps one to one, lower bounds included.
  Matrice<double> d(m.Lb1(), m.Ub1(), m.Lb2(), m.Ub2());
  for (int i = m.Lb1(); i <= m.Ub1(); ++i)
    for (int j = m.Lb2(); j <= m.Ub2(); ++j) d(i, j) = Generale::DivisoPotenzaDieci(m(i, j), 0);
  return d;
}

// The texts of every cell emptied; the layout stays.
void SvuotaGriglia(platform::FlexGrid& g) {
  // Starts at row and column 0, so header cells are emptied too, unlike Main::SvuotaGriglie, which
  // starts at 1.
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
}

}  // namespace

void Main::cmdDXF_Click() {
  try {
    // A cancelled dialog returns inside; any other std::exception raised by the import ends in the
    // data error message.
    ApriFileDati_DXF(Stato.CartellaDati);
  } catch (const std::exception&) {
    MessaggioErroreDati();
  }
}

void Main::ApriFileDati_DXF(const std::string& cartella) {
  Stato.NonMostrareAvviso = false;
  // Made once and kept, so later imports reuse the same dialog.
  if (!DialogoDxf) DialogoDxf = std::make_unique<platform::FileDialogQt>();
  platform::FileDialog& dialogo = *DialogoDxf;
  const std::string inizio = cartella.empty() ? Stato.CartellaDati : cartella;
  // Cancel then throws an ErroreEsecuzione numbered DialogoAnnullato, caught below as a plain
  // return; other errors are rethrown to cmdDXF_Click.
  dialogo.CancelError = true;
  dialogo.Filter = "Tutti i Files (*.*)|*.*|Files Tramok (*.dxf)|*.dxf";
  // The second filter, *.dxf.
  dialogo.FilterIndex = 2;
  dialogo.FileName = (std::filesystem::path(inizio) / "*.dxf").string();
  try {
    dialogo.ShowOpen();
  } catch (const platform::ErroreEsecuzione& errore) {
    if (errore.Numero() == platform::Errori::DialogoAnnullato) return;
    throw;
  }
  const std::filesystem::path scelto(dialogo.FileName);
  // The chosen file's folder becomes the start of the next dialog.
  Stato.CartellaDati = scelto.parent_path().string();

  FrmImportDXF scelta(this);
  const std::optional<ImportaDxf::SezioneDxf> sezione =
      ImportaDxf::ImportaFileDxf(scelto.string(), scelta);
  // An import that gives no section leaves the window and project as they were.
  if (!sezione) return;
  // An imported section is a new project: "Salva" asks for its name.
  ProgettoFile::Stato.NomeFileProgetto.clear();
  ProgettoFile::Stato.PercorsoProgetto.clear();
  setWindowTitle(QString::fromStdString(FormCaption + Generale::NomeBaseFile(scelto.string())));

  // Cleared first: AzzeraFormSezione sets type 0 and runs its option, and only then is type 5 set
  // and its option clicked.
  AzzeraFormSezione();
  Stato.TipoSezione = TipoCoordinate;
  Controllo("OpTipoSezione", TipoCoordinate).SetValue(1);
  OpTipoSezione_Click(TipoCoordinate);
  nFigureForm = sezione->nFigure;
  Stato.MatriceFigure = InDoppia(sezione->Figure);
  // Bars and tendons are taken only when present; otherwise the counts stay at the zero
  // AzzeraFormSezione left.
  if (sezione->nBarre > 0) {
    nBarreForm = sezione->nBarre;
    Stato.MatriceBarre = InDoppia(sezione->Barre);
  }
  if (sezione->nCavi > 0) {
    nCaviForm = sezione->nCavi;
    Stato.MatriceCavi = InDoppia(sezione->Cavi);
    // Tendons make the section prestressed, which AzzeraFormSezione had turned off.
    Stato.Precompresso = true;
  }
  FormScriveDati();
  TxtEdit(0).SetVisible(false);
  Figura_Click();
  Fuoco("btnCalcola");
}

// Empties the grids and zeroes the section state, then shows type 0 with its option clicked.
void Main::AzzeraFormSezione() {
  SvuotaGriglia(FlexGrid(0));
  SvuotaGriglia(FlexGrid(1));
  Stato.TipoSezione = 0;
  Stato.DatiSezioneCircolare.fill(0);
  DatiCerchioForm.fill(0);
  Matematica::RiempiMatrice(Stato.MatriceFigure, 0);
  Matematica::RiempiMatrice(GrigliaFigure, 0);
  Matematica::RiempiMatrice(Stato.MatriceBarre, 0);
  Matematica::RiempiMatrice(GrigliaBarre, 0);
  Stato.VisRettangoli = 0;
  Stato.VisAssi = 1;
  InizializzaGriglie();
  nFigureForm = 0;
  nBarreForm = 0;
  AggiornaForm();
  ScriveMaterialiInForm();
  Controllo("OpTipoSezione", Stato.TipoSezione).SetValue(1);
  OpTipoSezione_Click(Stato.TipoSezione);
  Fuoco("txtTitolo");
  Stato.DatiSezioneCircolare[4] = 0;
  Stato.SoloBarre = 0;
  Stato.NumeroVerticiCerchio = 52;
  Stato.Precompresso = false;
  nCaviForm = 0;
  Stato.TipoVerifica = 0;
  Stato.AngoloFlessione = 0;
  Stato.TipoFlessione = 0;
  Stato.VisTensioniBarre = 0;
  Stato.VisTensioniCls = 0;
  Stato.VisAssiNeutri = 0;
  // Writes back the values reset after the option click, so the window shows them.
  FormScriveDati();
}
