// Telephone and IP transmitter page. Secret fields are never printed.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "install_power/Inst_Tel.h"
#include "kit/Bloc_reseau.h"
#include "kit/Cycles_appel.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Onglet_tel = 12;
constexpr int Cycle3 = 1280 + 2 * 56;

class Tel : public Banc_page<TForm_Inst_Tel, Onglet_tel, Form_Inst_Tel> {
 protected:
  void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

}  // namespace

TEST(Texte_sonneries, Jamais) {
  EXPECT_EQ(Texte_sonneries(0), "Jamais");
  EXPECT_EQ(Texte_sonneries(31), "31");
}

TEST_F(Tel, Ouverture) {
  Valeurs_usine();
  const auto usine = Image();
  Ouvre();
  EXPECT_EQ(Differences(usine), std::vector<int>{});
  EXPECT_EQ(p->windowTitle(), "Paramètrage fonctions téléphoniques et IP");
  EXPECT_EQ(p->Combo_Cycle_Tel->currentIndex(), -1);
  EXPECT_FALSE(p->Numeros->isEnabled());
  EXPECT_FALSE(p->Retrans->isEnabled());
  EXPECT_EQ(p->Scenario->text(), "Non");
  EXPECT_EQ(p->Sonneries_aut->text(), "4");
  EXPECT_EQ(p->Sonneries_non_aut->text(), "9");
  EXPECT_TRUE(p->valide_gr->isChecked());
  EXPECT_TRUE(p->Aut_decro_gr[0]->isChecked());
  EXPECT_TRUE(p->Aut_decro_gr[7]->isEnabled());
  EXPECT_FALSE(p->Reglage_sonnerie_Scroll->isEnabled());
  EXPECT_TRUE(p->Num_DTMF->isChecked());
  EXPECT_TRUE(p->HP_HS->isChecked());
  EXPECT_EQ(p->Type_modem->currentIndex(), 0);
  EXPECT_EQ(p->Num_syst->text(), "01");
  EXPECT_EQ(p->Code_envoi->text(), "1");
  EXPECT_EQ(p->Service_SMS->text(), "MINIMESSAG");
  EXPECT_EQ(p->Appel_serveur_SMS->displayText(), "3617");
  EXPECT_EQ(p->Code_tel->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(p->Reseau->Manuel->isChecked());
}

// "Toujours autorisé" stored: opening clears the double call of the
// not-allowed case and shows its count on a disabled panel; otherwise the
// stored double calls are kept and their panels disabled.
TEST_F(Tel, DoubleAppelALOuverture) {
  Octet(1504) = 0x80 | 0x10 | 3;
  Octet(1505) = 0x80 | 0x40 | 9;
  auto avant = Image();
  Ouvre();
  EXPECT_EQ(Differences(avant), std::vector<int>{1505});
  EXPECT_EQ(Octet(1505), 0x40 | 9);
  EXPECT_EQ(Octet(1504), 0x80 | 0x10 | 3);
  EXPECT_FALSE(p->D_appel_non_aut->isChecked());
  EXPECT_FALSE(p->D_appel_non_aut->isEnabled());
  EXPECT_EQ(p->Sonneries_non_aut->text(), "9");
  EXPECT_FALSE(p->Sonneries_non_aut->isEnabled());
  EXPECT_TRUE(p->D_appel_aut->isChecked());
  EXPECT_FALSE(p->Sonneries_aut->isEnabled());
  EXPECT_EQ(p->Sonneries_aut->text(), "");
  EXPECT_TRUE(p->valide_toujours->isChecked());
  EXPECT_FALSE(p->Aut_decro_gr[0]->isEnabled());

  Octet(1504) = 0;
  Octet(1505) = 0x80 | 5;
  avant = Image();
  Ouvre();
  EXPECT_EQ(Differences(avant), std::vector<int>{});
  EXPECT_TRUE(p->D_appel_non_aut->isChecked());
  EXPECT_FALSE(p->Sonneries_non_aut->isEnabled());
  EXPECT_EQ(p->Sonneries_aut->text(), "Jamais");
  EXPECT_TRUE(p->Sonneries_aut->isEnabled());

  // Unticking stores the bit and shows the count.
  p->D_appel_non_aut->click();
  EXPECT_EQ(Octet(1505), 5);
  EXPECT_EQ(p->Sonneries_non_aut->text(), "5");
  EXPECT_TRUE(p->Sonneries_non_aut->isEnabled());
}

// The answer authorisation enables the groups and the not-allowed case.
TEST_F(Tel, AutorisationDecrochage) {
  Octet(1505) = 0x80 | 7;
  Ouvre();
  p->valide_toujours->click();
  EXPECT_EQ(Octet(1504) & 0x10, 0x10);
  EXPECT_FALSE(p->Aut_decro_gr[3]->isEnabled());
  EXPECT_FALSE(p->D_appel_non_aut->isEnabled());
  EXPECT_FALSE(p->Sonneries_non_aut->isEnabled());
  p->valide_gr->click();
  EXPECT_EQ(Octet(1504) & 0x10, 0);
  EXPECT_TRUE(p->Aut_decro_gr[3]->isEnabled());
  EXPECT_TRUE(p->D_appel_non_aut->isEnabled());
  // The box was ticked: its handler keeps the double call and the grey panel.
  EXPECT_EQ(Octet(1505), 0x80 | 7);
  EXPECT_FALSE(p->Sonneries_non_aut->isEnabled());
}

// Choosing a ring panel paints it lime and the other one white, except a
// disabled one, which keeps the button-face colour; a double call unticked
// paints its panel white again.
TEST_F(Tel, PanneauDeSonneriesChoisi) {
  // Always allowed: the not-allowed panel disabled; a double call when
  // allowed: the allowed panel disabled too.
  Octet(1504) = 0x80 | 0x10 | 4;
  Ouvre();
  const auto fond = [](QLabel* l) { return l->palette().color(QPalette::Window); };
  const QColor face = p->palette().color(QPalette::Button);
  const QColor lime(0, 255, 0);
  EXPECT_EQ(fond(p->Sonneries_non_aut), face);
  EXPECT_EQ(fond(p->Sonneries_aut), face);
  p->D_appel_aut->click();  // untick: the allowed panel enabled, white
  EXPECT_EQ(fond(p->Sonneries_aut), QColor(Qt::white));
  Clique(p->Sonneries_aut);
  EXPECT_EQ(fond(p->Sonneries_aut), lime);
  EXPECT_EQ(fond(p->Sonneries_non_aut), face);
  EXPECT_FALSE(p->Sonneries_non_aut->isEnabled());

  // With both enabled, the one not chosen goes back to white.
  p->valide_gr->click();
  EXPECT_EQ(fond(p->Sonneries_non_aut), QColor(Qt::white));
  Clique(p->Sonneries_non_aut);
  EXPECT_EQ(fond(p->Sonneries_non_aut), lime);
  EXPECT_EQ(fond(p->Sonneries_aut), QColor(Qt::white));
  Clique(p->Sonneries_aut);
  EXPECT_EQ(fond(p->Sonneries_non_aut), QColor(Qt::white));
}

// The ring bar's top is the highest count, its bottom "Jamais"; only the
// count's bits change.
TEST_F(Tel, BarreDesSonneries) {
  Octet(1504) = 0x60 | 4;
  Octet(1505) = 0x60 | 9;
  Ouvre();
  QScrollBar* b = p->Reglage_sonnerie_Scroll;
  const struct {
    QLabel* panneau;
    int octet;
    int max;
    uint8_t autres;
  } cas[] = {{p->Sonneries_non_aut, 1505, 31, 0x60}, {p->Sonneries_aut, 1504, 15, 0x60}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.octet);
    const auto avant = Image();
    Clique(c.panneau);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->maximum(), c.max);
    EXPECT_EQ(Differences(avant), std::vector<int>{});
    b->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(Octet(c.octet), c.autres | c.max);
    EXPECT_EQ(c.panneau->text(), QString::number(c.max));
    b->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Octet(c.octet), c.autres);
    EXPECT_EQ(c.panneau->text(), "Jamais");
    b->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Octet(c.octet), c.autres | 1);
    for (int o : Differences(avant)) EXPECT_EQ(o, c.octet);
  }
}

