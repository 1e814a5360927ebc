/*
 * Drives the floor-plan editor window through the page bench, with main window f. Synthetic mouse
 * events go straight to the plan widget, and the tool and logic lists are set before their click
 * handlers are called. Edits change the global Dessins model; Config_centrale.Zone_dessins
 * receives them only on saving, closing, suspending or opening another file. With one screen, the
 * first object's five bytes start at byte 16: (type << 3) + 1, x, y, angle, logic. Rights, link
 * state and Form_Util_Dessins are globals, so each test sets what it relies on.
 */
#include <QCheckBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <vector>

#include "Plan_exemple.h"
#include "app/Lance_Comm.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Fichier_config.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "screens/Util_Dessins.h"
#include "support/Attente.h"
#include "support/Banc_pages.h"
#include "support/Dialogue_exploitation.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

namespace {

class Plans : public Banc_pages {
 protected:
  // The right bit and no link action let every window open unlocked and in edit mode, unless a
  // test changes them.
  void SetUp() override {
    Banc_pages::SetUp();
    Droits_courants.Droits_utilisation[0] |= 0x01;  // may change the screens
    Etat_liaison.Action_liaison = Action_liaison_t::Aucune;
  }
  TForm_Util_Dessins* Ouvre() {
    auto* w = new TForm_Util_Dessins;
    f->Ajoute_fenetre(w);
    return w;
  }
  // While the button is held it is reported as pressed, and on release none is. sendEvent is
  // synchronous, so the handler has finished when this returns.
  static void Souris(TForm_Util_Dessins* w, QEvent::Type genre, QPoint p,
                     Qt::MouseButton b = Qt::LeftButton) {
    QMouseEvent e(genre, p, w->image_UtilDessins_Zone->mapToGlobal(p), b,
                  genre == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
    QCoreApplication::sendEvent(w->image_UtilDessins_Zone, &e);
  }
  // With equal points this is a plain click, which is how the tests place objects.
  static void Glisse(TForm_Util_Dessins* w, QPoint de, QPoint a,
                     Qt::MouseButton b = Qt::LeftButton) {
    Souris(w, QEvent::MouseButtonPress, de, b);
    Souris(w, QEvent::MouseMove, a, b);
    Souris(w, QEvent::MouseButtonRelease, a, b);
  }
  // The click handler is called by hand once the row is set, as a user click would do.
  static void Outil(TForm_Util_Dessins* w, int item) {
    w->list_UtilDessins_Edition_Outil->setCurrentRow(item);
    w->list_UtilDessins_Edition_OutilClick();
  }
  static void Logique(TForm_Util_Dessins* w, int item) {
    w->list_UtilDessins_Edition_Logique->setCurrentRow(item);
    w->list_UtilDessins_Edition_LogiqueClick();
  }
  // The raw bytes of the plan area, read to see what has actually been written.
  static const uint8_t* Zone() { return Config_centrale.Zone_dessins; }
};

// With an empty area, opening makes one unnamed screen, shows the hint and stays editable with no
// lock reason.
TEST_F(Plans, SansDessinsUnEcranParDefautEtLeDeverrouillageEcritLaZone) {
  TForm_Util_Dessins* w = Ouvre();
  ASSERT_EQ(w->pageControl_UtilDessins_Ecrans->count(), 1);
  EXPECT_EQ(w->pageControl_UtilDessins_Ecrans->tabText(0), QStringLiteral("1: "));
  EXPECT_FALSE(w->lbl_UtilDessins_Conseil->isHidden());
  EXPECT_TRUE(w->Mode_edition);
  EXPECT_TRUE(w->chk_UtilDessins_Verrouiller->isEnabled());
  EXPECT_TRUE(w->chk_UtilDessins_Verrouiller->toolTip().isEmpty());
  // Unlocked at once: the default screen is in the area already.
  EXPECT_EQ(Zone()[0], 0);
  EXPECT_EQ(Zone()[1], 1);
  EXPECT_EQ(Zone()[2], 10);
}

// "Aucun écran en mémoire. Un écran par défaut a été créé" speaks of the
// image in memory: the window left open by "Exploitation" no longer shows it
// once the acquisition has brought screens. "&Nouveau" and "&Ouvrir..."
// close the window; opened again it reads the image afresh.
TEST_F(Plans, LeConseilSuitLImageEnMemoire) {
  Pose_plan_exemple(1, 1);
  const QString fichier = QDir::current().filePath(QStringLiteral("plans.fcv"));
  ASSERT_TRUE(Ecrit_fichier_config(fichier));
  Fausse_centrale_exploitation centrale;
  centrale.Ecrit_image(QByteArray(reinterpret_cast<const char*>(Octets_config()), Taille_config));
  ASSERT_TRUE(centrale.Ecoute_tcp());
  Regle_tcp_locale(centrale.Port());
  // The checksum is taken after emptying the area, so the image in memory has no screens and still
  // counts as unmodified.
  std::memset(Config_centrale.Zone_dessins, 0, sizeof Config_centrale.Zone_dessins);
  Memorise_somme_config();
  auto conseil_montre = [this] {
    if (!Form_Util_Dessins) Ouvre_page(false, 10);
    return Form_Util_Dessins && !Form_Util_Dessins->lbl_UtilDessins_Conseil->isHidden();
  };
  ASSERT_TRUE(conseil_montre());

  Pilote_temps pilote(Liaison_au_repos);
  // Exploitation's dialogs are scripted and time is driven while the link is idle, so the
  // acquisition runs within ConnexionClick.
  Scripte_exploitation();
  TForm_Util_Dessins* ouverte = Form_Util_Dessins;
  f->ConnexionClick();
  ASSERT_TRUE(Dialogues().tout_consomme());
  // The window stays the same object and shows the acquired detector, and its hint goes away.
  ASSERT_EQ(Form_Util_Dessins, ouverte);
  EXPECT_EQ(Dessins.Nb_objets(1, 5), 1);
  EXPECT_FALSE(conseil_montre());
  Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                      dialogues::Oui);
  f->ConnexionClick();
  EXPECT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));
  Ferme_transport();

  Dialogues().message(QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?"),
                      dialogues::Non);
  // Refusing to save lets Nouveau close the window, but only once deferred deletes have run.
  f->Nouveau1Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Form_Util_Dessins, nullptr);
  Ouvre_page(false, 10);

  // Opening the file again closes the window; reopened, it reads the file's detector and hides the
  // hint.
  Dialogues().ouvrir(fichier);
  f->Ouvrir1Click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(Form_Util_Dessins, nullptr);
  EXPECT_FALSE(conseil_montre());
  EXPECT_EQ(Dessins.Nb_objets(1, 5), 1);
}

