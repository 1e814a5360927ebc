// Photo screens: the gallery and its file, the editor of one screen, and the
// live items and orders of a locked screen.
#include <sys/resource.h>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <csignal>
#include <optional>

#include "Ecrans_exemple.h"
#include "core/Droits.h"
#include "core/Octets.h"
#include "kit/Images.h"
#include "kit/Vent.h"
#include "link/Blocs_etat.h"
#include "link/Commandes.h"
#include "link/Etat_liaison.h"
#include "screens/Exploit_Perso.h"
#include "screens/Info_perso.h"
#include "screens/Information_Image2.h"
#include "screens/biblio_perso2.h"
#include "supervision/Exploitation.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"
#include "support/Disque_plein.h"
#include "support/Fichiers_test.h"
#include "support/Images_jpeg.h"
#include "support/Module_manquant.h"

using namespace dialogues;

namespace {

QByteArray Lit(const QString& chemin) { return Contenu_fichier(chemin); }

QByteArray Png(int largeur, int hauteur) {
  QImage i(largeur, hauteur, QImage::Format_RGB32);
  i.fill(Qt::darkCyan);
  QByteArray o;
  QBuffer b(&o);
  b.open(QIODevice::WriteOnly);
  i.save(&b, "PNG");
  return o;
}

// Pixels of `w` as drawn that are clearly red.
int Pixels_rouges(QWidget* w) {
  const QImage i = w->grab().toImage();
  int n = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) {
      const QColor c = i.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++n;
    }
  return n;
}

const QString Trop_grande_10000 = QStringLiteral(
    "Image trop grande : 10000 x 10000 pixels (au plus 8192 pixels de côté et 33554432 pixels "
    "en tout)");
const QString Format_refuse = QStringLiteral("Format non supporté (JPEG ou BMP attendu)");

void Ecrit(const QString& chemin, const QByteArray& octets) {
  ASSERT_TRUE(Ecrit_fichier(chemin, octets));
}

class Ecrans : public Banc_pages {
 protected:
  void SetUp() override {
    Banc_pages::SetUp();
    Droits_courants.Droits_utilisation[0] |= 0x01;  // may change the screens
  }
  void TearDown() override {
    if (Form_Exploit_Perso) delete Form_Exploit_Perso->parentWidget();
    Liberations();
    Banc_pages::TearDown();
  }
  static void Liberations() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  TForm_Exploit_Perso* Galerie() {
    auto* g = new TForm_Exploit_Perso;
    f->Ajoute_fenetre(g);
    return g;
  }
  // Screen i opened from the gallery.
  TForm_Ecran_Perso* Ouvre(int i) {
    TForm_Exploit_Perso* g = Form_Exploit_Perso ? Form_Exploit_Perso : Galerie();
    g->Ouvre_ecran_perso(i);
    return Fenetres_ecrans[size_t(i)];
  }
  static QStringList Lignes(const QLabel* l) { return l->text().split(u'\n', Qt::SkipEmptyParts); }
  static void Depose(TForm_Ecran_Perso* w, const QStringList& fichiers) {
    QMimeData m;
    QList<QUrl> urls;
    for (const QString& c : fichiers) urls << QUrl::fromLocalFile(QDir::current().filePath(c));
    m.setUrls(urls);
    QDragEnterEvent entree(QPoint(100, 100), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &entree);
    if (!entree.isAccepted()) return;
    QDropEvent depot(QPointF(100, 100), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &depot);
  }
};

}  // namespace

TEST_F(Ecrans, NouveauDepuisUnePhotoEtLeFichierRelu) {
  TForm_Exploit_Perso* g = Galerie();
  EXPECT_EQ(g->Nb_ecrans, 0);
  ASSERT_TRUE(g->LMDButton2->isEnabled());
  const QByteArray photo = Image_jpeg(320, 240);
  Ecrit(QStringLiteral("photos/salon.jpeg"), photo);
  Dialogues().ouvrir(QDir::current().filePath(QStringLiteral("photos/salon.jpeg")));
  g->LMDButton2->click();

  TForm_Ecran_Perso* w = Fenetres_ecrans[0];
  ASSERT_NE(w, nullptr);
  const Fiche_ecran& e = Ecrans_perso[0];
  EXPECT_EQ(Entier(e.Numero), 1);
  EXPECT_EQ(Nom_ecran(e), QStringLiteral("Page Perso 1"));
  EXPECT_EQ(Fichier_fond(e), QStringLiteral("Images\\Image_1.jpeg"));
  EXPECT_EQ(Lit(QStringLiteral("Images/Image_1.jpeg")), photo);  // a byte copy
  EXPECT_EQ(e.Verrouille, 0);
  EXPECT_FALSE(w->biblio1->isHidden());
  EXPECT_EQ(g->Nb_ecrans, 1);
  EXPECT_FALSE(g->Font[0]->isHidden());
  EXPECT_FALSE(g->Font[0]->pixmap().isNull());
  EXPECT_EQ(Ecran_perso_courant, 0);

  w->NomPage->setText(QStringLiteral("Salon"));
  emit w->NomPage->textEdited(w->NomPage->text());
  w->close();
  Liberations();
  EXPECT_EQ(g->Label[0]->text(), QStringLiteral("Salon"));
  const QByteArray fichier = Lit(QStringLiteral("page_perso.log"));
  ASSERT_EQ(fichier.size(), 46236);

  // The file read again by a new gallery: the same records.
  const QByteArray memoire = Octets_ecrans_perso();
  delete g->parentWidget();
  Liberations();
  Reinitialise_ecrans_perso();
  g = Galerie();
  EXPECT_EQ(Octets_ecrans_perso(), memoire);
  EXPECT_EQ(g->Label[0]->text(), QStringLiteral("Salon"));

  // Without the right "Nouveau" is disabled by the rights in force.
  Droits_courants.Droits_utilisation[0] &= uint8_t(~0x01);
  std::memset(Fiche_droits(10), 0, 7);
  Applique_droits();
  EXPECT_FALSE(g->LMDButton2->isEnabled());
}

// The screen's name keeps what it can store: a letter the record cannot
// hold is refused and told, and the name stored, the field and the title
// agree.
TEST_F(Ecrans, LeNomDeLEcranEstCeQuiEstGarde) {
  Pose_ecran(0);
  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_NE(w, nullptr);
  f->show();
  QLineEdit* nom = w->NomPage;
  QTest::mouseClick(nom, Qt::LeftButton);
  nom->selectAll();
  Tape(nom, QStringLiteral("Salon Ł"));
  EXPECT_EQ(Refus_montre(), QStringLiteral("Ce caractère ne peut pas être enregistré"));
  Tape(nom, QStringLiteral("odz"));
  QTest::keyClick(nom, Qt::Key_Tab);
  EXPECT_EQ(nom->text(), QStringLiteral("Salon odz"));
  EXPECT_EQ(Nom_ecran(Ecrans_perso[0]), nom->text());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Ecran Perso : Salon odz"));
}

