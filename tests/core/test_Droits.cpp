/*
 * Checks how a typed code becomes the current rights and how those rights reach the windows. A
 * code held in Code_saisi is matched against the factory code and the user records, and the chosen
 * record is copied into Droits_courants. Applique_droits then sets the name label, its colour, the
 * tabs, the radio buttons and the filtering control, and may announce the factory code. Further
 * tests cover the code entry dialog, where the factory code comes from, how tab masks are decoded,
 * and supervision rights applied to widgets by object name. Tests that open a box queue its
 * scripted answer before the call that shows it.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstring>
#include <functional>
#include <string>

#include "app/Demarrage.h"
#include "app/Main.h"
#include "app/Saisie_Code.h"
#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Texte_champ.h"
#include "kit/Page.h"
#include "kit/Pages.h"
#include "supervision/Droits_exploitation.h"
#include "supervision/Exploitation.h"
#include "support/Dialogues_scriptes.h"

namespace {

// Exact text the factory-code box must show; a scripted message is matched against it, so any
// change to the application's wording has to be copied here.
const QString Message_usine = QStringLiteral("Code usine utilisé : accès complet au paramètrage");

// Copies exactly seven bytes from the list into rights record i, so every call must list at least
// seven; index Nb_utilisateurs is the record applied when the typed code matches no user, as the
// Inconnu cases show.
void Fiche(int i, std::initializer_list<uint8_t> octets) {
  std::memcpy(Fiche_droits(i), std::data(octets), 7);
}
// Stores user i's code from five-digit text, in the same form the identification compares against
// Code_saisi.
void Code(int i, const char* texte) {
  Texte_vers_code(QString::fromLatin1(texte), Code_utilisateur(i));
}
// Puts a code straight into Code_saisi as if it had been typed, without opening the entry dialog;
// Applique_droits must still be called to act on it.
void Tape(const char* texte) { Texte_vers_code(QString::fromLatin1(texte), Code_saisi); }
// Takes the eight raw bytes of Droits_courants so they can be compared as hex; the cases show one
// leading byte and then the chosen record, e.g. record 40 01 00 00 02 00 00 reads back as 00 40 01
// 00 00 02 00 00.
QByteArray Courants() { return QByteArray(reinterpret_cast<const char*>(&Droits_courants), 8); }

class Droits_fenetres : public testing::Test {
 protected:
  // Builds the start windows, then fills users 0, 4 and 6 and the unknown-code record; user 6
  // reuses user 4's code so the test can check which user a shared code identifies.
  void SetUp() override {
    f = Cree_fenetres_depart();
    Code(0, "11111");
    Ecrit_texte(Nom_utilisateur(0), 13, QStringLiteral("Alice"));
    Fiche(0, {0x40, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00});
    Code(4, "55555");
    Ecrit_texte(Nom_utilisateur(4), 13, QStringLiteral("Eric"));
    Fiche(4, {0x80, 0x00, 0x02, 0x00, 0x04, 0x00, 0x01});
    Code(6, "55555");  // same code as user 5
    Ecrit_texte(Nom_utilisateur(6), 13, QStringLiteral("Gilles"));
    Fiche(6, {0x00, 0x80, 0x00, 0x00, 0x08, 0x00, 0x00});
    Fiche(Nb_utilisateurs, {0x3F, 0x00, 0x10, 0x02, 0x00, 0x00, 0x20});
  }
  // Destroys the start windows so each test begins from a new main window.
  void TearDown() override { Detruit_fenetres_depart(); }
  // Colour of the user name label, which the cases show differing for factory, identified and
  // unknown codes.
  QColor Couleur_nom() const { return f->Nom_util->palette().color(QPalette::WindowText); }
  TMainForm* f = nullptr;
};

}  // namespace

TEST_F(Droits_fenetres, CodeUsineInconnuUtilisateurEtDoublons) {
  struct Cas {
    const char* code;
    const char* nom_util;
    QByteArray droits;
    QColor couleur;
    int usine;
  };
  // Unknown codes leave the label in the application's default text colour.
  const QColor texte = QApplication::palette().color(QPalette::WindowText);
  const Cas cas[] = {
      {"40271", "Utilisateur : Usine", QByteArray("\x80\x40\xFF\xFF\xFF\xFF\xFF\xFF", 8),
       QColor(0x80, 0, 0), 1},
      // 00000 is no code, even though no user has it set
      {"00000", "Utilisateur : Inconnu", QByteArray("\x00\x00\x00\x10\x02\x00\x00\x20", 8), texte,
       0},
      {"12345", "Utilisateur : Inconnu", QByteArray("\x00\x00\x00\x10\x02\x00\x00\x20", 8), texte,
       0},
      {"11111", "Utilisateur : Alice", QByteArray("\x00\x40\x01\x00\x00\x02\x00\x00", 8),
       QColor(0, 0x80, 0x80), 0},
      // users 5 and 7 share 55555: user 7 wins
      {"55555", "Utilisateur : Gilles", QByteArray("\x00\x00\x80\x00\x00\x08\x00\x00", 8),
       QColor(0, 0x80, 0x80), 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    Tape(c.code);
    // Only the factory case shows a box, so its answer is scripted only there; with Immediate the
    // box appears inside Applique_droits and uses the script.
    if (c.usine) Dialogues().message(Message_usine, dialogues::Ok, QStringLiteral("Brivane"));
    Applique_droits(Annonce_usine::Immediate);
    // In the unknown cases byte 3F at the start of the unknown record reads back as 00, while its
    // other six bytes are copied.
    EXPECT_EQ(Courants().toHex(), c.droits.toHex());
    EXPECT_EQ(f->Nom_util->text(), QString::fromLatin1(c.nom_util));
    EXPECT_EQ(Couleur_nom(), c.couleur);
    EXPECT_EQ(Code_usine_saisi, c.usine);
    // Changing user stays possible whatever the code, unknown ones included.
    EXPECT_TRUE(f->Changer_util->isEnabled());
  }
  // A user whose code is 00000 is never identified.
  Code(2, "00000");
  // User 2 gets the 00000 code and every rights bit, yet typing 00000 must still give the unknown
  // record rather than this one.
  Fiche(2, {0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  Tape("00000");
  Applique_droits();
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Inconnu"));
}

// The factory code is announced at once when typed or read with a file;
// after an acquisition only once the link no longer waits on the dialog,
// once, and only if still in force; "&Nouveau" announces nothing.
TEST_F(Droits_fenetres, LeMessageUsineQuandIlPeutEtreVu) {
  // Immediate shows the factory box inside Applique_droits, which uses up the scripted message at
  // once.
  Tape("40271");
  Dialogues().message(Message_usine);
  Applique_droits(Annonce_usine::Immediate);
  EXPECT_TRUE(Dialogues().tout_consomme());
  // Reloading defaults and reapplying without an announcement mode keeps the factory identity and
  // flag and opens no box, since none is scripted.
  Charge_droits_defaut();
  Applique_droits();
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));
  EXPECT_EQ(Code_usine_saisi, 1);

  Applique_droits(Annonce_usine::Apres_liaison);  // any box now fails the test
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));
  Dialogues().message(Message_usine);
  // The deferred announcement shows the pending factory box once the link no longer waits on the
  // dialog.
  Annonce_usine_differee();
  EXPECT_TRUE(Dialogues().tout_consomme());
  // Nothing is pending any more; with nothing scripted, a box here would fail the test.
  Annonce_usine_differee();  // shown once

  // No longer in force when the dialog closes: nothing to announce.
  Applique_droits(Annonce_usine::Apres_liaison);
  // Replacing the factory code before the deferred call takes it out of force, so that call shows
  // nothing and only the two earlier boxes are counted.
  Tape("12345");
  Applique_droits();
  Annonce_usine_differee();
  EXPECT_EQ(Dialogues().vus.size(), 2);
}

TEST_F(Droits_fenetres, OngletsBoutonsEtFiltrage) {
  Tape("11111");  // installation tab 8, user tab 1, no supervision, no filtering
  Applique_droits();
  // The loops check every one of the 16 installation and 11 user tabs, so a tab shown by mistake
  // fails just as a hidden one does.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(f->PageControl2->isTabVisible(k), k == 8) << k;
  for (int k = 0; k < 11; ++k) EXPECT_EQ(f->PageControl1->isTabVisible(k), k == 1) << k;
  // Both radio buttons stay enabled because each group has one visible tab.
  EXPECT_TRUE(f->RadioButton_Inst->isEnabled());
  EXPECT_TRUE(f->RadioButton_Util->isEnabled());
  EXPECT_FALSE(f->Filtrage->isEnabled());

  Code(1, "22222");  // screen tabs and supervision only, filtering right
  Fiche(1, {0x80, 0x00, 0x00, 0x02, 0x00, 0x00, 0x08});
  Tape("22222");
  Applique_droits();
  // This record has no installation bit, so the installation button is disabled while user tabs 8
  // to 10 keep the other button enabled.
  EXPECT_FALSE(f->RadioButton_Inst->isEnabled());
  EXPECT_TRUE(f->RadioButton_Util->isEnabled());
  for (int k = 0; k < 11; ++k) EXPECT_EQ(f->PageControl1->isTabVisible(k), k >= 8) << k;
  EXPECT_TRUE(f->Filtrage->isEnabled());

  // The record is rewritten but the typed code kept, so reapplying reads the new record: with
  // every tab bit cleared the user button is disabled too.
  Fiche(1, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  Applique_droits();
  EXPECT_FALSE(f->RadioButton_Util->isEnabled());
}

TEST_F(Droits_fenetres, ChargeDroitsDefautNeToucheNiFenetresNiTransmissionNiSupervision) {
  Tape("55555");
  Applique_droits();
  // Set to a nonzero value first, so the check below shows that loading defaults resets it.
  Menus_initialises = 3;
  Charge_droits_defaut();
  // Byte 0 whole into Droit_filtrage; transmission and supervision stay.
  EXPECT_EQ(Courants().toHex(), QByteArray("\x3F\x00\x00\x10\x02\x00\x00\x00", 8).toHex());
  EXPECT_EQ(Menus_initialises, 0);
  // The name label and tab visibility left by the earlier Applique_droits stay as they were.
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Gilles"));
  EXPECT_FALSE(f->PageControl2->isTabVisible(4));
}

TEST_F(Droits_fenetres, ChangerOuvreLaSaisieEtLeCodeTapeSApplique) {
  // Clicking the installation button selects page 4 before the change of user.
  f->RadioButton_Inst->click();
  ASSERT_EQ(Page_active, 4);
  // Scripts the entry dialog: the lambda runs when the dialog opens, checks that the page went
  // back to 0 and that the supervision window exists, types the code and returns the dialog's
  // result.
  Dialogues().dialogue([](QDialog& d) {
    auto* saisie = d.findChild<QLineEdit*>("Saisie_code");
    auto* ok = d.findChild<QPushButton*>("button_OK");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Code d'accès utilisateur du logiciel"));
    EXPECT_EQ(Page_active, 0);
    EXPECT_NE(Form_Exploitation, nullptr);
    QTest::keyClicks(saisie, "1111");
    EXPECT_FALSE(ok->isEnabled());
    // After four digits the display shows five masking characters, so the typed digits never
    // appear on screen.
    EXPECT_EQ(saisie->displayText(), QStringLiteral("#####"));
    QTest::keyClicks(saisie, "1");
    // OK becomes available only once the fifth digit is typed.
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    return d.result();
  });
  // After the dialog both buttons are unchecked and the installation tabs are hidden, and the code
  // typed in the dialog is applied as user 0.
  f->Changer_util->click();
  EXPECT_FALSE(f->RadioButton_Inst->isChecked());
  EXPECT_FALSE(f->RadioButton_Util->isChecked());
  EXPECT_FALSE(f->PageControl2->isVisibleTo(f));
  // The first byte is compared alone to give a clearer failure, then all three bytes that hold the
  // code.
  EXPECT_EQ(Code_utilisateur(0)[0], Code_saisi[0]);
  EXPECT_EQ(std::memcmp(Code_saisi, Code_utilisateur(0), 3), 0);
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Alice"));
}

// Keys typed as soon as the dialog shows go to the code, from its first place.
TEST(Saisie_code, UnCodeTapeDesLOuvertureEstPris) {
  // Keys are sent to the window rather than to the field, so the field must already have focus,
  // with its cursor on the first place, once the dialog is active.
  TForm_Saisie_Code d;
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  for (char c : std::string("40271")) QTest::keyClick(d.windowHandle(), c);
  EXPECT_EQ(Texte_masque(d.Saisie_code), QStringLiteral("40271"));
  ASSERT_TRUE(d.button_OK->isEnabled());
  // Return presses OK, which stores the code in Code_saisi and sets the factory flag, 40271 being
  // the factory code when none other is set.
  QTest::keyClick(d.windowHandle(), Qt::Key_Return);
  EXPECT_EQ(Code_vers_texte(Code_saisi), QStringLiteral("40271"));
  EXPECT_EQ(Code_usine_saisi, 1);
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// "OK" takes five digits only, however the places were reached.
TEST(Saisie_code, OkSeulementAvecCinqChiffres) {
  struct Cas {
    const char* nom;
    std::function<void(QLineEdit*)> saisie;
    const char* texte;
    bool ok;
  };
  // Texte_masque gives the field's real text, with an empty place read as a space: four digits
  // read as 4027 followed by a space.
  const Cas cas[] = {
      {"four digits", [](QLineEdit* e) { QTest::keyClicks(e, "4027"); }, "4027 ", false},
      {"five digits", [](QLineEdit* e) { QTest::keyClicks(e, "40271"); }, "40271", true},
      {"five, one erased",
       [](QLineEdit* e) {
         QTest::keyClicks(e, "40271");
         QTest::keyClick(e, Qt::Key_Backspace);
       },
       "4027 ", false},
      // Five changes, yet four places hold digits.
      {"first place erased after four",
       [](QLineEdit* e) {
         // Delete at place 0 blanks that place without shifting the others, which leaves 027 in
         // places 2 to 4.
         QTest::keyClicks(e, "4027");
         e->setCursorPosition(0);
         QTest::keyClick(e, Qt::Key_Delete);
       },
       " 027 ", false},
      // A click after the empty places leaves the cursor on the first one.
      {"click at the end first",
       [](QLineEdit* e) {
         // A click three pixels from the right edge, past the typed digits, puts the cursor back
         // on the first empty place, so the later digits follow on from the earlier ones.
         QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, e->height() / 2));
         QTest::keyClicks(e, "12");
         QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, e->height() / 2));
         QTest::keyClicks(e, "345");
       },
       "12345", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new dialog for each case, so text typed in one case cannot carry into the next.
    TForm_Saisie_Code d;
    d.show();
    c.saisie(d.Saisie_code);
    EXPECT_EQ(Texte_masque(d.Saisie_code), QString::fromLatin1(c.texte));
    EXPECT_EQ(d.button_OK->isEnabled(), c.ok);
  }
}

// The environment variable wins over code_usine.cfg in the current directory, and the file's
// surrounding spaces and line ends are trimmed; when neither gives a usable code, as with 00000
// and abc, 40271 is used, and a four-digit variable falls through to the file.
TEST(Code_usine, ReglageParEnvironnementOuFichier) {
  struct Cas {
    const char* env;
    const char* fichier;
    const char* attendu;
  };
  const Cas cas[] = {
      {nullptr, nullptr, "40271"},      {"12345", nullptr, "12345"}, {nullptr, "67890\n", "67890"},
      {"12345", "67890", "12345"},      {"00000", "abc", "40271"},  // neither usable
      {"1234", " 24680 \r\n", "24680"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    if (c.env)
      qputenv("BRIVANE_CODE_USINE", c.env);
    else
      qunsetenv("BRIVANE_CODE_USINE");
    // Removed in every case so that a file written by the previous case cannot be read.
    QFile::remove("code_usine.cfg");
    if (c.fichier) {
      QFile fi("code_usine.cfg");
      ASSERT_TRUE(fi.open(QIODevice::WriteOnly));
      fi.write(c.fichier);
    }
    uint8_t code[3];
    Code_usine(code);
    EXPECT_EQ(Code_vers_texte(code), QString::fromLatin1(c.attendu));
  }
  // Unset so that later tests see the default factory code.
  qunsetenv("BRIVANE_CODE_USINE");
}

TEST(Code_usine, UnAutreCodeUsineRetireSesDroitsA40271) {
  // Once another factory code is set, 40271 is no longer the factory code and is treated as
  // unknown.
  qputenv("BRIVANE_CODE_USINE", "13579");
  Texte_vers_code(QStringLiteral("40271"), Code_saisi);
  EXPECT_EQ(Identifie_utilisateur().genre, Identification::Inconnu);
  Texte_vers_code(QStringLiteral("13579"), Code_saisi);
  EXPECT_EQ(Identifie_utilisateur().genre, Identification::Usine);
  qunsetenv("BRIVANE_CODE_USINE");
}

TEST(Onglets_autorises, BitsDesMasquesEtOngletsInexistants) {
  // Starts from all-zero rights so that only the bits set below count.
  Droits_courants = Droits{};
  // Each mask reads as 16 bits with byte 0 high: byte 0 bit 7 is tab 15 and byte 1 bit 0 is tab 0;
  // indexes -1 and 16 lie outside the mask and are refused.
  Droits_courants.Droits_installation[0] = 0x80;  // tab 15
  Droits_courants.Droits_installation[1] = 0x01;  // tab 0
  Droits_courants.Droits_utilisation[0] = 0x02;   // item 9: tabs 9 and 10
  Droits_courants.Droits_utilisation[1] = 0x80;   // tab 7
  for (int n = -1; n <= 16; ++n) EXPECT_EQ(Onglet_installation_autorise(n), n == 0 || n == 15) << n;
  for (int n = -1; n <= 16; ++n)
    EXPECT_EQ(Onglet_utilisation_autorise(n), n == 7 || n == 9 || n == 10) << n;
  // User tab 8 follows the supervision rights rather than a bit of the user mask.
  Droits_courants.Droits_exploitation[0] = 0x02;
  EXPECT_TRUE(Onglet_utilisation_autorise(8));
  Droits_courants.Droits_utilisation[0] = 0xFD;  // every bit but item 9
  EXPECT_FALSE(Onglet_utilisation_autorise(9));
  EXPECT_FALSE(Onglet_utilisation_autorise(11));
}

// --- Supervision rights, by object name ---

namespace {

// Builds a small widget tree with the object names Applique_droits_exploitation looks for: eight
// named tabs after TabGeneral, panels inside TabGeneral, Validite and Alarme, and reset buttons in
// TabAutoTech and TabStats.
struct Fenetre_essai {
  QWidget racine;
  QTabWidget* onglets;
  QWidget* Nomme(QWidget* parent, const char* nom) {
    auto* w = new QWidget(parent);
    w->setObjectName(nom);
    return w;
  }
  Fenetre_essai() {
    onglets = new QTabWidget(&racine);
    // Created without a parent; addTab then reparents it under racine, so findChild reaches it and
    // the panels created inside it.
    auto* general = Nomme(nullptr, "TabGeneral");
    onglets->addTab(general, "Général");
    for (const char* t : {"TabEnergie", "TabSurvol", "TabAutoTech", "TabStats", "TabAux",
                          "Validite", "Alarme", "Cameras"})
      onglets->addTab(Nomme(nullptr, t), t);
    for (const char* p :
         {"Gen_Energie", "Gen_Chauff_Clim", "Gen_Cumulus", "Gen_Surv", "Gen_Auto_Tech", "Gen_Aux"})
      Nomme(general, p);
    for (const char* p : {"Panel_Valid", "Panel_Prog_Util_Valid", "Panel_Prog_EnHors_Valid",
                          "Panel_Prog_Aux_Valid"})
      Nomme(racine.findChild<QWidget*>("Validite"), p);
    Nomme(racine.findChild<QWidget*>("Alarme"), "Acquitt");
    auto* auto_tech = racine.findChild<QWidget*>("TabAutoTech");
    for (int n = 1; n <= 8; ++n) {
      auto* b = new QPushButton(auto_tech);
      b->setObjectName(QStringLiteral("btn_Raz_%1").arg(n));
    }
    auto* stats = racine.findChild<QWidget*>("TabStats");
    for (QString nom : {QStringLiteral("btn_Stats_RaZ_ECS4"), QStringLiteral("btn_Stats_RaZ_Ch_Z8"),
                        QStringLiteral("btn_Stats_RaZ_Cl_Z1"), QStringLiteral("btn_Stats_RaZ_U12"),
                        QStringLiteral("btn_Stats_RaZ_Totale")}) {
      auto* b = new QPushButton(stats);
      b->setObjectName(nom);
    }
  }
  bool Onglet(const char* nom) {
    // Reads the visibility of the tab by the index of the page found by name.
    return onglets->isTabVisible(onglets->indexOf(racine.findChild<QWidget*>(nom)));
  }
  // Uses isHidden rather than isVisible: racine is never shown, so every child would read as
  // invisible.
  bool Panneau(const char* nom) { return !racine.findChild<QWidget*>(nom)->isHidden(); }
  bool Actif(const QString& nom) { return racine.findChild<QWidget*>(nom)->isEnabled(); }
};

}  // namespace

TEST(Droits_exploitation, OngletsPanneauxEtBoutonsSelonLesItems) {
  Fenetre_essai w;
  // Item n is bit n of the two bytes taken with byte 0 high, so {0x00, 0x08} is item 3.
  const uint8_t item3[2] = {0x00, 0x08};
  Applique_droits_exploitation(&w.racine, item3);
  EXPECT_TRUE(w.Onglet("TabAux"));
  EXPECT_TRUE(w.Onglet("Validite"));
  EXPECT_TRUE(w.Onglet("TabGeneral"));
  for (const char* t : {"TabEnergie", "TabSurvol", "TabAutoTech", "TabStats", "Alarme", "Cameras"})
    EXPECT_FALSE(w.Onglet(t)) << t;
  EXPECT_TRUE(w.Panneau("Gen_Aux"));
  EXPECT_TRUE(w.Panneau("Panel_Prog_Aux_Valid"));
  EXPECT_FALSE(w.Panneau("Gen_Energie"));
  EXPECT_FALSE(w.Panneau("Panel_Valid"));
  EXPECT_FALSE(w.Panneau("Acquitt"));
  EXPECT_FALSE(w.Actif(QStringLiteral("btn_Raz_8")));
  EXPECT_FALSE(w.Actif(QStringLiteral("btn_Stats_RaZ_Totale")));

  // 0x037F sets items 0 to 9, which enables every tab, panel and button checked below.
  const uint8_t tous[2] = {0x03, 0x7F};
  Applique_droits_exploitation(&w.racine, tous);
  for (const char* t : {"TabEnergie", "TabSurvol", "TabAutoTech", "TabStats", "TabAux", "Validite",
                        "Alarme", "Cameras"})
    EXPECT_TRUE(w.Onglet(t)) << t;
  for (const char* p :
       {"Gen_Energie", "Gen_Chauff_Clim", "Gen_Cumulus", "Gen_Surv", "Gen_Auto_Tech", "Gen_Aux",
        "Panel_Valid", "Panel_Prog_Util_Valid", "Panel_Prog_EnHors_Valid", "Acquitt"})
    EXPECT_TRUE(w.Panneau(p)) << p;
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(w.Actif(QStringLiteral("btn_Raz_%1").arg(n)));
  for (const char* b : {"btn_Stats_RaZ_ECS4", "btn_Stats_RaZ_Ch_Z8", "btn_Stats_RaZ_Cl_Z1",
                        "btn_Stats_RaZ_U12", "btn_Stats_RaZ_Totale"})
    EXPECT_TRUE(w.Actif(QString::fromLatin1(b))) << b;

  // Item 1 alone also shows Validite; a window without these names is left alone.
  const uint8_t item1[2] = {0x00, 0x02};
  Applique_droits_exploitation(&w.racine, item1);
  EXPECT_TRUE(w.Onglet("Validite"));
  EXPECT_FALSE(w.Onglet("TabAux"));
  QWidget vide;
  Applique_droits_exploitation(&vide, item1);
  // A tree without these names and a null window must both go through without failing.
  Applique_droits_exploitation(nullptr, item1);
}

TEST_F(Droits_fenetres, SansDroitsExploitationLOngletEstCacheEtLaSupervisionSuit) {
  // The supervision window is created and added to the main window so that Applique_droits has it
  // to adjust.
  Form_Exploitation = new TForm_Exploitation;
  f->Ajoute_fenetre(Form_Exploitation);
  Tape("00000");  // unidentified: user tab 1 and item 9, supervision item 5
  Fiche(Nb_utilisateurs, {0x00, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00});
  Applique_droits();
  EXPECT_FALSE(f->PageControl1->isTabVisible(8));
  EXPECT_TRUE(f->PageControl1->isTabVisible(1));
  EXPECT_TRUE(f->RadioButton_Util->isEnabled());
  // Cameras is checked only when the window has that tab.
  if (Form_Exploitation->Cameras)
    EXPECT_FALSE(Form_Exploitation->PageExploitation->isTabVisible(
        Form_Exploitation->PageExploitation->indexOf(Form_Exploitation->Cameras)));
}
