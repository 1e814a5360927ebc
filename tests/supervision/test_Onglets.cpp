// The tabs of the supervision window follow the live-state blocks.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <vector>

#include "Banc_moteur.h"
#include "core/Config_centrale.h"
#include "core/Texte_champ.h"
#include "kit/Fenetre_principale.h"
#include "kit/Pages.h"
#include "kit/Vent.h"
#include "link/Etat_liaison.h"
#include "supervision/Exploitation.h"
#include "support/Blocs_vivants.h"

namespace {

uint8_t* C() { return Octets_config(); }

void Nomme(int table, int n, const char* nom) {
  Ecrit_texte(C() + table + 13 * (n - 1), 13, QString::fromUtf8(nom));
}

constexpr int Noms_boucles = 6865;
constexpr int Noms_aut_tech = 7281;
constexpr int Noms_universelles = 7697;
constexpr int Noms_zones = 8321;
constexpr int Noms_groupes = 8425;
constexpr int Noms_cumulus = 8529;
constexpr int Noms_utilisateurs_1_48 = 8581;
constexpr int Noms_utilisateurs_49_96 = 96;

uint8_t* Fiche_boucle(int n) { return C() + 1944 + 8 * (n - 1); }
uint8_t* Fiche_entree(int k) { return C() + 2827 + 18 * (k - 1); }
void Vanne(bool v) { C()[3659] = v ? 0x80 : 0; }

struct Onglets : testing::Test {
  void SetUp() override {
    Mode_affichage = Mode_affichage_t::Exploitation;
    std::memset(C() + 2697, 0, 18);  // no wired assignment
    std::memset(C() + 6849, 0, 16);  // no weather channel
    f = std::make_unique<TForm_Exploitation>();
  }
  void Montre(int onglet) { f->PageExploitation->setCurrentIndex(onglet); }
  std::unique_ptr<TForm_Exploitation> f;
};

}  // namespace

TEST_F(Onglets, GeneralSaisonHorsGelEtNiveauxDesZones) {
  Bloc_vivant b1(1);
  b1.Mot(bloc1::Exterieur, 400, 3 << 2);  // frost-free
  for (int n = 1; n <= 8; ++n) b1.Mot(bloc1::Zone(n), 500, uint8_t((n % 4) << 6));
  b1.Octet(bloc1::Etat_zone(2), 5 | 3 << 3).Octet(bloc1::Courant, 7).Octet(bloc1::Energie, 0x04);
  Recoit(b1);
  EXPECT_TRUE(f->HorsGel_Gen->isChecked());
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(f->Regul_Z[n - 1]->text(), QStringLiteral("H-G")) << n;
    EXPECT_TRUE(f->Derog_Z[n - 1]->isHidden()) << n;
  }
  EXPECT_EQ(f->Conso_Gen->text(), QStringLiteral("3,5 A"));
  EXPECT_EQ(Couleur_de(f->Conso_Gen), 0x00FFFFu);
  EXPECT_EQ(f->Temp_Z[0]->text(), QStringLiteral("+14,6 °"));

  b1.Mot(bloc1::Exterieur, 400, 1 << 2);  // winter
  Recoit(b1);
  EXPECT_TRUE(f->Hiver_Gen->isChecked());
  const char* niveaux[] = {"", "Abs", "Pré", "Conf"};
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(f->Regul_Z[n - 1]->text(), QString::fromUtf8(niveaux[n % 4])) << n;
    EXPECT_FALSE(f->Derog_Z[n - 1]->isHidden()) << n;
  }
  EXPECT_EQ(f->Derog_Z[1]->currentText(), QStringLiteral("Cycle 4"));
  // A season order waiting to be sent keeps the operator's choice.
  Etat_liaison.Ordres_postes = 2;
  b1.Mot(bloc1::Exterieur, 400, 2 << 2);
  Recoit(b1);
  EXPECT_TRUE(f->Hiver_Gen->isChecked());
  EXPECT_EQ(Etat_liaison.Garde_affichage & 7, 0);
}

