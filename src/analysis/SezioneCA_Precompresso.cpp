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
  // The tendons' moments join the service moments, so that the load about
  // the moment point stays the same under the net force: a couple of
  // tendons whose forces cancel, or nearly, is kept whole.
  SollecitazioneMy[1] += MyR + xPtoCalcoloM * (N - Ntot);
  SollecitazioneMx[1] += MxR + yPtoCalcoloM * (N - Ntot);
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
