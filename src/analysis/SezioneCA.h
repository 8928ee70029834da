#pragma once
// One reinforced or prestressed concrete cross-section: outline, bars,
// tendons and the two action sets, with the results of the last analysis run
// on it. Units: mm, mm2, N, Nmm, N/mm2; strains as plain ratios.
//
// The members are split by theme: SezioneCA.cpp (data and input),
// SezioneCA_Slu.cpp (one ultimate-limit-state run at a neutral-axis angle),
// SezioneCA_Verifica.cpp (the verification the user asks for),
// SezioneCA_MetodoN.cpp and SezioneCA_Precompresso.cpp (the allowable-stress
// method, the prestress steps), SezioneCA_RisultatiMetodoN.cpp,
// SezioneCA_RisultatiSlu.cpp and SezioneCA_RisultatiFerri.cpp (results into
// the window); the other analyses and drawings go in SezioneCA_<Tema>.cpp.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/AcciaiSezione.h"
#include "analysis/DirezioneMomento.h"
#include "analysis/EsitoCalcoloMetodoN.h"
#include "analysis/EsitoCalcoloSlu.h"
#include "analysis/PuntiDominioMN.h"
#include "analysis/PuntiMomentoCurvatura.h"
#include "analysis/SezioneCAreagente.h"
#include "analysis/Staffe.h"
#include "analysis/TipiRottura.h"
#include "drawing/Plottaggio.h"
#include "model/Barra.h"
#include "model/Matrice.h"
#include "model/Poligono.h"
#include "model/Vettore.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

namespace Finestre {
class FinestraDominio;
class FinestraDominioMN;
class FinestraMomentoCurvatura;
}  // namespace Finestre

// The bars and tendons are private fields (AcciaiSezione); EpsCaviIniziale is
// filled by the prestress steps.
class SezioneCA : private AcciaiSezione {
 public:
  SezioneCA() = default;
  SezioneCA(const SezioneCA&) = delete;
  SezioneCA& operator=(const SezioneCA&) = delete;

  // Concrete outline; Poligono() and SetPoligono() are its other accessors.
  std::shared_ptr<::Poligono> Contorno = std::make_shared<::Poligono>();
  // Point about which the moments of the actions and the resisting moments
  // are taken.
  float xPtoCalcoloM = 0;
  float yPtoCalcoloM = 0;
  float Sig_c_max = 0;  // concrete stress at the most and least compressed fibre
  float Sig_c_min = 0;
  // Compressed part of the last result; the reacting section turned to the
  // neutral axis (allowable-stress method).
  std::shared_ptr<SezioneCAreagente> SezioneReagenteI = std::make_shared<SezioneCAreagente>();
  std::shared_ptr<SezioneCAreagente> SezioneReagenteRuotata =
      std::make_shared<SezioneCAreagente>();
  int nAsseNeutro = 0;  // lines held in aAssiNeutri, bAssiNeutri, cAssiNeutri
  float hUtile = 0;  // top fibre to the lowest steel, across the neutral axis
  int SezioneParzializzata = 0;  // StatoSezione
  int Tipo_Rottura = 0;  // TipoRottura
  double MomentoUltimoX = 0;  // resisting moments about (xPtoCalcoloM, yPtoCalcoloM)
  double MomentoUltimoY = 0;
  double Nlimite = 0;  // limit axial force of the last ultimate check
  // Outcome of the last CalcolaTramok1: the moments, the neutral axis and the
  // strains of the ultimate fields hold a result only when it is Riuscito.
  EsitoCalcoloSlu EsitoSlu = EsitoCalcoloSlu::NonEseguito;
  // Strain of each bar and tendon, elongation positive; for the tendons the
  // strain of the concrete beside them, without prestress or initial strain
  // (DeformazioniTotaliCavi adds it).
  Vettore<double> EpsFerri;
  Vettore<double> EpsCavi;
  std::string TipoPlottaggio;
  // Bar groups of a designed beam: bottom, top, top and bottom stirrup holders.
  std::vector<Barra> CollInf;
  std::vector<Barra> CollSup;
  std::vector<Barra> CollReggiSup;
  std::vector<Barra> CollReggiInf;
  float h1 = 0;  // depth and width of a designed rectangular beam
  float b1 = 0;
  float hTesto = 0;  // text height of the drawings
  // The stirrups of the designed beam, created on first use.
  Staffe& StaffeCamp() {
    if (!staffeCamp_) staffeCamp_ = std::make_unique<Staffe>(*this);
    return *staffeCamp_;
  }

