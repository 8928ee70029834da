// Grids laid out for their row counts, and the material values of the program
// state written into the main window's boxes.
#include "app/Generale.h"
#include "app/FinestreRisultati.h"
#include "app/GuardiaRisultati.h"
#include "analysis/TestoSingolo.h"
#include "app/Main.h"
#include "drawing/MsFlex.h"
#include "model/Formato.h"
#include "model/VariabiliPubbliche.h"
#include "platform/FlexGrid.h"

using VariabiliPubbliche::Stato;

// Rounds to the nearest integer and maps anything outside 1..32767 to 0. For example, 2.6 gives 3,
// 0.4 gives 0, and 40000 gives 0. A NaN fails both comparisons and also gives 0, so every caller
// can read 0 as "no rows".
int Main::Conteggio(double valore) {
  const double n = std::nearbyint(valore);
  return n >= 1 && n <= 32767 ? static_cast<int>(n) : 0;
}

// Parses the text with ValNumero first, then applies the same range rule.
int Main::Conteggio(const std::string& testo) { return Conteggio(Generale::ValNumero(testo)); }

// When the grid ends up with no rows it is hidden. Focus then moves to the control that
// ControlloDopoGriglia lists for that grid index.
void Main::ImpostaGriglia(int g) {
  if (!DimensionaGrigliaDaConteggio(g)) Fuoco(ControlloDopoGriglia.at(static_cast<size_t>(g)));
}

// On leaving the count box, the grid is laid out again only when the typed count differs from the
// count recorded for it.
void Main::txtRigheGriglia_Lasciata(int g) {
  if (Conteggio(Controllo("txtRigheGriglia", g).Text()) != RigheGriglia.at(static_cast<size_t>(g)))
    DimensionaGrigliaDaConteggio(g);
}

// Records the count in RigheGriglia first, so a grid hidden for a count of 0 also stores 0.
// txtRigheGriglia_Lasciata compares against that stored count.
bool Main::DimensionaGrigliaDaConteggio(int g) {
  const auto k = static_cast<size_t>(g);
  RigheGriglia[k] = Conteggio(Controllo("txtRigheGriglia", g).Text());
  platform::Control& griglia = Controllo("FlexGrid", g);
  if (RigheGriglia[k] < 1) {
    griglia.SetVisible(false);
    return false;
  }
  platform::FlexGrid& f = FlexGrid(g);
  VariabiliPubbliche::DimensionaGriglia(f, ColonneGriglia[k], RigheGriglia[k], 0.5);
  MsFlex::NumeraRighe(f);
  int ultima = ColonneGriglia[k];
  // The prestress column of the tendons grid is headed by the stress symbol.
  if (g == 2) f.SetTextMatrix(0, ultima--, "σ");
  for (int c = 0; c <= ultima; ++c) f.SetTextMatrix(0, c, IntestazioniGriglia[k][static_cast<size_t>(c)]);
  griglia.SetVisible(true);
  MsFlex::AllineaCelle(f, platform::AllineamentoGenerale);
  // Puts the cursor on the first data cell, past the header row and the row-number column.
  f.SetRow(1);
  f.SetCol(1);
  return true;
}

void Main::ScriveMaterialiInForm() {
  // One modulus for bars and tendons: both boxes show it.
  for (int k = 0; k <= 1; ++k)
    Controllo("F_Es", k).SetText(VariabiliPubbliche::FormattaValore(Stato.ModuloEs));
  ScriveMaterialiInFormAcciai(0);
  ScriveMaterialiInFormAcciai(1);
  Controllo("F_nome_cls").SetText(Stato.SiglaCalcestruzzo);
  // Strains of the code's laws (2.28800753 per mille at C60/75): four
  // digits, as the stresses beside them.
  Controllo("F_eps_cu", 0).SetText(VariabiliPubbliche::FormattaValore(Stato.EpsCu * 1000, true));
  Controllo("F_eps_cu", 1).SetText(VariabiliPubbliche::FormattaValore(Stato.EpsC2 * 1000, true));
  Controllo("TxtFcd").SetText(VariabiliPubbliche::FormattaValore(Stato.Fcd));
  Controllo("F_fccSufcd").SetText(Formattazione::TestoNumero(Stato.RapportoFccFcd));
  // Derived from Rck (τc0 0.69333 at Rck 37): four digits, as in the materials window.
  Controllo("txtSigAdm", 1).SetText(VariabiliPubbliche::FormattaValore(Stato.SigmaCAmm, true));
  Controllo("txtSigAdm", 2).SetText(VariabiliPubbliche::FormattaValore(Stato.TauC0, true));
  Controllo("txtSigAdm", 3).SetText(VariabiliPubbliche::FormattaValore(Stato.TauC1, true));
}

