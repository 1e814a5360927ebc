/*
 * Builds the set-points page: 48 labels, three set points for each of 8 zones, once for heating
 * and once for cooling. One Panneaux_valeur drives the shared vertical bar for whichever labels
 * are selected. Lit_consigne and Ecrit_consigne read and write the 10-bit raw values packed in
 * Config_centrale.Consignes, and the bar works on 1023 minus the value. The bar's panel stays
 * hidden until a label is selected.
 */
#include "user_pages/Util_Ch_Cl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Controles_page.h"
#include "kit/Fenetre_principale.h"
#include "kit/Panneaux_valeur.h"

TForm_Util_Ch_Cl* Form_Util_Ch_Cl = nullptr;

namespace {

// The six kinds of set points, 8 zones each, in the order of the table.
struct Genre_consigne {
  const char* nom;      // panel name before the zone number
  const char* legende;  // caption beside the panel
  const char* bulle;    // hint before the zone number
  const char* survol;   // hover text before the zone number
};
// The index into this table is the genre, and set point t = 8 × genre + zone. So Abs_Ch_Z1 is 1,
// Conf_Ch_Z8 is 24, Abs_Cl_Z1 is 25 and Conf_Cl_Z8 is 48.
const Genre_consigne Genres[6] = {
    {"Abs_Ch_Z", "Absence :", "Température d'absence du chauffage de la zone ",
     "Consigne d'absence chauffage de la zone "},
    {"Pre_Ch_Z", "Présence :", "Température de présence du chauffage de la zone ",
     "Consigne de présence chauffage de la zone "},
    {"Conf_Ch_Z", "Confort :", "Température de confort du chauffage de la zone ",
     "Consigne de confort chauffage de la zone "},
    {"Abs_Cl_Z", "Absence :", "Température d'absence de la climatisation de la zone ",
     "Consigne d'absence climatisation de la zone "},
    {"Pre_Cl_Z", "Présence :", "Température de présence de la climatisation de la zone ",
     "Consigne de présence climatisation de la zone "},
    {"Conf_Cl_Z", "Confort :", "Température de confort de la climatisation de la zone ",
     "Consigne de confort climatisation de la zone "},
};

QString U(const char* s) { return QString::fromUtf8(s); }

QString Nom_zone(int z) { return Libelle(Config_centrale.Noms_zones, z); }

}  // namespace

// Set points come in 12 groups of 4, each group in 5 bytes: byte 0 holds bits 9-8 of all four, two
// bits each, and bytes 1-4 hold their low bytes. Example: t = 6 gives g = 1 and k = 1, so the
// value is bits 3-2 of Consignes[5] above Consignes[7]. Out-of-range t gives 0.
int Lit_consigne(const Image_centrale& img, int t) {
  if (t < 1 || t > 48) return 0;
  const int g = (t - 1) / 4, k = (t - 1) % 4;
  const uint8_t* groupe = img.Consignes + 5 * g;
  return ((groupe[0] >> (2 * k)) & 3) << 8 | groupe[1 + k];
}

// Only bits 9-0 of valeur are stored. The other three set points of the group keep their bits in
// byte 0, and out-of-range t is ignored.
void Ecrit_consigne(Image_centrale& img, int t, int valeur) {
  if (t < 1 || t > 48) return;
  const int g = (t - 1) / 4, k = (t - 1) % 4;
  uint8_t* groupe = img.Consignes + 5 * g;
  groupe[0] = uint8_t((groupe[0] & ~(3 << (2 * k))) | (((valeur >> 8) & 3) << (2 * k)));
  groupe[1 + k] = uint8_t(valeur);
}