  // Action sets [0] ultimate limit state, [1] service: N (compression
  // positive), Mx, My.
  void Sollecitazioni(const std::array<double, 2>& N, const std::array<double, 2>& Mx,
                      const std::array<double, 2>& My);
  // Only the ultimate set.
  void SollecitazioniSismica(double N, double Mx, double My);

  const Vettore<double>& CoordX() const { return Contorno->CoordX(); }
  const Vettore<double>& CoordY() const { return Contorno->CoordY(); }
  void SetCoordX(const Vettore<double>& x) { Contorno->SetCoordX(x); }
  bool AreaNulla() { return Contorno->AreaNulla(false); }
  template <class T>
  void Coordinate(const Vettore<T>& x, const Vettore<T>& y, int n) {
    Contorno->Coordinate(x, y, n);
  }
  std::shared_ptr<::Poligono> Poligono() const { return Contorno; }
  // Shares the given polygon as the outline (nullptr: a new empty one).
  void SetPoligono(std::shared_ptr<::Poligono> poligono);

  // A new reacting section of the whole section: a copy of the outline, the
  // bars and tendons with their prestress and initial strains, its ideal
  // properties computed. When given, vecchia lends its memory: the copy of
  // the outline goes into its polygon when nothing else holds that
  // (Poligono::CopiaIn), the steel into its arrays, which it loses.
  std::shared_ptr<SezioneCAreagente> CreaSezioneCaInteramenteReagente(
      SezioneCAreagente* vecchia = nullptr) const;

  // Bars and tendons (1-based arrays), modular ratios [0] bars, [1] tendons,
  // and the tendons' prestress (N/mm2, tension positive). Given tendons start
  // with no initial strain; with none, the tendon arrays keep their contents.
  void BarreDati(int nFerri, const Vettore<float>& xFerri, const Vettore<float>& yFerri,
                 const Vettore<float>& areeFerri, const std::array<float, 2>& rapportoN,
                 int nTrefoli, const Vettore<float>& xTrefoli, const Vettore<float>& yTrefoli,
                 const Vettore<float>& areeTrefoli, const Vettore<float>& precompressione);

  // Outline and bars into the main window's grids, as a section given by its
  // vertices.
  void EsportainMain() const;

  // The compressed part of the last ultimate run's outline, cut by its
  // neutral axis in the neutral-axis frame, into SezioneReagenteI.
  void SezioneReagenteSluCrea();
  // One ultimate calculation under action set 0 with the neutral axis at
  // angolo (degrees; turned by 180 for "S.L.U.-") on a fully reacting copy of
  // the section; the moments come back in the section's axes. A load the
  // steel present cannot balance ends it with failure type -1. Without
  // parteCompressa, for runs whose only result is the moments, the
  // compressed part (SezioneReagenteI) is not cut again.
  void CalcolaTramok1(double angolo, bool parteCompressa = true);
  // Radius of the round bar of area aree(i).
  static double RaggioFerro(int i, const Vettore<float>& aree);
  // Why the input of a run has no physical meaning; empty when it has.
  std::string DatiNonValidi() const;

 private:
  friend struct SezioneProva;

  std::unique_ptr<Staffe> staffeCamp_;

  std::array<double, 2> SollecitazioneN{};
  std::array<double, 2> SollecitazioneMx{};
  std::array<double, 2> SollecitazioneMy{};
  // Action set of the running analysis as a load point about the origin:
  // (My + N*xPto, Mx + N*yPto, N).
  double MomentoYPunto = 0;
  double MomentoXPunto = 0;
  double NPunto = 0;
  // Neutral-axis lines a*x + b*y + c = 0 in the section's axes.
  Vettore<double> aAssiNeutri;
  Vettore<double> bAssiNeutri;
  Vettore<double> cAssiNeutri;
  float dNeutroSlu = 0;  // neutral-axis depth from the top fibre
  // Roto-translation T(1..6) of the last ultimate run, to the neutral-axis
  // frame and back.
  Vettore<double> MatriceSlu = Vettore<double>(1, 6);
  Vettore<double> MatriceSluInversa = Vettore<double>(1, 6);
  std::shared_ptr<SezioneCAreagente> SezioneReagenteSlu = std::make_shared<SezioneCAreagente>();
  float EpsCmaxSlu = 0;  // top and bottom concrete strain, strain of the lowest steel
  float EpsCminSlu = 0;
  float EpsSmaxSlu = 0;