// With the valve, zone 8 is the valve: its flow temperature (+440), its
// valve LED, and no derogation at any refresh.
TEST_F(Onglets, ZoneHuitEnVanneSurLesDeuxOnglets) {
  Vanne(true);
  Bloc_vivant b1(1);
  b1.Mot(bloc1::Exterieur, 500, 1 << 2).Mot(bloc1::Zone(8), 100, 0x08).Octet(bloc1::Energie, 0x20);
  b1.Octet(bloc1::Etat_zone(8), 4);
  f->Rafraichit_onglet();
  Recoit(b1);
  EXPECT_TRUE(f->Derog_Z[7]->isHidden());
  EXPECT_TRUE(f->Regul_Z[7]->isHidden());
  EXPECT_FALSE(f->Derog_Z[6]->isHidden());
  EXPECT_EQ(f->Temp_Z[7]->text(), QStringLiteral("+18,6 °"));  // 100 + 440 = 540
  EXPECT_EQ(Image_de(f->Sortie_Z[7]), QStringLiteral("IMG_LED_ON"));
  EXPECT_EQ(f->Label_Z[7]->text(), QStringLiteral("Vanne 3 voies : "));

  Montre(Onglet_energie);
  b1.Octet(bloc1::Energie, 0x10);
  Recoit(b1);
  EXPECT_TRUE(f->GroupBox_Derog_Z[7]->isHidden());
  EXPECT_FALSE(f->GroupBox_Derog_Z[6]->isHidden());
  EXPECT_EQ(f->Temp_nrj_Z[7]->text(), QStringLiteral("+18,6 °"));
  EXPECT_EQ(Image_de(f->etat_ch[7]), QStringLiteral("IMG_LED_OFF"));

  Vanne(false);
  f->Rafraichit_onglet();
  EXPECT_FALSE(f->GroupBox_Derog_Z[7]->isHidden());
  EXPECT_EQ(f->Temp_nrj_Z[7]->text(), QStringLiteral("-25,4 °"));
}

// Every child of `boite` that shows lies whole inside it, and none covers
// another.
void Verifie_contenu_entier(QWidget* boite) {
  std::vector<QRect> vus;
  for (QWidget* c : boite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!c->isVisibleTo(boite)) continue;
    EXPECT_TRUE(boite->rect().contains(c->geometry())) << c->objectName().toStdString();
    for (const QRect& r : vus)
      EXPECT_FALSE(r.intersects(c->geometry())) << c->objectName().toStdString();
    vus.push_back(c->geometry());
  }
}

// Zone 8 without the valve is laid out as zones 1 to 7, its derogation
// buttons and cycle list whole; with the valve, its box holds what it shows.
TEST_F(Onglets, ZoneHuitGardeLaTailleDesAutresZones) {
  for (QSize ecran : {QSize(1280, 720), QSize(1920, 1050)}) {
    SCOPED_TRACE(ecran.width());
    Vanne(false);
    f->resize(ecran);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    Montre(Onglet_energie);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Ch_Cl_Z[7]->size(), f->Ch_Cl_Z[4]->size());
    EXPECT_EQ(f->GroupBox_Derog_Z[7]->size(), f->GroupBox_Derog_Z[0]->size());
    EXPECT_GE(f->GroupBox_Derog_Z[7]->height(), f->GroupBox_Derog_Z[7]->sizeHint().height());
    Verifie_contenu_entier(f->GroupBox_Derog_Z[7]);
    Verifie_contenu_entier(f->Ch_Cl_Z[7]);

    Vanne(true);
    f->Rafraichit_onglet();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->GroupBox_Derog_Z[7]->isHidden());
    EXPECT_GE(f->Ch_Cl_Z[7]->height(), f->Ch_Cl_Z[7]->minimumSizeHint().height());
    Verifie_contenu_entier(f->Ch_Cl_Z[7]);
    Vanne(false);
    f->Rafraichit_onglet();
  }
}

