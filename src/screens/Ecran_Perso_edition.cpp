// Photo-screen window, edit mode: the name, the icon library and the
// relation list, placing, moving and removing icons, the background and the
// colours of the value captions.
#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QProgressBar>
#include <QUrl>

#include "core/Chemins_depart.h"
#include "core/Droits.h"
#include "core/Octets.h"
#include "kit/Fenetre_principale.h"
#include "kit/Fichiers_images.h"
#include "kit/Images.h"
#include "kit/Vent.h"
#include "link/Etat_liaison.h"
#include "platform/Dialogues.h"
#include "screens/Ecran_Perso.h"
#include "screens/Ecran_Perso_commun.h"
#include "screens/Exploit_Perso.h"
#include "screens/Information_Image2.h"
#include "screens/biblio_perso2.h"

using namespace ecrans;
using namespace relations;

namespace {

// This is the title of this file's warning boxes.
const QString Oxlo = QStringLiteral("Oxlo Control");

// Indexed by the SelectColor tags 0 to 5; the chosen value is written as it stands into the
// record's Couleurs_textes.
constexpr uint32_t Couleurs_legendes[6] = {0x000000, 0xFF0000, 0x00FF00,
                                           0x00FFFF, 0x0000FF, 0xFF00FF};

// A value caption in its colour, greyed while disabled as the icons are.
void Colore_legende(QWidget* l, uint32_t couleur) {
  // The colour is written first and the palette is read after, so setPalette below keeps it. The
  // grey for the disabled state is set only once; later calls return early.
  Ecrit_couleur_texte(l, couleur);
  QPalette p = l->palette();
  if (p.color(QPalette::Disabled, QPalette::WindowText) == QColor(Qt::gray)) return;
  p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
  l->setPalette(p);
}

QString Texte_prompt() {
  // Label1 shows this prompt when CurrentImage holds an icon that has no relation yet.
  return QStringLiteral("Veuillez sélectionner la relation physique associée à cette image.");
}

}  // namespace

// Both the right and an unlocked record are needed. Edit actions test this again at the moment
// they run, since the lock can change while a menu is open.
bool TForm_Ecran_Perso::Modifiable() const { return Droit_ecrans() && Fiche().Verrouille == 0; }

void TForm_Ecran_Perso::NomPageChange(const QString& texte) {
  Ecrit_nom_ecran(Fiche(), texte);
  setWindowTitle(QStringLiteral("Ecran Perso : ") + texte);
  // Inside an MDI area the frame carries the visible title, so it is renamed too.
  if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
    cadre->setWindowTitle(windowTitle());
}

// --- Library and relation list ---

void TForm_Ecran_Perso::biblio1persienne_offDblClick(int tag) {
  // Pose_possible is cleared first, so even a refused double-click leaves the previous pending
  // icon unable to be placed.
  Pose_possible = false;
  if (Nb_images >= Nb_images_max) {
    dialogues::Avertissement(
        this, Oxlo, QStringLiteral("Vous ne pouvez plus ajouter d'images dans cet écran!"));
    return;
  }
  const Icone_bibliotheque* icone = Icone_de_tag(tag);
  // Unknown tags, a drag of CurrentImage in progress and run mode are all refused without a
  // message.
  if (!icone || Glisse_ == CurrentImage || !Modifiable()) return;
  info_image21->ListBox1->setEnabled(true);
  Label1->hide();
  Label1->setText(Texte_prompt());
  Charge_image(CurrentImage, icone->images[0]);
  CurrentImage->setProperty("bulle", QString::fromUtf8(icone->bulle));
  CurrentImage->move(Repos_courant_);
  CurrentImage->raise();
  info_image21->Vide();
  // The record being placed starts from zero and then takes the icon's number of states and one
  // name per state.
  Image_en_pose = {};
  Raz_image(Image_en_pose);
  Ecrit_entier(Image_en_pose.Nb_etats, icone->nb_etats);
  for (int k = 0; k < icone->nb_etats; ++k) Ecrit_nom_etat(Image_en_pose, k, icone->images[k]);
  // Each relation line keeps its code in Qt::UserRole, where info_image21ListBox1Click reads it
  // back.
  for (const Ligne_relation& r : Lignes_relation(icone->genre)) {
    auto* item = new QListWidgetItem(r.texte, info_image21->ListBox1);
    item->setData(Qt::UserRole, r.code);
    // The list is narrower than the longest names: the whole name on hover.
    item->setToolTip(r.texte);
  }
  // At most five further states are previewed: states 1 to 5 go into ImageAss[0] to ImageAss[4].
  for (int k = 1; k < icone->nb_etats && k <= 5; ++k)
    Charge_image(info_image21->ImageAss[size_t(k - 1)], icone->images[k]);
  // When a genre takes its relation by default, the first line is selected and applied as if it
  // had been clicked.
  if (Relation_d_office(icone->genre)) {
    info_image21->ListBox1->setCurrentRow(0);
    info_image21ListBox1Click();
  }
}