  // ---- Verification and allowable-stress method (SezioneCA_Verifica.cpp,
  // SezioneCA_MetodoN.cpp, SezioneCA_Precompresso.cpp,
  // SezioneCA_RisultatiMetodoN.cpp, SezioneCA_RisultatiSlu.cpp,
  // SezioneCA_RisultatiFerri.cpp)
 public:
  // Outcome of the last allowable-stress run.
  EsitoCalcoloMetodoN EsitoMetodoN = EsitoCalcoloMetodoN::NonEseguito;
  // Depth of the compressed concrete of the allowable-stress method, across
  // the neutral axis.
  float yMaxCalcestruzzoMetodoN = 0;

  // The verification of TipoVerifica, its results written into the window
  // (the allowable-stress ones into the main window).
  void CalcolaSezioneCA(platform::Form& finestra);
  // The one box of a run refused: "Calcolo non eseguito: dati non validi."
  // over the reason, whichever check found it.
  static void MostraDatiNonValidi(const std::string& motivo,
                                  platform::Icona icona = platform::Icona::Critica);
  // Ultimate verification: the prestress step, then the run and its results,
  // none when a property calculation failed after the count fallite.
  void PressoFlessioneSlu(platform::Form& finestra, int fallite);
  void PressoFlessioneSluSub(platform::Form& finestra, int fallite);

  // Allowable-stress method under the service set (element 1) of the actions,
  // with the tendons' prestress added to the load when prestressed. The
  // neutral axis is found by fixed point in at most nMaxPassi passes.
  void PressoFlessioneMetodoN(int nMaxPassi = 100);
  // Adds the tendons' resultant to the service load and moves its point of
  // application (with no net force, adds the couple to the service moments);
  // both stay in the section after the run.
  void PressoFlessioneMetodoNPrecompresso(int nMaxPassi = 100);
  void PressoFlessioneMetodoNsub(int nMaxPassi = 100);
  // Initial tendon strains of an ultimate verification: prestress / Es, or,
  // with the decompression, that plus the elastic shortening of the concrete
  // under the prestress alone.
  void PressoFlessioneSluPrecompresso();
  void PressoFlessioneSluPrecompressoConDecompressione();
  // R: a copy of the reacting section S turned into the frame where the
  // neutral axis of the load runs along x, the compressed side up.
  void SezioneReagenteRuotataCrea(const SezioneCAreagente& S, SezioneCAreagente& R);
  // True when the load point (already set) needs steel that R does not have;
  // sets SezioneParzializzata to -2 then, to -1 for a load outside the
  // outline's convex hull that the steel must carry.
  bool BarreInsufficienti(double N, const SezioneCAreagente& R);
  // Why no state carries the load point (already set) on a section whose
  // steel R holds, though it passed BarreInsufficienti: steel in one line
  // and no concrete on the side that balances the load's moment about it
  // (with the load on the line, concrete on one side only, unless soloBarre:
  // the bars alone carry it; with bars only, the load off the line), or a
  // compression on the edge of the outline's hull without steel. Empty when
  // a state may carry it.
  std::string CausaSenzaEquilibrio(const SezioneCAreagente& R, bool soloBarre);
  // The allowable-stress results into the main window.
  void RisultatiMetodoN();
  // Total strain of each of the first n tendons of eps (32-bit): plus
  // prestress / Es in "Metodo n", plus the initial strain at the ultimate
  // limit state. Empty when eps has fewer than n elements.
  Vettore<double> DeformazioniTotaliCavi(int n, const Vettore<double>& eps) const;

 private:
  // The convex hull of the outline, built again only when its vertices change.
  const ::Poligono& InviluppoContorno();
  struct Inviluppo {
    Vettore<double> x, y;  // the outline it was built from
    int n = -1;
    ::Poligono poligono;
  } inviluppo_;

