// Every masked field and telephone number field of the pages, windows and
// dialogs, entered every way people do, stores what is typed or pasted over
// it (numbers written with blanks or dots between groups); a code left
// half-typed keeps the stored one and says so.
#include <QCheckBox>

#include "app/Param_Filtrage.h"
#include "app/Saisie_Code.h"
#include "core/Codecs.h"
#include "core/Droits.h"
#include "core/Regles_telephonie.h"
#include "kit/Pages.h"
#include "screens/Ecrans_exemple.h"
#include "screens/Exploit_Perso.h"
#include "screens/Util_Dessins.h"
#include "support/Banc_pages.h"

namespace {

struct Cas_page {
  bool installation;
  int onglet;
  // What a user does first, so that every masked field can be reached.
  void (*prepare)(QWidget* page) = nullptr;
  // Set in the image before the page opens (what the installer allowed).
  void (*image)() = nullptr;
  // Masked fields the page shows.
  int champs = 0;
};

void Choisit_premier(QWidget* page, const char* liste) {
  auto* c = page->findChild<QComboBox*>(QString::fromLatin1(liste));
  ASSERT_NE(c, nullptr) << liste;
  c->setCurrentIndex(0);
  emit c->activated(0);
}

void Clique(QWidget* page, const char* bouton) {
  auto* b = page->findChild<QAbstractButton*>(QString::fromLatin1(bouton));
  ASSERT_NE(b, nullptr) << bouton;
  QTest::mouseClick(b, Qt::LeftButton);
}

std::vector<Cas_page> Pages() {
  std::vector<Cas_page> p;
  for (int o = 0; o < 16; ++o) p.push_back({true, o});
  for (int o : {0, 1, 2, 3, 4, 5, 6, 7, 10}) p.push_back({false, o});
  for (Cas_page& c : p) {
    if (c.installation && c.onglet == 12) {
      // Four call numbers, the SMS server's, the system number, the
      // choice of sending, the remote access code, four addresses.
      c.champs = 24;
      c.prepare = [](QWidget* page) { Choisit_premier(page, "Combo_Cycle_Tel"); };
    }
    if (c.installation && c.onglet == 13) {
      // Eight managers and two Syslog servers, the SNMP code.
      c.champs = 41;
      c.prepare = [](QWidget* page) {
        Clique(page, "Valid_SNMP");
        Clique(page, "syslog_enable");
      };
    }
    if (!c.installation && c.onglet == 4) {
      c.champs = 1;  // the user's access code
      c.prepare = [](QWidget* page) { Choisit_premier(page, "Select_Util"); };
    }
    if (!c.installation && c.onglet == 7) {
      // Four call numbers, two codes, four network addresses, a camera's.
      c.champs = 26;
      // The installer let the user change the four numbers of cycle 1.
      c.image = [] { Config_centrale.Cycles_appel[cycle::Drapeaux] |= 0x0F; };
      c.prepare = [](QWidget* page) {
        Choisit_premier(page, "Combo_Cycle_Tel");
        Choisit_premier(page, "combo_cameras_choix");
      };
    }
  }
  return p;
}

class Saisie_page : public Banc_pages, public testing::WithParamInterface<Cas_page> {};

}  // namespace

TEST_P(Saisie_page, CeQuiEstTapeEstStocke) {
  const Cas_page c = GetParam();
  if (c.image) c.image();
  QWidget* page = Ouvre_page(c.installation, c.onglet);
  ASSERT_NE(page, nullptr);
  if (c.prepare) c.prepare(page);
  EXPECT_EQ(Verifie_saisies_masquees(page).size(), c.champs);
}

INSTANTIATE_TEST_SUITE_P(Pages, Saisie_page, testing::ValuesIn(Pages()),
                         [](const testing::TestParamInfo<Cas_page>& i) {
                           return std::string(i.param.installation ? "Installation_"
                                                                   : "Utilisation_") +
                                  std::to_string(i.param.onglet);
                         });

using Saisie_fenetre = Banc_pages;

// A code left half-typed by choosing another page tab: the page goes, the
// stored code stays, and the hint that says so outlives the page.
TEST_F(Saisie_fenetre, CodeAMoitiePuisAutrePage) {
  Texte_vers_code(QStringLiteral("31415"), Config_centrale.Code_acces_tel);
  f->resize(1366, 768);
  f->show();
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QWidget* page = Ouvre_page(true, 12);
  ASSERT_NE(page, nullptr);
  auto* code = Controle<QLineEdit>(page, "Code_tel");
  ASSERT_NE(code, nullptr);
  Tab_jusqua(code);
  QTest::keyClicks(code, "1234");
  Cache_refus();
  QTabBar* b = f->PageControl2;
  QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(13).center());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(Fenetre_page(Page_active), page);
  EXPECT_EQ(Code_vers_texte(Config_centrale.Code_acces_tel), QStringLiteral("31415"));
  EXPECT_EQ(Refus_montre(), QStringLiteral("Cinq chiffres : le code n'a pas changé"));
}

// The drawings window and a photo screen being edited: none has a masked
// field today; one added is checked with the others.
TEST_F(Saisie_fenetre, DessinsEtEcranPhoto) {
  Droits_courants.Droits_utilisation[0] |= 0x01;
  auto* dessins = new TForm_Util_Dessins;
  f->Ajoute_fenetre(dessins);
  Verifie_saisies_masquees(dessins);
  Pose_ecran(0);
  auto* galerie = new TForm_Exploit_Perso;
  f->Ajoute_fenetre(galerie);
  galerie->Ouvre_ecran_perso(0);
  ASSERT_NE(Fenetres_ecrans[0], nullptr);
  Verifie_saisies_masquees(Fenetres_ecrans[0]);
}

// The code dialog keeps the code typed; the profiles dialog stores each
// user's code in the image, as the pages do.
TEST_F(Saisie_fenetre, DialoguesDeCode) {
  {
    TForm_Saisie_Code d;
    EXPECT_EQ(Verifie_saisies_masquees(&d, false), QStringList{"Saisie_code"});
  }
  TForm_Param_Filtrage d;
  for (QCheckBox* c : d.findChildren<QCheckBox*>(QRegularExpression("^CheckBox\\d+$")))
    if (!c->isChecked()) c->click();  // the codes in clear, as they are typed
  EXPECT_GE(Verifie_saisies_masquees(&d).size(), 1);
}
