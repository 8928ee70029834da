#pragma once
// The design model on a window kept in memory, with C25/30 and B450C under
// NTC (fcd = 0.85 * 25 / 1.5, fyd = 391.3, Es = 200000) and lengths in mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/SluProva.h"
#include "analysis/SezioneCA.h"
#include "design/ModelloProgetto.h"
#include "platform/FormInMemoria.h"
#include "platform/NumeroScritto.h"

class ProgettoProva : public ::testing::Test {
 protected:
  static constexpr double fcd = StatoSlu::fcd;
  static constexpr double fyd = StatoSlu::fyd;
  // Parabola-rectangle block at eps_cu = 0.0035: resultant 17/21 fcd b x at
  // 99/238 x from the compressed edge.
  static constexpr double alfa = 17.0 / 21;
  static constexpr double beta = 99.0 / 238;

  ProgettoProva() {
    VariabiliPubbliche::Stato.UnitaLunghezza = "mm";
    modello_.OpzioniInizializza();
  }

  platform::Control& C(const std::string& nome, int indice = platform::SenzaIndice) {
    return form_.Controllo(nome, indice);
  }

  // The window's inputs: moments (kNm) and shears (kN) of both methods, h and
  // b (mm), cover, A's/As in per cent, rounding steps of h and b.
  void Dati(double M, double V, double h, double b, double copriferro = 20, double as1 = 0,
            double passoH = 0, double passoB = 0) {
    for (int i = 0; i < 2; ++i) {
      C("F_Mxsd", i).SetText(platform::NumeroScritto(M));
      C("F_Vsd", i).SetText(platform::NumeroScritto(V));
    }
    C("txtSez", 0).SetText(platform::NumeroScritto(h));
    C("txtSez", 1).SetText(platform::NumeroScritto(b));
    C("txtPro", 0).SetText(platform::NumeroScritto(copriferro));
    C("txtPro", 1).SetText(platform::NumeroScritto(as1));
    C("TextArrotonda", 0).SetText(platform::NumeroScritto(passoH));
    C("TextArrotonda", 1).SetText(platform::NumeroScritto(passoB));
    C("txtCotTeta").SetText("1");
    C("txtRol").SetText("0");
  }

  // Stirrup legs, holder diameter and the automatic bar diameters, mm.
  void Armature(int bracci, int reggi, int dMin, int dMax) {
    C("ComboBracci").SetText(std::to_string(bracci));
    C("ComboReggi").SetText(std::to_string(reggi));
    C("DiaMin").SetText(std::to_string(dMin));
    C("DiaMax").SetText(std::to_string(dMax));
  }

  // Method 0 "S.L.U." or 1 "Metodo n", and the fixed dimension.
  void Scelte(int metodo, int fissa) {
    C("OpTipoVerifica", 0).SetValue(metodo == 0 ? 1 : 0);
    C("OpTipoVerifica", 1).SetValue(metodo == 0 ? 0 : 1);
    VariabiliPubbliche::Stato.DimensioneFissa = fissa;
  }

  // No stirrups and the bars of one manual row in each zone, none fixed:
  // no holders, no compression steel but A's/As.
  void SenzaStaffe(int diametro = 20) {
    VariabiliPubbliche::Stato.SenzaStaffe = true;
    C("chkAutoDiametri").SetValue(0);
    for (const char* zona : {"Fi", "FiC"}) {
      C(std::string("chk") + zona, 0).SetValue(1);
      C(std::string("combo") + zona, 0).SetText(std::to_string(diametro));
      C(std::string("txtNf") + (zona + 1), 0).SetText("0");
    }
  }

  // By hand on rows of bars (from the top): eps_cu = 0.0035 on top, rows at Es eps within +-fyd,
  // alfa fcd b x + sum A sigma = 0 (compression positive) by bisection on x; MRd about mid-depth.
  static double MRdFile(const std::vector<ModelloProgetto::Strato>& strati, double b, double h,
                        double fcd) {
    double basso = 1, alto = h, M = 0;
    for (int i = 0; i <= 60; ++i) {
      const double x = i < 60 ? (basso + alto) / 2 : basso;
      double N = alfa * fcd * b * x;
      M = N * (h / 2 - beta * x);
      for (const ModelloProgetto::Strato& s : strati) {
        const double F = s.Area * std::clamp(700 * (x - s.Distanza) / x, -fyd, fyd);
        N += F;
        M += F * (h / 2 - s.Distanza);
      }
      (N > 0 ? alto : basso) = x;
    }
    return M;
  }

  // Every bar drawn inside b x h, none over another (centres closer than the sum of the radii).
  void Costruibili() {
    const std::vector<SezioneCA::FerroTrave> f = modello_.Trave->FerriTrave();
    const double b = modello_.BaseArrotondata, h = modello_.AltezzaArrotondata;
    for (std::size_t i = 0; i < f.size(); ++i) {
      const double r = f[i].Diametro / 2;
      EXPECT_TRUE(std::fabs(f[i].x) + r <= b / 2 + 1e-6 && f[i].y >= r - 1e-6 &&
                  f[i].y + r <= h + 1e-6);
      for (std::size_t j = i + 1; j < f.size(); ++j)
        EXPECT_GE(std::hypot(f[i].x - f[j].x, f[i].y - f[j].y), r + f[j].Diametro / 2 - 1e-6);
    }
  }

  platform::MsgBoxScriptato msg_;
  StatoSlu stato_;
  platform::FormInMemoria form_{"ProgettoSezione"};
  ModelloProgetto modello_{form_};
};
