/*
 * Tests user page 7: signalling flags, the remote code, camera records, call cycles and the
 * network block. Camera `c` has a 10-byte record at 1220 + 10×(c−1), and its identifiers sit in 20
 * bytes from 12168 + 20×(c−1), the user name at +0 and the password at +10. `Ouvre` reopens the
 * page so that it reads bytes set with `Octet` or `Programme`. `Liaison` sets the global link
 * state, which the page reads only when a camera is chosen. `Programme_camera` takes a 0-based
 * camera index, unlike `Choisit_camera` and `Fiche_camera_`, which take 1-based numbers.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include "Banc_util.h"
#include "kit/Bloc_reseau.h"
#include "kit/Cycles_appel.h"
#include "link/Etat_liaison.h"
#include "support/Cameras_config.h"
#include "support/Dialogues_scriptes.h"
#include "user_pages/Util_Divers.h"
#include "user_pages/info_Camera.h"

namespace {

// Several checkboxes each own one bit of this byte.
constexpr int Signalisation = 6042;

// Camera 3 gives 1240 here and 12208 in `Identifiants_`.
int Fiche_camera_(int c) { return 1220 + 10 * (c - 1); }
int Identifiants_(int c) { return 12168 + 20 * (c - 1); }

class Divers : public Banc_util {
 protected:
  void SetUp() override {
    Banc_util::SetUp();
    Ouvre();
  }
  void Ouvre() {
    Rouvre_utilisation(7);
    p = Form_Util_Divers;
    ASSERT_NE(p, nullptr);
  }
  void Choisit_camera(int c) { Choisit(p->combo_cameras_choix, c - 1); }
  // Camera c: the first bytes of its record.
  static void Programme(int c, const std::vector<uint8_t>& octets) {
    std::copy(octets.begin(), octets.end(), Octets_config() + Fiche_camera_(c));
  }
  static void Liaison(Action_liaison_t action, uint8_t exploitation, Type_liaison_t type) {
    Etat_liaison.Action_liaison = action;
    Etat_liaison.Avec_exploitation = exploitation;
    Etat_liaison.Type_liaison = type;
  }
  TForm_Util_Divers* p = nullptr;
};

}  // namespace

// Each row gives a control, a gesture, a camera (0 for none), an offset, the bytes before, the
// bytes after and then the combo index or the typed text. For example, `Synth_bc` takes 0xFF to
// 0xF7 by clearing bit 3, and `Buzzer_Badge` takes 0x10 to 0x90. Port 8080 is stored big-endian as
// 0x1F90, and 70000 saturates to 0xFFFF. The code 12345 becomes 1, 0x23, 0x45.
TEST_F(Divers, ChaqueControleEcritSonChampEtRienDautre) {
  using G = Geste;
  const int f = Fiche_camera_(3), id = Identifiants_(3);
  const Cas_ecriture cas[] = {
      {"Synth_al", G::Coche, 0, Signalisation, {0x00}, {0x04}},
      {"Synth_bc", G::Coche, 0, Signalisation, {0xFF}, {0xF7}},
      {"Synth_ent", G::Coche, 0, Signalisation, {0x00}, {0x20}},
      {"Buzzer_X10", G::Coche, 0, Signalisation, {0x00}, {0x02}},
      {"Buzzer_Radio", G::Coche, 0, Signalisation, {0xFF}, {0xBF}},
      {"Buzzer_Badge", G::Coche, 0, Signalisation, {0x10}, {0x90}},
      {"Buzzer_touche", G::Coche, 0, 6040, {0xFD}, {0xFF}},
      {"Code_logiciel", G::Saisie, 0, 6134, {0, 0, 0}, {1, 0x23, 0x45}, 0, "12345"},
      {"combo_cameras_marque", G::Choix, 3, f, {0x31}, {0x01}, 0},
      {"combo_cameras_modele", G::Choix, 3, f, {0x00}, {0x01}, 1},
      {"combo_cameras_universelle", G::Choix, 3, f + 9, {0}, {48}, 48},
      {"combo_cameras_universelle", G::Choix, 3, f + 9, {7}, {0}, 0},
      {"txt_cameras_ip1", G::Saisie, 3, f + 1, {0}, {192}, 0, "192"},
      {"txt_cameras_ip4", G::Saisie, 3, f + 4, {9}, {20}, 0, "020"},
      {"txt_cameras_portint", G::Saisie, 3, f + 5, {0, 0}, {0x1F, 0x90}, 0, "8080"},
      {"txt_cameras_portNAT", G::Saisie, 3, f + 7, {0, 0}, {0xFF, 0xFF}, 0, "70000"},
      {"txt_cameras_username", G::Saisie, 3, id, {}, {'r', 'o', 'o', 't', 0}, 0, "root"},
      {"txt_cameras_password", G::Saisie, 3, id + 10, {}, {'m', 'd', 'p', 0}, 0, "mdp"},
  };
  // The page is reopened for every row so that the row's starting bytes are loaded, and a camera
  // is chosen only when the row names one.
  Verifie_ecritures(cas, [this](const Cas_ecriture& c) -> QWidget* {
    Ouvre();
    if (c.fiche) Choisit_camera(c.fiche);
    return p;
  });
}

TEST_F(Divers, CodeADistanceSelonLInstallateur) {
  // 12345 stored, offered or not by bit 4 of 6042.
  Octet(6062) = 1;
  Octet(6063) = 0x23;
  Octet(6064) = 0x45;
  // 0xEF clears bit 4, so the field stays disabled and empty, and showing it in clear neither
  // reveals nor writes anything.
  Octet(Signalisation) = 0xEF;
  Ouvre();
  const auto avant = Image();
  EXPECT_FALSE(p->Code_tel_1->isEnabled());
  EXPECT_TRUE(p->Code_tel_1->text().isEmpty());
  p->Code_tel_en_clair->click();
  EXPECT_TRUE(p->Code_tel_1->text().isEmpty());
  EXPECT_EQ(Differences(avant), std::vector<int>{});

  Octet(Signalisation) = 0x10;
  Ouvre();
  EXPECT_TRUE(p->Code_tel_1->isEnabled());
  EXPECT_EQ(p->Code_tel_1->text(), QStringLiteral("12345"));
  EXPECT_EQ(p->Code_tel_1->echoMode(), QLineEdit::Password);
  p->Code_tel_en_clair->click();
  EXPECT_EQ(p->Code_tel_1->echoMode(), QLineEdit::Normal);
  p->Code_tel_1->selectAll();
  // 54321 is stored as 5, then 0x43, then 0x21: the first digit alone, then pairs of digits as
  // nibbles.
  Tape(p->Code_tel_1, QStringLiteral("54321"));
  EXPECT_EQ(Octet(6062), 5);
  EXPECT_EQ(Octet(6063), 0x43);
  EXPECT_EQ(Octet(6064), 0x21);
}

TEST_F(Divers, DemarrerSelonLaLiaisonEtLAdresse) {
  // Before any camera is chosen, the group and both buttons are disabled.
  EXPECT_FALSE(p->GroupBox1->isEnabled());
  EXPECT_FALSE(p->btn_del_entree->isEnabled());
  EXPECT_FALSE(p->btn_connexion_camera->isEnabled());
  EXPECT_EQ(p->btn_connexion_camera->text(), QStringLiteral("Démarrer"));
  struct Cas {
    const char* nom;
    Action_liaison_t action;
    uint8_t exploitation;
    Type_liaison_t type;
    std::vector<uint8_t> fiche;
    bool actif;
  };
  using enum Action_liaison_t;
  using enum Type_liaison_t;
  // Démarrer is enabled only under `Exploitation`, with exploitation 1 and a TCP link, and only
  // when bytes 1 to 4 of the record are not all zero. One non-zero byte is enough. Byte 0 is the
  // brand byte and is not part of the address.
  const Cas cas[] = {
      {"supervision TCP", Exploitation, 1, Tcp, {0, 192, 168, 0, 20}, true},
      {"un seul octet non nul", Exploitation, 1, Tcp, {0, 0, 0, 0, 1}, true},
      {"caméra sans adresse", Exploitation, 1, Tcp, {0, 0, 0, 0, 0}, false},
      {"liaison série", Exploitation, 1, Serie, {0, 192, 168, 1, 20}, false},
      {"acquisition avant l'exploitation", Acquisition, 1, Tcp, {0, 192, 168, 1, 20}, false},
      {"liaison sans exploitation", Exploitation, 0, Tcp, {0, 192, 168, 1, 20}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Liaison(c.action, c.exploitation, c.type);
    Programme(2, c.fiche);
    Choisit_camera(2);
    EXPECT_TRUE(p->GroupBox1->isEnabled());
    EXPECT_TRUE(p->btn_del_entree->isEnabled());
    EXPECT_EQ(p->btn_connexion_camera->isEnabled(), c.actif);
  }
  // Looked at only when a camera is chosen.
  Liaison(Action_liaison_t::Aucune, 0, Type_liaison_t::Fermee);
  // The state is read when the camera is chosen, so changing the link afterwards leaves the button
  // as it was until the camera is chosen again.
  Choisit_camera(2);
  Liaison(Action_liaison_t::Exploitation, 1, Type_liaison_t::Tcp);
  EXPECT_FALSE(p->btn_connexion_camera->isEnabled());
  Choisit_camera(2);
  EXPECT_TRUE(p->btn_connexion_camera->isEnabled());
}

TEST_F(Divers, MarqueEtModeles) {
  // Brand byte 0x31 shows no brand and no models. Brand byte 0x01 shows brand row 0 with its two
  // models and model row 1.
  Programme(1, {0x31});
  Programme(2, {0x01});
  Choisit_camera(1);
  EXPECT_EQ(p->combo_cameras_marque->currentIndex(), -1);
  EXPECT_EQ(p->combo_cameras_modele->count(), 0);
  Choisit_camera(2);
  EXPECT_EQ(p->combo_cameras_marque->currentIndex(), 0);
  ASSERT_EQ(p->combo_cameras_modele->count(), 2);
  EXPECT_EQ(p->combo_cameras_modele->itemText(0), QStringLiteral("Non Motorisée"));
  EXPECT_EQ(p->combo_cameras_modele->itemText(1), QStringLiteral("Motorisée (PTZ)"));
  EXPECT_EQ(p->combo_cameras_modele->currentIndex(), 1);
  // Choosing "Axis" for camera 1 keeps its model bits and offers the models.
  Choisit_camera(1);
  Choisit(p->combo_cameras_marque, 0);
  EXPECT_EQ(Octet(Fiche_camera_(1)), 0x01);
  EXPECT_EQ(p->combo_cameras_modele->count(), 2);
  EXPECT_EQ(p->combo_cameras_modele->currentIndex(), 1);
  // The universal list has 49 rows, indices 0 to 48, matching the largest value in the write
  // table.
  EXPECT_EQ(p->combo_cameras_universelle->count(), 49);
}

TEST_F(Divers, DeprogrammerGardePortsEtIdentifiants) {
  Liaison(Action_liaison_t::Exploitation, 1, Type_liaison_t::Tcp);
  // Index 3 is camera 4, the one chosen next.
  Programme_camera(3, 0x01, "192.168.1.20", 80, 8080, 5, "root", "secret");
  Choisit_camera(4);
  EXPECT_EQ(p->txt_cameras_ip[0]->text(), QStringLiteral("192"));
  EXPECT_EQ(p->txt_cameras_portNAT->text(), QStringLiteral("8080"));
  EXPECT_TRUE(p->btn_connexion_camera->isEnabled());
  const auto avant = Image();
  p->btn_del_entree->click();
  const int f = Fiche_camera_(4);
  // Deleting writes only the four address bytes. The ports, the user name and universal index 5
  // stay as they were, and the button goes off because the address is now zero.
  EXPECT_EQ(Differences(avant), (std::vector<int>{f + 1, f + 2, f + 3, f + 4}));
  EXPECT_FALSE(p->btn_connexion_camera->isEnabled());
  for (QLineEdit* e : p->txt_cameras_ip) EXPECT_EQ(e->text(), QStringLiteral("000"));
  // Choosing another camera and coming back proves that the zeros are stored and not only shown.
  Choisit_camera(1);
  Choisit_camera(4);
  for (QLineEdit* e : p->txt_cameras_ip) EXPECT_EQ(e->text(), QStringLiteral("000"));
  EXPECT_EQ(p->txt_cameras_portint->text(), QStringLiteral("80"));
  EXPECT_EQ(p->txt_cameras_username->text(), QStringLiteral("root"));
  EXPECT_EQ(p->combo_cameras_universelle->currentIndex(), 5);
  EXPECT_FALSE(p->btn_connexion_camera->isEnabled());
}

TEST_F(Divers, ParcoursSansEcriture) {
  // Only viewing actions run here: the three clear-text toggles, each of the four cycles, and each
  // of the six cameras with `Camera_code` clicked.
  Verifie_parcours([this] {
    Ouvre();
    for (QCheckBox* c : {p->Code_tel_en_clair, p->Code_centrale_en_clair, p->Reseau->SMTP_clair})
      c->click();
    for (int i = 0; i < 4; ++i) Choisit(p->Cycles->Combo_Cycle_Tel, i);
    for (int c = 1; c <= 6; ++c) {
      Choisit_camera(c);
      p->Camera_code->click();
    }
  });
}

TEST_F(Divers, ChangementsEnregistres) {
  // The first lambda makes the changes and the second checks them on a reopened page. The port 554
  // is typed over the selected text of camera 6.
  Verifie_enregistrement(
      [this] {
        p->Synth_bc->click();
        Choisit_camera(6);
        p->txt_cameras_portint->selectAll();
        Tape(p->txt_cameras_portint, QStringLiteral("554"));
      },
      [this] {
        Ouvre();
        EXPECT_FALSE(p->Synth_bc->isChecked());  // factory 0xFF, cleared
        EXPECT_TRUE(p->Synth_al->isChecked());
        Choisit_camera(6);
        EXPECT_EQ(p->txt_cameras_portint->text(), QStringLiteral("554"));
      });
}

TEST_F(Divers, AideDesCameras) {
  // The help box must have a fixed 856×417 size, a 28-line memo, four images that have pixmaps and
  // four Axis captions, which are sorted before the comparison.
  Dialogues().dialogue([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Informations sur l'intégration de caméras IP"));
    EXPECT_EQ(d.size(), QSize(856, 417));
    auto* memo = d.findChild<QPlainTextEdit*>("Memo1");
    EXPECT_NE(memo, nullptr);
    if (memo) {
      const QStringList lignes = memo->toPlainText().split(QLatin1Char('\n'));
      EXPECT_EQ(lignes.size(), 28);
      EXPECT_TRUE(lignes.value(0).startsWith(QStringLiteral("Les centrales Zorvan3")));
      EXPECT_EQ(lignes.value(8), QStringLiteral("- Choix de la marque"));
      EXPECT_EQ(lignes.value(27), QStringLiteral(" "));
    }
    for (int i = 1; i <= 4; ++i) {
      auto* image = d.findChild<QLabel*>(QStringLiteral("Image%1").arg(i));
      EXPECT_TRUE(image && !image->pixmap().isNull()) << i;
    }
    QStringList legendes;
    for (auto* l : d.findChildren<QLabel*>())
      if (l->text().startsWith(QStringLiteral("Axis "))) legendes << l->text();
    legendes.sort();
    EXPECT_EQ(legendes, (QStringList{"Axis 207", "Axis 209", "Axis 210", "Axis 214"}));
    return int(QDialog::Accepted);
  });
  p->Info_Oregon->click();
  EXPECT_TRUE(Dialogues().tout_consomme());
  // The help form is kept as a child of the page after the box closes.
  EXPECT_NE(p->Form_info_Camera, nullptr);
  EXPECT_EQ(p->Form_info_Camera->parent(), p);
}

TEST_F(Divers, CycleOffreCeQueLInstallateurPermet) {
  // Cycle records are 56 bytes apart from 1280, so cycle 2 is at 1336 and cycle 3 at 1392.
  Octet(1280 + 56) = 0x0F;   // cycle 2: the four numbers
  Octet(1280 + 112) = 0x30;  // cycle 3: the two recipients
  Ouvre();
  // The number group stays disabled until a cycle is chosen.
  EXPECT_FALSE(p->Numeros->isEnabled());
  Choisit(p->Cycles->Combo_Cycle_Tel, 1);
  EXPECT_TRUE(p->Numeros->isEnabled());
  for (QLineEdit* e : p->Cycles->Num_tel) EXPECT_TRUE(e->isEnabled());
  for (QLineEdit* e : p->Cycles->email_dest) EXPECT_FALSE(e->isEnabled());
  Choisit(p->Cycles->Combo_Cycle_Tel, 2);
  for (QLineEdit* e : p->Cycles->Num_tel) EXPECT_FALSE(e->isEnabled());
  for (QLineEdit* e : p->Cycles->email_dest) EXPECT_TRUE(e->isEnabled());
  const auto avant = Image();
  Tape(p->Cycles->email_dest[1], QStringLiteral("a@b.fr"));
  const int slot = 10068 + 130 * 2;
  EXPECT_EQ(std::memcmp(Octets_config() + slot, "a@b.fr", 7), 0);
  EXPECT_EQ(Octet(1280 + 112 + 2), 0x02);
  // Apart from the slot, only byte 1394 may change, where the second recipient's field sets 0x02.
  for (int o : Differences(avant))
    EXPECT_TRUE(o == 1280 + 112 + 2 || (o >= slot && o < slot + 7)) << o;
}

TEST_F(Divers, ReseauSelonLInstallateur) {
  Octet(1280) = 0xBF;  // bit 6 clear: the user may not change the network
  Ouvre();
  EXPECT_FALSE(p->Reseau->isEnabled());
  EXPECT_FALSE(p->Reseau->DHCP->isChecked());
  EXPECT_FALSE(p->Reseau->Manuel->isChecked());
  EXPECT_EQ(p->Reseau->DHCP->objectName(), QStringLiteral("radio_DHCP"));
  // With bit 6 set, the block is enabled, and the address fields are zero-padded to three digits.
  Octet(1280) = 0x40;
  Ouvre();
  EXPECT_TRUE(p->Reseau->isEnabled());
  EXPECT_TRUE(p->Reseau->Manuel->isChecked());  // factory 192.168.1.10
  EXPECT_EQ(p->Reseau->ip_octet[3]->text(), QStringLiteral("010"));
}