void TForm_Ecran_Perso::info_image21ListBox1Click() {
  const QListWidgetItem* ligne = info_image21->ListBox1->currentItem();
  if (!ligne || !Modifiable()) return;
  // Both relations are reset first, so a refused link leaves the pending icon without a relation.
  Ecrit_entier(Image_en_pose.Relation_entree, Sans_relation);
  Ecrit_entier(Image_en_pose.Relation_sortie, Sans_relation);
  const Liaison_icone l =
      Lie_relation(Genre_de_nom(Nom_etat(Image_en_pose, 0)), ligne->data(Qt::UserRole).toInt());
  if (!l.refus.isEmpty()) {
    Pose_possible = false;
    dialogues::Avertissement(this, Oxlo, l.refus);
    return;
  }
  Ecrit_entier(Image_en_pose.Relation_entree, l.entree);
  Ecrit_entier(Image_en_pose.Relation_sortie, l.sortie);
  // Only an accepted link allows CurrentImage to be dragged onto the background.
  Pose_possible = true;
  Label1->hide();
}

// --- Dragging ---

void TForm_Ecran_Perso::Debut_glisse(QLabel* l, QPoint point) {
  Glisse_ = l;
  // Prise_ is the grab point inside the label, and Glisse moves the label so that this point stays
  // under the pointer. A press at (10,12) with the pointer at (300,200) puts the label at
  // (290,188).
  Prise_ = point;
  Passe_sur_fond_ = false;
  // The relation list is frozen during the drag so the relation cannot change mid-move.
  if (l == CurrentImage) info_image21->ListBox1->setEnabled(false);
  l->raise();
}

void TForm_Ecran_Perso::Glisse(QPoint p) {
  if (!Glisse_) return;
  Glisse_->move(p - Prise_);
  // Once the pointer has entered the background, the flag stays set until the next drag.
  if (ImageFont->geometry().contains(p)) Passe_sur_fond_ = true;
}

void TForm_Ecran_Perso::Fin_glisse(QPoint p) {
  QLabel* l = Glisse_;
  // Glisse_ is cleared before anything else, so later moves no longer drag the label, whichever
  // path returns.
  Glisse_ = nullptr;
  if (!l) return;
  const bool sur_fond = ImageFont->geometry().contains(p);
  if (l == CurrentImage) {
    info_image21->ListBox1->setEnabled(true);
    // The icon is placed only when it was released over the background, the drag crossed it, a
    // relation is chosen and a slot is free. Otherwise it goes back to its resting place. The
    // position used is the label's top-left corner, not the pointer.
    if (sur_fond && Passe_sur_fond_ && Pose_possible && Nb_images < Nb_images_max)
      Pose_image_courante(l->pos());
    else
      CurrentImage->move(Repos_courant_);
    return;
  }
  const int j = l->property("Tag").toInt();
  // Only the slots in use can be dragged.
  if (j < 0 || j >= Nb_images) return;
  Fiche_image& i = Fiche().Images[j];
  // Released outside the background, the icon snaps back to its stored position.
  if (sur_fond) {
    Ecrit_entier(i.Gauche, l->x());
    Ecrit_entier(i.Haut, l->y());
    Place_compagnons(j, false);
  }
  l->move(Entier(i.Gauche), Entier(i.Haut));
}