TEST_F(Onglets, EnergieDerogationsEtCumulusSansOrdre) {
  Montre(Onglet_energie);
  Etat_liaison.Requete_en_attente = 0;
  Bloc_vivant b1(1);
  b1.Mot(bloc1::Exterieur, 500, 1 << 2);
  b1.Octet(bloc1::Etat_zone(1), 2).Octet(bloc1::Etat_zone(2), 6 | 5 << 3 | 0x40);
  b1.Mot(bloc1::Zone(3), 0, 0x04 | 0xC0).Item(bloc1::Zones_delestees, 1, 4);
  b1.Octet(bloc1::Cumulus, 0b11100100);  // heaters 1 to 4: 3, 2, 1, 0
  Recoit(b1);
  EXPECT_TRUE(f->Derog_abs[0]->isChecked());
  EXPECT_FALSE(f->Derog_cycle_combo[0]->isEnabled());
  // Mode 6 selects the cycle here; the cycle is bits 3-5.
  EXPECT_TRUE(f->Derog_Cycle_Z[1]->isChecked());
  EXPECT_EQ(f->Derog_cycle_combo[1]->currentIndex(), 5);
  EXPECT_TRUE(f->Derog_cycle_combo[1]->isEnabled());
  EXPECT_EQ(Couleur_de(f->Derog_cycle_combo[1]), 0xFFFFFFu);
  EXPECT_EQ(Image_de(f->Term[2]), QStringLiteral("IMG_THERM_ANTI_GASPI"));
  EXPECT_EQ(Couleur_de(f->Temp_nrj_Z[2]), 0xFFFF00u);
  EXPECT_EQ(Couleur_de(f->Temp_nrj_Z[3]), 0x00FFFFu);
  const bool coche[] = {true, false, false, false};
  const uint32_t fond[] = {0xBDEABB, 0x00FFFF, 0xBDEABB, 0xBDEABB};
  const char* image[] = {"IMG_ECS_ON", "IMG_ECS_OFF", "IMG_ECS_ON", "IMG_ECS_OFF"};
  for (int h = 0; h < 4; ++h) {
    EXPECT_EQ(f->Cumulus[h]->isChecked(), coche[h]) << h;
    EXPECT_EQ(Couleur_de(f->Cumulus[h]), fond[h]) << h;
    EXPECT_EQ(Image_de(f->Img_Cumulus[h]), QString::fromLatin1(image[h])) << h;
  }
  // Frost-free: the thermostat shows H-G unless anti-waste, derogations go.
  b1.Mot(bloc1::Exterieur, 500, 3 << 2);
  Recoit(b1);
  EXPECT_EQ(Image_de(f->Term[0]), QStringLiteral("IMG_THERM_HG"));
  EXPECT_EQ(Image_de(f->Term[2]), QStringLiteral("IMG_THERM_ANTI_GASPI"));
  EXPECT_TRUE(f->GroupBox_Derog_Z[0]->isHidden());
  EXPECT_TRUE(f->Mode_h_gel->isChecked());
  // A refresh posts nothing.
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Derogation_ecs, 0);
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Saison_choisie, 0);
}

// The General tab's loop pictures and the Surveillance tab's use one tamper
// decision; a short-circuited tamper without group shows in the tamper
// picture only.
TEST_F(Onglets, BouclesAutoprotectionSurLesDeuxOnglets) {
  C()[2697 + 2] = 5;
  C()[2697 + 3] = 6;
  Fiche_boucle(5)[0] = 0x33;  // group 3, tamper validated and double-balanced
  Fiche_boucle(6)[0] = 0x30;  // no group
  Fiche_boucle(7)[0] = 0x52;  // radio, group 2, tamper validated
  Bloc_vivant b4(4);
  for (int n : {5, 6}) b4.Item(bloc4::Ap_cc, 4, n);
  b4.Item(bloc4::Ouvertes, 4, 7).Item(bloc4::Groupes, 1, 3).Item(bloc4::Gaches, 1, 2);
  Recoit(b4);
  EXPECT_EQ(Image_de(f->Image_bc_gr[2][4]), QStringLiteral("IMG_BC_AP_CC"));
  EXPECT_EQ(Image_de(f->Image_bc_A_P[4]), QStringLiteral("IMG_BC_AP_CC"));
  EXPECT_EQ(Image_de(f->Image_bc_gr[0][4]), QStringLiteral("IMG_BC_NON"));
  for (int g = 0; g < 8; ++g)
    EXPECT_EQ(Image_de(f->Image_bc_gr[g][5]), QStringLiteral("IMG_BC_NON")) << g;
  EXPECT_EQ(Image_de(f->Image_bc_A_P[5]), QStringLiteral("IMG_BC_AP_CC"));
  EXPECT_EQ(Image_de(f->Image_bc_gr[1][6]), QStringLiteral("IMG_BC_ON"));
  EXPECT_EQ(Image_de(f->Image_bc_A_P[6]), QStringLiteral("IMG_BC_OFF"));
  EXPECT_EQ(Couleur_texte_de(f->Label_bc_gen[6]), 255u);
  EXPECT_EQ(Image_de(f->Image_bc_A_P[0]), QStringLiteral("IMG_BC_NON"));
  EXPECT_EQ(Image_de(f->Etat_Groupe[2]), QStringLiteral("IMG_GRP_EN_SURV"));
  EXPECT_EQ(Image_de(f->Etat_Groupe[1]), QStringLiteral("IMG_GRP_HORS_SURV"));
  EXPECT_EQ(Image_de(f->Gache[1]), QStringLiteral("IMG_GACHE_ON"));
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Groupes_en_surv, 0x04);
  // Loop 7 moved to group 4 between two answers: its row follows, the
  // others keep theirs.
  Fiche_boucle(7)[0] = 0x54;
  Recoit(b4);
  EXPECT_EQ(Image_de(f->Image_bc_gr[1][6]), QStringLiteral("IMG_BC_NON"));
  EXPECT_EQ(Image_de(f->Image_bc_gr[3][6]), QStringLiteral("IMG_BC_ON"));
  EXPECT_EQ(Image_de(f->Image_bc_gr[2][4]), QStringLiteral("IMG_BC_AP_CC"));
  EXPECT_EQ(Couleur_texte_de(f->Label_bc_gen[6]), 255u);

  Montre(Onglet_survol);
  b4.Item(bloc4::Groupes, 1, 3, false).Item(bloc4::Groupes, 1, 1);
  Recoit(b4);
  EXPECT_EQ(Image_de(f->Etat_Bc[4]), QStringLiteral("IMG_BC_SURV_AP_CC"));
  EXPECT_EQ(Image_de(f->AP_BC[4]), QStringLiteral("IMG_BC_SURV_AP_CC"));
  EXPECT_EQ(Image_de(f->Etat_Bc[5]), QStringLiteral("IMG_BC_SURV_NON"));
  EXPECT_EQ(Image_de(f->AP_BC[5]), QStringLiteral("IMG_BC_SURV_AP_CC"));
  EXPECT_TRUE(f->Etat_Grp_Surv[5]->isHidden());
  EXPECT_EQ(f->Etat_Grp_Surv[4]->text(), QStringLiteral("3"));
  EXPECT_EQ(Couleur_de(f->Etat_Grp_Surv[4]), 0xBDEABBu);
  EXPECT_EQ(Image_de(f->Etat_Bc[6]), QStringLiteral("IMG_BC_SURV_ON"));
  EXPECT_EQ(Image_de(f->Gache_gr_surv[1]), QStringLiteral("IMG_GACHE_SURV_ON"));
  EXPECT_EQ(Image_de(f->etat_gr_surv[0]), QStringLiteral("IMG_GRP_EN_SURV"));
  EXPECT_EQ(Image_de(f->etat_gr_surv[2]), QStringLiteral("IMG_GRP_HORS_SURV"));
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Groupes_en_surv, 0x01);
  EXPECT_EQ(f->Affectation_Bc[4]->text(), QStringLiteral("UC : Entrée analogique 3"));
  EXPECT_EQ(f->Affectation_Bc[6]->text(), QStringLiteral("Détecteur radio"));
  EXPECT_EQ(f->Affectation_Bc[7]->text(), QStringLiteral("Boucle non affectée"));
  EXPECT_EQ(Image_de(f->AP_BC[7]), QStringLiteral("IMG_BC_SURV_NON"));
}

