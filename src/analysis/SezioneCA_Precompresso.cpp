// Prestress: the tendons' resultant added to the service load of the
// allowable-stress method, and the initial tendon strains of an ultimate
// verification.
#include <cmath>

#include "analysis/SezioneCA.h"
#include "model/VariabiliPubbliche.h"

using VariabiliPubbliche::Stato;

void SezioneCA::RisultanteCavi(double& NR, double& MyR, double& MxR) const {
  float Sx = 0, Sy = 0;
  for (int i = 1; i <= nCavi; ++i) {
    const float F = PrecompressioneCavi(i) * AreeCavi(i);
    Sx += F * xCavi(i);
    Sy += F * yCavi(i);
    NR += F;
  }
  MyR += Sx;
  MxR += Sy;
}

void SezioneCA::PressoFlessioneMetodoNPrecompresso(int nMaxPassi) {
  double NR = 0, MyR = 0, MxR = 0;
  RisultanteCavi(NR, MyR, MxR);
  const double N = SollecitazioneN[1];
  const float Ntot = static_cast<float>(NR + N);
  // The net force acts at the resultant of the load and the tendons, where
  // the section's "N" is drawn. Tendons whose forces cancel, or nearly, put
  // it past any coordinate the program takes (100 m): their couple then
  // joins the service moments, about the moment point, and is kept whole.
  const double My = MyR + xPtoCalcoloM * N, Mx = MxR + yPtoCalcoloM * N;
  const double lontano = 1E5 * std::fabs(Ntot);
  if (std::fabs(My) < lontano && std::fabs(Mx) < lontano) {
    xPtoCalcoloM = static_cast<float>(My / Ntot);
    yPtoCalcoloM = static_cast<float>(Mx / Ntot);
  } else {
    SollecitazioneMy[1] += My - xPtoCalcoloM * Ntot;
    SollecitazioneMx[1] += Mx - yPtoCalcoloM * Ntot;
  }
  SollecitazioneN[1] = Ntot;
  PressoFlessioneMetodoNsub(nMaxPassi);
}

void SezioneCA::PressoFlessioneSluPrecompresso() {
  for (int i = 1; i <= nCavi; ++i) EpsCaviIniziale(i) = PrecompressioneCavi(i) / Stato.ModuloEs;
}

void SezioneCA::PressoFlessioneSluPrecompressoConDecompressione() {
  const double N = SollecitazioneN[1], Mx = SollecitazioneMx[1], My = SollecitazioneMy[1];
  const float xPto = xPtoCalcoloM, yPto = yPtoCalcoloM;
  // The prestress alone, by its moments about the origin: a couple with no
  // net force too.
  double NR = 0, MyR = 0, MxR = 0;
  RisultanteCavi(NR, MyR, MxR);
  xPtoCalcoloM = yPtoCalcoloM = 0;
  SollecitazioneN[1] = NR;
  SollecitazioneMx[1] = MxR;
  SollecitazioneMy[1] = MyR;
  PressoFlessioneMetodoNsub();
  SollecitazioneN[1] = N;
  SollecitazioneMx[1] = Mx;
  SollecitazioneMy[1] = My;
  xPtoCalcoloM = xPto;
  yPtoCalcoloM = yPto;
  // The concrete at each tendon shortens under the prestress alone (a
  // negative strain), and the tendon's initial strain grows by as much; a run
  // that left no strains adds nothing.
  for (int i = 1; i <= nCavi; ++i) {
    const double epsCls = i <= EpsCavi.Ub() ? EpsCavi(i) : 0;
    EpsCaviIniziale(i) = PrecompressioneCavi(i) / Stato.ModuloEs - epsCls;
  }
}