void TForm_Ecran_Perso::Pose_image_courante(QPoint position) {
  // The slots are packed, so Nb_images is the first free one.
  const int j = Nb_images;
  Fiche_image& i = Fiche().Images[j];
  i = Image_en_pose;
  i.Utilisee = 1;
  Ecrit_entier(i.Etat_courant, 0);
  Ecrit_entier(i.Gauche, position.x());
  Ecrit_entier(i.Haut, position.y());
  ++Nb_images;
  Affiche_image(j);
  // juste_pose makes the captions use their just-placed layout: "/" on an input caption, and the
  // wind caption 45 pixels below instead of 70.
  Place_compagnons(j, true);
  Label1->hide();
  Remet_image_courante();
  info_image21->Vide();
}

void TForm_Ecran_Perso::Remet_image_courante() {
  Pose_possible = false;
  Charge_image(CurrentImage, "");
  // "." marks CurrentImage as empty for eventFilter.
  CurrentImage->setProperty("bulle", QStringLiteral("."));
  CurrentImage->move(Repos_courant_);
}

// --- Companion controls of the icons ---

void TForm_Ecran_Perso::Place_compagnons(int j, bool juste_pose) {
  const Fiche_image& i = Fiche().Images[j];
  // The companions are chosen by the entry relation. The zone, input and wind captions are moved,
  // coloured and shown. The cell gauge is moved and shown. The input gauge, compass and UV label
  // are only moved; their visibility is set elsewhere.
  const int c = Entier(i.Relation_entree);
  const int x = Entier(i.Gauche), y = Entier(i.Haut);
  const Fiche_ecran& e = Fiche();
  if (Dans(c, Premiere_zone, 9)) {
    QLabel* t = LabelTemp[size_t(c - Premiere_zone)];
    // The temperature caption goes 50 pixels below the icon, with its colour stored at tag 32 +
    // offset. An icon at (100,200) on the second zone puts LabelTemp[1] at (100,250), coloured
    // from tag 33.
    t->move(x, y + 50);
    Colore_legende(t, Couleur_texte(e, Tag_premiere_temperature + c - Premiere_zone));
    t->show();
  } else if (c == Cellule) {
    gaugeCell->move(x, y + 30);
    gaugeCell->show();
  } else if (Dans(c, Premiere_entree, 32) && Genre_de_nom(Nom_etat(i, 0)) == Genre_icone::Entree) {
    const size_t n = size_t(c - Premiere_entree);
    Labelauto[n]->move(x + 20, y);
    Colore_legende(Labelauto[n], Couleur_texte(e, int(n)));
    if (juste_pose) Labelauto[n]->setText(QStringLiteral("/"));
    Labelauto[n]->show();
    CGauge[n]->move(x + 20, y - 3);
  } else if (c == Anemometre) {
    Vit_Vent->move(x, y + (juste_pose ? 45 : 70));
    Colore_legende(Vit_Vent, Couleur_texte(e, Tag_vitesse_vent));
    Vit_Vent->show();
    Boussole->move(x, y);
  } else if (c == Uv) {
    UV->move(x, y);
  }
}

void TForm_Ecran_Perso::Cache_compagnons(int j) {
  // Cache_compagnons parks the captions and gauges at their resting points. For input codes it
  // does so whatever the icon's genre. The wind and UV widgets are hidden without being moved.
  const int c = Entier(Fiche().Images[j].Relation_entree);
  if (Dans(c, Premiere_zone, 9)) {
    LabelTemp[size_t(c - Premiere_zone)]->hide();
    LabelTemp[size_t(c - Premiere_zone)]->move(Repos_temperature);
  } else if (c == Cellule) {
    gaugeCell->hide();
    gaugeCell->move(Repos_cellule);
  } else if (Dans(c, Premiere_entree, 32)) {
    const size_t n = size_t(c - Premiere_entree);
    Labelauto[n]->hide();
    Labelauto[n]->move(Repos_entree);
    CGauge[n]->hide();
    CGauge[n]->move(Repos_entree);
  } else if (c == Anemometre) {
    Vit_Vent->hide();
    Boussole->hide();
  } else if (c == Uv) {
    UV->hide();
  }
}

