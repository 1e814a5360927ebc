/*
 * Builds a fixed help window about the weather radio sensors the central unit accepts. A row of
 * seven framed, centred labels carries the sensor references, and lines of explanatory text are
 * written below it by Ecrit_lignes.
 */
#include "install_alarm/info_Oregon.h"

#include <QLabel>

#include "kit/Controles_page.h"

TForm_info_Oregon::TForm_info_Oregon(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_info_Oregon"), QStringLiteral("Form_info_Oregon"),
                   {{720, 560}, {16, 150, 688, 360}, {322, 524}}, parent) {
  const char* const produits[] = {"THR128",  "THC238", "THGR228N", "THGR328N",
                                  "THWR288", "WGR918", "UVR128"};
  // The loop bound matches the seven names in `produits`.
  for (int i = 0; i < 7; ++i) {
    auto* l =
        Legende(QString::fromUtf8(produits[i]), this, QStringLiteral("Produit_%1").arg(i + 1));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Labels are 92 pixels wide and 98 apart, so label i starts at x = 16 + 98i; the last one (i =
    // 6) starts at 604 and ends at 696.
    l->setGeometry(16 + 98 * i, 16, 92, 120);
  }
  Ecrit_lignes({
      "Les centrales Zorvan3 sont compatibles avec la majorité des modules radio de la marque "
      "des stations météo",
      "OREGON. Ces modules serviront à la fois à la station météo Oregon et à la centrale "
      "domotique.",
      "",
      "Vous avez la possibilité d'utiliser jusqu'à 10 modules OREGON différents sur ces 16 canaux "
      "radio suivants :",
      "",
      "Sur les 3 canaux de type THR x :",
      "    - 3 sondes de températuree parmi les types THR128 (3 canaux) ou THC128 (3 canaux)",
      "",
      "Sur les 5 canaux températures de type THGR x-T et les 5 canaux hygrométrie de type THGR "
      "x-H :",
      "    - 5 sondes de température / hygrométrie parmi les types : THGR328 (5 canaux), THC238 (3",
      "canaux), THR228N (3 canaux) ou THWR288 (3 canaux)",
      "",
      "Sur le canal de type Sonde UV :",
      "    - 1 sonde UV référence UVR128",
      "",
      "Sur les 2 canaux de type anémomètre S1 et S2 (seuils de vitesse de vent) :",
      "    - 1 anémomètre / girouette référence WGR918",
      "",
      "La centrale supervise l'ensemble des modules OREGON et déclenche automatiquement l'alarme",
      "\"supervision radio du module x\" si la liaison radio est perdue plus de 30 minutes.",
  });
}