  // The load point of action set k (0 ultimate, 1 service) about the origin.
  void PuntoDiCarico(int k);
  void DimensionaAssiNeutri(int n);
  // Bars and tendons of this section into a reacting section.
  void CaricaBarre(SezioneCAreagente& R) const;
  // Steel in one line through (px, py), of the given length to the farthest
  // steel, with the unit normal (nx, ny); at one point when the length is
  // within zero. None without steel or with steel that spans an area.
  struct LineaAcciaio {
    double px, py, lunghezza, nx, ny;
  };
  std::optional<LineaAcciaio> LineaDiAcciaio(double zero) const;
  // The outline's size, or its distance from the origin if larger.
  double MisuraContorno() const;
  // The moment of the load point (already set) about the steel's line, and
  // whether it is nil within the rounding of the input: a few roundings of
  // a 32-bit coordinate of the outline's measure, or of the moment point's
  // distance from the origin if larger, times N, or a billionth of
  // the load's moment about the line's first point. At one point (steel
  // within zero of it): whether the load is there.
  bool CaricoSullaLinea(const LineaAcciaio& linea, double zero, double& momento) const;
  // A load point on the steel's line within rounding is put on it: the bars
  // alone have no stiffness across it.
  void CaricoSullaLineaAcciaio();
  // Prestress resultant of the tendons and its moments about the origin
  // (force times x, times y), added to the three values.
  void RisultanteCavi(double& NR, double& MyR, double& MxR) const;
  // A tension that the bars alone carry: their own axis, recorded as pass 1,
  // leaves the whole outline on its tensioned side. Otherwise R is the whole
  // section again.
  bool SoloBarreInEquilibrio(SezioneCAreagente& R);
  // The neutral axis by passes from R, the whole section: whether one came
  // to rest within nMaxPassi. A pass whose axis misses the outline under
  // tension leaves the bars alone; their own axis compresses concrete,
  // which then reacts.
  bool AsseNeutroPerPassi(SezioneCAreagente& R, int nMaxPassi);
  // One pass: the neutral axis i of R, then R's concrete cut by it.
  void PassoAsseNeutro(SezioneCAreagente& R, int i, int& stato);
  // R's concrete cut by the zero line of the plane, recorded as axis i, on
  // the side where the plane compresses.
  void TagliaAsse(SezioneCAreagente& R, int i, const SezioneCAreagente::Piano& piano, int& stato);
  // R's concrete cut by the line asse, recorded as axis i, on the side of
  // the homogeneous point riferimento.
  void TagliaAsse(SezioneCAreagente& R, int i, const std::array<double, 3>& asse,
                  const std::array<double, 3>& riferimento, int& stato);
  // Whether R, cut by axis i with the state stato, is in equilibrium: its
  // own neutral axis lies where it was cut, or misses the outline as axis i
  // did, on the same side.
  bool AsseNeutroFermo(SezioneCAreagente& R, int i, int stato);
  // A run that found no equilibrium: no axis, no stresses.
  void SegnaSenzaEquilibrio();
  void RisultatiSoloBarre(platform::Form& finestra);
  // The box of a load without equilibrium: motivo, or else the reason that
  // N's sign gives.
  static void MessaggioEquilibrioImpossibile(double N, const std::string& motivo = "");
  // Why the last allowable-stress run found no equilibrium, when the reason
  // is not the sign of N.
  std::string motivoSenzaEquilibrio_;

  void MostraRisultatiSlu(platform::Form& finestra);
  // What a failed ultimate run writes: why, and no results.
  void MostraFallimentoSlu(platform::Form& finestra) const;
  void TestoTipoRottura(std::string& testo, int& colore, int tipo) const;
  // The yield state of the most elongated tendon (tipo 1) or bar (0) after testo.
  void StatoAcciaio(std::string& testo, int& colore, int tipo) const;
  // 1 yielded, 0 elastic, -1 shortened, -2 no steel.
  int StatoSnervamento(int n, const Vettore<double>& eps, int tipo) const;
  void MostraRisultatiSluLembi(platform::Form& finestra, double My, double x, double sigmaInf,
                               double epsInf, double sigmaSup, double epsSup) const;
  void MostraRisultatiSluParzializzata(platform::Form& finestra, double My, double d, double x,
                                       double sigmaC, double epsC) const;
  void AvvisoReagenteTrazione();
  // True, after telling the user why, when the run must be refused: for
  // DatiNonValidi, or else for altro, a reason of the caller's own inputs.
  bool RifiutaDatiNonValidi(const std::string& altro = "");

  void MostraTensioneFerri(int nB, const Vettore<double>& epsB, int nC,
                           const Vettore<double>& epsC, platform::Form& finestra,
                           bool elastico) const;
  void MostraTensioneCavi(int nC, const Vettore<double>& epsC, platform::Form& finestra,
                          bool elastico) const;
  void MostraDeformazioneFerri(int nB, const Vettore<double>& epsB, int nC,
                               const Vettore<double>& epsC, platform::Form& finestra) const;
  void MostraDeformazioneCavi(int nC, const Vettore<double>& epsC,
                              platform::Form& finestra) const;

  bool AvvisoReagenteTrazioneMostrato = false;