void Main::ScriveMaterialiInFormAcciai(int i) {
  const auto k = static_cast<size_t>(i);
  Controllo("F_nome_acc", i).SetText(Stato.SiglaAcciaio[k]);
  Controllo("F_eps_su", i).SetText(VariabiliPubbliche::FormattaValore(Stato.EpsSu * 1000, true));
  Controllo("F_fyd", i).SetText(VariabiliPubbliche::FormattaValore(Stato.Fyd[k]));
  // The yield strain is derived only for a positive modulus, to avoid dividing by zero. Otherwise
  // EpsYdSezione and its box keep what they held. Example: Fyd 391.3 over Es 200000 gives
  // 0.0019565, shown as 1.9565 per mille.
  if (Stato.ModuloEs > 0) {
    Stato.EpsYdSezione[k] = Stato.Fyd[k] / Stato.ModuloEs;
    Controllo("F_eps_syd", i).SetText(VariabiliPubbliche::FormattaValore(Stato.EpsYdSezione[k] * 1000));
  }
  Controllo("F_Es_su_Ec", i).SetText(TestoSingolo(Stato.RapportoN[k]));
  Controllo("txtSigAdm_S", i).SetText(TestoSingolo(Stato.SigmaSAmm[k]));
}

void Main::FormScriveDati() {
  // The results go at the end, with the section they belonged to.
  GuardiaRisultati::Sospesa sospesa(*guardia_);
  // The counts go into the boxes before ImpostaGriglia runs, because DimensionaGrigliaDaConteggio
  // reads them back through Conteggio.
  Controllo("txtRigheGriglia", 0).SetText(std::to_string(nFigureForm));
  Controllo("txtRigheGriglia", 1).SetText(std::to_string(nBarreForm));
  Controllo("txtRigheGriglia", 2).SetText(std::to_string(nCaviForm));
  // The figures grid is filled only when there are figures and the section is not bars-only.
  if (nFigureForm >= 1 && !Stato.SoloBarre) {
    ImpostaGriglia(0);
    ScriveFigure();
  }
  TxtEdit(0).SetVisible(false);
  // Only a circular section fills the five RaggioTxt boxes and the vertex count.
  if (Stato.TipoSezione == 4) {
    DatiCerchioAssociati(Stato.DatiSezioneCircolare, DatiCerchioForm, 1);
    for (int k = 0; k < 5; ++k)
      Controllo("RaggioTxt", k).SetText(TestoSingolo(DatiCerchioForm[static_cast<size_t>(k)]));
    Controllo("F_Vertici").SetText(std::to_string(Stato.NumeroVerticiCerchio));
  }
  ScriveBarre();
  ScriveCavi();
  Controllo("txtTitolo").SetText(Stato.TitoloSezione);
  for (int i = 0; i <= 1; ++i) {
    const auto k = static_cast<size_t>(i);
    Controllo("F_N", i).SetText(Formattazione::TestoNumero(NForm[k]));
    Controllo("F_Mxsd", i).SetText(Formattazione::TestoNumero(MxForm[k]));
    Controllo("F_MySd", i).SetText(Formattazione::TestoNumero(MyForm[k]));
  }
  Controllo("F_L0").SetText(Formattazione::TestoNumero(VariabiliPubbliche::LunghezzaDaMm(Stato.LunghezzaL0)));
  Controllo("OpTipoSezione", Stato.TipoSezione).SetValue(1);
  ScriveMaterialiInForm();
  Controllo("OpPuntoN", Stato.PuntoApplicazioneN).SetValue(1);
  const bool coordinate = Stato.PuntoApplicazioneN == 2;
  // Coordinates are shown only for choice 2, where the user types them. For the other choices
  // LeggeFinestra computes the point, so the boxes show "0".
  Controllo("F_xN", 0).SetText(coordinate ? Formattazione::TestoNumero(VariabiliPubbliche::LunghezzaDaMm(Stato.XN)) : "0");
  Controllo("F_xN", 1).SetText(coordinate ? Formattazione::TestoNumero(VariabiliPubbliche::LunghezzaDaMm(Stato.YN)) : "0");
  Controllo("mnuOpzioniItem", 2).SetChecked(Stato.ClsReagenteTrazione);
  Controllo("chkPrecompresso").SetValue(Stato.Precompresso ? 1 : 0);
  // The results go, from the picture too when it is drawn again.
  NascondiRisultati();
  FinestreRisultati::SvuotaAperte();
  // A unit changed with the length alike ("0") relabels it all the same.
  FinestreRisultati::SeguonoMain();
}

void Main::ScriveFigure() {
  MatriceFigureAssociata("S");
  MsFlex::ScriveMatriceInGriglia(FlexGrid(0), GrigliaFigure, "", false);
}

void Main::ScriveBarre() {
  // With no bars the grid and its count box are left as they are.
  if (nBarreForm >= 1) ScriveBarreSub(nBarreForm);
}

void Main::ScriveBarreSub(int n) {
  ImpostaGriglia(1);
  MatriceBarreAssociata("S", Stato.MatriceBarre, GrigliaBarre, n);
  MsFlex::ScriveMatriceInGriglia(FlexGrid(1), GrigliaBarre, "", false);
}

void Main::ScriveCavi() {
  // As in ScriveBarre, a count below 1 leaves the tendons grid untouched.
  if (nCaviForm < 1) return;
  ImpostaGriglia(2);
  MatriceCaviAssociata("S", Stato.MatriceCavi, GrigliaCavi, nCaviForm);
  MsFlex::ScriveMatriceInGriglia(FlexGrid(2), GrigliaCavi, "", false);
}