// Last code and badge: users 1-48 from the first table, 49-96 from the
// second; 0 and numbers beyond 96 leave the last one shown.
TEST_F(Onglets, DernierCodeEtBadge) {
  Nomme(Noms_utilisateurs_1_48, 48, "Quarante8");
  Nomme(Noms_utilisateurs_49_96, 1, "Quarante9");
  Montre(Onglet_survol);
  struct Cas {
    int code, badge;
    const char* texte_code;
    const char* texte_badge;
  };
  const Cas cas[] = {{49, 48, "49 : Quarante9", "48 : Quarante8"},
                     {0, 97, "49 : Quarante9", "48 : Quarante8"},
                     {48, 255, "48 : Quarante8", "48 : Quarante8"}};
  for (const Cas& c : cas) {
    Bloc_vivant b5(5);
    b5.Octet(bloc5::Code, uint8_t(c.code)).Octet(bloc5::Badge, uint8_t(c.badge));
    Recoit(b5);
    EXPECT_EQ(f->Dernier_Code->text(), QString::fromUtf8(c.texte_code)) << c.code;
    EXPECT_EQ(f->Code_surv->text(), QString::fromUtf8(c.texte_code)) << c.code;
    EXPECT_EQ(f->Dernier_Badge->text(), QString::fromUtf8(c.texte_badge)) << c.badge;
    EXPECT_EQ(f->Badge_surv->text(), QString::fromUtf8(c.texte_badge)) << c.badge;
  }
}