  // ---- Section drawing (SezioneCA_Plot.cpp)
 public:
  // The whole section under the load and under the reversed load, kept by
  // the allowable-stress method when the concrete is taken as wholly
  // reacting (SezioneParzializzata 2); both are drawn.
  std::shared_ptr<SezioneCAreagente> SezioneInteraCarico = std::make_shared<SezioneCAreagente>();
  std::shared_ptr<SezioneCAreagente> SezioneInteraCaricoInverso =
      std::make_shared<SezioneCAreagente>();

  // -1 for a stress below 0, else +1.
  static short TensioneBarraSegno(float sigma);

  // Maps the box onto the device and surface of the last PlottaSezione, in
  // the drawing area that device uses. False when the mapping was refused
  // (a surface without area): nothing can be drawn.
  bool PltInizializza(double xMin, double xMax, double yMin, double yMax, double offset);
  // Draws the section on the device ("VIDEO" with its surface, "STAMPANTE",
  // "DXF", "DWG"): axes, outline, bars and tendons, the moment point and,
  // with results, neutral axes, steel stresses, the reacting part with its
  // stresses and ellipse, the integration rectangles. Device, surface and
  // hTesto stay for the drawings that follow.
  void PlottaSezione(const std::string& dispositivo, platform::Oggetto* oggetto);
  void PlottaSoloSezione(const std::string& dispositivo, platform::Oggetto* oggetto) {
    PlottaSezione(dispositivo, oggetto);
  }
  // The neutral axes of the solution, clipped to the window of the four
  // corners: the last one only, or all with VisAssiNeutri; the last at
  // width 2.
  void PlottaAssiNeutri(const Vettore<double>& xAngoli, const Vettore<double>& yAngoli) const;
  // The integration rectangles of the last ultimate run, in section axes.
  void PlottaRettangolini() const;
  // The stress of each bar (kind 0) and tendon (kind 1) written at its centre.
  void PltTensioniBarre(double altezzaTesto, int nB, const Vettore<float>& xB,
                        const Vettore<float>& yB, const Vettore<double>& epsB, int nC,
                        const Vettore<float>& xC, const Vettore<float>& yC,
                        const Vettore<double>& epsC) const;

 private:
  void PlottaFerriECavi() const;
  // Circles of one steel group; with results, coloured by the sign of the stress.
  void PlottaFerri(int n, const Vettore<float>& x, const Vettore<float>& y,
                   const Vettore<float>& aree, const Vettore<double>& eps, int tipo) const;
  void PlottaSezioneReagente(const SezioneCAreagente& reagente, double marcatore,
                             double altezzaTesto, int colore) const;
  void ScriveTensioniFerri(double altezzaTesto, int n, const Vettore<float>& x,
                           const Vettore<float>& y, const Vettore<double>& eps, int tipo) const;
  // The beam detailing of a designed rectangular section, drawn instead of
  // everything else when TipoPlottaggio is "CON-STAFFE" (SezioneCA_Staffe.cpp).
  void PlottaSezioneStaffe();

  Plottaggio PltSezione;
  std::string DispositivoPlt;  // device and surface of the last PlottaSezione