TEST_F(Ecrans, DouzeEcransNouveauNeMontreQueLeMessage) {
  for (int i = 0; i < 12; ++i) Pose_ecran(i);
  TForm_Exploit_Perso* g = Galerie();
  EXPECT_EQ(g->Nb_ecrans, 12);
  ASSERT_TRUE(g->SauvegardeParam(0));
  const QByteArray fichier = Lit(QStringLiteral("page_perso.log"));
  const QByteArray memoire = Octets_ecrans_perso();
  g->LMDButton2->click();
  EXPECT_FALSE(g->Label13->isHidden());
  for (const auto& w : Fenetres_ecrans) EXPECT_EQ(w, nullptr);
  EXPECT_EQ(Octets_ecrans_perso(), memoire);
  EXPECT_EQ(Lit(QStringLiteral("page_perso.log")), fichier);
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Images")));

  // Once screens are removed, the message goes: "Tous les écrans".
  Dialogues().message(QStringLiteral("Etes vous sûr de vouloir retirer tous les écrans ?"), Oui);
  g->Touteslespages1Click();
  EXPECT_EQ(g->Nb_ecrans, 0);
  EXPECT_TRUE(g->Label13->isHidden());
}

TEST_F(Ecrans, ImageManquanteSeulementQuandLeFichierManque) {
  Pose_ecran(0, QStringLiteral("Images\\Image_1.jpg"));  // missing
  Pose_ecran(1, QStringLiteral("Images\\Image_2.jpg"));  // there but not a picture
  Pose_ecran(2, QStringLiteral("/etc/passwd"));          // outside: no file of ours
  Pose_ecran(3, QStringLiteral("Images\\Image_4.jpg"));
  Ecrit(QStringLiteral("Images/Image_2.jpg"), "texte");
  Ecrit(QStringLiteral("Images/Image_4.jpg"), Image_jpeg(40, 30));
  auto question = [](const char* nom) {
    return QStringLiteral(
               "Impossible de charger l'image %1. Celle-ci a pu être supprimée. "
               "Voulez-vous supprimer l'écran associé ?")
        .arg(QString::fromLatin1(nom));
  };
  Dialogues()
      .message(question("Images\\Image_1.jpg"), Non, "Brivane")
      .message(question("/etc/passwd"), Oui, "Brivane");
  TForm_Exploit_Perso* g = Galerie();
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(g->Nb_ecrans, 3);
  EXPECT_EQ(Fichier_fond(Ecrans_perso[2]), QStringLiteral("Images\\Image_3.jpg"));
  EXPECT_EQ(Lit(QStringLiteral("Images/Image_3.jpg")), Image_jpeg(40, 30));
  EXPECT_TRUE(QFile::exists(QStringLiteral("/etc/passwd")));
  EXPECT_EQ(Lit(QStringLiteral("page_perso.log")).size(), 46236);

  // "Tous les écrans": Non changes nothing, Oui removes them all.
  const QString tous = QStringLiteral("Etes vous sûr de vouloir retirer tous les écrans ?");
  Dialogues().message(tous, Non, "Oxlo Control").message(question("Images\\Image_1.jpg"), Non);
  g->Font3MouseDown(-1, QPoint());
  EXPECT_FALSE(g->Cettepage1->isEnabled());
  g->Touteslespages1->trigger();
  g->PopupMenu1->close();
  EXPECT_EQ(g->Nb_ecrans, 3);
  Dialogues().message(tous, Oui, "Oxlo Control");
  g->Touteslespages1->trigger();
  EXPECT_EQ(g->Nb_ecrans, 0);
  EXPECT_TRUE(QDir(QStringLiteral("Images")).entryList(QDir::Files).isEmpty());
}

TEST_F(Ecrans, SansLeDroitNiRetraitNiQuestion) {
  Droits_courants.Droits_utilisation[0] &= uint8_t(~0x01);
  Pose_ecran(0, QStringLiteral("Images\\Image_1.jpg"));
  TForm_Exploit_Perso* g = Galerie();  // no question
  g->Font3MouseDown(0, QPoint());
  EXPECT_FALSE(g->Cettepage1->isEnabled());
  EXPECT_FALSE(g->Touteslespages1->isEnabled());
  g->Cettepage1Click();
  EXPECT_EQ(g->Nb_ecrans, 1);
  // A screen opened without the right stays locked.
  TForm_Ecran_Perso* w = Ouvre(0);
  EXPECT_EQ(Ecrans_perso[0].Verrouille, 1);
  EXPECT_FALSE(w->Ver->isEnabled());
  EXPECT_TRUE(w->biblio1->isHidden());
}

TEST_F(Ecrans, BibliothequeRelationEtPoseDUnePersienne) {
  Config_centrale.Type_universelles[4] = 3;  // output 5 raises
  Config_centrale.Type_universelles[5] = 4;  // output 6 lowers
  Pose_ecran(0);
  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_NE(w, nullptr);

  // The loop's six pictures: states 1 to 5 in the five thumbnails.
  w->biblio1persienne_offDblClick(3);
  const char* boucle[5] = {"IMG_PP_BC_EJECT_ON", "IMG_PP_BC_ON", "IMG_PP_BC_EJECT_OFF",
                           "IMG_PP_BC_NON", "IMG_PP_BC_CC"};
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(Image_de(w->info_image21->ImageAss[size_t(k)]), QString::fromLatin1(boucle[k]));
  EXPECT_EQ(w->info_image21->ListBox1->count(), 32);

  // A shutter on output 6: its raising output 5 found, the icon placed.
  w->biblio1persienne_offDblClick(1);
  EXPECT_FALSE(w->Pose_possible);
  w->info_image21->ListBox1->setCurrentRow(5);
  w->info_image21ListBox1Click();
  ASSERT_TRUE(w->Pose_possible);
  Glisse_sur(w, w->CurrentImage, QPoint(300, 200));
  EXPECT_EQ(w->Nb_images, 1);
  const Fiche_image& i = Ecrans_perso[0].Images[0];
  EXPECT_EQ(i.Utilisee, 1);
  EXPECT_EQ(Entier(i.Relation_entree), 197);
  EXPECT_EQ(Entier(i.Relation_sortie), 198);
  EXPECT_EQ(Entier(i.Nb_etats), 3);
  EXPECT_EQ(Image_de(w->Image[0]), QStringLiteral("IMG_PP_PERSIENNE_OFF"));
  EXPECT_EQ(w->Image[0]->pos(), QPoint(Entier(i.Gauche), Entier(i.Haut)));
  EXPECT_TRUE(w->Image[0]->property("bulle").toString().startsWith(QStringLiteral("Montée : ")));
  EXPECT_EQ(w->CurrentImage->property("bulle").toString(), QStringLiteral("."));

  // A lamp refused on a shutter output; a drop outside the background
  // places nothing.
  w->biblio1persienne_offDblClick(2);
  w->info_image21->ListBox1->setCurrentRow(4);
  Dialogues().message(QStringLiteral("Impossible : La sortie universelle que vous venez de "
                                     "sélectionner est associée à une persienne (cf : Ecran "
                                     "Universelles du Menu d'installation)."),
                      Ok, "Oxlo Control");
  w->info_image21ListBox1Click();
  EXPECT_FALSE(w->Pose_possible);
  w->info_image21->ListBox1->setCurrentRow(0);
  w->info_image21ListBox1Click();
  Glisse_sur(w, w->CurrentImage, QPoint(900, 650));
  EXPECT_EQ(w->Nb_images, 1);
  Reinitialise_config_centrale();
}