int TForm_Ecran_Perso::Slot_du_code(int code) const {
  // Slot_du_code returns the first slot with that entry relation.
  for (int j = 0; j < Nb_images; ++j)
    if (Entier(Fiche().Images[j].Relation_entree) == code) return j;
  return -1;
}

// --- Removals ---

void TForm_Ecran_Perso::Retire_image(int i) {
  if (i < 0 || i >= Nb_images) return;
  // The companions are hidden before the shift, while slot i still holds the relation they belong
  // to.
  Cache_compagnons(i);
  Fiche_ecran& e = Fiche();
  // Each later record moves down one slot and is redrawn in its new label. The last slot is then
  // cleared and parked. With 4 icons, removing slot 1 moves slots 2 and 3 to 1 and 2, and clears
  // slot 3.
  for (int j = i; j < Nb_images - 1; ++j) {
    e.Images[j] = e.Images[j + 1];
    Affiche_image(j);
  }
  const int dernier = Nb_images - 1;
  Raz_image(e.Images[dernier]);
  Ecrit_entier(e.Images[dernier].Gauche, Repos_courant_.x());
  Ecrit_entier(e.Images[dernier].Haut, Repos_courant_.y());
  Affiche_image(dernier);
  --Nb_images;
}

void TForm_Ecran_Perso::UneClick() {
  // Slot_menu is the slot of the last right click on an icon.
  if (Modifiable()) Retire_image(Slot_menu);
}

void TForm_Ecran_Perso::ToutesClick() {
  if (!Modifiable()) return;
  // Only "Oui" goes on; "Non" and "Annuler" both cancel.
  if (dialogues::Message(
          this, Oxlo,
          QStringLiteral("Etes vous sûr de vouloir retirer toutes les images de cet écran ?"),
          dialogues::Icone::Avertissement,
          dialogues::Oui | dialogues::Non | dialogues::Annuler) != dialogues::Oui)
    return;
  // Removing from the last slot down means that no record has to shift.
  for (int i = Nb_images - 1; i >= 0; --i) Retire_image(i);
}

// --- Background ---

std::optional<Fond_copie> Copie_fond_ecran(QWidget* parent, const QString& chemin, int index,
                                           bool deposee) {
  // The image is read with the background's maximum size as a hint. A failed read returns a null
  // image and an error text, and nothing is written.
  const Image_lue l = Lit_image(chemin, QSize(Largeur_fond, Hauteur_fond));
  if (l.image.isNull()) {
    dialogues::Avertissement(parent, Oxlo, Texte_image_refusee(chemin, l.erreur));
    return std::nullopt;
  }
  const QString extension = Extension_copie(chemin, l.extension);
  // Copies are numbered from 1, so screen 0's copy carries 1. Dropped and chosen pictures get
  // different names.
  const int numero = index + 1;
  const QString nom =
      deposee ? Nom_copie_deposee(numero, extension) : Nom_copie_fond(numero, extension);
  QString erreur;
  // The bytes read are written as they are, not the decoded image.
  if (!Enregistre_copie(nom, l.octets, &erreur)) {
    // Which picture, and where its copy was to go.
    dialogues::Erreur(parent, QString::fromUtf8(Titre_message),
                      QStringLiteral("Impossible de copier l'image %1 vers %2 : %3\nOpération "
                                     "Interrompue !")
                          .arg(chemin, Chemin_confine(nom).value_or(nom), erreur));
    return std::nullopt;
  }
  return Fond_copie{nom, l.image};
}

