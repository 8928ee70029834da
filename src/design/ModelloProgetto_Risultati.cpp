// Rounding, the texts of the results and the steel incidence.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/SezioneCA.h"
#include "design/ModelloProgetto.h"
#include "model/Formato.h"
#include "model/VariabiliPubbliche.h"
#include "platform/MsgBox.h"

using VariabiliPubbliche::FormattaArea;
using VariabiliPubbliche::Stato;

namespace {

// The colours of the bottom-bar and top-bar displays.
constexpr platform::Colore ColoreInferiori = 0xFFC0C0;
constexpr platform::Colore ColoreSuperiori = 0xC0C0FF;

// Provided over required, less one, in per cent with its sign: "+4.3%".
std::string Eccedenza(double fornita, double richiesta) {
  const double percento = 100 * (fornita / richiesta - 1);
  const std::string testo = Formattazione::Formato(percento, "0.0");
  // A negative value already starts with '-', so the plus sign is put in only otherwise: 1043 over
  // 1000 gives "+4.3%", 950 over 1000 gives "-5.0%".
  return (testo[0] == '-' ? "" : "+") + testo + "%";
}

}  // namespace

// With a positive step the value goes up to the next multiple of it: first the nearest multiple,
// then one more step if that fell below. With step 5, 23 gives 4.6, then 5, so 25; 21 gives 4.2,
// then 4, so 20, which is below 21, so 25. A value already on a multiple stays as it is.
float ModelloProgetto::Arrotonda(double valore, double passo) {
  if (passo > 0) {
    double arrotondato = std::nearbyint(valore / passo) * passo;
    if (arrotondato < valore) arrotondato += passo;
    return static_cast<float>(arrotondato);
  }
  // Five significant digits; values above 1 keep all their integer digits.
  if (valore == 0 || !std::isfinite(valore)) return static_cast<float>(valore);
  // intere counts the integer digits. 123.456 has log10 2.09, so 3, and two decimals are kept:
  // 123.46. 0.0012345678 gives -2, so seven decimals: 0.0012346. The tiny addend keeps an exact
  // power of ten such as 1000 at four digits when its logarithm comes out just under 3.
  const int intere = static_cast<int>(std::floor(std::log10(std::fabs(valore)) + 0.000001)) + 1;
  // From five integer digits on, no decimals are kept: 1234567 stays 1234567.
  const int decimali = (std::fabs(valore) <= 1 || intere < 5) ? 5 - intere : 0;
  const double scala = std::pow(10.0, decimali);
  return static_cast<float>(std::round(valore * scala) / scala);
}

// Builds the bar text of one zone. Holders come first, as "2φ8", when the stirrups have legs; then
// each diameter that has bars, as "nφd", joined by "+". combinazione is read from index 1 and
// diametri from 0, so entry j pairs with diametri[j-1].
std::string ModelloProgetto::ArmaturaTesto(const std::vector<int>& diametri,
                                           const Combinazione& combinazione,
                                           const std::vector<float>& fisse,
                                           const std::vector<int>& esclusi) const {
  std::string testo;
  if (Stato.NumeroBracci > 0)
    testo = std::to_string(Stato.NumeroBracci) + "φ" + std::to_string(Stato.DiametroReggistaffe);
  std::size_t gruppo = 0;
  for (std::size_t j = 1; j <= diametri.size(); ++j) {
    int n = static_cast<int>(combinazione[j]) + BarreFisseNumero(static_cast<int>(j), fisse);
    if (n <= 0) continue;
    // The left-out counts are taken by group, not by j: a diameter with no bars uses no entry.
    // With diameters 14, 16, 20, bar counts 2, 0, 3 and esclusi {0,1}, 14 takes entry 0 and shows
    // 2φ14; 16 is skipped; 20 takes entry 1 and shows 2φ20.
    if (gruppo < esclusi.size()) n -= esclusi[gruppo];
    ++gruppo;
    if (n <= 0) continue;
    if (!testo.empty()) testo += "+";
    testo += std::to_string(n) + "φ" + std::to_string(diametri[j - 1]);
  }
  return testo;
}

// Maps 2, 4 and 6 stirrup legs to the codes used for plotting. Any other count shows a message and
// gives 0.
int ModelloProgetto::CodiceStaffa(int bracci) {
  switch (bracci) {
    case 2:
      return 1;
    case 4:
      return 5;
    case 6:
      return 6;
    default:
      platform::MsgBox("N° di bracci delle staffe non previsto per il plottaggio");
      return 0;
  }
}