  // ---- Beam detailing (SezioneCA_Staffe.cpp, SezioneCA_PosizioniFerri.cpp).
  // The frame is the designed b1 x h1 rectangle: x from the middle of the
  // width, y up from the bottom face (0) to the top face (h1).
 public:
  // The design window whose boxes the title block quotes; nullptr leaves
  // only the section's title. Not owned: the window clears it when it goes.
  platform::Form* FinestraProgetto = nullptr;
  // One bar of the designed beam where the drawing puts it: its centre in
  // the beam's frame, its diameter and how far in from its zone's first row
  // it stands.
  struct FerroTrave {
    double x = 0;
    double y = 0;
    double Diametro = 0;
    double Rientro = 0;
  };
  // One label of a zone: its group, the group's bars drawn and the one its
  // leader starts from (none without bars).
  struct Richiamo {
    const Barra* Gruppo = nullptr;
    std::vector<FerroTrave> Ferri;
    std::size_t Attacco = 0;
    int Barre = 0;  // the group's bars less those left out
  };
  // The stirrups' widths, the group numbers and the place of every bar; a
  // zone whose rows reach the other zone's bars lacks the spacing too.
  void PosizioniTrave();
  // After PosizioniTrave: the holders (with stirrups) and the bars of both
  // zones, as drawn.
  std::vector<FerroTrave> FerriTrave();
  // Group numbers, the holder bars in the stirrup corners and the bars of
  // each group across the width, in that order.
  void NumeraGruppi();
  void AssegnaPosizioniReggistaffeCampata();
  void PosizioniFerriCampata();
  // n bars of one zone in the gaps between the holder bars P (one per
  // stirrup leg: 2, 4 or 6); empty for n = 0 or another leg count.
  static Vettore<double> PosizioniStandard(int n, const Vettore<double>& P);
  // The slots a group of g bars takes among the f free ones of its zone,
  // which lose them; empty when the zone has no standard positions.
  static Vettore<double> PosizioniBarra(Vettore<double>& libere, int& f, const Vettore<double>& P,
                                        int g);
  // One bar: colour 1, a circle of diameter d.
  static void SezFerroInserisci(double x, double y, double d);
  static int TotaleBarre(const std::vector<Barra>& gruppi);
  // The least clear spacing of the bars of a row whose largest bar is fiMax:
  // fiMax, and no less than 20 mm.
  static double Interferro(double fiMax);
  // The width n bars of these diameters take side by side in one row.
  static double LarghezzaFila(int nBarre, double sommaDiametri, double fiMax);
  // After PosizioniTrave: whether the bars of the bottom (or top) zone
  // stand in more than one row.
  bool PiuFile(bool inferiore) const { return !(inferiore ? RientriInf : RientriSup).empty(); }
  // After PosizioniTrave: whether the bars of the bottom (or top) zone keep
  // the clear spacing, in however many rows.
  bool InterferroTenuto(bool inferiore) const { return inferiore ? InterferroInf : InterferroSup; }
  // After PosizioniTrave: how many bars of the bottom (or top) zone cannot
  // be built where their rows put them and are not drawn.
  int FerriEsclusi(bool inferiore) const;
  // Those of the gruppo-th group of the zone's bars.
  int FerriEsclusi(bool inferiore, std::size_t gruppo) const;
  // After PosizioniTrave: whether the holders in the stirrup corners stand
  // the clear spacing apart; true without stirrups.
  bool ReggiDistanziati() const;

 private:
  static void PosizioniIntervallo(double inizio, double fine, int c, Vettore<double>& x, int& k);
  // Indexes into the free list, one per bar; a slot is never taken twice.
  static Vettore<int> SceltaPosizioniGruppo(const Vettore<double>& libere, int f,
                                            const Vettore<double>& proprie, int g);
  // v kept a distance c from both faces.
  double yFerroLimitato(double v, double c) const;
  // The four lines of the title block.
  std::vector<std::string> TestiTitoloProgetto() const;
  void ScriveTitoloProgetto(double x, double y0, double t) const;
  // Labels 60 mm apart, the first 60 mm below (or above) the section.
  static constexpr double PassoEtichette = 60;
  double yEtichetta(bool sup, std::size_t k) const {
    return sup ? h1 + PassoEtichette * static_cast<double>(k + 1)
               : -PassoEtichette * static_cast<double>(k + 1);
  }
  // The labels of zone "INF" or "SUP" from the section outwards: the
  // holders (with stirrups), then the bar groups, in collection order, or,
  // where a leader would cross a nearer one's, by their bars across the
  // leaders' slope (SezioneCA_Richiami.cpp).
  std::vector<Richiamo> RichiamiZona(const std::string& zona);
  // The labels' x: right of the section, far enough for every leader to
  // reach its label's height at its slope.
  double xEtichette(const std::vector<Richiamo>& inf, const std::vector<Richiamo>& sup) const;
  // Each group of zone "INF" or "SUP" with its bars, its leader and its label.
  void PlottaRichiami(const std::vector<Richiamo>& richiami, bool sup, double xEtichetta) const;
  // The bars of the i-th group of a collection of zone "INF" or "SUP", each
  // as far in from the zone's row as its rows put it, less those left out.
  std::vector<FerroTrave> FerriGruppo(const std::vector<Barra>& gruppi, std::size_t i,
                                      const std::string& zona);
  // Leaves out the bars that cannot be built where their rows put them:
  // partly outside the concrete, over a bar kept before, or past a bar of
  // the other zone. The holders stay; then both zones' rows in turn from
  // their first, a bar of the first row alone, a row further in whole, and
  // a zone stops at the first such row it cannot keep. A zone with bars
  // left out lacks the clear spacing too.
  void EscludeNonCostruibili();
  // The bars of every group of a collection of zone "INF" or "SUP".
  std::vector<FerroTrave> FerriGruppi(const std::vector<Barra>& gruppi, const std::string& zona);
  // The rows further in of the i-th group of a zone's collection, if any.
  const std::vector<double>* RientriGruppo(const std::vector<Barra>& gruppi, std::size_t i,
                                           const std::string& zona) const;
  // "P.n" with nBarre bars of the group's diameter.
  static std::string EtichettaGruppo(const Barra& gruppo, int nBarre);
  // Bars of these diameters, in order, side by side from inizio to fine with
  // equal clear gaps, the outer ones touching the ends; one in the middle.
  static Vettore<double> PosizioniAffiancate(const std::vector<double>& diametri, double inizio,
                                             double fine);
  // The bars of a zone without stirrups, in the order of their slots, side
  // by side from inizio to fine.
  static void Affianca(std::vector<Barra>& gruppi, double inizio, double fine);
  // The stirrup legs across a row: their axes and the bar diameter; none
  // without stirrups.
  struct Bracci {
    Vettore<double> Assi;
    double Diametro = 0;
    double AltezzaReggi = 0;  // the holders' centres from the stirrup's face along the row
  };
  // Bars of a zone that stand closer than the clear spacing in one row (to
  // each other, to its holders of diameter fiReggi and to the stirrup legs;
  // without holders, fiReggi 0, the bars side by side between the row's ends
  // reggi), or take more than its room larghezza side by side: they go into
  // the gaps between the legs, as many in the first row as keep the spacing
  // there beside the holders, the others into rows further in, each a bar
  // and a clear spacing behind the one before, the spacing from the holders
  // in the bends measured in the plane. rientri gets, group by group,
  // how far in each bar stands; empty when all stand in the first row. False
  // when no row keeps the spacing from the legs: then one bar in each gap it
  // fits, centred, rows further in.
  static bool FileZona(std::vector<Barra>& gruppi, const Vettore<double>& reggi, double fiReggi,
                       const Bracci& bracci, double larghezza,
                       std::vector<std::vector<double>>& rientri);