TEST_F(Tel, ScenarioDAcquittement) {
  Ouvre();
  p->Reglage_Scenario->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(Octet(6041), 48);
  EXPECT_EQ(p->Scenario->text(), "48");
  EXPECT_TRUE(Info().startsWith("Scénario lors de l'acquittement -> Scénario N°48 ["));
  p->Reglage_Scenario->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Octet(6041), 0);
  EXPECT_EQ(p->Scenario->text(), "Non");
  EXPECT_EQ(Info(), "Scénario lors de l'acquittement -> Non");
}

// "SMS/TEXTO seul" disables the row's acknowledgement and listen-in boxes;
// their bits keep their values.
TEST_F(Tel, ModeSms) {
  Octet(Cycle3 + 14) = 0xC0 | 0x08;
  Choisit(p->Combo_Cycle_Tel, 2);
  EXPECT_TRUE(p->Numeros->isEnabled());
  EXPECT_TRUE(p->Acquit_num[0]->isChecked());
  EXPECT_TRUE(p->Phonie[0]->isEnabled());
  Choisit(p->Mode_num[0], 2);
  EXPECT_EQ(Octet(Cycle3 + 14), 0xC0 | 0x10);
  EXPECT_FALSE(p->Acquit_num[0]->isEnabled());
  EXPECT_FALSE(p->Phonie[0]->isEnabled());
  EXPECT_TRUE(p->Phonie[1]->isEnabled());
  Choisit(p->Mode_num[0], 0);
  EXPECT_EQ(Octet(Cycle3 + 14), 0xC0);
  EXPECT_TRUE(p->Acquit_num[0]->isEnabled());
  // A mode the list lacks shows no item.
  Octet(Cycle3 + 26) = 0x18;
  Choisit(p->Combo_Cycle_Tel, 2);
  EXPECT_EQ(p->Mode_num[1]->currentIndex(), -1);
}