float ModelloProgetto::IncidenzaAcciaio(float AsEffettiva, float AsCompressaEff) {
  // The beam is built first, so the stirrup set whose weight is read is the current one.
  TraveCompone();
  double staffe = 0;  // kg per metre of beam
  if (!Stato.SenzaStaffe && PassoStaffe > 0 && StaffeValide)
    staffe = 1000 / PassoStaffe * Trave->StaffeCamp().Peso();
  // mm² times 7850 kg/m³ over 10^6 gives kg per metre: 1000 mm² weighs 7.85 kg/m. Divided by the
  // rounded section in m² this becomes kg/m³: over 300 by 500 mm, 0.15 m², it is 52.3.
  const double longitudinali = (AsEffettiva + AsCompressaEff) * 7850.0 / 1000000;
  // Over the concrete of the section drawn, whose bars and stirrups these are.
  return static_cast<float>((staffe + longitudinali) /
                            (static_cast<double>(AltezzaArrotondata) * BaseArrotondata / 1000000));
}

void ModelloProgetto::OsservazioniScrive(const std::string& testo) {
  // A remark already in the box, as a whole line, is not said again.
  const std::string righe = "\r\n" + Osservazioni + "\r\n";
  // Putting line breaks around both the box and the remark lets the first and last lines match as
  // well, while part of a line does not. With "Taglio ok" in the box, the remark "Taglio" is not
  // found as a whole line and is added.
  if (righe.find("\r\n" + testo + "\r\n") != std::string::npos) return;
  // The separator goes in only between remarks, so the box never starts with an empty line.
  if (!Osservazioni.empty()) Osservazioni += "\r\n";
  Osservazioni += testo;
}

// Shows the shear-code notice at most once until called with azzera true, and only when Normativa
// is 0. ProgettaTaglio calls it for every allowable-stress design.
void ModelloProgetto::MessaggioNormativa(bool azzera) {
  if (azzera) {
    avvisoNormativa_ = false;
  } else if (Stato.Normativa == 0 && !avvisoNormativa_) {
    platform::MsgBox("Il progetto a taglio con il Metodo n viene eseguito secondo DM '96");
    avvisoNormativa_ = true;
  }
}

TestiRisultati ModelloProgetto::RisultatiTesti() {
  // Starts from the shear texts that ProgettaTaglio left in taglio_, so the shear has to be
  // designed before these texts are built.
  TestiRisultati t = taglio_;
  // The dimensions are rounded first because the ratio, the incidence and the warnings below all
  // read them.
  DimensioniArrotondate();
  // In each pair, slot 0 holds the tension bars when SegnoMomento is 1 and the compression bars
  // otherwise; the background colour below follows the same choice.
  const std::size_t tesa = SegnoMomento == 1 ? 0 : 1, compressa = 1 - tesa;
  // The bars drawn: those left out are counted nowhere.
  float fuoriTesa = 0, fuoriCompressa = 0;
  const std::vector<int> escluseTese = BarreEscluse(true, &fuoriTesa);
  const std::vector<int> escluseCompresse = BarreEscluse(false, &fuoriCompressa);
  // The areas shown are the effective ones less the bars that cannot be built, so As, the ratios
  // and the incidence all agree with the drawing.
  const float As = AsTesaEffettiva - fuoriTesa, As1 = AsCompressaEffettiva - fuoriCompressa;
  t.LblArmatura[tesa] = ArmaturaTesto(DiametriTesi, CombinazioneTesa, BarreFisseTese, escluseTese);
  t.LblArmatura[compressa] = ArmaturaTesto(DiametriCompressi, CombinazioneCompressa,
                                           BarreFisseCompresse, escluseCompresse);
  t.txtAsMin[tesa] = FormattaArea(AsTesa);
  t.LblAsMin[tesa] = "As min";
  t.txtAs[tesa] = FormattaArea(As);
  t.LblAs[tesa] = "As";
  t.txtAsPerc[tesa] = Eccedenza(As, AsTesa);
  t.lblArea = Stato.UnitaLunghezza + "²";
  t.txtAsMin[compressa] = FormattaArea(AsCompressa);
  t.LblAsMin[compressa] = "A's min";
  t.LblAs[compressa] = "A's";
  t.txtAs[compressa] = FormattaArea(As1);
  // When no compression area is required, the excess has nothing to be measured against, so a dash
  // is shown.
  t.txtAsPerc[compressa] = AsCompressa > 0 ? Eccedenza(As1, AsCompressa) : "-";
  // Compression steel over tension steel: 250 against 1000 mm² gives "25%".
  t.txtAsSuAs1 = Formattazione::Formato(100 * As1 / As, "0") + "%";
  // The tension ratio over b·d, in per cent: 1000 mm² on 300 by 460 mm gives 0.7246, shown as
  // "0.72".
  t.LabelRo_s = Formattazione::Formato(
      100 * As / (static_cast<double>(AltezzaUtileArrotondata) * BaseArrotondata), "0.00");
  t.LabelRo_sBackColor = SegnoMomento == 1 ? ColoreInferiori : ColoreSuperiori;
  if (Stato.SenzaStaffe)
    t.lblTaglioResistente =
        "Taglio Resistente = " + VariabiliPubbliche::FormattaValore(TaglioResistente / 1000) +
        " kN";
  else
    t.lblTaglio8 = "a " + std::to_string(Stato.NumeroBracci) + " bracci";
  t.txtIncidenzaAcciaio =
      Formattazione::Formato(IncidenzaAcciaio(As, As1), "0.0");
  const std::string avvisi = AvvisiCostruzione();
  // The construction warnings are joined for display only and never stored in Osservazioni, so
  // building the texts again does not repeat them. The line break goes in only when both parts
  // have text.
  t.txtOsservazioni = Osservazioni + (Osservazioni.empty() || avvisi.empty() ? "" : "\r\n") + avvisi;
  return t;
}