TForm_Util_Ch_Cl::TForm_Util_Ch_Cl(QWidget* parent)
    : TPage({13, "ID_HLP_UTIL_CH_CL"}, Form_Util_Ch_Cl, parent) {
  setObjectName("Form_Util_Ch_Cl");
  setWindowTitle("Consignes chauffage/climatisation");
  Garde_chargement garde(Chargement);
  Survol& survol = Survol_page();

  Visu_reglage_cons = Panneau_page("Visu_reglage_cons", this);
  Reglage_consigne_Scroll =
      Nomme(new QScrollBar(Qt::Vertical, Visu_reglage_cons), "Reglage_consigne_Scroll");
  // The range 0-1023 covers every 10-bit set point.
  Reglage_consigne_Scroll->setRange(0, 1023);
  Reglage_consigne_Scroll->setPageStep(50);
  Reglage_consigne_Scroll->setSingleStep(1);
  Reglage_consigne_Scroll->setMinimumHeight(260);
  Visu_reglage_cons->setFixedWidth(48);
  auto* visu = new QVBoxLayout(Visu_reglage_cons);
  visu->addWidget(Reglage_consigne_Scroll, 0, Qt::AlignHCenter);
  Panneaux = new Panneaux_valeur(Reglage_consigne_Scroll, Chargement, this);
  Panneaux->Selection_multiple = true;
  // The bar's panel shows from the first selection on. It is hidden at the end of the constructor.
  Panneaux->apres_selection = [this](int) { Visu_reglage_cons->show(); };

  // Bit 7 of the first byte of Regulation_vanne hides zone 8 on both sides.
  const bool vanne = Config_centrale.Regulation_vanne[0] & 0x80;
  auto cote = [&](const char* nom, const char* titre, int premier_genre,
                  std::array<QGroupBox*, 8>& zones, const char* prefixe) {
    QFrame* panneau = Panneau_page(U(nom), this);
    auto* l = new QVBoxLayout(panneau);
    l->addWidget(Legende(U(titre), panneau));
    auto* grille = new QGridLayout;
    l->addLayout(grille);
    for (int z = 1; z <= 8; ++z) {
      QGroupBox* boite = Cadre(QStringLiteral("%1%2").arg(U(prefixe)).arg(z),
                               QStringLiteral(" Zone %1 [%2] ").arg(z).arg(Nom_zone(z)), panneau);
      auto* f = new QGridLayout(boite);
      for (int i = 0; i < 3; ++i) {
        const int genre = premier_genre + i;
        const int t = 8 * genre + z;
        const Genre_consigne& d = Genres[genre];
        auto* valeur = Nomme(new QLabel(boite), QStringLiteral("%1%2").arg(U(d.nom)).arg(z));
        valeur->setMinimumWidth(64);
        valeur->setToolTip(U(d.bulle) + QString::number(z));
        // The position is inverted so that a higher set point sits higher on the vertical bar,
        // whose minimum is at the top. Example: raw 700 shows at position 323, and moving the bar
        // to 300 stores 723.
        Panneaux->Ajoute(valeur, {0, 1023, [t] { return 1023 - Lit_consigne(Config_centrale, t); },
                                  [t](int pos) { Ecrit_consigne(Config_centrale, t, 1023 - pos); },
                                  [](int pos) { return Texte_temperature(uint16_t(1023 - pos)); }});
        valeur->setProperty("Tag", t);
        Consigne[t - 1] = valeur;
        survol.Decrit(
            valeur,
            [d, z] {
              return U(d.survol) + QString::number(z) + QStringLiteral(" [") + Nom_zone(z) + u']';
            },
            panneau);
        f->addWidget(Legende(U(d.legende), boite), i, 0);
        f->addWidget(valeur, i, 1);
      }
      survol.Decrit(boite, QString(), panneau);
      zones[z - 1] = boite;
      // Zones fill two columns: zone 1 at row 0, column 0, zone 2 at row 0, column 1, and zone 8
      // at row 3, column 1.
      grille->addWidget(boite, (z - 1) / 2, (z - 1) % 2);
      if (z == 8 && vanne) boite->hide();
    }
    survol.Decrit(panneau, QString(), panneau);
    return panneau;
  };
  Chauff = cote("Chauff", " Consignes température chauffage ", 0, Ch_Z, "Ch_Z");
  Clim = cote("Clim", " Consignes température climatisation ", 3, Cl_Z, "Cl_Z");

  Info = Panneau_page("Info", this);
  auto* info = new QHBoxLayout(Info);
  auto* texte_info = Legende(
      " Principe de fonctionnement avec des convecteurs électriques à fil pilote (les consignes "
      "chauffages ci-dessus ne sont pas utilisées dans ce cas) ",
      Info);
  texte_info->setWordWrap(true);
  info->addWidget(texte_info);
  Info->setEnabled(false);
  survol.Decrit(Info, QString(), Info);
  survol.Decrit(Visu_reglage_cons, QString(), Visu_reglage_cons);

  auto* rac_prog = new Lien("Rac_Prog", "\"Prog. Chauff/Clim\"", this);
  connect(rac_prog, &Lien::clicked, this, &TForm_Util_Ch_Cl::Rac_ProgClick);

  auto* page = new QVBoxLayout(Fond_defilant(this));
  auto* haut = new QHBoxLayout;
  haut->addWidget(Chauff);
  haut->addWidget(Clim);
  haut->addWidget(Visu_reglage_cons);
  haut->addStretch();
  page->addLayout(haut);
  auto* bas = new QHBoxLayout;
  bas->addWidget(Info, 1);
  bas->addWidget(rac_prog);
  page->addLayout(bas);
  page->addStretch();
  survol.Decrit(this, QString());

  // This runs only once all 48 labels have been added to Panneaux.
  Panneaux->Affiche();
  Visu_reglage_cons->hide();
}

void TForm_Util_Ch_Cl::Rac_ProgClick() { Va_menu_utilisation(0); }