// Each bound control writes its own bits and nothing else.
TEST_F(Tel, Ecritures) {
  using G = Geste;
  const char* cycle = "Combo_Cycle_Tel";
  const Cas_ecriture cas[] = {
      {"Num_dec", G::Coche, 0, 1504, {0x04}, {0x44}},
      {"Num_DTMF", G::Coche, 0, 1504, {0x44}, {0x04}},
      {"HP_OK", G::Coche, 0, 1504, {0x04}, {0x24}},
      {"HP_HS", G::Coche, 0, 1504, {0x24}, {0x04}},
      {"Type_modem", G::Choix, 0, 1505, {0x89}, {0xE9}, 3},
      {"Type_modem", G::Choix, 0, 1505, {0xE9}, {0xA9}, 1},
      {"Aut_decro_gr_3", G::Coche, 0, 1506, {0x01}, {0x05}},
      {"code_tel_util", G::Coche, 0, 6042, {0xEF}, {0xFF}},
      {"Code_envoi", G::Saisie, 0, 1534, {1}, {7}, 0, "7"},
      {"Num_syst", G::Saisie, 0, 1535, {0x01}, {0x42}, 0, "42"},
      {"Service_SMS",
       G::Saisie,
       0,
       1518,
       {'M', 'I', 'N', 'I', 'M'},
       {'A', 'B', 'C', 0, 'M'},
       0,
       "ABC"},
      {"Appel_serveur_SMS",
       G::Saisie,
       0,
       1510,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF3, 0x61},
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x33, 0x12},
       0,
       "+3312"},
      {"Retrans_groupes", G::Coche, 2, Cycle3, {0x3F}, {0xBF}, 0, {}, nullptr, cycle},
      {"Retrans_toujours", G::Coche, 2, Cycle3, {0xBF}, {0x3F}, 0, {}, nullptr, cycle},
      {"Groupe5", G::Coche, 2, Cycle3 + 1, {0x01}, {0x11}, 0, {}, nullptr, cycle},
      {"Aut_modif_6", G::Coche, 2, Cycle3, {0x80}, {0xA0}, 0, {}, nullptr, cycle},
      {"Aut_modif_1", G::Coche, 2, Cycle3, {0x81}, {0x80}, 0, {}, nullptr, cycle},
      {"Mode_num_2", G::Choix, 2, Cycle3 + 26, {0xC0}, {0xC8}, 1, {}, nullptr, cycle},
      {"Acquit_num_4", G::Coche, 2, Cycle3 + 50, {0x08}, {0x88}, 0, {}, nullptr, cycle},
      {"Phonie_1", G::Coche, 2, Cycle3 + 14, {0x08}, {0x48}, 0, {}, nullptr, cycle},
      {"Num_tel_3",
       G::Saisie,
       2,
       Cycle3 + 30,
       std::vector<uint8_t>(8, 0xFF),
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x12},
       0,
       "12",
       nullptr,
       cycle},
      {"Modif_config_reso", G::Coche, 0, 1280, {0x4F}, {0x0F}},
      {"TypeAuthentification", G::Choix, 0, 11920, {0xA0}, {0xA1}, 1},
      {"Port_Xport", G::Saisie, 0, 9872, {0x27, 0x11}, {0x01, 0xF6}, 0, "502"},
  };
  Verifie_ecritures(cas, [this](const Cas_ecriture& c) -> QWidget* {
    Ouvre();
    if (c.selection) Choisit(C<QComboBox>(c.selection), c.fiche);
    return p;
  });
}