TEST_F(Ecrans, RetraitDUneImageGardeLOrdreEtMenusDuModeEdition) {
  Pose_ecran(0);
  for (int s = 0; s < 5; ++s) Pose_icone(0, s, Genre_icone::Groupe, 101 + s, -1);
  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_EQ(w->Nb_images, 5);
  Souris(w, w->Image[2], QEvent::MouseButtonPress, w->Image[2]->geometry().center(),
         Qt::RightButton);
  ASSERT_TRUE(w->retirerune->isEnabled());
  w->retirerune->trigger();
  EXPECT_EQ(w->Nb_images, 4);
  const int attendus[4] = {101, 102, 104, 105};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(Ecrans_perso[0].Images[s].Utilisee, 1);
    EXPECT_EQ(Entier(Ecrans_perso[0].Images[s].Relation_entree), attendus[s]);
  }
  EXPECT_EQ(Ecrans_perso[0].Images[4].Utilisee, 0);
  EXPECT_TRUE(w->Image[4]->isHidden());
  EXPECT_EQ(w->Image[2]->pos(), QPoint(40 + 60 * 3, 100));

  // Locked, nothing may be removed or changed.
  w->Ver->click();
  EXPECT_EQ(Ecrans_perso[0].Verrouille, 1);
  Souris(w, w->Image[0], QEvent::MouseButtonPress, w->Image[0]->geometry().center(),
         Qt::RightButton);
  EXPECT_FALSE(w->retirerune->isEnabled());
  w->UneClick();
  w->ToutesClick();
  EXPECT_EQ(w->Nb_images, 4);
}

TEST_F(Ecrans, DepotsDeFichiers) {
  const QByteArray photo = Image_jpeg(64, 48);
  Ecrit(QStringLiteral("a.jpg"), photo);
  Ecrit(QStringLiteral("b.png"), "\x89PNG\r\n");
  Ecrit(QStringLiteral("Images/Image_1.bmp"), "ancienne copie");
  Pose_ecran(0, QStringLiteral("Images\\Image_1.bmp"), true);
  Dialogues().message(QStringLiteral("Impossible d'afficher l'image de fond Images\\Image_1.bmp "
                                     ":\nFormat non supporté (JPEG ou BMP attendu)."),
                      Ok, "Brivane");
  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_EQ(Ecrans_perso[0].Verrouille, 1);
  Depose(w, {QStringLiteral("a.jpg")});  // locked: refused
  EXPECT_EQ(Fichier_fond(Ecrans_perso[0]), QStringLiteral("Images\\Image_1.bmp"));
  EXPECT_FALSE(QFile::exists(QStringLiteral("_image1.jpg")));

  w->Ver->click();
  Dialogues().message(
      QStringLiteral("Une unique image est acceptée ! ! !\nOpération Interrompue !"), Ok,
      "Oxlo Control");
  Depose(w, {QStringLiteral("a.jpg"), QStringLiteral("b.png")});
  Dialogues().message(QStringLiteral("Impossible d'utiliser l'image %1 :\nFormat non supporté "
                                     "(JPEG ou BMP attendu).\nOpération Interrompue !")
                          .arg(QDir::current().filePath(QStringLiteral("b.png"))),
                      Ok, "Oxlo Control");
  Depose(w, {QStringLiteral("b.png")});
  EXPECT_EQ(f->Texte_statut(1), QStringLiteral("Chargement de l'image échoué"));
  EXPECT_EQ(Fichier_fond(Ecrans_perso[0]), QStringLiteral("Images\\Image_1.bmp"));
  Depose(w, {QStringLiteral("a.jpg")});
  EXPECT_EQ(f->Texte_statut(1), QStringLiteral("Chargement de l'image réussie"));
  EXPECT_EQ(Fichier_fond(Ecrans_perso[0]), QStringLiteral("_image1.jpg"));
  EXPECT_EQ(Lit(QStringLiteral("_image1.jpg")), photo);
  EXPECT_FALSE(QFile::exists(QStringLiteral("Images/Image_1.bmp")));  // the old copy goes
  EXPECT_FALSE(w->ImageFont->pixmap().isNull());
}