// The screen made for an empty area is nobody's work; a drawing not yet
// written to the image is a change of the configuration: opening another
// file asks first, and Annuler keeps the drawing.
TEST_F(Plans, UnDessinEnCoursEstUneModification) {
  // Opening writes the default screen into the area, yet the configuration is not seen as
  // modified.
  Memorise_somme_config();
  TForm_Util_Dessins* w = Ouvre();
  ASSERT_EQ(Zone()[2], 10);
  EXPECT_FALSE(Config_modifiee());
  Outil(w, 5);
  Logique(w, 2);
  Glisse(w, {130, 77}, {130, 77});
  ASSERT_TRUE(w->btn_UtilDessins_Sauver->isEnabled());
  ASSERT_EQ(Zone()[16], 0);
  Dialogues().ouvrir(QStringLiteral("autre.fcv"));
  Dialogues().message(QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?"),
                      dialogues::Annuler);
  f->Ouvrir1Click();
  EXPECT_EQ(Dessins.Nb_objets(1, 5), 1);
  // Annuler keeps the detector. By the time Ouvrir1Click returns, the pending detector is in the
  // area: (5 << 3) + 1 = 41.
  EXPECT_EQ(Zone()[16], (5 << 3) + 1);
}

// Locked without the right or during a link; the greyed box says why on
// hover.
TEST_F(Plans, VerrouilleSansLeDroitOuPendantUneLiaison) {
  const QString pourquoi[] = {
      QStringLiteral("Ecrans verrouillés : vous n'avez pas le droit de modifier les écrans"),
      QStringLiteral("Ecrans verrouillés pendant une liaison avec le système")};
  // The window is shown so that a tooltip can appear at all.
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  for (int cas = 0; cas < 2; ++cas) {
    Droits_courants.Droits_utilisation[0] = cas == 0 ? 0 : 0x01;
    Etat_liaison.Action_liaison =
        cas == 0 ? Action_liaison_t::Aucune : Action_liaison_t::Exploitation;
    TForm_Util_Dessins* w = Ouvre();
    QCheckBox* verrou = w->chk_UtilDessins_Verrouiller;
    EXPECT_TRUE(verrou->isChecked()) << cas;
    EXPECT_FALSE(verrou->isEnabled()) << cas;
    // The hover is sent as a ToolTip help event, so the box explains itself without real mouse
    // movement.
    QHelpEvent survol(QEvent::ToolTip, QPoint(5, 5), verrou->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(verrou, &survol);
    EXPECT_TRUE(QToolTip::isVisible()) << cas;
    EXPECT_EQ(QToolTip::text(), pourquoi[cas]);
    QToolTip::hideText();
    EXPECT_FALSE(w->Mode_edition) << cas;
    Glisse(w, {100, 100}, {130, 77});
    // 16 bytes is the default screen alone: the drag placed nothing while locked.
    EXPECT_EQ(Calcule_place_utilisee(Dessins), 16) << cas;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Plans, PoseSauvegardeEtSuppression) {
  TForm_Util_Dessins* w = Ouvre();
  Outil(w, 5);  // volumetric detector
  Logique(w, 2);
  w->scroll_UtilDessins_Edition_Angle->setValue(270);
  Glisse(w, {130, 77}, {130, 77});
  ASSERT_EQ(Dessins.Nb_objets(1, 5), 1);
  const TObjet& d = Dessins.Table_objets[1][5][0];
  // The click at (130,77) becomes (32,19) and the scroll's 270 becomes 135, as in Pose_objet's
  // table; logic row 2 gives 3.
  EXPECT_EQ(d.Pos_x, 32);
  EXPECT_EQ(d.Pos_y, 19);
  EXPECT_EQ(d.Angle, 135);
  EXPECT_EQ(d.Logique, 3);
  EXPECT_TRUE(w->btn_UtilDessins_Sauver->isEnabled());
  EXPECT_TRUE(w->timer_UtilDessins_AutoSauve->isActive());
  EXPECT_EQ(Zone()[16], 0) << "written only when saved";
  w->btn_UtilDessins_Sauver->click();
  EXPECT_FALSE(w->timer_UtilDessins_AutoSauve->isActive());
  // The header is (5 << 3) + 1, then x, y, angle and logic as above.
  const uint8_t attendu[] = {(5 << 3) + 1, 32, 19, 135, 3};
  EXPECT_EQ(std::memcmp(Zone() + 16, attendu, sizeof attendu), 0);

  // The temperature probe on the empty line places nothing, but the release
  // still marks a change.
  Outil(w, 11);
  Logique(w, 9);
  w->btn_UtilDessins_Sauver->click();
  Glisse(w, {40, 40}, {40, 40});
  EXPECT_EQ(Dessins.Nb_objets(1, 10), 0);
  EXPECT_TRUE(w->btn_UtilDessins_Sauver->isEnabled());

  // A window on a plain on/off output is refused with a message.
  Config_centrale.Type_universelles[4] = 0;
  Outil(w, 23);
  Logique(w, 5);
  Dialogues().message(
      QStringLiteral("Impossible d'associer la sortie Universelle sélectionnée à un dessin de "
                     "persienne.\nVeuillez choisir une "
                     "sortie Universelle configurée en \"Persienne X10 / KNX\" ou \"Persienne "
                     "Haute\" (Ecran Universelles du "
                     "menu d'Installation)"));
  Glisse(w, {40, 40}, {40, 40});
  EXPECT_EQ(Dessins.Nb_objets(1, 22), 0);

  // A right click on the detector, then "Supprimer cet objet".
  Souris(w, QEvent::MouseButtonRelease, {130, 77}, Qt::RightButton);
  // A right-button release over the detector selects it. The popup is hidden before its delete
  // handler is called directly.
  EXPECT_EQ(w->Objet_selectionne.type, 5);
  w->popup_UtilDessins_Edition->hide();
  w->Supprimercetobjet1Click();
  EXPECT_EQ(Dessins.Nb_objets(1, 5), 0);

  // Closing writes what is pending, without asking.
  Outil(w, 27);  // scenario
  // With the detector gone, the scenario (tool row 27, type 16) is the first object, so closing
  // writes its header at byte 16.
  Glisse(w, {130, 77}, {130, 77});
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Zone()[16], (16 << 3) + 1) << "the scenario tool's object";
}

TEST_F(Plans, EcransZoomEtNoms) {
  Modele_dessins m;
  m.Vide();
  for (int n : {1, 3, 7}) {
    m.En_tetes[n].Positionne(1, 10, 1, 0, 180, 0, 0);
    m.En_tetes[n].Ecrit_texte(n == 3 ? "Etage" : "X");
  }
  Sauve_dessins(m, Config_centrale.Zone_dessins);
  TForm_Util_Dessins* w = Ouvre();
  QTabBar* t = w->pageControl_UtilDessins_Ecrans;
  ASSERT_EQ(t->count(), 3);
  EXPECT_EQ(t->tabText(1), QStringLiteral("3: Etage"));
  EXPECT_TRUE(w->lbl_UtilDessins_Conseil->isHidden());
  t->setCurrentIndex(1);
  EXPECT_EQ(Ecran_plan_courant, 3);

  // 23 snaps to 20, which is stored as the header's Pos_y and shown as 2; 3 gives 1, shown as 0,1.
  w->scroll_UtilDessins_Edition_ZoomEcran->setValue(23);
  EXPECT_EQ(w->scroll_UtilDessins_Edition_ZoomEcran->value(), 20);
  EXPECT_EQ(Dessins.En_tetes[3].Pos_y, 20);
  EXPECT_EQ(w->lbl_Zoom_valeur->text(), QStringLiteral("2"));
  w->scroll_UtilDessins_Edition_ZoomEcran->setValue(3);
  EXPECT_EQ(Dessins.En_tetes[3].Pos_y, 1);
  EXPECT_EQ(w->lbl_Zoom_valeur->text(), QStringLiteral("0,1"));

  w->txt_UtilDessins_Edition_NomEcran->clear();
  Tape(w->txt_UtilDessins_Edition_NomEcran, QStringLiteral("Grenier"));
  EXPECT_EQ(t->tabText(1), QStringLiteral("3: Grenier"));

  // Deleting screen 3, then adding one: it takes number 2.
  w->menuItem_UtilDessins_SupprimerClick();
  EXPECT_EQ(t->count(), 2);
  // With screens 1 and 7 left, the new screen is numbered 2 and takes the second tab.
  w->Ajouteruncran1Click();
  EXPECT_EQ(t->tabText(1), QStringLiteral("2: "));
}

// The last screen number, its name and its objects come back from a file.
TEST_F(Plans, LeDernierEcranRevientDuFichier) {
  Verifie_enregistrement(
      [this] {
        TForm_Util_Dessins* w = Ouvre();
        while (w->pageControl_UtilDessins_Ecrans->count() < Nb_max_ecrans_plans)
          w->Ajouteruncran1Click();
        // The last screen added is the current one, number 29.
        ASSERT_EQ(Ecran_plan_courant, 29);
        w->txt_UtilDessins_Edition_NomEcran->clear();
        Tape(w->txt_UtilDessins_Edition_NomEcran, QStringLiteral("Grenier"));
        Outil(w, 5);  // volumetric detector
        Logique(w, 2);
        Glisse(w, {130, 77}, {130, 77});
        w->btn_UtilDessins_Sauver->click();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      },
      [this] {
        TForm_Util_Dessins* w = Ouvre();
        QTabBar* t = w->pageControl_UtilDessins_Ecrans;
        ASSERT_EQ(t->count(), Nb_max_ecrans_plans);
        EXPECT_EQ(t->tabText(28), QStringLiteral("29: Grenier"));
        t->setCurrentIndex(28);
        EXPECT_EQ(Ecran_plan_courant, 29);
        ASSERT_EQ(Dessins.Nb_objets(29, 5), 1);
        EXPECT_EQ(Dessins.Table_objets[29][5][0].Logique, 3);
        EXPECT_EQ(w->image_UtilDessins_Zone->Poses.size(), 1u);
      });
}

TEST_F(Plans, LaLiaisonNeLaissePasLAutoSauvegardeEcraserLAcquisition) {
  TForm_Util_Dessins* w = Ouvre();
  Outil(w, 19);  // lighting
  Glisse(w, {200, 200}, {200, 200});
  // Suspending writes the pending lamp at once, with tool row 19 giving type 18, and stops the
  // timer.
  w->Suspend_sauvegarde(true);
  EXPECT_EQ(Zone()[16], (18 << 3) + 1) << "pending edits written before the dialog";
  EXPECT_FALSE(w->timer_UtilDessins_AutoSauve->isActive());
  // An acquisition replaces the area meanwhile; nothing overwrites it.
  std::memset(Config_centrale.Zone_dessins, 0, Taille_zone_dessins);
  // A new edit while suspended does not restart the timer, so the area emptied in its place is
  // left as it is.
  Glisse(w, {220, 200}, {220, 200});
  EXPECT_FALSE(w->timer_UtilDessins_AutoSauve->isActive());
  w->Suspend_sauvegarde(false);
  // Reloading reads the emptied area back, so the lamp is gone.
  w->Recharge();
  EXPECT_EQ(Dessins.Nb_objets(1, 18), 0);
}

TEST_F(Plans, ZonePleine) {
  Modele_dessins m;
  m.Vide();
  Ajoute_ecran_plan(m);
  TObjet o;
  o.Positionne(1, 1, 1, 13, 180, 0, 0);
  m.Table_objets[1][13].assign(850, o);  // 1718 bytes
  Sauve_dessins(m, Config_centrale.Zone_dessins);
  TForm_Util_Dessins* w = Ouvre();
  Outil(w, 7);  // gas detector: 3 more bytes would pass the area
  Dialogues().message(QStringLiteral("Maximum atteint !"));
  Glisse(w, {40, 40}, {40, 40});
  EXPECT_EQ(Dessins.Nb_objets(1, 7), 0);
  Outil(w, 14);  // UV probe: 2 bytes, exactly 1720
  Dialogues().message(QStringLiteral("Maximum atteint !"));
  Glisse(w, {40, 40}, {40, 40});
  EXPECT_EQ(Dessins.Nb_objets(1, 13), 851);
  // The UV probe fills the area exactly to its end and sets Memoire_pleine, so the next click adds
  // nothing.
  EXPECT_TRUE(Memoire_pleine);
  Glisse(w, {60, 40}, {60, 40});
  EXPECT_EQ(Dessins.Nb_objets(1, 13), 851);
}

// The plan stays where it is under the mouse whatever the tool, the mode or
// the gauge: the left panel keeps one width.
TEST_F(Plans, LePanneauGaucheGardeSaLargeur) {
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  TForm_Util_Dessins* w = Ouvre();
  auto position_plan = [w] {
    // Events are processed first, so the layout has settled before positions are read.
    QCoreApplication::processEvents();
    return w->pnl_UtilDessins_ZoneDessin->mapTo(w, QPoint(0, 0));
  };
  const QPoint plan = position_plan();
  const int largeur = w->pnl_UtilDessins_Gauche->width();
  // The panel is at least as wide as it asks for, so no tool's controls can widen it.
  EXPECT_GE(largeur, w->pnl_UtilDessins_Gauche->sizeHint().width());
  for (int outil = 0; outil < w->list_UtilDessins_Edition_Outil->count(); ++outil) {
    Outil(w, outil);
    EXPECT_EQ(position_plan(), plan) << outil;
    EXPECT_EQ(w->pnl_UtilDessins_Gauche->width(), largeur) << outil;
  }
  w->progress_Charge->setValue(w->progress_Charge->maximum());
  EXPECT_EQ(position_plan(), plan);
  w->chk_UtilDessins_Verrouiller->click();  // locked: information and legend
  ASSERT_FALSE(w->Mode_edition);
  EXPECT_EQ(position_plan(), plan);
  EXPECT_EQ(w->pnl_UtilDessins_Gauche->width(), largeur);
}

// Whatever the tool, the controls under the properties stay where they are;
// the text of the "Texte" tool shows where the logic list was.
TEST_F(Plans, LeBasDuPanneauNeBougePasSelonLOutil) {
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  TForm_Util_Dessins* w = Ouvre();
  ASSERT_TRUE(w->Mode_edition);
  QWidget* bas[] = {w->txt_UtilDessins_Edition_NomEcran, w->scroll_UtilDessins_Edition_ZoomEcran,
                    w->lbl_Zoom_valeur, w->image_UtilDessins_Edition_Apercu};
  auto positions = [&] {
    QCoreApplication::processEvents();
    std::vector<QRect> r;
    for (QWidget* c : bas) r.emplace_back(c->mapTo(w, QPoint(0, 0)), c->size());
    return r;
  };
  Outil(w, 5);  // volumetric detector: every control shown
  const auto reference = positions();
  const QRect liste(w->list_UtilDessins_Edition_Logique->mapTo(w, QPoint(0, 0)),
                    w->list_UtilDessins_Edition_Logique->size());
  // Rectangle, Texte, detector as in the complaint, then every item.
  std::vector<int> outils = {0, 3, 5, 3, 0};
  for (int i = 0; i < w->list_UtilDessins_Edition_Outil->count(); ++i) outils.push_back(i);
  for (int outil : outils) {
    Outil(w, outil);
    EXPECT_EQ(positions(), reference) << outil;
    // Type 4 is the text. Its edit must start inside the rectangle the logic list had with the
    // detector tool.
    const bool texte = Type_outil(outil) == 4;
    EXPECT_EQ(w->txt_UtilDessins_Edition_Texte->isVisible(), texte) << outil;
    EXPECT_EQ(w->list_UtilDessins_Edition_Logique->isVisible(), !texte) << outil;
    if (texte)
      EXPECT_TRUE(liste.contains(w->txt_UtilDessins_Edition_Texte->mapTo(w, QPoint(0, 0))));
  }
}

}  // namespace