TEST_F(Onglets, ReceptionUVVentRadioEtAlarmes) {
  struct Cas {
    int uv;
    const char* texte;
    uint32_t couleur;
  };
  const Cas cas[] = {{13, "13", 0x00FFFF}, {25, "25", 0x001BFF}, {26, "25", 0x001BFF}};
  uint32_t couleur_radio = 0;
  for (const Cas& c : cas) {
    Bloc_vivant b5(5);
    b5.Uv_vent(c.uv, 100, 12).Octet(bloc5::Radio, 1).Octet(bloc5::Nb_alarmes, 3);
    Recoit(b5);
    EXPECT_EQ(f->UV->text(), QString::fromUtf8(c.texte)) << c.uv;
    EXPECT_EQ(Couleur_de(f->UV), c.couleur) << c.uv;
    EXPECT_EQ(f->Radio->text(), QStringLiteral("TALVEN"));
    // Each reception of the same source switches the colour.
    EXPECT_NE(Couleur_texte_de(f->Radio), couleur_radio);
    couleur_radio = Couleur_texte_de(f->Radio);
  }
  EXPECT_EQ(f->Vitesse_Vent->text(), QStringLiteral("36,0 km/h"));
  EXPECT_EQ(f->Direction_Vent->text(), QStringLiteral("24 °"));
  EXPECT_EQ(Image_de(f->Boussole->Image), QStringLiteral("IMG_VENT_NORDEST"));
  EXPECT_EQ(f->PageExploitation->tabText(Onglet_alarme), QStringLiteral("3 Alarme(s)"));
  EXPECT_EQ(f->Nbr_evt->text(), QStringLiteral("3"));
  // Source 0: nothing new, the text stays.
  Bloc_vivant b5(5);
  Recoit(b5);
  EXPECT_EQ(f->Radio->text(), QStringLiteral("TALVEN"));
  EXPECT_EQ(Couleur_texte_de(f->Radio), couleur_radio);
}

// Output 48 is bits 7-6 of the first byte of the outputs, output 1 bits 1-0
// of the twelfth.
TEST_F(Onglets, SortiesUniversellesDepuisLeursBits) {
  Bloc_vivant b5(5);
  b5.Octet(0, 0xC0).Octet(11, 0x01).Item(bloc5::Delestees, 6, 48);
  Recoit(b5);
  EXPECT_EQ(Couleur_de(f->Panel_Aux[47]), 0x80FFu);
  EXPECT_EQ(Image_de(f->Temoin_Aux[47]), QStringLiteral("IMG_LED_ON"));
  EXPECT_EQ(Couleur_de(f->Label_aux_gen[47]), 0x00FFFFu);
  EXPECT_EQ(Couleur_de(f->Panel_Aux[0]), 255u);
  EXPECT_EQ(Couleur_de(f->Panel_Aux[1]), 0xFF0000u);
  EXPECT_EQ(Image_de(f->Temoin_Aux[1]), QStringLiteral("IMG_LED_OFF"));
  EXPECT_EQ(Couleur_de(f->Label_aux_gen[0]), 0xBDEABBu);
  // A click paints output 2's panel with the order's colour; the next
  // answer, the same, shows its state again.
  const auto etat = Etat_liaison;
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  f->Couleur_ordre = 0x00B000;
  f->Panel_Aux_1Click(2);
  ASSERT_EQ(Couleur_de(f->Panel_Aux[1]), 0x00B000u);
  Etat_liaison = etat;  // the order is not this test's
  Recoit(b5);
  EXPECT_EQ(Couleur_de(f->Panel_Aux[1]), 0xFF0000u);

  // Universelles tab: states, shed outputs, and a shutter pair 10 (up) and
  // 20 (down) whose picture is the up output's.
  C()[3585 + 9] = 5;
  C()[3585 + 19] = 6;
  C()[3585 + 0] = 1;
  Montre(Onglet_universelles);
  b5 = Bloc_vivant(5);
  b5.Sortie(20, 1).Sortie(1, 3).Sortie(48, 2).Item(bloc5::Delestees, 6, 1);
  Recoit(b5);
  EXPECT_EQ(f->etat_aux[0]->currentIndex(), 3);
  EXPECT_EQ(f->etat_aux[47]->currentIndex(), 2);
  EXPECT_EQ(Image_de(f->aux[0]), QStringLiteral("IMG_LAMPE_ON"));
  EXPECT_EQ(Image_de(f->aux[9]), QStringLiteral("IMG_PERSIENNE_OFF"));
  EXPECT_EQ(Couleur_de(f->etat_aux[0]), 0x00FFFFu);
  EXPECT_EQ(Couleur_de(f->etat_aux[1]), 0xFFFFFFu);
  b5.Sortie(20, 0).Sortie(10, 3);
  Recoit(b5);
  EXPECT_EQ(Image_de(f->aux[9]), QStringLiteral("IMG_PERSIENNE_ON"));
  b5.Sortie(10, 2);  // off: the shutter keeps its last direction
  Recoit(b5);
  EXPECT_EQ(Image_de(f->aux[9]), QStringLiteral("IMG_PERSIENNE_ON"));
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
}