TEST_F(Ecrans, ItemsEnDirect) {
  Pose_ecran(0, QString(), true);
  Pose_icone(0, 0, Genre_icone::Lampe, -1, 195);
  Pose_icone(0, 1, Genre_icone::Persienne, 195, 196);
  Pose_icone(0, 2, Genre_icone::Scenario, 145, -1);
  Pose_icone(0, 3, Genre_icone::Zone, 110, -1);
  Pose_icone(0, 4, Genre_icone::Boucle, 1, -1);
  Pose_icone(0, 5, Genre_icone::Entree, 33, -1);
  TForm_Ecran_Perso* w = Ouvre(0);
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;

  w->refreshExploitPage(1, 195, 1, QStringLiteral("0"));
  EXPECT_EQ(Image_de(w->Image[0]), QStringLiteral("IMG_PP_LAMPE_ON"));
  EXPECT_EQ(Image_de(w->Image[1]), QStringLiteral("IMG_PP_PERSIENNE_OFF"));
  w->refreshExploitPage(3, 195, 1, QStringLiteral("0"));
  EXPECT_EQ(Image_de(w->Image[1]), QStringLiteral("IMG_PP_PERSIENNE_ON"));
  EXPECT_EQ(Image_de(w->Image[0]), QStringLiteral("IMG_PP_LAMPE_ON"));

  w->refreshExploitPage(0, 110, 3, QStringLiteral("21,5 °C"));
  EXPECT_EQ(Image_de(w->Image[3]), QStringLiteral("IMG_PP_THERM_PRE"));
  EXPECT_EQ(w->LabelTemp[1]->text(), QStringLiteral("21,5 °C"));
  EXPECT_FALSE(w->LabelTemp[1]->isHidden());

  // A state with no picture changes none.
  w->refreshExploitPage(0, 1, 9, QString());
  EXPECT_EQ(Image_de(w->Image[4]), QStringLiteral("IMG_PP_BC_OFF"));

  // Values of an automation input: gauge of 0-100, then text.
  Etat_liaison.Bloc_etat_2[0] = 0x80 | 0x01;
  Etat_liaison.Bloc_etat_2[1] = 0x02;
  w->refreshExploitPage(0, 33, -4, QString());
  EXPECT_FALSE(w->CGauge[0]->isHidden());
  EXPECT_EQ(w->CGauge[0]->maximum(), 100);
  EXPECT_EQ(w->CGauge[0]->value(), 100);  // 258 shown full
  w->refreshExploitPage(0, 33, -3, QStringLiteral("12,0 °C"));
  EXPECT_TRUE(w->CGauge[0]->isHidden());
  EXPECT_EQ(w->Labelauto[0]->text(), QStringLiteral("12,0 °C"));

  // Scenario in progress: the list follows, the icons show state 0, no order.
  Clic_icone(w, 2);
  EXPECT_EQ(Image_de(w->Image[2]), QStringLiteral("IMG_PP_SCENAR_OFF"));
  Etat_liaison.Requete_en_attente = 0;
  w->refreshExploitPage(0, 140, 4, QString());
  EXPECT_EQ(w->Select_Scenario->currentIndex(), 4);
  EXPECT_EQ(Image_de(w->Image[2]), QStringLiteral("IMG_PP_SCENAR_ON"));
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);

  // Event lines: five shown, numbered from 1, all in the memo.
  for (int k = 1; k <= 6; ++k)
    w->refreshExploitPage(0, 0, -5, QStringLiteral("événement %1").arg(k));
  const QStringList lignes = Lignes(w->TextDeroulant);
  ASSERT_EQ(lignes.size(), 5);
  EXPECT_EQ(lignes.first(), QStringLiteral("2° : événement 2"));
  EXPECT_EQ(lignes.last(), QStringLiteral("6° : événement 6"));
  EXPECT_EQ(w->Memo1->blockCount(), 6);
  w->TextDeroulantDblClick();
  ASSERT_FALSE(SouvenirPerso.isNull());
  EXPECT_TRUE(SouvenirPerso->souvenir->toPlainText().startsWith(QStringLiteral("1° : ")));

  // The link stopped unasked: the icons stop, until items come again.
  Form_Exploit_Perso->Direct_interrompu(
      {QStringLiteral("Arrêt de la communication (Timeout)"), false, QTime(14, 2, 11), {}});
  EXPECT_FALSE(w->Plus_en_direct->isHidden());
  EXPECT_EQ(w->Plus_en_direct->text(),
            QStringLiteral(
                "Les états ne sont plus suivis : 14:02:11 Arrêt de la communication (Timeout)"));
  EXPECT_FALSE(w->Image[0]->isEnabled());
  w->refreshExploitPage(1, 195, 0, QStringLiteral("0"));
  EXPECT_TRUE(w->Plus_en_direct->isHidden());
  EXPECT_TRUE(w->Image[0]->isEnabled());
  EXPECT_EQ(Image_de(w->Image[0]), QStringLiteral("IMG_PP_LAMPE_OFF"));
}

TEST_F(Ecrans, OrdresDesIcones) {
  Pose_ecran(0, QString(), true);
  Pose_icone(0, 0, Genre_icone::Lampe, -1, 240);
  Pose_icone(0, 1, Genre_icone::Interrupteur, -1, 193);
  Pose_icone(0, 2, Genre_icone::Groupe, 103, -1);
  Pose_icone(0, 3, Genre_icone::Zone, 110, -1);
  Pose_icone(0, 4, Genre_icone::Gache, -1, 86);
  Pose_icone(0, 5, Genre_icone::Cumulus, -1, 74);
  Pose_icone(0, 6, Genre_icone::Persienne, 197, 198);
  Pose_icone(0, 7, Genre_icone::Lampe, -1, 200);
  TForm_Ecran_Perso* w = Ouvre(0);
  auto& c = Etat_liaison.Commandes_en_attente;

  // Outside live supervision a click posts nothing.
  Clic_icone(w, 0);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);

  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  Clic_icone(w, 0);  // output 48, off: Auto ON in bits 4-6 of byte 0
  EXPECT_EQ(c.Ordres_sorties[0], 0x20);
  w->refreshExploitPage(1, 193, 1, QString());
  Clic_icone(w, 1);  // output 1, on: Auto OFF in bits 0-2 of byte 23
  EXPECT_EQ(c.Ordres_sorties[23], 0x01);
  EXPECT_EQ(Etat_liaison.Requete_en_attente & Requete_sorties, Requete_sorties);

  // A lamp showing state 2 posts no order but raises the request.
  Vide_commandes();
  w->refreshExploitPage(1, 200, 2, QString());
  Clic_icone(w, 7);
  EXPECT_EQ(Ordre_sortie(8), 0);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_sorties);

  // Group: its toggle posted and shown at once.
  Clic_icone(w, 2);
  EXPECT_EQ(c.Groupes_bascule, 0x04);
  EXPECT_EQ(Image_de(w->Image[2]), QStringLiteral("IMG_PP_GRP_EN_SURV_BIS"));

  // Strike, water heater (forced on while off), shutter up.
  Clic_icone(w, 4);
  EXPECT_EQ(c.Gaches_ouvrir, 0x04);
  Clic_icone(w, 5);
  EXPECT_EQ(c.Derogation_ecs, 0x02);
  Clic_icone(w, 6);
  EXPECT_EQ(Ordre_sortie(5), 2);

  // Zone 2: its derogation checked in the menu, "Cycle 3" keeps bit 7.
  Etat_liaison.Bloc_etat_1[22] = 0x02;  // absence
  c.Derogations_zones[1] = 0x83;
  Clic_icone(w, 3);
  EXPECT_EQ(w->Zone_menu, 2);
  const QList<QAction*> entrees = w->PopupMenu2->actions();
  EXPECT_TRUE(entrees[1]->isChecked());
  EXPECT_FALSE(entrees[0]->isChecked());
  QMenu* cycle = w->PopupMenu2->findChild<QMenu*>(QStringLiteral("Cycle1"));
  cycle->actions()[2]->trigger();
  EXPECT_EQ(c.Derogations_zones[1], 0x95);
  w->PopupMenu2->actions()[3]->trigger();  // "Confort"
  EXPECT_EQ(c.Derogations_zones[1], 0x84);
  w->PopupMenu2->close();

  // Shutter codes outside the outputs post nothing.
  Vide_commandes();
  Pose_icone(0, 8, Genre_icone::Persienne, 300, 301);
  w->close();
  Liberations();
  w = Ouvre(0);
  Clic_icone(w, 8);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  for (uint8_t o : c.Ordres_sorties) EXPECT_EQ(o, 0);

  // Seasons for all zones go through the supervision window's own buttons,
  // by name; a button already checked posts nothing.
  auto* s = new TForm_Exploitation;
  f->Ajoute_fenetre(s);
  s->Ete_Gen->setChecked(true);
  Clic_icone(w, 3);
  QMenu* saisons = w->PopupMenu2->findChild<QMenu*>(QStringLiteral("Ensemble"));
  EXPECT_TRUE(saisons->actions()[1]->isChecked());  // "Eté"
  saisons->actions()[1]->trigger();
  EXPECT_EQ(c.Saison_choisie, 0);
  saisons->actions()[2]->trigger();  // "Hiver"
  EXPECT_EQ(c.Saison_choisie, 1);
  EXPECT_TRUE(s->Hiver_Gen->isChecked());
  w->PopupMenu2->close();

  // The scenario list posts only when chosen by the user on a locked screen.
  Vide_commandes();
  w->Select_Scenario->setCurrentIndex(7);
  w->Select_ScenarioChange();
  EXPECT_EQ(c.Scenario_lancer, 7);
}

