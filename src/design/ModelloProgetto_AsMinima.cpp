// The least tension steel of the design code in force, told where the bars
// provided fall short of it; the design itself stays as it is.
#include <algorithm>
#include <string>
#include <utility>

#include "design/ModelloProgetto.h"
#include "model/VariabiliPubbliche.h"

using VariabiliPubbliche::FormattaArea;
using VariabiliPubbliche::Stato;

std::pair<double, std::string> ModelloProgetto::AsMinimaNormativa() const {
  const double b = BaseArrotondata;
  if (Stato.Normativa == 1) {
    // Of the whole concrete: 0.15 % with ribbed bars, 0.25 % with the smooth
    // FeB22k and FeB32k.
    const std::string& acciaio = Stato.SiglaAcciaio[0];
    const bool lisce = acciaio.rfind("FeB22", 0) == 0 || acciaio.rfind("FeB32", 0) == 0;
    return {(lisce ? 0.0025 : 0.0015) * b * AltezzaArrotondata,
            lisce ? "DM 1996 #5.3.1: 0,25% di b·h con barre lisce"
                  : "DM 1996 #5.3.1: 0,15% di b·h"};
  }
  const double rapporto = std::max(0.26 * VariabiliPubbliche::Fctm() / Stato.Fyk, 0.0013);
  return {rapporto * b * AltezzaUtileArrotondata,
          "NTC #4.1.6.1.1: max(0,26 fctm/fyk; 0,0013) b·d"};
}

std::string ModelloProgetto::AvvisoAsMinima() const {
  const auto [minima, regola] = AsMinimaNormativa();
  const std::string fornita = FormattaArea(AsTesaEffettiva), richiesta = FormattaArea(minima);
  // Below it at the digits shown, not only in the last bit.
  if (!(AsTesaEffettiva < minima) || fornita == richiesta) return "";
  const std::string unita = " " + Stato.UnitaLunghezza + "²";
  return "Armatura tesa di " + fornita + unita + ", sotto il minimo di " + richiesta + unita +
         " (" + regola + ").";
}