TEST_F(Onglets, ValiditeParMoitieEtSuperUtilisateur) {
  Nomme(Noms_utilisateurs_49_96, 1, "Léa");
  Nomme(Noms_utilisateurs_1_48, 1, "Max");
  std::memset(C() + 1536, 0, 192);  // user records 1-48
  std::memset(C() + 1024, 0, 192);  // user records 49-96
  C()[1024] = 0x08;                 // user 49: super user
  C()[6043] = 0x05;                 // output and arming programmes not processed
  Montre(Onglet_validite);
  Bloc_vivant b4(4);
  b4.Item(bloc4::Validite, 6, 1).Item(bloc4::Validite, 6, 2);
  Recoit(b4);
  EXPECT_EQ(f->Etat_util[0]->text(), QStringLiteral("Utilisateur 1 [Max] : Validé"));
  EXPECT_EQ(f->Etat_util[2]->text(), QStringLiteral("Utilisateur 3 [] : Invalidé"));
  EXPECT_TRUE(f->Prog_aux_non_traite->isChecked());
  EXPECT_TRUE(f->Prog_util_traite->isChecked());
  EXPECT_TRUE(f->Prog_En_Hors_non_traite->isChecked());

  // 49-96 chosen: a block of users 1-48 leaves the lines.
  f->radio_49->click();
  EXPECT_EQ(f->Etat_util[0]->text(), QStringLiteral("Utilisateur 1 [Max] : Validé"));
  b4.Bits(bloc4::Etat_systeme, 0x80).Item(bloc4::Validite, 6, 1, false);
  Recoit(b4);
  EXPECT_EQ(f->Etat_util[0]->text(), QStringLiteral("Utilisateur 49 [Léa] : Super Utilisateur"));
  EXPECT_EQ(f->Etat_util[1]->text(), QStringLiteral("Utilisateur 50 [] : Validé"));
  EXPECT_EQ(f->Etat_util[47]->text(), QStringLiteral("Utilisateur 96 [] : Invalidé"));
  EXPECT_EQ(Etat_liaison.Garde_affichage & 0x28, 0);
}

// Sources, values, gauges and LEDs of the automation inputs on both tabs.
TEST_F(Onglets, EntreesJaugesEtValeurs) {
  auto bus = [](int v, int k, int type) {
    C()[10715 + v] = uint8_t(89 + k);
    C()[10811 + v] = uint8_t(type);
  };
  bus(0, 1, 3);        // input 1: bus 0-100 % as a gauge
  C()[6849 + 10] = 2;  // input 2: humidity on the technical scale
  Fiche_entree(2)[2] = 0x80;
  C()[2697 + 5] = 32 + 3;     // input 3: analog, temperature scale
  Fiche_entree(3)[2] = 0x20;  // technical alarm
  C()[6849 + 13] = 17;        // input 17: UV
  C()[6849 + 14] = 18;        // input 18: wind threshold 1
  Bloc_vivant b2(2), b3(3);
  b2.Mot(0, 150, 0x80).Mot(2, 40).Mot(4, 544);
  b3.Mot(0, 13, 0x80).Mot(2, 100);
  Recoit(b2);
  Recoit(b3);
  // General tab.
  EXPECT_FALSE(f->Bar_Auto_Tech[0]->isHidden());
  EXPECT_EQ(f->Bar_Auto_Tech[0]->maximum(), 100);
  EXPECT_EQ(f->Bar_Auto_Tech[0]->value(), 100);  // 150 shows full
  EXPECT_TRUE(f->Val_Auto_Tech[0]->isHidden());
  EXPECT_EQ(f->Bar_Auto_Tech[1]->value(), 40);
  EXPECT_EQ(f->Val_Auto_Tech[2]->text(), QStringLiteral("+19,0 °"));
  EXPECT_EQ(Couleur_texte_de(f->Label_auto_tech_gen[2]), 255u);
  EXPECT_EQ(Image_de(f->Temoin_Auto_Tech[0]), QStringLiteral("IMG_LED_ON"));
  EXPECT_EQ(f->Val_Auto_Tech[16]->text(), QStringLiteral("13"));
  EXPECT_EQ(f->Val_Auto_Tech[16]->width(), 50);
  EXPECT_EQ(Image_de(f->Seuil_UV), QStringLiteral("IMG_LED_ON"));
  EXPECT_EQ(f->Val_Auto_Tech[17]->text(), QStringLiteral("36,0 km/h"));
  EXPECT_EQ(Image_de(f->S1_Anemo), QStringLiteral("IMG_LED_INV"));
  EXPECT_TRUE(f->Val_Auto_Tech[3]->isHidden());
  EXPECT_TRUE(f->Bar_Auto_Tech[3]->isHidden());
  // Automation tab, refreshed whatever the tab shown.
  EXPECT_EQ(f->Affectation_auto[0]->text(), QStringLiteral("Entrée EIB n°1"));
  EXPECT_EQ(f->Affectation_auto[1]->text(), QStringLiteral("Entrée Oregon : THGR-H 3"));
  EXPECT_EQ(f->Affectation_auto[3]->text(), QStringLiteral("Entrée non affectée"));
  EXPECT_EQ(f->Gauge_aut[1]->maximum(), 100);
  EXPECT_FALSE(f->Gauge_aut[1]->isHidden());
  EXPECT_EQ(Image_de(f->Seuil_aut[0]), QStringLiteral("IMG_LED_ON"));
  EXPECT_EQ(Couleur_texte_de(f->Indice_aut[2]), 255u);
  // A configuration where input 1 has a plain bus value hides its gauge.
  C()[10811] = 2;
  Recoit(b2);
  EXPECT_TRUE(f->Gauge_aut[0]->isHidden());
  EXPECT_TRUE(f->Bar_Auto_Tech[0]->isHidden());
  EXPECT_EQ(f->Val_aut[0]->text(), QStringLiteral("150"));
  // Input 3 loses its source, its bytes unchanged: its source and value go.
  C()[2697 + 5] = 0;
  Recoit(b2);
  EXPECT_EQ(f->Affectation_auto[2]->text(), QStringLiteral("Entrée non affectée"));
  // Back to the analog source: the same bytes show the same temperature.
  C()[2697 + 5] = 32 + 3;
  Recoit(b2);
  EXPECT_EQ(f->Affectation_auto[2]->text(), QStringLiteral("UC : Entrée analogique 6"));
  EXPECT_EQ(f->Val_Auto_Tech[2]->text(), QStringLiteral("+19,0 °"));
  // The photo screens hide input 1's bus value on the tab; back to the tabs,
  // the same bytes show it again.
  ASSERT_FALSE(f->Val_aut[0]->isHidden());
  Mode_affichage = Mode_affichage_t::Ecrans_perso;
  Recoit(b2);
  EXPECT_TRUE(f->Val_aut[0]->isHidden());
  Mode_affichage = Mode_affichage_t::Exploitation;
  Recoit(b2);
  EXPECT_FALSE(f->Val_aut[0]->isHidden());
  EXPECT_EQ(f->Val_aut[0]->text(), QStringLiteral("150"));
  // A new value of an input shows on both tabs; the others keep theirs.
  b2.Mot(4, 560);
  Recoit(b2);
  EXPECT_EQ(f->Val_Auto_Tech[2]->text(), QStringLiteral("+20,6 °"));
  EXPECT_EQ(f->Val_aut[2]->text(), QStringLiteral("+20,6 °"));
  EXPECT_EQ(f->Val_aut[0]->text(), QStringLiteral("150"));
  EXPECT_EQ(f->Bar_Auto_Tech[1]->value(), 40);
}