TEST_F(Ecrans, DisquePleinGardeLAncienFichier) {
  QByteArray ancien(46236, '\0');
  ancien[100] = 'x';
  Ecrit(QStringLiteral("page_perso.log"), ancien);
  TForm_Exploit_Perso* g = Galerie();
  Pose_ecran(0);
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit avant{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  rlimit limite{4096, avant.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  Dialogues().message(QString());  // the failure, whatever its reason
  const bool ecrit = g->SauvegardeParam(0);
  ::setrlimit(RLIMIT_FSIZE, &avant);
  EXPECT_FALSE(ecrit);
  ASSERT_EQ(Dialogues().vus.size(), 1);
  EXPECT_TRUE(Dialogues().vus[0].startsWith(
      QStringLiteral("Impossible d'enregistrer le fichier page_perso.log : ")));
  EXPECT_EQ(Lit(QStringLiteral("page_perso.log")), ancien);
  EXPECT_EQ(QDir::current().entryList({"*perso*"}, QDir::Files | QDir::Hidden),
            QStringList{"page_perso.log"});
}

TEST_F(Ecrans, SauvegardeALaSortieMemeGalerieFermee) {
  Pose_ecran(0);
  Sauve_ecran_perso_courant();  // no screen opened: nothing written
  EXPECT_FALSE(QFile::exists(QStringLiteral("page_perso.log")));
  Ouvre(0);
  Form_Exploit_Perso->parentWidget()->close();  // the screen closes with it
  Liberations();
  EXPECT_EQ(Form_Exploit_Perso, nullptr);
  QFile::remove(QStringLiteral("page_perso.log"));
  Ecrit_nom_ecran(Ecrans_perso[0], QStringLiteral("Cuisine"));
  Dialogues().message(QStringLiteral("Voulez-vous quitter Brivane ?"), Oui);
  f->Quitter1Click();
  const QByteArray f = Lit(QStringLiteral("page_perso.log"));
  ASSERT_EQ(f.size(), 46236);
  EXPECT_EQ(f.mid(4, 7), QByteArray("Cuisine"));
}

TEST_F(Ecrans, AnemometreEtUvMontrentLeursValeursEnModeExploitation) {
  Pose_ecran(0);
  Pose_icone(0, 0, Genre_icone::Anemometre, 191, -1);
  Pose_icone(0, 1, Genre_icone::Uv, 190, -1);
  TForm_Ecran_Perso* w = Ouvre(0);
  EXPECT_FALSE(w->Image[0]->isHidden());
  EXPECT_TRUE(w->Boussole->isHidden());
  EXPECT_EQ(w->Vit_Vent->pos(), QPoint(40, 170));  // 70 below the icon once reopened
  w->Ver->click();
  EXPECT_TRUE(w->Image[0]->isHidden());
  EXPECT_TRUE(w->Image[1]->isHidden());
  EXPECT_FALSE(w->Boussole->isHidden());
  EXPECT_FALSE(w->Vit_Vent->isHidden());
  EXPECT_FALSE(w->UV->isHidden());
  EXPECT_EQ(w->Boussole->pos(), QPoint(40, 100));
  EXPECT_EQ(w->UV->pos(), QPoint(100, 100));
  w->refreshExploitPage(0, 191, 45, QStringLiteral("13 km/h"));
  w->refreshExploitPage(0, 190, 0x00FF5F, QStringLiteral("5"));
  EXPECT_EQ(w->Vit_Vent->text(), QStringLiteral("13 km/h"));
  EXPECT_EQ(w->UV->text(), QStringLiteral("5"));
  EXPECT_EQ(Couleur_de(w->UV), 0x00FF5Fu);
  // Their icons keep their state-0 pictures: the states are a direction and
  // a colour.
  EXPECT_EQ(Image_de(w->Image[0]), QStringLiteral("IMG_PP_ANEMO_N"));
  EXPECT_EQ(Entier(Ecrans_perso[0].Images[1].Etat_courant), 0);
  w->Ver->click();
  EXPECT_FALSE(w->Image[0]->isHidden());
  EXPECT_TRUE(w->Boussole->isHidden());
  EXPECT_TRUE(w->UV->isHidden());
}

TEST_F(Ecrans, NouveauPrendLaPremierePlaceLibre) {
  Pose_ecran(0);
  Pose_ecran(2);
  const QByteArray photo = Image_jpeg(64, 48);
  Ecrit(QStringLiteral("photo.jpg"), photo);
  TForm_Exploit_Perso* g = Galerie();
  Dialogues().ouvrir(QDir::current().filePath(QStringLiteral("photo.jpg")));
  g->LMDButton2->click();
  ASSERT_NE(Fenetres_ecrans[1], nullptr);
  EXPECT_EQ(Ecran_perso_courant, 1);
  EXPECT_EQ(Entier(Ecrans_perso[1].Numero), 2);
  EXPECT_EQ(Nom_ecran(Ecrans_perso[1]), QStringLiteral("Page Perso 2"));
  EXPECT_EQ(Fichier_fond(Ecrans_perso[1]), QStringLiteral("Images\\Image_2.jpg"));
  EXPECT_EQ(Lit(QStringLiteral("Images/Image_2.jpg")), photo);
  EXPECT_EQ(g->Nb_ecrans, 3);
  EXPECT_FALSE(g->Font[1]->isHidden());
  EXPECT_FALSE(Fenetres_ecrans[1]->ImageFont->pixmap().isNull());
}

namespace {

// Every file and folder under the start directory, with the bytes of each
// file.
QMap<QString, QByteArray> Contenu_depart() {
  QMap<QString, QByteArray> m;
  QDirIterator it(QDir::currentPath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo i(it.next());
    const QString nom = QDir::current().relativeFilePath(i.filePath());
    m[nom] = i.isDir() ? QByteArray("<dossier>") : Lit(nom);
  }
  return m;
}

}  // namespace

// "Nouveau" that cannot make its screen makes nothing: no record, no window,
// nothing written to page_perso.log, nothing left in Images (an old copy
// under the new screen's name stays whole, a folder made for the copy goes),
// and the screen open stays open. Each failure says so, "Opération
// Interrompue !" for a picture or a copy; a cancelled choice says nothing.
TEST_F(Ecrans, NouveauQuiNAboutitPasNeCreeRien) {
  enum class Dossier { Present, Absent, Fichier };
  const QByteArray jpeg = Image_jpeg(320, 240);
  struct Cas {
    const char* nom;
    const char* fichier;  // chosen, nullptr to cancel the choice
    QByteArray octets;    // written there, none: no such file
    Dossier dossier;
    bool disque_plein;
    QString texte;  // the box's text, or the start of it ending in "Opération Interrompue !"
    bool debut;
  };
  const QString refus = QStringLiteral("Impossible d'utiliser l'image %1 :\n%2");
  const QString chemin = QDir::current().filePath(QStringLiteral("choisie.jpg"));
  // Which picture, and where its copy was to go.
  const QString copie =
      QStringLiteral("Impossible de copier l'image %1 vers %2 : %3\nOpération Interrompue !")
          .arg(chemin, QDir::current().filePath(QStringLiteral("Images/Image_2.jpg")));
  const Cas cas[] = {
      {"choix annulé", nullptr, {}, Dossier::Present, false, {}, false},
      {"fichier introuvable",
       "choisie.jpg",
       {},
       Dossier::Present,
       false,
       refus.arg(chemin, QStringLiteral("Fichier introuvable.\nOpération Interrompue !")),
       false},
      {"format refusé", "choisie.jpg", Png(40, 30), Dossier::Present, false,
       refus.arg(chemin, Format_refuse + QStringLiteral(".\nOpération Interrompue !")), false},
      {"image endommagée", "choisie.jpg", jpeg.left(jpeg.size() / 2), Dossier::Present, false,
       refus.arg(chemin, QStringLiteral("Image endommagée : ")), true},
      {"disque plein", "choisie.jpg", jpeg, Dossier::Present, true,
       copie.arg(QStringLiteral("erreur d'écriture (disque plein ou protégé ?)")), false},
      {"disque plein sans dossier Images", "choisie.jpg", jpeg, Dossier::Absent, true,
       copie.arg(QStringLiteral("erreur d'écriture (disque plein ou protégé ?)")), false},
      {"Images est un fichier", "choisie.jpg", jpeg, Dossier::Fichier, false,
       copie.arg(QStringLiteral("dossier Images impossible à créer")), false},
  };
  const QByteArray fond = Image_jpeg(64, 48);
  Pose_ecran(0, QStringLiteral("Images\\Image_1.jpg"));
  Pose_ecran(2, QStringLiteral("Images\\Image_3.jpg"));
  Ecrit(QStringLiteral("Images/Image_1.jpg"), fond);
  Ecrit(QStringLiteral("Images/Image_3.jpg"), fond);
  TForm_Exploit_Perso* g = Galerie();
  ASSERT_TRUE(g->SauvegardeParam(0));
  const QByteArray fichier = Lit(QStringLiteral("page_perso.log"));
  const QByteArray memoire = Octets_ecrans_perso();
  TForm_Ecran_Perso* ouvert = Ouvre(0);
  ASSERT_NE(ouvert, nullptr);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QDir(QStringLiteral("Images")).removeRecursively();
    QFile::remove(QStringLiteral("Images"));
    QFile::remove(QStringLiteral("choisie.jpg"));
    if (c.dossier == Dossier::Present) {
      Ecrit(QStringLiteral("Images/Image_1.jpg"), fond);
      Ecrit(QStringLiteral("Images/Image_3.jpg"), fond);
      Ecrit(QStringLiteral("Images/Image_2.jpg"), "une ancienne copie");
    } else if (c.dossier == Dossier::Fichier) {
      Ecrit(QStringLiteral("Images"), "un fichier, pas un dossier");
    }
    if (!c.octets.isEmpty()) Ecrit(QStringLiteral("choisie.jpg"), c.octets);
    const auto avant = Contenu_depart();
    Dialogues().oublie();
    Dialogues().ouvrir(c.fichier ? chemin : QString());
    if (!c.texte.isEmpty()) Dialogues().message(c.debut ? QString() : c.texte);
    {
      std::optional<Disque_plein> plein;
      if (c.disque_plein) {
        plein.emplace(rlim_t(jpeg.size() / 2));
        ASSERT_TRUE(plein->actif());
      }
      QTest::mouseClick(g->LMDButton2, Qt::LeftButton);
    }
    ASSERT_TRUE(Dialogues().tout_consomme());
    if (c.texte.isEmpty()) {
      EXPECT_TRUE(Dialogues().vus.isEmpty());
    } else {
      ASSERT_EQ(Dialogues().vus.size(), 1);
      EXPECT_TRUE(Dialogues().vus[0].startsWith(c.texte)) << Dialogues().vus[0].toStdString();
      EXPECT_TRUE(Dialogues().vus[0].endsWith(QStringLiteral("\nOpération Interrompue !")));
    }
    EXPECT_EQ(Octets_ecrans_perso(), memoire);
    EXPECT_EQ(Lit(QStringLiteral("page_perso.log")), fichier);
    EXPECT_EQ(Contenu_depart(), avant);
    EXPECT_EQ(g->Nb_ecrans, 2);
    EXPECT_TRUE(g->Font[1]->isHidden());
    EXPECT_EQ(Fenetres_ecrans[0], ouvert);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(Fenetres_ecrans[size_t(i)], nullptr) << i;
    EXPECT_EQ(Ecran_perso_courant, 0);
  }
}

// On the program's smallest screen, the gallery and a screen window, in edit
// mode (library and relation frames shown) and locked, fit the window area
// and let every control, and the pictures at the bottom of the screen, be
// brought into view; no control covers another.
TEST_F(Ecrans, FenetresEnVueSurUnPetitEcran) {
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  Pose_ecran(0);
  for (int s = 0; s < 3; ++s) Pose_icone(0, s, Genre_icone::Groupe, 101 + s, -1);
  TForm_Exploit_Perso* g = Galerie();
  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_NE(w, nullptr);
  QWidget* zone = f->Zone_mdi()->viewport();
  auto en_vue = [&](QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
      if (auto* s = qobject_cast<QScrollArea*>(p)) s->ensureWidgetVisible(w, 0, 0);
    return zone->rect().contains(QRect(w->mapTo(zone, QPoint(0, 0)), w->size()));
  };
  auto verifie = [&](QWidget* fenetre, std::initializer_list<QWidget*> en_bas) {
    QCoreApplication::processEvents();
    SCOPED_TRACE(fenetre->objectName().toStdString());
    EXPECT_LE(fenetre->parentWidget()->height(), zone->height());
    for (QWidget* image : en_bas) EXPECT_TRUE(en_vue(image)) << image->objectName().toStdString();
    EXPECT_EQ(Controles_hors_de_vue(fenetre, zone).join(u' ').toStdString(), "");
    EXPECT_EQ(Controles_superposes(fenetre).join(u' ').toStdString(), "");
  };
  ASSERT_FALSE(w->biblio1->isHidden());
  verifie(w, {w->info_image21->ImageAss[4]});
  w->Ver->click();
  ASSERT_EQ(Ecrans_perso[0].Verrouille, 1);
  verifie(w, {w->Plus_en_direct});
  w->close();
  Liberations();
  g->parentWidget()->showMaximized();
  verifie(g, {});
}

// A background that is there but cannot be shown (not a picture, a PNG named
// .jpg, a cut JPEG, a picture too large): its thumbnail and its screen say
// which file and why; the screen's box comes once per opening, not again
// when the window repaints or the gallery is rebuilt.
TEST_F(Ecrans, FondInutilisableDitQuelFichierEtPourquoiUneFoisParOuverture) {
  f->resize(1280, 900);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  const QByteArray jpeg = Image_jpeg(64, 48);
  const struct {
    const char* fichier;
    QByteArray octets;
    QString raison;  // the start of it for a damaged picture
  } cas[] = {
      {"notes.log", "niveau=3\nport=4\n", Format_refuse},
      {"Images\\Image_2.jpg", Png(40, 30), Format_refuse},
      {"Images\\Image_3.jpg", jpeg.left(jpeg.size() / 2), QStringLiteral("Image endommagée : ")},
      {"Images\\Image_4.jpg", Jpeg_annonce(10000, 10000), Trop_grande_10000},
  };
  for (int k = 0; k < 4; ++k) {
    const QString nom = QString::fromLatin1(cas[k].fichier);
    Pose_ecran(k, nom);
    Ecrit(QString(nom).replace(u'\\', u'/'), cas[k].octets);
  }
  TForm_Exploit_Perso* g = Galerie();  // no box: the thumbnails say it
  EXPECT_TRUE(Dialogues().vus.isEmpty());
  for (int k = 0; k < 4; ++k) {
    const QString nom = QString::fromLatin1(cas[k].fichier);
    SCOPED_TRACE(nom.toStdString());
    EXPECT_TRUE(g->Font[k]->pixmap().isNull());
    // The thumbnail starts with the file, its hover text says it all.
    EXPECT_TRUE(g->Font[k]->text().startsWith(nom + u'\n'));
    const QString attendu =
        QStringLiteral("Impossible d'afficher l'image de fond %1 :\n%2").arg(nom, cas[k].raison);
    Survole(g->Font[k]);
    EXPECT_TRUE(f->fenetre_info->text().startsWith(attendu))
        << f->fenetre_info->text().toStdString();
    for (int ouverture = 1; ouverture <= 2; ++ouverture) {
      Dialogues().oublie();
      Dialogues().message(QString());  // any text, kept in `vus`
      QTest::mouseClick(g->Font[k], Qt::LeftButton);
      TForm_Ecran_Perso* w = Fenetres_ecrans[size_t(k)];
      ASSERT_NE(w, nullptr);
      ASSERT_EQ(Dialogues().vus.size(), 1);
      const QString vu = Dialogues().vus[0];
      EXPECT_TRUE(vu.startsWith(attendu)) << vu.toStdString();
      EXPECT_TRUE(vu.endsWith(u'.'));
      EXPECT_EQ(w->ImageFont->text(), vu);
      w->repaint();
      g->affichage();
      QCoreApplication::processEvents();
      EXPECT_EQ(Dialogues().vus.size(), 1);
      QTest::mouseClick(w->Home, Qt::LeftButton);
      Liberations();
      EXPECT_EQ(Fenetres_ecrans[size_t(k)], nullptr);
    }
  }
  EXPECT_EQ(g->Nb_ecrans, 4);
}

// A background file replaced by another picture is shown as it is now, even
// with the date and the size it had: its bytes decide.
TEST_F(Ecrans, FondRemplaceMontreLaNouvelleImage) {
  const auto bmp = [](Qt::GlobalColor c) {
    QImage i(30, 20, QImage::Format_RGB32);
    i.fill(c);
    QByteArray o;
    QBuffer b(&o);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "BMP");
    return o;
  };
  const QString fichier = QStringLiteral("Images/Image_1.bmp");
  Ecrit(fichier, bmp(Qt::darkGreen));
  Pose_ecran(0, QStringLiteral("Images\\Image_1.bmp"));
  TForm_Exploit_Perso* g = Galerie();
  const auto couleur = [](const QPixmap& p) { return p.toImage().pixelColor(15, 10).name(); };
  ASSERT_EQ(couleur(g->Fond(0)), QColor(Qt::darkGreen).name());
  const QDateTime date = QFileInfo(fichier).lastModified();
  Ecrit(fichier, bmp(Qt::red));
  QFile f(fichier);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
  f.close();
  ASSERT_EQ(QFileInfo(fichier).lastModified(), date);
  g->affichage();
  EXPECT_EQ(couleur(g->Fond(0)), QColor(Qt::red).name());
  EXPECT_EQ(couleur(g->Font[0]->pixmap()), QColor(Qt::red).name());
}