std::string ModelloProgetto::AvvisiCostruzione() {
  std::string avvisi;
  auto aggiungi = [&avvisi](const std::string& testo) {
    avvisi += (avvisi.empty() ? "" : "\r\n") + testo;
  };
  // b·h of the rounded section, used for the 4% check on the tension bars drawn: 300 by 500 mm
  // allows 6000 mm².
  const double bh = static_cast<double>(BaseArrotondata) * AltezzaArrotondata;
  const float As = AsDisegnata(true);
  if (As > 0.04 * bh)
    aggiungi("Armatura tesa pari al " + Formattazione::Formato(100 * As / bh, "0.0") +
             "% di b·h, oltre il 4%: aumentare le dimensioni della sezione.");
  if (const std::string minima = AvvisoAsMinima(); !minima.empty()) aggiungi(minima);
  // Rounded up at the four digits shown: never a width under the least.
  auto base = [](float mm) { return " una base di " + LunghezzaTesto(PerEccesso(mm)) + "."; };
  // Two passes, tension zone first: bottom then top when SegnoMomento is 1, the reverse otherwise.
  for (const bool inferiore : {SegnoMomento == 1, SegnoMomento != 1}) {
    const std::string zona = inferiore ? "inferiori" : "superiori";
    if (!UnaFila(BaseArrotondata, inferiore)) {
      // Separates bars that fit at the least spacing once stacked in layers from bars that do not
      // fit even then. Both texts give the width that a single layer would need.
      const bool tenuto = Trave->InterferroTenuto(inferiore);
      aggiungi("Le barre " + zona +
               (tenuto ? " non stanno in un solo strato: con l'interferro minimo occorre"
                       : " non hanno l'interferro minimo neppure in più strati: occorre") +
               base(LarghezzaUnaFila(inferiore)));
    }
    // The beam is back at the rounded width: its bars left out there.
    if (const int fuori = Trave->FerriEsclusi(inferiore); fuori > 0)
      aggiungi(fuori == 1 ? std::string("1 barra ") + (inferiore ? "inferiore" : "superiore") +
                                " non si può costruire nella sezione: non è disegnata né contata."
                          : std::to_string(fuori) + " barre " + zona +
                                " non si possono costruire nella sezione: non sono disegnate né "
                                "contate.");
  }
  // Checked on the rounded width, like the bar zones: the holders must be spaced apart inside it.
  if (!InBase(BaseArrotondata, [this] { return Trave->ReggiDistanziati(); }))
    aggiungi("I reggistaffe non hanno l'interferro minimo: occorre" + base(LarghezzaReggi()));
  return avvisi;
}

// Width of one layer holding the zone's bars together with the holders. n counts both, somma adds
// their diameters and fiMax is the largest. Two holders φ8 with 3φ16 give n 5, somma 64 and fiMax
// 16. A zone with nothing in it needs 0.
float ModelloProgetto::LarghezzaZona(const std::vector<int>& diametri,
                                     const Combinazione& combinazione,
                                     const std::vector<float>& fisse) const {
  // Holders and bars of the zone side by side inside the stirrups.
  int n = Stato.NumeroBracci;
  double somma = n * Stato.DiametroReggistaffe, fiMax = n > 0 ? Stato.DiametroReggistaffe : 0;
  for (std::size_t j = 1; j <= diametri.size(); ++j) {
    const int nj = static_cast<int>(combinazione[j]) + BarreFisseNumero(static_cast<int>(j), fisse);
    if (nj <= 0) continue;
    n += nj;
    somma += nj * diametri[j - 1];
    fiMax = std::max(fiMax, static_cast<double>(diametri[j - 1]));
  }
  return n > 0 ? LarghezzaStrato(n, somma, fiMax) : 0;
}