namespace {

// Hover texts go to the information line the main window installs.
struct Ligne_info {
  QString texte;
  Ligne_info() {
    Services_principale s;
    s.ecrit_info = [this](const QString& t) { texte = t; };
    s.texte_info = [this] { return texte; };
    Installe_principale(s);
  }
  ~Ligne_info() { Installe_principale({}); }
};

void Survole(QWidget* w) {
  QMouseEvent ev(QEvent::MouseMove, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                 Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &ev);
}

}  // namespace

TEST_F(Onglets, BullesNommentLObjetSurvole) {
  Ligne_info info;
  Nomme(Noms_boucles, 17, "Garage");
  Nomme(Noms_zones, 8, "Sous-sol");
  Nomme(Noms_cumulus, 3, "Ballon");
  Nomme(Noms_aut_tech, 9, "Pluie");
  Nomme(Noms_groupes, 2, "Etage");
  Nomme(Noms_universelles, 48, "Portail");
  struct Cas {
    QWidget* objet;
    const char* texte;
  };
  const Cas cas[] = {
      {f->Image_bc_gr[2][16], "Boucle de surveillance 17 [Garage]"},
      {f->Image_bc_A_P[16], "Boucle de surveillance 17 [Garage]"},
      {f->Seuil_aut[8], "Seuil de l'entrée d'automatisme/technique 9 [Pluie]"},
      {f->Indice_aut[8], "Entrée d'automatisme/technique 9 [Pluie]"},
      {f->Affectation_auto[8], "Entrée d'automatisme/technique 9 [Pluie]"},
      {f->Cumulus[2], "Etat de dérogation du cumulus [Ballon]"},
      {f->GroupBox_ECS_Nrj[2], "Cumulus 3 [Ballon]"},
      {f->etat_gr_surv[1], "Etat de surveillance du groupe 2 [Etage]"},
      {f->A_P_UD[4], "Auto-Protection TOR de l'Unité Déportée 5"},
      {f->aux[47], "Etat de la sortie Universelle 48 [Portail]"},
      {f->Temoin_Aux[47], "Sortie Universelle 48 [Portail]"},
      {f->Ch_Cl_Z[7], "Zone Chauffage/Climatisation 8 [Sous-sol]"},
      {f->Seuil_UV, "Seuil de l'entrée d'automatisme/technique 1 []"},
      {f->S2_Anemo, "Seuil de l'entrée d'automatisme/technique 2 []"},
      {f->Gen_Surv, ""},
      {f->Panel_Energie, ""},
  };
  for (const Cas& c : cas) {
    info.texte = QStringLiteral("?");
    Survole(c.objet);
    EXPECT_EQ(info.texte, QString::fromUtf8(c.texte)) << c.objet->objectName().toStdString();
  }
  // Names are read at each move; the valve renames zone 8's group; the
  // weather indicators name the input of their channel.
  Nomme(Noms_boucles, 17, "Atelier");
  Vanne(true);
  C()[6849 + 13] = 9;
  Survole(f->Image_bc_gr[2][16]);
  EXPECT_EQ(info.texte, QStringLiteral("Boucle de surveillance 17 [Atelier]"));
  Survole(f->Ch_Cl_Z[7]);
  EXPECT_EQ(info.texte, QStringLiteral("Vanne 3 voies de régulation  [Sous-sol]"));
  Survole(f->Seuil_UV);
  EXPECT_EQ(info.texte, QStringLiteral("Seuil de l'entrée d'automatisme/technique 9 [Pluie]"));
  // A move over a described object inside a described group keeps the
  // object's text.
  Survole(f->Temp_nrj_Z[1]);
  EXPECT_EQ(info.texte, QStringLiteral("Température de la zone chauffage/climat. 2 []"));
}