bool TForm_Ecran_Perso::Ouvre_image_fond(const QString& chemin, bool deposee) {
  const std::optional<Fond_copie> copie = Copie_fond_ecran(this, chemin, Index_, deposee);
  if (!copie) {
    // A status line is written only for dropped pictures. A chosen picture's failure has already
    // been shown in a box.
    if (deposee) Ecrit_statut_principale(1, QStringLiteral("Chargement de l'image échoué"));
    return false;
  }
  // The background names its copy only once the copy is whole; the
  // previous copy of this screen goes.
  const QString ancien = Fichier_fond(Fiche());
  Ecrit_fichier_fond(Fiche(), copie->nom);
  // The old copy is deleted only when its name differs; a file reused under the same name has
  // already been overwritten.
  if (ancien != copie->nom) Supprime_copie(ancien, Index_);
  // The gallery gets the new picture too, so its thumbnail and this screen's background agree.
  if (Form_Exploit_Perso) Form_Exploit_Perso->Pose_fond(Index_, QPixmap::fromImage(copie->image));
  Affiche_fond();
  if (deposee) Ecrit_statut_principale(1, QStringLiteral("Chargement de l'image réussie"));
  return true;
}

void TForm_Ecran_Perso::Changerlimagedefond1Click() {
  // The background cannot change during live supervision.
  if (!Modifiable() || Etat_liaison.Action_liaison == Action_liaison_t::Exploitation) return;
  const QString fichier =
      dialogues::service().ouvrir_fichier(this, QStringLiteral("Sélection de l'image de fond"),
                                          QString(), QString::fromLatin1(Filtre_images));
  // An empty name, meaning the dialog was cancelled, does nothing.
  if (!fichier.isEmpty()) Ouvre_image_fond(fichier, false);
}

void TForm_Ecran_Perso::Fichier_depose(const QStringList& fichiers) {
  if (!Modifiable() || fichiers.isEmpty()) return;
  // Two or more local files are refused as a whole.
  if (fichiers.size() >= 2) {
    dialogues::Avertissement(
        this, Oxlo, QStringLiteral("Une unique image est acceptée ! ! !\nOpération Interrompue !"));
    return;
  }
  Ouvre_image_fond(fichiers.first(), true);
}