// "Changer l'image de fond" with a file that cannot be used says which file
// and why, and keeps the background the screen had.
TEST_F(Ecrans, ChangerLImageDeFondDitQuelFichierEtPourquoi) {
  f->resize(1280, 900);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  const QByteArray jpeg = Image_jpeg(64, 48);
  Ecrit(QStringLiteral("Images/Image_1.jpg"), jpeg);
  Pose_ecran(0, QStringLiteral("Images\\Image_1.jpg"));
  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->ImageFont->pixmap().isNull());
  const struct {
    const char* fichier;
    QByteArray octets;
    QString raison;
    bool sans_module = false;  // libbrivane_es.so missing
  } cas[] = {
      {"coupee.jpg", jpeg.left(jpeg.size() - 200), QStringLiteral("Image endommagée : ")},
      {"immense.jpg", Jpeg_annonce(10000, 10000), Trop_grande_10000},
      {"photo.jpg", Png(40, 30), Format_refuse},
      {"bonne.jpg", jpeg, QStringLiteral("module des périphériques manquant : "), true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    const QString chemin = QDir::current().filePath(QString::fromLatin1(c.fichier));
    Ecrit(chemin, c.octets);
    std::optional<Module_manquant> manquant;
    if (c.sans_module) manquant.emplace();
    Dialogues().oublie();
    Dialogues().ouvrir(chemin).message(QString());
    QTest::mouseClick(w->ImageFont, Qt::RightButton, {}, QPoint(200, 150));
    ASSERT_TRUE(w->PopupMenu3->isVisible());
    ASSERT_TRUE(w->Changerlimagedefond1->isEnabled());
    QTest::mouseClick(w->PopupMenu3, Qt::LeftButton, {},
                      w->PopupMenu3->actionGeometry(w->Changerlimagedefond1).center());
    ASSERT_TRUE(Dialogues().tout_consomme());
    ASSERT_EQ(Dialogues().vus.size(), 1);
    const QString vu = Dialogues().vus[0];
    EXPECT_TRUE(vu.startsWith(
        QStringLiteral("Impossible d'utiliser l'image %1 :\n%2").arg(chemin, c.raison)))
        << vu.toStdString();
    EXPECT_TRUE(vu.endsWith(QStringLiteral(".\nOpération Interrompue !")));
    EXPECT_EQ(Fichier_fond(Ecrans_perso[0]), QStringLiteral("Images\\Image_1.jpg"));
    EXPECT_EQ(Lit(QStringLiteral("Images/Image_1.jpg")), jpeg);
    EXPECT_FALSE(w->ImageFont->pixmap().isNull());
  }
}