namespace {

class Onglets_centrale : public Banc_moteur {
 protected:
  // The configuration set here reaches the window through the acquisition.
  void Configure_centrale() {
    QByteArray image(Fausse_centrale::Taille_image, 0);
    std::memcpy(image.data(), C(), Taille_config);
    centrale.Ecrit_image(image);
  }
};

}  // namespace

// Connected to the fake central unit: the tabs follow its blocks, and no
// refresh posts an order.
TEST_F(Onglets_centrale, LesOngletsSuiventLaCentraleSansPosterDOrdre) {
  std::memset(C() + 2697, 0, 18);
  C()[2697 + 2] = 5;
  Fiche_boucle(5)[0] = 0x33;
  Nomme(Noms_utilisateurs_49_96, 1, "Léa");
  Configure_centrale();
  Bloc_vivant b1(1), b4(4), b5(5);
  b1.Mot(bloc1::Exterieur, 500, 3 << 2).Octet(bloc1::Cumulus, 0xC0);
  b4.Item(bloc4::Ap_cc, 4, 5).Item(bloc4::Groupes, 1, 3);
  b5.Octet(bloc5::Code, 49).Sortie(48, 3).Uv_vent(13, 0, 168);
  for (const Bloc_vivant* b : {&b1, &b4, &b5}) centrale.Regle_bloc(b->numero(), b->octets());
  ASSERT_TRUE(Connecte());
  const auto Montre_et_attend = [&](int onglet, auto condition) {
    f->PageExploitation->setCurrentIndex(onglet);
    return Attend(condition, 20000);
  };
  EXPECT_TRUE(Montre_et_attend(Onglet_general, [&] {
    return f->Dernier_Code->text() == QStringLiteral("49 : Léa") &&
           Image_de(f->Image_bc_gr[2][4]) == QStringLiteral("IMG_BC_AP_CC") &&
           f->Regul_Z[0]->text() == QStringLiteral("H-G") && f->ECS_Derog_Gen[0]->isChecked() &&
           Couleur_de(f->Panel_Aux[47]) == 0x80FFu && f->UV->text() == QStringLiteral("13") &&
           Image_de(f->Boussole->Image) == QStringLiteral("IMG_VENT_NORDOUEST");
  }));
  EXPECT_TRUE(Montre_et_attend(Onglet_energie, [&] { return f->Cumulus[0]->isChecked(); }));
  EXPECT_TRUE(Montre_et_attend(Onglet_survol, [&] {
    return Image_de(f->Etat_Bc[4]) == QStringLiteral("IMG_BC_SURV_AP_CC") &&
           Image_de(f->etat_gr_surv[2]) == QStringLiteral("IMG_GRP_EN_SURV");
  }));
  EXPECT_TRUE(
      Montre_et_attend(Onglet_universelles, [&] { return f->etat_aux[47]->currentIndex() == 3; }));
  ASSERT_TRUE(Attend_requetes(5));
  EXPECT_TRUE(centrale.Ordres(0x01).empty());
  EXPECT_TRUE(centrale.Ordres(0x02).empty());
}
