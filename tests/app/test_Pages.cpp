/*
 * Checks the main window's two page menus: a radio button picks the installation or user tab row,
 * and a click on a tab opens that tab's page in the MDI area and closes the page before it. Each
 * test starts from newly built start windows in the Menus fixture. After each step it reads shared
 * globals such as Page_active, Id_aide, the Form_ pointers, Mode_affichage and Camera_active.
 * Deferred deletes are flushed by hand, so QPointer guards can prove that a page was really freed.
 * The second half drives a small TPage subclass through the page kit's registration, loading
 * guard, hover texts and close path, then checks the masked-text helper and the texts that closed
 * windows leave behind.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>

#include <cstring>
#include <functional>

#include "app/Accueil.h"
#include "app/Demarrage.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "install_alarm/Inst_Boucle.h"
#include "install_alarm/Inst_Noms.h"
#include "kit/Page.h"
#include "kit/Pages.h"
#include "screens/Exploit_Perso.h"
#include "supervision/Exploitation.h"
#include "support/Dialogues_scriptes.h"
#include "user_pages/Util_Calend.h"

namespace {

class Menus : public testing::Test {
 protected:
  // Each test gets its own start windows, so remembered tabs and open pages never carry over from
  // one test to the next; TearDown destroys them.
  void SetUp() override { f = Cree_fenetres_depart(); }
  void TearDown() override { Detruit_fenetres_depart(); }
  // Emits tabBarClicked directly, so the menu reacts as it would to a user click without a shown
  // window or a mouse position.
  void Clique(QTabBar* b, int i) { emit b->tabBarClicked(i); }
  // Objects queued for deletion are freed only when their DeferredDelete events are delivered; no
  // event loop runs here, so tests call this before checking that a QPointer went null.
  static void Liberations() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // Rights of the unidentified user, applied with no code typed.
  static void Droits_inconnu(std::initializer_list<uint8_t> fiche) {
    // Copies exactly 7 bytes, one rights record, so every call passes seven values; index
    // Nb_utilisateurs is the unidentified user's record.
    std::memcpy(Fiche_droits(Nb_utilisateurs), std::data(fiche), 7);
    // Applies the new record right away, so button enabling and tab visibility reflect it before
    // the test clicks anything.
    Applique_droits();
  }
  // Set by SetUp and released through Detruit_fenetres_depart in TearDown.
  TMainForm* f = nullptr;
};

// One row per tab: which menu it belongs to, the tab index, the page id expected in Page_active,
// the help topic and the status-bar text.
struct Cas_onglet {
  bool installation;
  int onglet;
  int id;
  // Null when the page sets no topic of its own; the test then expects the previous topic to
  // remain.
  const char* aide;
  const char* statut;
};

// Tab indices and page ids differ; for example, installation tab 3 opens page 5. User tabs 8 and 9
// have no row because they open windows that leave Page_active at 0, and other tests cover them.
// Installation rows come before user rows, and the loop relies on that order.
const Cas_onglet Cas_onglets[] = {
    {true, 0, 4, "ID_HLP_INST_NOMS", "Nomination général"},
    {true, 1, 6, "ID_HLP_INST_ENTREES", "Affectation des entrées physiques"},
    {true, 2, 9, "ID_HLP_INST_SORTIES", "Affectation des sorties physiques"},
    {true, 3, 5, "ID_HLP_INST_BOUCLE", "Paramètrage des boucles de surveillance"},
    {true, 4, 7, "ID_HLP_INST_GROUPES", "Paramètrage des groupes de surveillance"},
    {true, 5, 10, "ID_HLP_INST_AUT_TECH", "Paramètrage des entrées d'automatisme/alarme technique"},
    {true, 6, 24, "ID_HLP_INST_AUX", "Paramètrage des sorties universelles"},
    {true, 7, 25, "ID_HLP_INST_X10", "Paramètrage X10"},
    {true, 8, 8, "ID_HLP_INST_SONDES", "Paramètrage des entrées sonde de température"},
    {true, 9, 3, "ID_HLP_INST_ENERGIE",
     "Paramètrage du délestage, tarifs EDF, mode hors-gel et divers"},
    {true, 10, 1, "ID_HLP_INST_CELL", "Paramètrage de la cellule crépusculaire"},
    {true, 11, 21, "ID_HLP_INST_SECT_BAT",
     "Paramètrage manque secteur, défaut batterie, SYSLOG et SNMP"},
    {true, 12, 11, "ID_HLP_INST_TEL", "Paramètrage des fonctions téléphoniques et IP"},
    {true, 13, 23, "ID_HLP_INST_TELEC", "Paramètrage des protocoles Syslog et SNMP"},
    {true, 14, 2, "ID_HLP_INST_CONT_DET",
     "Paramètrage des télécommandes, des surveillances détresse et contrainte"},
    {true, 15, 27, nullptr, "Paramètrage des entrées-sorties EIB/KNX"},  // no topic of its own
    {false, 0, 17, "ID_HLP_UTIL_PROG_CH",
     "Visualisation et modification des programmes chauffage/climatisation"},
    {false, 1, 13, "ID_HLP_UTIL_CH_CL",
     "Visualisation et modification des consignes chauffage/climatisation"},
    {false, 2, 16, "ID_HLP_UTIL_PROG_AUX",
     "Visualisation et modification des programmes des sorties universelles"},
    {false, 3, 18, "ID_HLP_UTIL_PROG_SURV",
     "Programmation des mises En/Hors surveillance automatique"},
    {false, 4, 14, "ID_HLP_UTIL_CTRL_ACCES",
     "Visualisation et modification des fonctions de contrôle d'accès"},
    {false, 5, 12, "ID_HLP_UTIL_CALEND", "Programmation des actions dans le calendrier"},
    {false, 6, 19, "ID_HLP_UTIL_SCEN", "Programmation des scénarios d'action"},
    {false, 7, 20, "ID_HLP_UTIL_DIVERS", "Paramètres divers "},
    {false, 10, 28, "ID_HLP_UTIL_DESSINS",
     "Visualisation et exploitation du système via les écrans dessinables"},
};

}  // namespace

TEST_F(Menus, ChaqueOngletOuvreSaPageAvecSonIdSonAideEtSonStatut) {
  // The loop switches to the user menu once, at the first user row.
  f->RadioButton_Inst->click();
  for (const Cas_onglet& c : Cas_onglets) {
    SCOPED_TRACE(c.statut);
    if (!c.installation && !f->RadioButton_Util->isChecked()) f->RadioButton_Util->click();
    const int avant = Page_active;
    const QString aide_avant = Id_aide;
    // Guards the page that was open before the click, so the test can later prove that it was
    // freed.
    QPointer<QWidget> precedente = Fenetre_page(avant);
    QTabBar* menu = c.installation ? f->PageControl2 : f->PageControl1;
    // If the wanted tab is already current, tab 1 is clicked first (or tab 0 when the wanted tab
    // is 0), so the final click really changes the page.
    if (menu->currentIndex() == c.onglet) Clique(menu, c.onglet == 0 ? 1 : 0);
    Clique(menu, c.onglet);
    EXPECT_EQ(Page_active, c.id);
    // For the row with no topic, aide_avant holds the previous page's topic, which must survive.
    EXPECT_EQ(Id_aide, c.aide ? QString::fromUtf8(c.aide) : aide_avant);
    EXPECT_EQ(f->Texte_statut(1), QString::fromUtf8(c.statut));
    QWidget* page = Fenetre_page(c.id);
    ASSERT_NE(page, nullptr);
    // The page widget sits inside a QMdiSubWindow, its parent; that frame must be the active one
    // and be maximized.
    EXPECT_EQ(f->Zone_mdi()->activeSubWindow(), page->parentWidget());
    EXPECT_TRUE(page->parentWidget()->isMaximized());
    Liberations();
    // After the flush, the page that was open before must be gone unless it had the same id as the
    // new one.
    EXPECT_TRUE(precedente.isNull() || avant == c.id);  // one page open at a time
    // Each menu remembers its last tab separately.
    EXPECT_EQ(c.installation ? f->Onglet_installation : f->Onglet_utilisation, c.onglet);
  }
}

TEST_F(Menus, UnePageEnFermeLaPrecedente) {
  f->RadioButton_Inst->click();
  // The installation button alone opens the remembered tab, which is 0 at start, and so opens page
  // 4.
  EXPECT_EQ(Page_active, 4);
  QPointer<QWidget> noms = Form_Inst_Noms;
  ASSERT_FALSE(noms.isNull());
  // Closing clears Page_active and the page's global pointer at once, while the widget itself is
  // freed only at the next flush.
  Ferme_page_active();
  EXPECT_EQ(Page_active, 0);
  EXPECT_EQ(Form_Inst_Noms, nullptr);
  Liberations();
  EXPECT_TRUE(noms.isNull());

  // The same path through a tab: Noms (4) is closed, then Boucles (5) opens.
  f->PageControl2Change();  // tab 0 is still the active one
  noms = Form_Inst_Noms;
  EXPECT_EQ(Page_active, 4);
  Clique(f->PageControl2, 3);
  EXPECT_EQ(Page_active, 5);
  EXPECT_EQ(Form_Inst_Noms, nullptr);
  EXPECT_NE(Form_Inst_Boucle, nullptr);
  Liberations();
  EXPECT_TRUE(noms.isNull());
  EXPECT_EQ(f->Zone_mdi()->subWindowList().size(), 2);  // welcome window and Boucles
}

TEST_F(Menus, FermerLaPageParSaFenetreLibereEtLOngletLaRecree) {
  f->RadioButton_Inst->click();
  Clique(f->PageControl2, 3);
  QPointer<QWidget> boucles = Form_Inst_Boucle;
  // Closing the MDI frame instead of calling Ferme_page_active must take the same path: the id is
  // cleared, the global is nulled, and Fenetre_page no longer finds page 5.
  boucles->parentWidget()->close();
  EXPECT_EQ(Page_active, 0);
  EXPECT_EQ(Form_Inst_Boucle, nullptr);
  EXPECT_EQ(Fenetre_page(5), nullptr);
  Liberations();
  EXPECT_TRUE(boucles.isNull());
  // Reopens the remembered tab of the checked menu, here tab 3, which builds a new Boucles page.
  f->Reouvre_page();
  EXPECT_EQ(Page_active, 5);
  EXPECT_NE(Form_Inst_Boucle, nullptr);
}

TEST_F(Menus, LOngletMemoriseRevient) {
  // Height measured before any tab row is shown, for the check after the switch.
  const int hauteur_barre = f->SpeedBar->height();
  f->RadioButton_Inst->click();
  Clique(f->PageControl2, 8);
  EXPECT_EQ(Page_active, 8);
  // Switching to the user menu hides the installation tabs and opens user tab 0, page 17, in place
  // of page 8.
  f->RadioButton_Util->click();
  EXPECT_FALSE(f->RadioButton_Inst->isChecked());
  EXPECT_TRUE(f->PageControl1->isVisibleTo(f));
  EXPECT_FALSE(f->PageControl2->isVisibleTo(f));
  EXPECT_EQ(Page_active, 17);
  // Returning to installation restores tab 8 and reopens its page.
  f->RadioButton_Inst->click();
  EXPECT_EQ(f->PageControl2->currentIndex(), 8);
  EXPECT_EQ(Page_active, 8);
  // The tool bar grew by the row of tabs.
  EXPECT_EQ(f->SpeedBar->height(), hauteur_barre + f->PageControl2->sizeHint().height());
  // Clicking the chosen button again keeps it chosen.
  f->RadioButton_Inst->click();
  EXPECT_TRUE(f->RadioButton_Inst->isChecked());
}

TEST_F(Menus, LOngletMemoriseInterditCedeAuPremierAutorise) {
  // Installation tabs 2 and 5 only.
  Droits_inconnu({0x80, 0x00, 0x24, 0x00, 0x00, 0x00, 0x00});
  // A forbidden tab is hidden, so the remembered index 0 cannot be used; the first allowed tab, 2,
  // opens page 9.
  EXPECT_FALSE(f->PageControl2->isTabVisible(0));
  EXPECT_TRUE(f->PageControl2->isTabVisible(2));
  f->RadioButton_Inst->click();
  EXPECT_EQ(f->PageControl2->currentIndex(), 2);
  EXPECT_EQ(Page_active, 9);
  // Tab 5 becomes the remembered installation tab.
  Clique(f->PageControl2, 5);
  // Tab 5 becomes forbidden: the menu falls back to tab 2.
  Droits_inconnu({0x80, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00});
  // Clicking the button again after the rights change finds tab 5 hidden and falls back to tab 2.
  f->RadioButton_Inst->click();
  EXPECT_EQ(f->PageControl2->currentIndex(), 2);
  EXPECT_EQ(Page_active, 9);
}

TEST_F(Menus, SeulLOngletExploitationOuvreLaSupervision) {
  Droits_inconnu({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01});
  EXPECT_FALSE(f->RadioButton_Inst->isEnabled());
  ASSERT_TRUE(f->RadioButton_Util->isEnabled());
  // Starts in drawing mode, so the test can see the switch to Exploitation.
  Mode_affichage = Mode_affichage_t::Dessins;
  f->RadioButton_Util->click();
  // Tab 8 is the only allowed tab and opens the supervision window, which is not a page:
  // Page_active stays 0.
  EXPECT_EQ(f->PageControl1->currentIndex(), 8);
  ASSERT_NE(Form_Exploitation, nullptr);
  EXPECT_EQ(Mode_affichage, Mode_affichage_t::Exploitation);
  EXPECT_EQ(Page_active, 0);
  EXPECT_EQ(f->Texte_statut(1),
            QStringLiteral("Visualisation et exploitation générale de toute l'installation "
                           "domotique"));
  EXPECT_EQ(f->Zone_mdi()->activeSubWindow(), Form_Exploitation->parentWidget());
}

TEST_F(Menus, UnMenuSansOngletAutoriseNOuvreRien) {
  // Only "Modif.des Ecrans perso": the button stays usable, no tab is allowed.
  Droits_inconnu({0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
  ASSERT_TRUE(f->RadioButton_Util->isEnabled());
  f->RadioButton_Inst->setEnabled(true);
  f->RadioButton_Util->click();
  // With no allowed tab nothing opens, and only the welcome window stays in the MDI area.
  EXPECT_EQ(Page_active, 0);
  EXPECT_EQ(Form_Exploitation, nullptr);
  EXPECT_EQ(f->Zone_mdi()->subWindowList().size(), 1);
}

TEST_F(Menus, CamerasEtModesDAffichage) {
  f->RadioButton_Util->click();
  // Tab 7 sets every Camera_active entry to 0, and supervision (tab 8) sets every entry to 1.
  Clique(f->PageControl1, 7);
  for (int c : Camera_active) EXPECT_EQ(c, 0);
  Clique(f->PageControl1, 8);
  for (int c : Camera_active) EXPECT_EQ(c, 1);
  EXPECT_EQ(Mode_affichage, Mode_affichage_t::Exploitation);
  // The supervision window stays when a page opens.
  Clique(f->PageControl1, 7);
  EXPECT_NE(Form_Exploitation, nullptr);
  // The drawings tab keeps camera 0 and turns camera 1 off.
  Clique(f->PageControl1, 10);
  EXPECT_EQ(Camera_active[0], 1);
  EXPECT_EQ(Camera_active[1], 0);
  EXPECT_EQ(Mode_affichage, Mode_affichage_t::Dessins);
  EXPECT_EQ(Page_active, 28);
}

TEST_F(Menus, LaGalerieFermeLaPageSansSeNoterEtRevientEnMode9) {
  f->RadioButton_Util->click();
  Clique(f->PageControl1, 5);
  EXPECT_EQ(Page_active, 12);
  // The gallery tab closes the calendar page but records no page id, so Page_active falls to 0.
  Clique(f->PageControl1, 9);
  EXPECT_EQ(Page_active, 0);
  EXPECT_EQ(Form_Util_Calend, nullptr);
  EXPECT_EQ(Mode_affichage, Mode_affichage_t::Ecrans_perso);
  QPointer<QWidget> galerie = Form_Exploit_Perso;
  ASSERT_FALSE(galerie.isNull());
  Clique(f->PageControl1, 8);
  EXPECT_EQ(Mode_affichage, Mode_affichage_t::Exploitation);
  Clique(f->PageControl1, 9);
  // Showing the gallery again reuses the instance already built instead of creating a new one.
  EXPECT_EQ(Form_Exploit_Perso, galerie.data());  // the same gallery, shown again
  EXPECT_EQ(Mode_affichage, Mode_affichage_t::Ecrans_perso);
  EXPECT_EQ(f->Zone_mdi()->activeSubWindow(), galerie->parentWidget());
  // A page opened afterwards leaves the gallery open.
  Clique(f->PageControl1, 6);
  Liberations();
  EXPECT_FALSE(galerie.isNull());
}

TEST_F(Menus, ReouvrePageRouvreLOngletDuMenuChoisi) {
  f->RadioButton_Inst->click();
  Clique(f->PageControl2, 3);
  QPointer<QWidget> avant = Form_Inst_Boucle;
  // Closes the current page and builds a new one for the same tab: the old pointer is freed and
  // Form_Inst_Boucle points to a new page.
  f->Reouvre_page();
  Liberations();
  EXPECT_TRUE(avant.isNull());
  EXPECT_NE(Form_Inst_Boucle, nullptr);
  EXPECT_EQ(Page_active, 5);
  // Both buttons unticked: only closes.
  f->RadioButton_Inst->setChecked(false);
  f->Reouvre_page();
  EXPECT_EQ(Page_active, 0);
  EXPECT_EQ(Form_Inst_Boucle, nullptr);
}

// --- Page kit ---

namespace {

class Page_essai;
// TPage is given this variable itself, so it can clear it when the page goes, as
// UnePageDetruiteSansFermetureOublieSaVariable checks.
Page_essai* Form_Essai = nullptr;

class Page_essai : public TPage {
 public:
  // Constructing with id 3 already makes this the active page, with no window added.
  Page_essai() : TPage({3, "ID_HLP_ESSAI"}, Form_Essai) {
    Panneau_a = new QFrame(this);
    Panneau_b = new QFrame(this);
    Champ = new QLineEdit(Panneau_a);
    // Hovering Champ shows the text and sinks the bevel of Panneau_a.
    Survol_page().Decrit(Champ, QStringLiteral("Nom du champ"), Panneau_a);
    // The lambda runs at hover time, so the text shows the value current at that moment.
    Survol_page().Decrit(
        Panneau_b, [this] { return QStringLiteral("Valeur %1").arg(valeur); }, Panneau_b);
    // An empty description on the page itself clears the info line when the mouse is over it.
    Survol_page().Decrit(this, QString());
    {
      // The first setText runs with Chargement raised, so handlers that check the flag, such as
      // ChampChange, treat it as loading.
      Garde_chargement g(Chargement);
      Champ->setText(QStringLiteral("chargé"));
    }
  }
  // Counts only writes made outside loading.
  void ChampChange() {
    if (Chargement) return;
    ++ecritures;
  }
  // Counts calls, so the test can show that this page's own close handler ran exactly once.
  void FormClose() override { ++fermetures; }
  QFrame* Panneau_a;
  QFrame* Panneau_b;
  QLineEdit* Champ;
  int valeur = 7;
  int ecritures = 0;
  int fermetures = 0;
};

void Survole(QWidget* w) {
  // Delivers an enter event synchronously, as if the mouse had entered w.
  QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(w, &e);
}
void Quitte(QWidget* w) {
  QEvent e(QEvent::Leave);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(Menus, KitDePageContratGardeEtSurvol) {
  f->RadioButton_Inst->click();
  ASSERT_EQ(Page_active, 4);
  Form_Essai = new Page_essai;
  // Adding the page replaces page 4: Noms is closed and its global cleared.
  f->Ajoute_fenetre(Form_Essai);
  EXPECT_EQ(Page_active, 3);
  EXPECT_EQ(Id_aide, QStringLiteral("ID_HLP_ESSAI"));
  EXPECT_EQ(Form_Inst_Noms, nullptr);
  EXPECT_EQ(Fenetre_page(3), Form_Essai);

  // Guard: nested, handlers see it.
  Drapeau_chargement d;
  {
    // The flag stays raised until the outermost guard ends, even after an inner guard has ended.
    Garde_chargement a(d);
    { Garde_chargement b(d); }
    EXPECT_TRUE(d);
  }
  EXPECT_FALSE(d);
  // Only this unguarded call counts, which gives 1 below.
  Form_Essai->ChampChange();
  {
    Garde_chargement g(Form_Essai->Chargement);
    Form_Essai->ChampChange();
  }
  EXPECT_EQ(Form_Essai->ecritures, 1);

  // Hover: text and bevels.
  Survole(Form_Essai->Champ);
  EXPECT_EQ(f->fenetre_info->text(), QStringLiteral("Nom du champ"));
  EXPECT_EQ(Form_Essai->Panneau_a->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(Form_Essai->Panneau_b->frameShadow(), QFrame::Plain);
  Form_Essai->valeur = 9;
  Survole(Form_Essai->Panneau_b);
  EXPECT_EQ(f->fenetre_info->text(), QStringLiteral("Valeur 9"));
  EXPECT_EQ(Form_Essai->Panneau_a->frameShadow(), QFrame::Plain);
  EXPECT_EQ(Form_Essai->Panneau_b->frameShadow(), QFrame::Sunken);
  Quitte(Form_Essai->Panneau_b);
  EXPECT_EQ(Form_Essai->Panneau_b->frameShadow(), QFrame::Plain);
  // The page's empty description empties the info line.
  Survole(Form_Essai);
  EXPECT_EQ(f->fenetre_info->text(), QString());

  // Closed by the next page: its own close handler runs, variable nulled, freed.
  QPointer<Page_essai> essai = Form_Essai;
  // Boucles opening closes Essai; the object lives until the flush, so fermetures can still be
  // read.
  Clique(f->PageControl2, 3);
  EXPECT_EQ(essai->fermetures, 1);
  EXPECT_EQ(Form_Essai, nullptr);
  EXPECT_EQ(Page_active, 5);
  Liberations();
  EXPECT_TRUE(essai.isNull());
}

TEST_F(Menus, UnePageDetruiteSansFermetureOublieSaVariable) {
  // The fixture's main window exists, and construction alone registers page 3.
  Form_Essai = new Page_essai;
  EXPECT_EQ(Page_active, 3);
  // Deleting directly, with no close, still clears the global, Page_active and the page registry
  // entry.
  delete Form_Essai;
  EXPECT_EQ(Form_Essai, nullptr);
  EXPECT_EQ(Page_active, 0);
  EXPECT_EQ(Fenetre_page(3), nullptr);
}

TEST(Texte_masque, GardeLesPositionsVidesQuelQueSoitLEcho) {
  QLineEdit e;
  e.setInputMask(QStringLiteral("99999;."));
  e.setText(QStringLiteral("12045"));
  e.setCursorPosition(2);
  // Deleting the 0 at position 2 leaves that mask position blank.
  e.del();
  EXPECT_EQ(e.text(), QStringLiteral("1245"));  // what Qt gives
  // Qt's text() drops the blank, while Texte_masque keeps it as a space, in Password echo as well,
  // and leaves the echo mode unchanged.
  EXPECT_EQ(Texte_masque(&e), QStringLiteral("12 45"));
  e.setEchoMode(QLineEdit::Password);
  EXPECT_EQ(Texte_masque(&e), QStringLiteral("12 45"));
  EXPECT_EQ(e.echoMode(), QLineEdit::Password);
}

// A window that goes takes its texts with it: the hover line returns to its
// start text, and after "&Nouveau" no page's status text stays.
struct Cas_textes {
  const char* nom;
  bool installation;
  int onglet;
  // Closes the window under test; it runs after the tab is opened and the hover text is changed.
  std::function<void(TMainForm&)> ferme;
  // Only the Nouveau case requires the status text to be emptied; the other cases check only that
  // the hover line returns to its start text.
  bool statut_vide;
};

class Textes_laisses : public Menus, public testing::WithParamInterface<Cas_textes> {};

TEST_P(Textes_laisses, LaFenetreFermeeNeLaissePasSesTextes) {
  const Cas_textes& c = GetParam();
  (c.installation ? f->RadioButton_Inst : f->RadioButton_Util)->click();
  Clique(c.installation ? f->PageControl2 : f->PageControl1, c.onglet);
  const QString depart = QStringLiteral("Informations sur l'objet pointé par la souris");
  // Writes a text other than the start one, so that a reset can be seen.
  f->Ecrit_info(QStringLiteral("Cliquez sur un objet pour afficher ses informations"));
  // Precondition: the opened window has put up a status text.
  ASSERT_FALSE(f->Texte_statut(1).isEmpty());
  c.ferme(*f);
  Liberations();
  EXPECT_EQ(f->fenetre_info->text(), depart);
  if (c.statut_vide) EXPECT_EQ(f->Texte_statut(1), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Menus, Textes_laisses,
    testing::Values(
        Cas_textes{"Nouveau", true, 3,
                   [](TMainForm& m) {
                     // Scripts the confirmation and its answer Oui before Nouveau1Click asks for
                     // it.
                     Dialogues().message(
                         QStringLiteral("La configuration actuelle sera perdue confirmez-vous ?"),
                         dialogues::Oui);
                     m.Nouveau1Click();
                   },
                   true},
        Cas_textes{"Dessins", false, 10,
                   [](TMainForm& m) { m.Zone_mdi()->activeSubWindow()->close(); }, false},
        Cas_textes{"Exploitation", false, 8,
                   [](TMainForm& m) { m.Zone_mdi()->activeSubWindow()->close(); }, false}),
    [](const auto& i) { return std::string(i.param.nom); });