  Vettore<double> PosizioniReggiSup;
  Vettore<double> PosizioniReggiInf;
  std::vector<std::vector<double>> RientriSup;
  std::vector<std::vector<double>> RientriInf;
  // Per group and bar of each zone: left out of the drawing.
  std::vector<std::vector<bool>> EsclusiSup;
  std::vector<std::vector<bool>> EsclusiInf;
  bool InterferroSup = true;
  bool InterferroInf = true;
  platform::Oggetto* OggettoPlt = nullptr;

  // ---- Interaction domains (SezioneCA_DominioMN.cpp, SezioneCA_DominioMxMy.cpp)
 public:
  // The M-N domain of the reacting section of the last ultimate run, for its
  // neutral-axis direction, into the window's grid and chart: 3 nP points per
  // region and half (nP below 1 becomes 1). False, with nothing written,
  // when the last ultimate run did not succeed (it has said why) or when a
  // half has no useful depth (the user is told).
  bool CalcolaDominioMN(short& nP, Finestre::FinestraDominioMN& finestra,
                        const std::string& titolo);
  // One half of the domain on the reacting section as it lies, from uniform
  // elongation to uniform shortening.
  void CalcolaDominioMN1(int nP, PuntiDominioMN& punti);

  // Divisions of the full turn of the Mx-My domain: fewer are raised to the
  // least, more are cut to the most, telling the user.
  static constexpr short MinDivisioniMxMy = 3;
  static constexpr short MaxDivisioniMxMy = 1440;
  // The Mx-My domain under the axial force of the first action set, swept in
  // n divisions of the full turn; the neutral-axis angle at which the acting
  // moments (kNm) cross it into AngoloFlessione and the main window's
  // F_Angolo; the resisting moments there and their ratio to the acting ones
  // into the window. Acting moments of zero give ratio 0 at the angle in
  // force, with no search. A domain that does not hold the origin carries no
  // couple short of where the acting direction enters it: that crossing is
  // shown, with no ratio, and the user is told; beside a ratio, lblEntrata
  // gives that crossing. A direction that misses such a domain is not
  // verified: the domain is shown, with no couple and no ratio, and the user
  // is told. False, with nothing written, when an ultimate run fails (it has
  // said why) or when no angle gives a couple where the direction meets the
  // domain (the user is told).
  bool CalcolaDominioMxMy(short& n, Finestre::FinestraDominio& finestra,
                          const std::string& titolo, float MxEd, float MyEd);