void TForm_Ecran_Perso::dragEnterEvent(QDragEnterEvent* e) {
  // Without acceptance here, Qt delivers no drop event.
  if (Modifiable() && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TForm_Ecran_Perso::dropEvent(QDropEvent* e) {
  QStringList fichiers;
  // Only local files count. The drop is accepted even when none remain, and Fichier_depose then
  // ignores the empty list.
  for (const QUrl& u : e->mimeData()->urls())
    if (u.isLocalFile()) fichiers << u.toLocalFile();
  e->acceptProposedAction();
  Fichier_depose(fichiers);
}

// --- Caption colours ---

void TForm_Ecran_Perso::Noir1Click(int tag) {
  if (tag < 0 || tag > 5 || !Modifiable()) return;
  QLabel* l = nullptr;
  // Tag_legende, set by the last caption press, picks the caption: 0 to 31 are inputs, 32 to 40
  // temperatures and 41 the wind. Any other value, such as -1, changes nothing.
  if (Tag_legende >= 0 && Tag_legende < 32)
    l = Labelauto[size_t(Tag_legende)];
  else if (Tag_legende >= Tag_premiere_temperature && Tag_legende < Tag_vitesse_vent)
    l = LabelTemp[size_t(Tag_legende - Tag_premiere_temperature)];
  else if (Tag_legende == Tag_vitesse_vent)
    l = Vit_Vent;
  if (!l) return;
  Colore_legende(l, Couleurs_legendes[tag]);
  // The colour is stored as 32 bits, little-endian, at the caption's tag; Place_compagnons reads
  // it back through Couleur_texte.
  octets::ecrit_le32(Fiche().Couleurs_textes[Tag_legende], Couleurs_legendes[tag]);
}

// --- Navigation ---

void TForm_Ecran_Perso::HomeClick() {
  // The gallery is taken before close(), which runs closeEvent and saves the screen before the
  // gallery is shown again.
  TForm_Exploit_Perso* galerie = Form_Exploit_Perso;
  close();
  if (galerie) galerie->Montre();
}

void TForm_Ecran_Perso::Mini_Font_1Click(int t) {
  // t is one-based, like the thumbnails' tags.
  if (t - 1 == Index_) return;  // this screen
  if (TForm_Exploit_Perso* galerie = Form_Exploit_Perso) galerie->Ouvre_ecran_perso(t - 1);
}

// --- Mouse ---

void TForm_Ecran_Perso::mousePressEvent(QMouseEvent* e) { FormMouseDown(e); }

void TForm_Ecran_Perso::FormMouseDown(QMouseEvent* e) {
  // Only the right button opens a menu here.
  if (e->button() != Qt::RightButton) return;
  const bool possible =
      Modifiable() && Etat_liaison.Action_liaison != Action_liaison_t::Exploitation;
  // The menu always opens, but its entries work only when the screen is modifiable and not live.
  Retirerttes->setEnabled(possible);
  Changerlimagedefond1->setEnabled(possible);
  PopupMenu3->popup(e->globalPosition().toPoint());
}

void TForm_Ecran_Perso::Image1MouseDown(int slot, QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    // The slot is kept for UneClick, which acts after the menu closes.
    Slot_menu = slot;
    retirerune->setEnabled(Modifiable());
    PopupMenu1->popup(e->globalPosition().toPoint());
  } else if (e->button() == Qt::LeftButton && Fiche().Verrouille == 0 && slot >= 0 &&
             slot < Nb_images) {
    Debut_glisse(Image[size_t(slot)], e->position().toPoint());
  }
}

void TForm_Ecran_Perso::Labelauto1MouseDown(int tag, QMouseEvent* e) {
  // The tag is recorded on every press, so that Noir1Click colours the caption last pressed.
  Tag_legende = tag;
  // The colour menu opens only when no link is active and the screen is modifiable.
  if (e->button() == Qt::RightButton && Etat_liaison.Action_liaison == Action_liaison_t::Aucune &&
      Modifiable())
    SelectColor->popup(e->globalPosition().toPoint());
}

void TForm_Ecran_Perso::VerClick() { Verrouille_ecran_perso(Ver->isChecked() ? 1 : 0); }

bool TForm_Ecran_Perso::eventFilter(QObject* objet, QEvent* ev) {
  const QEvent::Type t = ev->type();
  // Non-mouse events go to the base class unchanged.
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
      t != QEvent::MouseButtonDblClick)
    return QWidget::eventFilter(objet, ev);
  auto* e = static_cast<QMouseEvent*>(ev);
  auto* w = qobject_cast<QWidget*>(objet);
  if (!w) return false;
  // Positions are taken in Fond_ coordinates, the same ones as ImageFont's geometry and the
  // labels' move.
  const QPoint p = w->mapTo(Fond_, e->position().toPoint());

  // A drag under way follows the mouse whatever the control under it.
  if (Glisse_ && (t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
    if (t == QEvent::MouseMove)
      Glisse(p);
    else
      Fin_glisse(p);
    return true;
  }
  if (objet == TextDeroulant) {
    if (t == QEvent::MouseButtonDblClick) TextDeroulantDblClick();
    // These return false so that the event text and the background still receive their events.
    return false;
  }
  if (objet == ImageFont) {
    if (t == QEvent::MouseButtonPress) FormMouseDown(e);
    return false;
  }
  if (objet == CurrentImage) {
    if (t == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
      if (Pose_possible)
        Debut_glisse(CurrentImage, e->position().toPoint());
      else if (CurrentImage->property("bulle").toString() != QLatin1String("."))
        Label1->show();
    }
    // Every mouse event on CurrentImage is consumed. A left press drags it once a relation is
    // chosen; otherwise, when it holds an icon, it shows the prompt.
    return true;
  }
  const QVariant tag = w->property("Tag");
  for (QLabel* l : Image)
    if (objet == l) {
      const int j = tag.toInt();
      if (t == QEvent::MouseButtonPress)
        Image1MouseDown(j, e);
      else if (t == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton &&
               Fiche().Verrouille == 1 && l->rect().contains(e->position().toPoint()))
        Image1Click(j);
      return true;
    }
  // Value captions: a press is theirs alone, so that one right click opens
  // one menu.
  if (!tag.isValid() || t == QEvent::MouseMove) return false;
  if (t == QEvent::MouseButtonPress) Labelauto1MouseDown(tag.toInt(), e);
  return true;
}
