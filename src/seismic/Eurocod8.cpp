/*
 * Runs the Eurocode 8 column checks on the current column held in Sismica::Stato and appends the
 * unmet rules to a Prescrizioni list as text. ControlloGeometricoEc8 is the main entry: it stops
 * at zero dimensions, then checks sizes, critical length, bar spacing and bar counts, and hands
 * the hoops to ControlloStaffeEc8. ControlloStaffeEc8 checks pitch and diameter, then compares the
 * mechanical hoop ratio omega_wd with the confinement demand of OmegaRichiesto. Along the way it
 * fills and colours boxes of the form and stores intermediate values in Stato.ValoriStaffe. Under
 * the high class (Dch) the limits are tighter and carry different clause numbers.
 */
#include "seismic/Eurocod8.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/TestoSingolo.h"
#include "model/Formato.h"
#include "model/Matematica.h"
#include "model/VariabiliPubbliche.h"
#include "platform/Colori.h"
#include "platform/MsgBox.h"
#include "seismic/Quoziente.h"
#include "seismic/StatoSismica.h"

namespace Eurocod8 {
namespace {

using Normative3274::ColoraControllo;
using Sismica::Quoziente;
using Sismica::Stato;
using VariabiliPubbliche::FormattaValore;

// Any value of DuttilitaMedia other than 1 counts as the high class here.
bool Dch() { return Stato.DuttilitaMedia != 1; }

Sismica::Pilastro& Colonna() { return Stato.PilastroCorrente; }

// fyd of the first steel over fcd; multiplying a volumetric hoop ratio by it gives omega_wd, e.g.
// 0.005 × 391/14.17 ≈ 0.138.
double AcciaioSuCls() {
  return Quoziente(VariabiliPubbliche::Stato.Fyd[0], VariabiliPubbliche::Stato.Fcd);
}

// Reads the ductility of whichever end the column is currently set to, so callers that switch
// SezioneInferiore change the result.
double DuttilitaCurvatura() {
  return Colonna().SezioneInferiore ? Stato.DuttilitaCurvaturaInf : Stato.DuttilitaCurvaturaSup;
}

// A whole number's text, however large.
std::string Intero(double x) { return Formattazione::TestoNumero(x); }

// Bar area of one end of the column.
double AreaBarre(bool inferiore) {
  // The end is switched so that the diameter and bar count are read for the asked end. It is
  // restored afterwards because later checks rely on it; e.g. 8 bars of 16 give 8·π·256/4 ≈ 1608
  // mm².
  Sismica::Pilastro& p = Colonna();
  const bool corrente = p.SezioneInferiore;
  p.SezioneInferiore = inferiore;
  const double fi = p.fiBarrePilastro();
  const double area = p.nBarreDati() * Matematica::Pi * fi * fi / 4;
  p.SezioneInferiore = corrente;
  return area;
}

// alpha_n and alpha_s of expression 5.15 at pitch passo, each no less than
// 0: bars held too far apart, or hoops twice the core apart, confine
// nothing. b0, h0 the core's sides; b0 its diameter in a circle.
struct Efficacia {
  // These defaults leave alpha_n at 1 for a circle, where only alpha_s is computed.
  double n = 1, s = 0;
};

Efficacia EfficaciaConfinamento(float passo, float b0, float h0) {
  const Sismica::Pilastro& p = Colonna();
  // 1 − s/(2·side), floored at 0; s = 100 and side 250 give 0.8, and a pitch of twice the side or
  // more gives 0.
  const auto fattore = [passo](float lato) {
    return std::max(0.0, 1 - Quoziente(passo, 2.0 * lato));
  };
  Efficacia alfa;
  if (p.Circolare()) {
    // A spiral takes the factor once, separate hoops take it squared: 0.8 becomes 0.64.
    alfa.s = p.Spirale != 0 ? fattore(b0) : fattore(b0) * fattore(b0);
  } else {
    // The sum of squared distances between tied bars over 6·b0·h0. It reaches 0 once that sum is
    // six times the core area.
    alfa.n = std::max(0.0, 1 - Quoziente(p.StaffeDistanzeBarreAncorate().SommaQuadrati,
                                         6.0 * b0 * h0));
    alfa.s = fattore(b0) * fattore(h0);
  }
  return alfa;
}

// The entry for a demand that no omega_wd meets: no bars held near enough,
// at any pitch, or a pitch too long for the core.
std::string ConfinamentoImpossibile(float passo) {
  const Sismica::Pilastro& p = Colonna();
  float b0 = 0;
  float h0 = 0;
  p.AreaConfinata(b0, h0);
  const Efficacia alfa = EfficaciaConfinamento(passo, b0, h0);
  // Only called when the demand came out infinite. The smaller factor is taken as the zero one,
  // and a tie where both are zero is blamed on the bars.
  if (alfa.n <= alfa.s)
    return "  - nessun Omega_wd basta, a qualsiasi passo: le barre legate sono troppo distanti "
           "fra loro (alfa_n = 0)";
  // Beyond twice the core side the hoop factor is 0, e.g. b0 = 250 and h0 = 300 give a limit of
  // 500 mm.
  return "  - nessun Omega_wd basta con questo passo: deve essere minore di " +
         Intero(2.0 * (p.Circolare() ? b0 : std::min(b0, h0))) + " mm, il doppio " +
         (p.Circolare() ? "del diametro" : "del lato minore") + " del nucleo (alfa_s = 0)";
}

void SvuotaOmega(platform::Form& finestra) {
  // Empties every omega box so that a check that stops for lack of hoops leaves no earlier values
  // on screen.
  for (int i = 0; i <= 2; ++i) finestra.Controllo("txtOmegaWd", i).SetText("");
  for (int i = 0; i <= 3; ++i) finestra.Controllo("TxtOmegaSt", i).SetText("");
}

}  // namespace

// True only for a zero dimension. The axial-load line is appended anyway but does not count as a
// failure. A circle has no h to check.
bool ControlloDatiNulli(Prescrizioni& lista, float lunghezza, float hCritica, float b, float h) {
  const size_t prima = lista.size();
  const bool circolare = Colonna().Circolare();
  if (lunghezza == 0) lista.push_back("ATTENZIONE - H interpiano = 0!");
  if (b == 0)
    lista.push_back(circolare ? "ATTENZIONE - Diametro = 0!" : "ATTENZIONE - Base sezione b = 0!");
  if (!circolare && h == 0) lista.push_back("ATTENZIONE - Altezza sezione h = 0!");
  if (hCritica == 0) lista.push_back("ATTENZIONE - H critica = 0!");
  const bool fallito = lista.size() > prima;
  ControlloAzioneAssiale(lista);
  return fallito;
}

void ControlloAzioneAssiale(Prescrizioni& lista) {
  // Normalised axial load limit: 0.65 for DCM, 0.55 for DCH.
  const double nuLimite = Stato.DuttilitaMedia == 1 ? 0.65 : 0.55;
  const float nud = Colonna().Nud();
  // Written negated so that a NaN load also adds nothing.
  if (!(nud > nuLimite)) return;
  // The limit force, floored to kN for the message: 0.55 × 300·300 mm² × 14.17 MPa ≈ 701,415 N,
  // shown as 701 kN.
  const double nLimite = nuLimite * Colonna().AreaSezione() * VariabiliPubbliche::Stato.Fcd;
  const char* clausola = VariabiliPubbliche::Stato.NormativaSismica != 1 ? "NTC #7.4.4.2.2.1"
                         : Stato.DuttilitaMedia == 1                     ? "EC8 #5.4.3.2.1(3)"
                                                                         : "EC8 #5.5.3.2.1(3)";
  lista.push_back("L'azione assiale normalizzata = " + FormattaValore(nud) +
                  " deve essere <= " + Formattazione::TestoNumero(nuLimite) +
                  " (NEd <= " + Intero(std::floor(nLimite / 1000)) + " kN) - " + clausola + ".");
}

void ControlloGeometricoEc8(Prescrizioni& lista, platform::Form& finestra) {
  Sismica::Pilastro& p = Colonna();
  const float l = static_cast<float>(p.LunghezzaPilastro());
  const float b = p.bSezione();
  const float h = p.hSezione();
  const float hcr = p.hCritica();
  // A zero dimension ends the checks, since every later limit divides by or compares against them.
  if (ControlloDatiNulli(lista, l, hcr, b, h)) return;
  const bool dch = Dch();

  // The 250 mm minimum applies only under DCH; under DCM only the l/20 rule remains, e.g. 150 mm
  // for l = 3000.
  const float lato = dch ? 250.0f : 0.0f;
  if (b < lato || b < l / 20)
    lista.push_back(b < lato
                        ? (p.Circolare() ? "Il diametro deve essere >= 250 mm - EC8 #5.5.1.2.2(1)."
                                         : "La base b deve essere >= 250 mm - EC8 #5.5.1.2.2(1).")
                        : "Controllare EC8 #5.4.1.2.2(1).");
  if (!p.Circolare() && (h < lato || h < l / 20))
    lista.push_back(h < lato ? "L'altezza h deve >= 250 mm - EC8 #5.5.1.2.2(1)."
                             : "Controllare EC8 #5.4.1.2.2(1).");

  const float hc = std::max(b, h);
  // E.g. hc = 400 and l = 3000 give 600 mm under DCH and 500 mm under DCM; the first two storeys
  // raise the DCH value to 900 mm.
  float lMin = dch ? std::max({1.5f * hc, l / 6, 600.0f}) : std::max({hc, l / 6, 450.0f});
  std::string clausola = dch ? "5.5.3.2.2(4)" : "5.4.3.2.2(4)";
  if (dch && Stato.PilastroPrimiDuePiani != 0) {
    lMin *= 1.5f;
    clausola += "-(14)";
  }
  if (hcr < lMin)
    lista.push_back("H critica deve essere >= " + FormattaValore(lMin) + " mm - EC8 #" + clausola +
                    ".");
  // Both critical-length boxes are coloured against the same lMin.
  for (int i : {10, 12}) ColoraControllo(finestra.Controllo("PilastroTxt", i), lMin, false, hcr);

  // A squat column, with clear height under three times its largest side, needs the whole length
  // critical.
  if (l / hc < 3 && hcr < l)
    lista.push_back(
        std::string("Per pilastri tozzi la lunghezza critica è l'intera lunghezza - EC8 #") +
        (dch ? "5.5.3.2.2(5)P" : "5.4.3.2.2(5)P") + ".");

  Normative3274::ControlloRapportoArmatura(lista, finestra,
                                           dch ? "EC8 #5.5.3.2.2(1)" : "EC8 #5.4.3.2.2(1)");

  // A circle gets its full hoop prescriptions here. Later only a rectangle has them reduced to one
  // summary line.
  if (p.Circolare()) ControlloStaffeEc8(lista, finestra);

  const float interasse = dch ? 150.0f : 200.0f;
  if (p.InterasseMaxBarre() > interasse)
    lista.push_back("L'interasse tra le barre deve essere <= " + TestoSingolo(interasse) +
                    " mm - " + (dch ? "EC8 #5.5.3.2.2(12,c)." : "EC8 #5.4.3.2.2(11,b)."));

  if (!p.Circolare() && (p.nBarreBase() < 3 || p.nBarreAltezza() < 3))
    lista.push_back(std::string("Almeno 3 barre su ciascun lato - EC8 #") +
                    (dch ? "5.5.3.2.2(2)" : "5.4.3.2.2(2)") + ".");

  // The two AreaBarre calls each switch and restore the end, so the comparison is bottom against
  // top.
  if (p.SezioneInferiore && Stato.PilastroDiBase && dch && AreaBarre(true) < AreaBarre(false))
    lista.push_back(
        "L'armatura alla base del pilastro collegato alla fondazione deve essere almeno pari a "
        "quella nella sezione superiore - EC8 #5.5.3.2.2(14).");

  Prescrizioni staffe;
  // Runs for every column, so the omega boxes and ValoriStaffe are always filled. A circle's copy
  // of the list is dropped because its entries went in above.
  ControlloStaffeEc8(staffe, finestra);
  if (!p.Circolare() && !staffe.empty()) lista.push_back("Prescrizioni staffe non rispettate.");
}

void ControlloStaffeEc8(Prescrizioni& lista, platform::Form& finestra) {
  const Sismica::Pilastro& p = Colonna();
  const bool dch = Dch();
  const int dbl = p.fiBarrePilastro();
  // 0.4 dbL rounded up: never a hoop thinner than the rule.
  const int diametroMin = dbl > 0 ? (2 * dbl + 4) / 5 : 0;
  float b0 = 0;
  float h0 = 0;
  p.AreaConfinata(b0, h0);
  const float b0Min = std::min(b0, h0);
  // E.g. b0 = 250 and dbL = 16 give 83.3 mm under DCH and 125 mm under DCM.
  const float passoMax =
      dch ? std::min({b0Min / 3, 125.0f, 6.0f * dbl}) : std::min({b0Min / 2, 175.0f, 8.0f * dbl});
  // Only missing hoops or a non-positive pitch stop here; a pitch above the maximum is listed but
  // the checks go on.
  if (ControlloPassoDiametroStaffe(lista, finestra, diametroMin, "EC8 #5.5.3.2.2(12,a)", passoMax,
                                   dch ? "EC8 #5.5.3.2.2(12,b)" : "EC8 #5.4.3.2.2(11,a)"))
    return;
  // DCM sets no hoop diameter of its own: that of every column.
  if (!dch) Normative3274::ControlloDiametroStaffe(lista, "EC2 #9.5.3(1)");
  // DCH asks expression 5.15 in every critical zone, DCM only in the one at
  // the foot of a column at the base of the building.
  const bool allaBase = p.SezioneInferiore && Stato.PilastroDiBase;
  const bool confinamento = dch || allaBase;

  float centrale = 0;
  const float omegaWd = RapportoMeccanicoStaffe(centrale);
  std::string prefisso = "Insufficiente duttilità di curvatura";
  // The critical boxes are reset to black so a red set by an earlier run does not linger; the
  // central box is never coloured.
  for (int i : {0, 2}) finestra.Controllo("txtOmegaWd", i).SetForeColor(platform::QBColor(0));
  auto scrivi = [&](int i, float omega) {
    platform::Control& casella = finestra.Controllo("txtOmegaWd", i);
    casella.SetText(Formattazione::Formato(omega, "0.0000"));
  };
  if (p.Circolare()) {
    scrivi(2, omegaWd);
  } else {
    scrivi(1, centrale);
    scrivi(0, omegaWd);
    prefisso += " in direzione ";
  }
  const std::string suffisso =
      dch ? "  - EC8 #5.5.3.2.2(9) coincidente con #5.4.3.2.2(8)" : "  - EC8 #5.4.3.2.2(8)";
  // With a zero ductility the demand becomes −0.035, so confinement passes. The message is the
  // only sign of it.
  if (confinamento && DuttilitaCurvatura() == 0)
    platform::MsgBox(p.SezioneInferiore ? "MuFi=0 per la sezione inferiore"
                                        : "MuFi=0 per la sezione superiore");

  const float s = p.StaffePassoCritico();
  for (bool direzioneY : {false, true}) {
    if (direzioneY && p.Circolare()) break;
    float richiesto = 0;
    // ConfinamentoVerificato is called before the class test so that ValoriStaffe is stored even
    // where no confinement is asked.
    if (ConfinamentoVerificato(direzioneY, omegaWd, richiesto) || !confinamento) continue;
    lista.push_back(p.Circolare() ? prefisso : prefisso + (direzioneY ? "Y:" : "X:"));
    lista.push_back(
        std::isinf(richiesto)
            ? ConfinamentoImpossibile(s)
            : "  - Omega_wd deve essere >= " + FormattaValore(richiesto) + " (passo <= " +
                  Intero(std::nearbyint(Quoziente(static_cast<double>(s) * omegaWd, richiesto))) +
                  " mm)");
    lista.push_back(suffisso);
  }

  // At the base DCH asks 0.12 and DCM 0.08; DCH asks 0.08 in every other
  // critical zone, DCM nothing.
  float minimo = 0;
  std::string testoMinimo;
  if (allaBase) {
    minimo = dch ? 0.12f : 0.08f;
    testoMinimo = dch ? "Omega_wd alla base del pilastro deve essere >= 0.12 - EC8 #5.5.3.2.2(10)"
                      : "Omega_wd alla base del pilastro deve essere >= 0.08 - EC8 #5.4.3.2.2(9)";
  } else if (dch) {
    minimo = 0.08f;
    testoMinimo = "Omega_wd nella zona critica deve essere >= 0.08 - EC8 #5.5.3.2.2(10)";
  }
  // Zero where neither class asks a minimum.
  Stato.ValoriStaffe(12) = minimo;
  if (minimo > 0 && omegaWd < minimo) {
    for (int i : {0, 2}) finestra.Controllo("txtOmegaWd", i).SetForeColor(platform::QBColor(12));
    lista.push_back(testoMinimo);
  }

  if (!p.Circolare())
    ControlloBarreLegate(lista, dch ? 150.0f : 200.0f,
                         dch ? "EC8 #5.5.3.2.2(12,c)" : "EC8 #5.4.3.2.2(11,b)");
}

// A pitch below zero is as unusable as a zero one.
bool ControlloPassoDiametroStaffe(Prescrizioni& lista, platform::Form& finestra, int diametroMin,
                                  const std::string& clausolaDiametro, float passoMax,
                                  const std::string& clausolaPasso) {
  const Sismica::Pilastro& p = Colonna();
  // With no hoops at all the boxes are emptied and the remaining checks are skipped.
  if (p.StaffeNumTot() < 1) {
    lista.push_back(Sismica::Pilastro::StaffeMancanti(p.SezioneInferiore, !p.SezioneInferiore));
    SvuotaOmega(finestra);
    return true;
  }
  bool fallito = false;
  const float critico = p.StaffePassoCritico();
  const float centrale = p.StaffePassoCentrale();
  // The negated test also treats negative and NaN pitches as zero.
  if (!(critico > 0)) {
    lista.push_back("ATTENZIONE - Passo staffe nullo nella zona critica!");
    fallito = true;
  }
  if (!(centrale > 0)) {
    lista.push_back("ATTENZIONE - Passo staffe nullo nella zona centrale!");
    fallito = true;
  }
  if (critico > passoMax)
    lista.push_back("Il passo delle staffe nella zona critica deve essere <= " +
                    FormattaValore(passoMax) + " mm - " + clausolaPasso + ".");
  // The central pitch is refused only beyond both limits.
  const float lato =
      p.Circolare() ? 2.0f * p.RaggioPilastro() : std::min(p.bSezione(), p.hSezione());
  const int fiMin = p.fiBarrePilastroMin();
  // A column with no bar diameter uses 400 mm. E.g. a smallest bar of 14 and a side of 300 give
  // min(280, 300, 400) = 280 mm.
  const float centraleMax = std::min({fiMin > 0 ? 20.0f * fiMin : 400.0f, lato, 400.0f});
  if (centrale > centraleMax && centrale > passoMax)
    lista.push_back("Il passo delle staffe nella zona centrale deve essere <= " +
                    FormattaValore(centraleMax) + " mm" + " - EC2 #9.5.3(3).");
  // Only a DuttilitaMedia of exactly 0 runs this, though Dch counts other values as high too.
  if (Stato.DuttilitaMedia == 0 && p.StaffeDiametroMinimo() < diametroMin)
    lista.push_back("Il diametro delle staffe nella zona critica deve essere >= " +
                    std::to_string(diametroMin) + " - " + clausolaDiametro + ".");
  return fallito;
}

void ControlloBarreLegate(Prescrizioni& lista, float distanzaMax, const std::string& clausola) {
  const Sismica::Pilastro& p = Colonna();
  if (p.Circolare()) return;
  const Sismica::BarreAncorate esito = p.StaffeDistanzeBarreAncorate();
  if (esito.Legate == 0) {
    lista.push_back("Nessuna barra è legata");
  } else if (esito.DistanzaMax > distanzaMax) {
    lista.push_back("La distanza massima fra barre legate = " + TestoSingolo(esito.DistanzaMax) +
                    " mm deve essere <= " + TestoSingolo(distanzaMax) + " mm" + " - " + clausola +
                    ".");
    // The gap rule is stated only when the spacing limit is already exceeded.
    if (esito.Lacuna) lista.push_back("Almeno una barra ogni due deve essere legata.");
  }
}

float RapportoMeccanicoStaffe(float& centrale) {
  const Sismica::Pilastro& p = Colonna();
  double volume = 0;
  float area = 0;
  const double rapporto = p.StaffeVolumeRapporto(volume, area);
  // Slots 7 and 8 take the volume and area filled in by StaffeVolumeRapporto.
  Stato.ValoriStaffe(7) = volume;
  Stato.ValoriStaffe(8) = area;
  centrale = static_cast<float>(Quoziente(rapporto, p.StaffePassoCentrale()) * AcciaioSuCls());
  // The same hoop ratio over the critical pitch instead of the central one.
  return static_cast<float>(Quoziente(rapporto, p.StaffePassoCritico()) * AcciaioSuCls());
}

bool ConfinamentoVerificato(bool direzioneY, float omegaWd, float& omegaRichiesto) {
  const float s = Colonna().StaffePassoCritico();
  omegaRichiesto = OmegaRichiesto(direzioneY, omegaWd, s);
  // A non-positive pitch always fails, even against a zero demand. The demand is still written out
  // for the caller.
  return s > 0 && omegaWd >= omegaRichiesto;
}

// alpha = alpha_n alpha_s. A demand that needs no confinement is met by
// any; one that needs some is met by none where alpha is 0: infinite.
float OmegaRichiesto(bool direzioneY, float omegaWd, float passo) {
  const Sismica::Pilastro& p = Colonna();
  float b0 = 0;
  float h0 = 0;
  p.AreaConfinata(b0, h0);
  const Efficacia efficacia = EfficaciaConfinamento(passo, b0, h0);
  double bc = p.bSezione();
  double nucleo = b0;
  // In Y a rectangle uses h and h0; a circle always uses b and its core diameter.
  if (!p.Circolare() && direzioneY) {
    bc = p.hSezione();
    nucleo = h0;
  }
  const double mu = DuttilitaCurvatura();
  const double epsYd =
      Quoziente(VariabiliPubbliche::Stato.Fyd[0], VariabiliPubbliche::Stato.ModuloEs);
  const double alfa = efficacia.n * efficacia.s;
  // 30·mu·nu_d·eps_yd·bc/b0 − 0.035, e.g. mu = 10, nu_d = 0.3, eps_yd = 0.001955 and bc/b0 = 1.2
  // give ≈ 0.176, which is 0.275 at alpha = 0.64.
  const double domanda = 30 * mu * p.Nud() * epsYd * Quoziente(bc, nucleo) - 0.035;
  // A demand of zero or below needs no omega whatever alpha is; a positive one with alpha = 0
  // can't be met.
  double quoto = domanda <= 0 ? 0 : std::numeric_limits<double>::infinity();
  if (alfa > 0) quoto = domanda / alfa;
  // Keeps the narrowing within float's range: any quotient too large for float becomes float
  // infinity.
  const float richiesto = quoto > std::numeric_limits<float>::max()
                              ? std::numeric_limits<float>::infinity()
                              : static_cast<float>(quoto);
  auto& valori = Stato.ValoriStaffe;
  // Slots 15–17 are shared by both directions, so they end up holding the last direction computed.
  valori(9) = omegaWd;
  valori(direzioneY ? 11 : 10) = richiesto;
  valori(direzioneY ? 14 : 13) = bc;
  valori(15) = mu;
  valori(16) = efficacia.n;
  valori(17) = efficacia.s;
  return richiesto;
}

float TaglioCapacitaEc8(double m1, double m2, float lunghezza, Normative3274::TestiTaglio& testi) {
  // Each end's moment is scaled by its ratio capped at 1. A ratio of zero, negative or NaN leaves
  // the moment whole: 0.8 gives 0.8, while 1.4 and 0 both give 1.
  auto fattore = [](float rapporto) {
    const float f = std::min(1.0f, rapporto);
    return f > 0 ? f : 1.0f;
  };
  float v = 0;
  // Only the magnitudes are used, with a factor of 1.3 under DCH and 1.1 under DCM.
  Normative3274::TaglioCapacita(fattore(Stato.RapportoMomentiInf) * std::fabs(m1),
                                fattore(Stato.RapportoMomentiSup) * std::fabs(m2), lunghezza, v,
                                Dch() ? 1.3f : 1.1f, testi);
  return v;
}

}  // namespace Eurocod8