  // The domain's points into the window: its grid and its chart.
  void RisultatiDominioMN(Finestre::FinestraDominioMN& finestra, const PuntiDominioMN& punti,
                          const std::string& titolo) const;
 private:
  // SezioneReagenteSlu turned by 180 degrees about the moment point, its
  // strips and useful depth (also into hUtile) made again; false when the
  // useful depth is not positive.
  bool GiraSezioneReagenteSlu();
  // Why the ultimate run of the Mx-My sweep that just failed gave no domain,
  // unless that run has told the user itself.
  void AvvisoDominioMxMyMancato() const;
  void TrattoDominioMN(int conta, PuntiDominioMN& punti, float inizio, float fine, float perno,
                       int tipo);
  void PuntoDominioMN(PuntiDominioMN& punti, float epsSup, float epsInf);

  // The domain's couple at the angle; false when the ultimate run fails.
  bool CoppiaDominioMxMy(double teta, CoppiaMxMy& coppia);
  // The crossings of the ray along (MxEd, MyEd) with the domain swept at
  // the angles Teta; false when an ultimate run of the search fails.
  bool CalcolaDominioMxMyRapporto(float MxEd, float MyEd, const Vettore<float>& Mx,
                                  const Vettore<float>& My, int nPunti,
                                  const Vettore<float>& Teta, RaggioMxMy& raggio);
  // Between two couples on either side of the ray, the domain sampled about
  // every degree, then the angle of the sub-segment crossed narrowed until
  // the couple lies on the ray, or until two couples either side of it have
  // no angle between: then the chord's crossing with the ray. suRaggio is
  // left empty when the couple found lies farther than zero from it or
  // behind the origin.
  bool RaffinaAngoloDominioMxMy(float MxEd, float MyEd, const CoppiaMxMy& a,
                                const CoppiaMxMy& b, double zero,
                                std::optional<CoppiaMxMy>& suRaggio);
  // Angles between the polygon's couples where its chords leave the origin
  // outside but the domain may hold it; false when a run fails.
  bool InfittisciAttornoOrigine(std::vector<CoppiaMxMy>& punti);
  // Grid and chart of the sweep, the acting couple and, when there is one,
  // the resisting vector to the couple (Nmm).
  void MostraDominioMxMy(int nPunti, Finestre::FinestraDominio& finestra,
                         const Vettore<float>& Teta, const Vettore<float>& Mx,
                         const Vettore<float>& My, const std::string& titolo, float MxEd,
                         float MyEd, const CoppiaMxMy* resistente) const;
  // Header, row numbers and the table into GridMN, column j with cifre[j - 1]
  // significant digits and thousands grouped (texts made when the grid is
  // read); the chart table as series 1 of Graph1, red, with its title.
  static void ScriveGrigliaGraficoMxMy(Finestre::FinestraDominio& finestra,
                                       const std::string& intestazione,
                                       const Matrice<float>& tabella,
                                       const std::vector<int>& cifre,
                                       const Matrice<float>& grafico,
                                       const std::string& titolo);

  // ---- Moment-curvature and model column (SezioneCA_MomentoCurvatura.cpp,
  // SezioneCA_ColonnaModello.cpp, SezioneCA_MomentoCurvaturaSolo.cpp)
 public:
  // The moment-curvature curve under the axial force of the first action set
  // from zero to the ultimate curvature in n + 1 steps (n below 1 becomes 1),
  // the second-order moment of the model column of free length LunghezzaL0,
  // the largest first-order moment, e2 and the curvature ductility into the
  // window. Nothing is written when the input is not valid, the ultimate
  // verification fails, the axial force is a tension, or a search does not
  // converge; each tells the user.
  void CalcolaColonnaModello(short& n, Finestre::FinestraMomentoCurvatura& finestra);
  // The same curve with its yield and eps_c2 points, the moment at the
  // ultimate curvature and the ductility from the first of the two.
  void CalcolaColonnaModello_solo(short& n, Finestre::FinestraMomentoCurvatura& finestra);

 private:
  // Input, verification and the curve, with the eps_c2 point when asked;
  // false when there is no curve (the user has been told why).
  bool CalcolaPuntiMomentoCurvatura(short& n, bool conEpsC2, PuntiMomentoCurvatura& curva);
  // The point of the curve at curvH, the equilibrium searched from the
  // bottom strain epsInf, which receives the equilibrium value.
  bool PuntoMomentoCurvatura(double N, float curvH, float& epsInf, PuntoCurva& punto);
  // The point where the top fibre holds eps_c2, by chords from the anchor
  // curvature xa through the point corrente beyond it.
  bool PuntoEpsC2(double N, float xa, const PuntoCurva& corrente, PuntoCurva& punto);
};
