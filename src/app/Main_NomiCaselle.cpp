// The main window's boxes and grid cells named as the engineer reads them
// beside the box or over the column, for the refusal of a text that is no
// number.
#include "app/Generale.h"
#include "app/Main.h"
#include "drawing/MsFlex.h"
#include "model/VariabiliPubbliche.h"

namespace {

using platform::SenzaIndice;

// Pairs a control, named by its object name and index (SenzaIndice when the control has no index),
// with the label the engineer sees beside it. NonNumero puts that label into the refusal message.
struct NomeCasella {
  const char* oggetto;
  int indice;
  const char* nome;
};

// Searched in order by NonNumero. A box left out of this table gets no name, and LeggeORifiuta
// then shows the generic data error instead.
constexpr NomeCasella Caselle[] = {
    {"F_nMaxRettangolini", 0, "N° rett."},
    {"F_Vertici", SenzaIndice, "Vertici"},
    {"RaggioTxt", 0, "Raggio esterno"},
    {"RaggioTxt", 1, "N° barre uguali"},
    {"RaggioTxt", 2, "Diametro barre"},
    {"RaggioTxt", 3, "Copriferro (baric.)"},
    {"RaggioTxt", 4, "Raggio interno"},
    {"F_L0", SenzaIndice, "L0"},
    {"F_N", 0, "NEd (S.L.U.)"},
    {"F_N", 1, "NEd (Metodo n)"},
    {"F_Mxsd", 0, "MxEd (S.L.U.)"},
    {"F_Mxsd", 1, "MxEd (Metodo n)"},
    {"F_MySd", 0, "MyEd (S.L.U.)"},
    {"F_MySd", 1, "MyEd (Metodo n)"},
    {"F_Angolo", SenzaIndice, "angolo asse neutro"},
    {"F_xN", 0, "xN"},
    {"F_xN", 1, "yN"},
    {"F_fyd", 0, "fyd"},
    {"F_fyd", 1, "fpd"},
    {"F_Es", 0, "Es"},
    {"F_eps_su", 0, "εsu"},
    {"txtSigAdm_S", 0, "σs"},
    {"txtSigAdm_S", 1, "σp"},
    {"F_Es_su_Ec", 0, "n = Es/Ec"},
    {"F_Es_su_Ec", 1, "n = Ep/Ec"},
    {"TxtFcd", SenzaIndice, "fcd"},
    {"F_eps_cu", 0, "εcu"},
    {"F_eps_cu", 1, "εc2"},
    {"F_fccSufcd", SenzaIndice, "fcc/fcd"},
    {"txtSigAdm", 1, "σc"},
    {"txtSigAdm", 2, "τc0"},
    {"txtSigAdm", 3, "τc1"},
};

}  // namespace

// Tries the two kinds of error in turn with dynamic_cast. An empty result, from any other error or
// from a control not found here, tells LeggeORifiuta to fall back to MessaggioErroreDati.
std::string Main::NonNumero(const Generale::NumeroNonValido& motivo) {
  if (const auto* casella = dynamic_cast<const Generale::CasellaNonNumerica*>(&motivo)) {
    // The three row-count boxes are named by their label's caption, read live from the window. The
    // message therefore follows whatever that label says.
    for (int g = 0; g <= 2; ++g)
      if (casella->Casella == &Controllo("txtRigheGriglia", g))
        return Generale::NonNumero(Controllo("LblRigheGriglia", g).Caption(), casella->Casella->Text());
    for (const NomeCasella& c : Caselle)
      if (casella->Casella == &Controllo(c.oggetto, c.indice))
        return Generale::NonNumero(c.nome, casella->Casella->Text());
  }
  if (const auto* cella = dynamic_cast<const MsFlex::CellaNonNumerica*>(&motivo)) {
    // From section type 5 upward, grid 0 holds vertices rather than figures. The message names the
    // grid to match.
    const bool vertici = VariabiliPubbliche::Stato.TipoSezione >= 5;
    const char* const griglie[] = {vertici ? "dei vertici" : "delle figure", "delle barre",
                                   "dei cavi"};
    for (int g = 0; g <= 2; ++g) {
      const platform::FlexGrid& f = FlexGrid(g);
      // The grid is matched by address. Its header row (row 0) gives the column's name, and the
      // bad text is read back from the cell itself.
      if (cella->Griglia == &f)
        return Generale::NonNumero("La cella " + f.TextMatrix(0, cella->Colonna) + " della riga " +
                           std::to_string(cella->Riga) + " " + griglie[g],
                       f.TextMatrix(cella->Riga, cella->Colonna));
    }
  }
  return "";
}
