// Design-code selection and the concrete formulas that depend on the code.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/Finestre.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

namespace VariabiliPubbliche {
namespace {

// Partial factors, ultimate steel strain and alfa_cc of one design code, copied into Stato when
// that code is chosen.
struct CostantiNormativa {
  double GammaC;
  double GammaS;
  double EpsSu;
  double AlfaCC;
};

// By code: 0 "NTC 2018", 1 "DM 1996", 2 "NTC 2018 - Strutture esistenti".
constexpr CostantiNormativa Costanti[3] = {
    {1.5, 1.15, 0.0675, 0.85}, {1.6, 1.15, 0.01, 0.85}, {1.5, 1.15, 0.0675, 1.0}};

void NormativaNonPrevista() {
  platform::MsgBox("Normativa non prevista", platform::Pulsanti::Ok, platform::Icona::Critica);
}

// Stato.Normativa must be an index the window's menu has, because its caption is read before any
// check; every item below nVoci is unchecked and then the item in force is checked.
void AggiornaMenu(platform::Form& finestra, int nVoci) {
  const std::string voce = finestra.Controllo("NormativaItem", Stato.Normativa).Caption();
  finestra.Controllo("NormativaMain").SetCaption("Normativa: " + voce);
  for (int i = 0; i < nVoci; ++i) finestra.Controllo("NormativaItem", i).SetChecked(false);
  finestra.Controllo("NormativaItem", Stato.Normativa).SetChecked(true);
}

// Takes the new code when the menu has it; otherwise reports it and keeps the
// code in force. Either way the menu shows the code in force.
bool CambiaNormativa(int nuova, platform::Form& finestra, int nVoci) {
  // For example, with the two-item menu, code 2 is refused and the code in force stays.
  const bool prevista = nuova >= 0 && nuova < nVoci;
  if (prevista)
    Stato.Normativa = nuova;
  else
    NormativaNonPrevista();
  AggiornaMenu(finestra, nVoci);
  return prevista;
}

}  // namespace

// Here fcd is fck / gamma_c without alfa_cc; for example, code 1 with fck 25 gives 25 / 1.6 =
// 15.625. The steel table and the tendon list are refreshed even when the code is refused.
bool ScegliNormativa3(int nuova, platform::Form& finestra) {
  const bool prevista = CambiaNormativa(nuova, finestra, 3);
  if (prevista) {
    const CostantiNormativa& c = Costanti[nuova];
    Stato.GammaC = c.GammaC;
    Stato.GammaS = c.GammaS;
    Stato.EpsSu = c.EpsSu;
    Stato.AlfaCC = c.AlfaCC;
    Stato.Fcd = Stato.Fck / c.GammaC;
    if (nuova == 2) Stato.Fcd /= Stato.FattoreConfidenza[1];
  }
  AggiornaAcciaiNormativa();
  return prevista;
}

void ApplicaNormativa(int nuova, platform::Form& finestra) {
  // A code refused leaves fcd as it was, alfa_cc already in it.
  if (!ScegliNormativa3(nuova, finestra)) return;
  // alfa_cc is applied only here; for NTC 2018 with fck 25 this gives 0.85 * 25 / 1.5 = 14.167,
  // the default fcd.
  Stato.Fcd = Stato.AlfaCC * Stato.Fcd;
  // A zero or negative gamma_s leaves fyd as it was, although fcd has already changed.
  if (Stato.GammaS <= 0) return;
  // For example, 450 / 1.15 = 391.3, the default fyd.
  Stato.Fyd[0] = Stato.Fyk / Stato.GammaS;
  if (nuova == 2) Stato.Fyd[0] /= Stato.FattoreConfidenza[0];
}

void ScegliNormativa2(int nuova, platform::Form& finestra) {
  // GammaS and AlfaCC are left alone here. fcd is recomputed even after a refusal, from the
  // gamma_c in force and without alfa_cc.
  if (CambiaNormativa(nuova, finestra, 2)) {
    Stato.GammaC = Costanti[nuova].GammaC;
    Stato.EpsSu = Costanti[nuova].EpsSu;
  }
  Stato.Fcd = Stato.Fck / Stato.GammaC;
}

void AggiornaMenuNormativa3(platform::Form& finestra) { AggiornaMenu(finestra, 3); }

void AggiornaMenuNormativa2(platform::Form& finestra) { AggiornaMenu(finestra, 2); }

double EpsSuNormativa(int normativa) {
  // Infinity lets any strain pass a comparison with the limit.
  return normativa >= 0 && normativa <= 2 ? Costanti[normativa].EpsSu
                                          : std::numeric_limits<double>::infinity();
}

Vettore<RigaAcciaio>* TabellaAcciaiNormativa(int normativa) {
  switch (normativa) {
    case 0: return &Stato.TabellaAcciaiNtc;
    case 1: return &Stato.TabellaAcciaiDm96;
    case 2: return &Stato.TabellaAcciaiEsistenti;
    default: return nullptr;
  }
}

void AssegnaMatrAcciaio() {
  const Vettore<RigaAcciaio>* tabella = TabellaAcciaiNormativa(Stato.Normativa);
  // An empty table keeps the previous TabellaAcciai, so the tendon list still shows the old rows.
  if (tabella && !tabella->Vuoto()) Stato.TabellaAcciai = *tabella;
}

void AggiornaAcciaiNormativa() {
  AssegnaMatrAcciaio();
  RiempiListaCavi();
}

void RiempiListaCavi() {
  // Nothing is done while the main window is closed.
  if (!Finestre::Aperte.Main) return;
  platform::Control& cavi = Finestre::Aperte.Main->Controllo("CmbCavi");
  cavi.Clear();
  const Vettore<RigaAcciaio>& tabella = Stato.TabellaAcciai;
  for (int i = 1; i <= tabella.Ub(); ++i) cavi.AddItem(tabella(i).Designazione);
  cavi.SetText("Tipo cavo");
}

float Fctm() {
  const double fck = Stato.Fck;
  switch (Stato.Normativa) {
    case 0:
    case 2:
      // For example, fck 25 gives 0.3 * 25^(2/3) = 2.565.
      if (fck <= 50) return static_cast<float>(0.3 * std::pow(fck, 2.0 / 3));
      return static_cast<float>(2.12 * std::log(1 + (fck + 8) / 10));
    case 1:
      return static_cast<float>(0.27 * std::pow(static_cast<double>(Stato.Rck), 2.0 / 3));
    default:
      NormativaNonPrevista();
      return 0;
  }
}

float Ecm() {
  switch (Stato.Normativa) {
    case 0:
    case 2: {
      // fcm = fck + 8, held as a float; for example, fck 25 gives 22000 * 3.3^0.3 = about 31476.
      const float fcm = static_cast<float>(Stato.Fck + 8);
      return static_cast<float>(22000 * std::pow(fcm / 10.0, 0.3));
    }
    case 1:
      return static_cast<float>(5700 * std::sqrt(static_cast<double>(Stato.Rck)));
    default:
      NormativaNonPrevista();
      return 0;
  }
}

// fck = 0.83 Rck; the lowest class, C8/10, keeps its cube strength of 10.
float RckDaFck(double fck) {
  // For example, fck 25 gives 25 / 0.83 = 30.12, while fck 8 gives 9.64, which is raised to 10.
  return static_cast<float>(std::max(10.0, std::round(fck / 0.83 * 100) / 100));
}

float DeltaRidistribuzione(double xSuD) {
  // fck rounded half to even, so 50.5 counts as 50.
  const double base = std::nearbyint(Stato.Fck) <= 50 ? 0.44 : 0.54;
  // NTC 2018 4.1.1.1: the slope 1.25 (0.6 + 0.0014 / eps_cu), 1.25 at 3.5 per mil.
  const float delta = static_cast<float>(base + 1.25 * (0.6 + 0.0014 / Stato.EpsCu) * xSuD);
  // For example, with fck 25, EpsCu 0.0035 and x/d 0.2, delta = 0.44 + 1.25 * 1.0 * 0.2 = 0.69,
  // which is raised to 0.7.
  return std::clamp(delta, 0.7f, 1.0f);
}

}  // namespace VariabiliPubbliche