// In edit mode without a link, a right click on the temperature caption
// under a zone icon opens the colour menu alone; the background's own right
// click opens the background menu alone.
TEST_F(Ecrans, UnClicDroitOuvreUnSeulMenu) {
  f->resize(1280, 900);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  Pose_ecran(0);
  Pose_icone(0, 0, Genre_icone::Zone, 110, -1);
  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_NE(w, nullptr);
  QLabel* legende = w->LabelTemp[1];
  ASSERT_TRUE(legende->isVisible());
  QTest::mousePress(legende, Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(w->SelectColor->isVisible());
  EXPECT_FALSE(w->PopupMenu3->isVisible());
  QAction* bleu = w->SelectColor->actions()[1];
  QTest::mouseClick(w->SelectColor, Qt::LeftButton, {},
                    w->SelectColor->actionGeometry(bleu).center());
  EXPECT_FALSE(w->SelectColor->isVisible());
  EXPECT_EQ(octets::lit_le32(Ecrans_perso[0].Couleurs_textes[32 + 1]), 0xFF0000u);

  QTest::mousePress(w->ImageFont, Qt::RightButton, {}, QPoint(400, 400));
  EXPECT_TRUE(w->PopupMenu3->isVisible());
  EXPECT_FALSE(w->SelectColor->isVisible());
  w->PopupMenu3->close();
}

// The mini thumbnail of the screen shown is the red picture, as drawn, and
// its click does nothing; another's opens that screen.
TEST_F(Ecrans, MiniatureDeLEcranCourantRougeEtSansEffet) {
  Pose_ecran(0);
  Pose_ecran(1);
  TForm_Ecran_Perso* w = Ouvre(1);
  ASSERT_NE(w, nullptr);
  QLabel* courante = w->Mini_Font[1];
  EXPECT_EQ(Image_de(courante), QStringLiteral("IMG_ROUGE"));
  EXPECT_GT(Pixels_rouges(courante), courante->width() * courante->height() / 2);
  QTest::mouseClick(courante, Qt::LeftButton);
  Liberations();
  EXPECT_EQ(Fenetres_ecrans[1], w);
  EXPECT_EQ(Pixels_rouges(w->Mini_Font[0]), 0);
  QTest::mouseClick(w->Mini_Font[0], Qt::LeftButton);
  Liberations();
  EXPECT_EQ(Fenetres_ecrans[1], nullptr);
  ASSERT_NE(Fenetres_ecrans[0], nullptr);
  EXPECT_GT(Pixels_rouges(Fenetres_ecrans[0]->Mini_Font[0]), 0);
}

// A background that cannot be shown (a JPEG with the devices module
// missing) keeps its screen in the row of mini thumbnails, crossed in red,
// and a screen without a background keeps its place too; the gallery
// thumbnail says as much of why as it holds, every line whole, and its
// hover text says it all.
TEST_F(Ecrans, FondInutilisableVisibleEnMiniatureEtEnEntierAuSurvol) {
  f->resize(1280, 900);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  const QString nom = QStringLiteral("Images\\Image_2.jpg");
  Pose_ecran(0);
  Pose_ecran(1, nom);
  Pose_ecran(2);
  Ecrit(QStringLiteral("Images/Image_2.jpg"), Image_jpeg(64, 48));
  Module_manquant manquant;
  TForm_Exploit_Perso* g = Galerie();
  const QString raison = g->Raison_fond(1);
  ASSERT_FALSE(raison.isEmpty());

  QLabel* vignette = g->Font[1];
  const QFontMetrics m(vignette->font());
  const QRect place = vignette->contentsRect();
  const QStringList lignes = vignette->text().split(u'\n');
  EXPECT_EQ(lignes.first(), nom);
  EXPECT_LE(lignes.size() * m.lineSpacing(), place.height());
  for (const QString& l : lignes)
    EXPECT_LE(m.horizontalAdvance(l), place.width()) << l.toStdString();
  EXPECT_TRUE(vignette->text().endsWith(QChar(0x2026)));
  Survole(vignette);
  EXPECT_EQ(f->fenetre_info->text(), Texte_fond_illisible(nom, raison));

  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_NE(w, nullptr);
  for (int j : {1, 2}) {
    QLabel* mini = w->Mini_Font[size_t(j)];
    SCOPED_TRACE(j);
    EXPECT_TRUE(mini->isVisible());
    EXPECT_FALSE(mini->pixmap().isNull());
    EXPECT_EQ(Pixels_rouges(mini) > 0, j == 1);
  }
  Survole(w->Mini_Font[1]);
  EXPECT_EQ(f->fenetre_info->text(), QStringLiteral("Ecran personnalisable : Ecran 2\n") +
                                         Texte_fond_illisible(nom, raison));
  Survole(w->Mini_Font[2]);
  EXPECT_EQ(f->fenetre_info->text(), QStringLiteral("Ecran personnalisable : Ecran 3"));
}

// A relation whose name is wider than the list shows it whole on hover.
TEST_F(Ecrans, RelationLongueEntiereAuSurvol) {
  f->resize(1280, 900);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  std::memcpy(Config_centrale.Noms_zones, "Chambre Nord", 13);
  Pose_ecran(0);
  TForm_Ecran_Perso* w = Ouvre(0);
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w->biblio1->Icone(9), Qt::LeftButton);  // zone
  QListWidget* liste = w->info_image21->ListBox1;
  ASSERT_EQ(liste->count(), 8);
  const QString nom = QStringLiteral("Zone chauffage/climatisation 1 [Chambre Nord]");
  ASSERT_EQ(liste->item(0)->text(), nom);
  ASSERT_GT(liste->fontMetrics().horizontalAdvance(nom), liste->viewport()->width());
  const QPoint p = liste->visualItemRect(liste->item(0)).center();
  QHelpEvent survol(QEvent::ToolTip, p, liste->viewport()->mapToGlobal(p));
  QCoreApplication::sendEvent(liste->viewport(), &survol);
  EXPECT_EQ(QToolTip::text(), nom);
  QToolTip::hideText();
  Reinitialise_config_centrale();
}