// A recipient stores its text and its cycle's bit (6 characters and "@").
TEST_F(Tel, EmailsDuCycle) {
  Octet(1280 + 3 * 56 + 2) = 0x80;
  Choisit(p->Combo_Cycle_Tel, 3);
  QLineEdit* e = C<QLineEdit>("email_dest_2");
  e->setFocus();
  QTest::keyClicks(e, "a@b.c");
  EXPECT_EQ(Octet(1280 + 3 * 56 + 2), 0x80);
  QTest::keyClicks(e, "d");
  EXPECT_EQ(Octet(1280 + 3 * 56 + 2), 0x82);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Octets_config() + 10068 + 390)), "a@b.cd");
}

TEST_F(Tel, OuvertureEtParcoursNEcriventRien) {
  Verifie_parcours(
      [this] {
        Ouvre();
        for (int i = 0; i < 4; ++i) Choisit(p->Combo_Cycle_Tel, i);
        Clique(p->Sonneries_aut);
        Clique(p->Sonneries_non_aut);
      },
      // "Toujours autorisé" clears that double call at opening, as expected.
      [] { Octet(1505) &= 0x7F; });
}

TEST_F(Tel, SurvitALEnregistrement) {
  Verifie_enregistrement(
      [this] {
        QLineEdit* e = p->Num_syst;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, "42");
        QTest::keyClick(e, Qt::Key_Return);
        p->Reseau->DHCP->click();
        Choisit(p->Combo_Cycle_Tel, 0);
        QLineEdit* n = p->Cycles_tel->Num_tel[0];
        n->setFocus();
        n->home(false);
        QTest::keyClicks(n, "0612");
      },
      [this] {
        Ouvre();
        EXPECT_EQ(p->Num_syst->text(), "42");
        EXPECT_TRUE(p->Reseau->DHCP->isChecked());
        EXPECT_EQ(p->Reseau->ip_octet[0]->text(), "000");
        Choisit(p->Combo_Cycle_Tel, 0);
        EXPECT_EQ(p->Cycles_tel->Num_tel[0]->displayText(), "0612");
      });
}

// Group boxes describe their group with its name.
TEST_F(Tel, SurvolDesGroupes) {
  std::memcpy(Octets_config() + 8425 + 13 * 2, "Garage", 7);
  Ouvre();
  Survole(p->Aut_decro_gr[2]);
  EXPECT_EQ(Info(), "Validation du retransmetteur en surveillance groupe 3 [Garage]");
  Survole(p->Groupe[2]);
  EXPECT_EQ(Info(), " Validation retransmission en surveillance groupe 3 [Garage]");
}

// One look for one kind of field: the hidden fields (the SMTP password, the
// access code) have the page's background as the plain fields beside them,
// and still show "#" for their characters.
TEST_F(Tel, ChampsSecretsALAspectDeLeursVoisins) {
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QCoreApplication::processEvents();
  auto fond = [](QLineEdit* e) {
    return e->grab().toImage().pixelColor(e->width() - 6, e->height() / 2);
  };
  QLineEdit* voisin = p->Reseau->SMTPUser;
  for (QLineEdit* secret : {p->Reseau->SMTPPassword, p->Code_tel}) {
    SCOPED_TRACE(secret->objectName().toStdString());
    EXPECT_EQ(fond(secret), fond(voisin));
    secret->setText(QStringLiteral("12345"));
    EXPECT_EQ(secret->displayText(), QStringLiteral("#####"));
  }
}
