/*
 * Tests the user page for access control, on usage page 4. Each test picks a user through
 * `Select_Util`, drives the page's widgets, then compares the configuration bytes with `Octet`,
 * `Image` and `Differences`, so that the expected bytes change and no others. The fixture keeps
 * the form in `p`, and `Sans_super_utilisateurs` reopens the page so that it reads bytes changed
 * behind its back. Tests that set the global `Etat_liaison` or script boxes through `Dialogues()`
 * put the link state back to `Aucune` at their end.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimeEdit>

#include "Banc_util.h"
#include "core/Codecs.h"
#include "kit/Cases_programmes.h"
#include "kit/Cases_utilisateurs.h"
#include "link/Etat_liaison.h"
#include "support/Dialogues_scriptes.h"
#include "user_pages/Util_Ctrl_Acces.h"

namespace {

class Ctrl_acces : public Banc_util {
 protected:
  void SetUp() override {
    Banc_util::SetUp();
    Rouvre_utilisation(4);
    p = Form_Util_Ctrl_Acces;
    ASSERT_NE(p, nullptr);
  }
  // `n` is the 1-based user number shown on the page, so `Util(45)` chooses combo row 44.
  void Util(int n) { Choisit(p->Select_Util, n - 1); }
  // The factory makes every user a super user: none left, page opened again.
  void Sans_super_utilisateurs() {
    // Each of the 48 users has a 4-byte record at 1536 and another at 1024, and the mask 0xF7
    // clears bit 3 in both. The Root test reads this bit at 1536+16 for user 5. Without reopening,
    // the page would go on showing the flags it loaded.
    for (int u = 0; u < 48; ++u) {
      Octet(1536 + 4 * u) &= 0xF7;
      Octet(1024 + 4 * u) &= 0xF7;
    }
    Rouvre_utilisation(4);
    p = Form_Util_Ctrl_Acces;
    ASSERT_NE(p, nullptr);
  }
  // `selectAll` after `setFocus` makes the typed keys replace whatever the field held instead of
  // being appended to it.
  static void Tape_code(QLineEdit* e, const QString& code) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, code);
  }
  TForm_Util_Ctrl_Acces* p = nullptr;
};

// Half-open range: with debut 96 and taille 13, offsets 96 to 108 are inside and 109 is not.
bool Dans(int o, int debut, int taille) { return o >= debut && o < debut + taille; }

}  // namespace

// Users 49 and 60 are 11 apart, and their offsets are 143 = 13×11 apart for the name, 33 = 3×11
// apart for the code and 44 = 4×11 apart for the record byte. User 48 uses offsets of its own.
TEST_F(Ctrl_acces, NomCodeEtFicheDansLaTableDeSaBanque) {
  const struct {
    int n, nom, code, fiche;
  } cas[] = {{48, 9192, 6285, 1724}, {49, 96, 720, 1024}, {60, 239, 753, 1068}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.n);
    // The record byte starts at 0x40 and must end at 0xC1, so the page adds bits 0x80 and 0x01 and
    // keeps the bit that was there.
    Octet(c.fiche) = 0x40;
    Util(c.n);
    const auto avant = Image();
    p->Edit_nom->setText(QStringLiteral("Zoé"));
    p->Valid_nom_bouton->click();
    Tape_code(p->Code_acces, QStringLiteral("40719"));
    p->Valid_badge->click();
    p->Action_3_badge->click();
    // The name is stored one byte per character, so "Zoé" puts Z at +0, o at +1 and é at +2, with
    // a zero after it.
    EXPECT_EQ(Octet(c.nom), uint8_t('Z'));
    EXPECT_EQ(Octet(c.nom + 2), 0xE9);  // é in Windows-1252
    EXPECT_EQ(Octet(c.nom + 3), 0);
    EXPECT_TRUE(Code_vers_texte(&Octet(c.code)) == QStringLiteral("40719"));
    EXPECT_EQ(Octet(c.fiche), 0xC1);
    // Every changed offset must fall in the 13-byte name, in the 3-byte code or on the record
    // byte.
    for (int o : Differences(avant))
      EXPECT_TRUE(Dans(o, c.nom, 13) || Dans(o, c.code, 3) || o == c.fiche) << o;
    EXPECT_EQ(p->Select_Util->itemText(c.n - 1), QStringLiteral("%1 : Zoé").arg(c.n));
    EXPECT_EQ(p->Aff_Util->itemText(c.n - 1), QStringLiteral("%1 : Zoé").arg(c.n));
    EXPECT_EQ(p->Select_Util->currentIndex(), c.n - 1);
  }
}

TEST_F(Ctrl_acces, UnGroupeDecocheDecocheSaConfirmationEtSonAlarme) {
  // Users 45 and 40: every group, confirmation in group 2; alarm bytes of
  // users 41-48 all set.
  for (int n : {40, 45}) {
    Octet(1536 + 4 * (n - 1) + 1) = 0xFF;
    Octet(1536 + 4 * (n - 1) + 2) = 0x02;
  }
  for (int o = 1728; o < 1744; ++o) Octet(o) = 0xFF;
  QCheckBox* gr2 = Controle<QCheckBox>(p, "Gr_2");
  QCheckBox* confirm2 = Controle<QCheckBox>(p, "Confirm_2");
  QCheckBox* alarme2 = Controle<QCheckBox>(p, "Ass_al_Gr_2");

  Util(45);
  EXPECT_TRUE(p->Asser_al->isEnabled());
  EXPECT_TRUE(alarme2->isChecked());
  auto avant = Image();
  // Unchecking group 2 changes exactly three bytes: the groups byte goes from 0xFF to 0xFD, the
  // confirmation byte goes from 0x02 to 0x00, and user 45's alarm byte goes to 0xFD. That alarm
  // byte is 1728 + 2×(45−41) + 1.
  gr2->click();
  EXPECT_EQ(Octet(1536 + 4 * 44 + 1), 0xFD);
  EXPECT_EQ(Octet(1536 + 4 * 44 + 2), 0x00);
  EXPECT_EQ(Octet(1728 + 2 * 4 + 1), 0xFD);
  EXPECT_EQ(Differences(avant).size(), 3u);
  EXPECT_FALSE(confirm2->isChecked() || confirm2->isEnabled());
  EXPECT_FALSE(alarme2->isChecked() || alarme2->isEnabled());

  // User 40 is below 41, so it has no alarm byte, and the same click writes only its two record
  // bytes.
  Util(40);
  EXPECT_FALSE(p->Asser_al->isEnabled());
  EXPECT_FALSE(alarme2->isEnabled());
  avant = Image();
  gr2->click();
  EXPECT_EQ(Differences(avant), (std::vector<int>{1536 + 4 * 39 + 1, 1536 + 4 * 39 + 2}));
}

TEST_F(Ctrl_acces, ProgrammesDeValiditeEtResumeDuGraphe) {
  // Names are 13 bytes apiece from 8581, so user 5 starts at 8581+52. Copying 4 bytes also writes
  // the terminator.
  std::memcpy(&Octet(8581 + 13 * 4), "Eva", 4);  // user 5
  // This must come before choosing the user: a super user would have Root checked, fail the
  // assertion and always be valid.
  Sans_super_utilisateurs();
  Util(5);
  ASSERT_FALSE(p->Root->isChecked());
  for (int prog : {3, 11}) {
    Choisit(p->Prog.choix, prog - 1);
    p->Prog.jour[0]->click();
    p->Prog.from_time_aux->setTime(QTime(8, 0));
    p->Prog.to_time_aux->setTime(QTime(18, 30));
    p->Usagers->Util[4]->click();
    p->Programmes->OK_pas(prog)->click();
  }
  // The record checked is at 1766. Byte 0 is 0x81, the start hour 8 is at +1, the end time 18:30
  // is at +3 and +4, and byte +10 is 0x10.
  const int p3 = 1744 + 11 * 2;
  EXPECT_EQ(Octet(p3), 0x81);
  EXPECT_EQ(Octet(p3 + 1), 8);
  EXPECT_EQ(Octet(p3 + 3), 18);
  EXPECT_EQ(Octet(p3 + 4), 30);
  EXPECT_EQ(Octet(p3 + 10), 0x10);
  Choisit(p->Aff_Util, 4);
  EXPECT_EQ(p->Info->text(),
            QStringLiteral("Utilisateur 5 : Eva est validé par les programmes : 3, 11."));

  // Super user: always valid, and its box of the program's bank disabled.
  p->Root->click();
  // 1536+16 is user 5's record, 1536 + 4×4.
  EXPECT_EQ(Octet(1536 + 16) & 0x08, 0x08);
  EXPECT_FALSE(p->Usagers->Util[4]->isEnabled());
  EXPECT_EQ(p->Info->text(),
            QStringLiteral("Utilisateur 5 : Eva est toujours validé car il est défini en tant que "
                           "SUPER-UTILISATEUR"));
  // With Root cleared and program 11 unticked, only program 3 is left, so the summary switches to
  // the singular wording.
  p->Root->click();
  p->Programmes->OK_pas(11)->click();
  EXPECT_EQ(p->Info->text(),
            QStringLiteral("Utilisateur 5 : Eva est validé par le programme : 3."));
  EXPECT_TRUE(p->Usagers->Util[4]->isEnabled());
}

TEST_F(Ctrl_acces, EnregistrementHorsExploitationRefuse) {
  Util(3);
  Etat_liaison.Action_liaison = Action_liaison_t::Acquisition;  // connected, acquisition under way
  const auto avant = Image();
  // The scripted message must come with the Ok button and that title. `tout_consomme` then proves
  // that it was shown.
  Dialogues().message(
      QStringLiteral("Enregistrement impossible : vous n'êtes pas connecté à votre système !"),
      dialogues::Ok, QStringLiteral("Brivane"));
  p->Enr_badge->click();
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(
      p->Texte_enr->text(),
      QStringLiteral("Enregistrement impossible : vous n'êtes pas connecté à votre système !"));
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Etat_liaison.Enregistrement_attente, 0);
  // A refused enrolment sends no request and changes no byte.
  EXPECT_EQ(Differences(avant), std::vector<int>{});
  Etat_liaison.Action_liaison = Action_liaison_t::Aucune;
}

TEST_F(Ctrl_acces, AidesDesClaviersEtDesLecteurs) {
  QStringList titres;
  // Two scripted boxes are queued, one for each help button, in the order they are clicked. Each
  // box records its title and accepts.
  for (int i = 0; i < 2; ++i)
    Dialogues().dialogue([&titres](QDialog& d) {
      titres << d.windowTitle();
      EXPECT_NE(d.findChild<QLabel*>("Image1"), nullptr);
      return int(QDialog::Accepted);
    });
  Util(1);
  p->Bouton_info_clavier->click();
  p->Bouton_info_le->click();
  EXPECT_EQ(titres, (QStringList{QStringLiteral("Informations sur les claviers déportés"),
                                 QStringLiteral("Informations sur les lecteurs de badge")}));
  // The reader help form stays a child of the page after its box closes.
  auto* lecteur = p->findChild<QWidget*>("Form_info_lecteur");
  ASSERT_NE(lecteur, nullptr);
  EXPECT_NE(lecteur->findChild<QLabel*>("Image2"), nullptr);
}

// The two user lists show a whole name, named on the page or not; picking a
// user, naming it or the longest enrolment text leaves the panels as wide
// as they were.
TEST_F(Ctrl_acces, ListesEtPanneauxALargeurFixe) {
  // The page is shown at a fixed size, and pending events are processed so that the widths read
  // are those of a finished layout.
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QCoreApplication::processEvents();
  const int gauche = p->Panel_Gen->width(), droite = p->ProgInv->width();
  // Measures the combo's edit field as for a non-editable combo and compares it with the pixel
  // advance of its current text. The result is true when the whole text fits.
  auto texte_entier = [](QComboBox* c) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    const QRect champ =
        c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    return champ.width() >= c->fontMetrics().horizontalAdvance(c->currentText());
  };
  auto memes_largeurs = [&] {
    QCoreApplication::processEvents();
    EXPECT_EQ(p->Panel_Gen->width(), gauche);
    EXPECT_EQ(p->ProgInv->width(), droite);
  };
  // User 96 gives the longest row prefix, and the 12 'M's make a wide name: "96 : MMMMMMMMMMMM".
  Util(96);
  memes_largeurs();
  p->Edit_nom->setText(QStringLiteral("MMMMMMMMMMMM"));
  p->Valid_nom_bouton->click();
  Choisit(p->Aff_Util, 95);
  for (QComboBox* c : {p->Select_Util, p->Aff_Util}) {
    ASSERT_EQ(c->currentText(), QStringLiteral("96 : MMMMMMMMMMMM"));
    EXPECT_TRUE(texte_entier(c)) << c->objectName().toStdString();
  }
  memes_largeurs();
  // The refusal text is the longest text placed in `Texte_enr`. It is shown here with the
  // message's default buttons.
  Etat_liaison.Action_liaison = Action_liaison_t::Acquisition;
  Dialogues().message(
      QStringLiteral("Enregistrement impossible : vous n'êtes pas connecté à votre système !"));
  p->Enr_badge->click();
  Etat_liaison.Action_liaison = Action_liaison_t::Aucune;
  memes_largeurs();
}
