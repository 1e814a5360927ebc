// File menu of the main window: new, open, save, save as.
#include <QRadioButton>
#include <QTabBar>
#include <cstring>

#include "app/Accueil.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Fichier_config.h"
#include "kit/Pages.h"
#include "kit/Saisie_en_cours.h"
#include "platform/Dialogues.h"
#include "screens/Exploit_Perso.h"
#include "screens/Util_Dessins.h"
#include "supervision/Exploitation.h"

namespace {

const QString Filtre_fcv = QStringLiteral("Fichier de configuration (*.fcv)");
constexpr int Nb_fiches_sortie_eib = 96;

// Writes the configuration file to `chemin`; a failure is reported and the
// reference of the change detection stays as it was.
bool Ecrit_config(QWidget* parent, const QString& chemin) {
  if (Form_Util_Dessins) Form_Util_Dessins->Ecrit_modifications();
  QString raison;
  if (!Ecrit_fichier_config(chemin, &raison)) {
    dialogues::Erreur(
        parent, QString::fromUtf8(Titre_message),
        QStringLiteral("Impossible d'enregistrer le fichier [%1] : %2.").arg(chemin, raison));
    return false;
  }
  Memorise_somme_config();
  return true;
}

}  // namespace

bool TMainForm::Sauve_sous(const QString& propose, QWidget* devant) {
  if (!devant) devant = this;
  const QString chemin = dialogues::service().enregistrer_fichier(
      devant, QStringLiteral("Enregistrer le fichier sous"), propose, Filtre_fcv);
  if (chemin.isEmpty() || !Ecrit_config(devant, chemin)) return false;
  // The file just written is the configuration's own from now on: the next
  // "Enregistrer" goes there, never to the file it came from.
  Nom_fichier_courant = chemin;
  Config_sans_nom = 0;
  Affiche_titre();
  return true;
}

bool TMainForm::Config_a_sauver() {
  Confirme_saisie(this);
  if (Form_Util_Dessins) Form_Util_Dessins->Ecrit_modifications();
  return Config_modifiee();
}

bool TMainForm::Remplacement_accepte(QWidget* devant) {
  Config_a_sauver();
  return !Image_modifiee_depuis_acquisition() || Sauvegarde_proposee(devant);
}

bool TMainForm::Sauvegarde_proposee(QWidget* devant) {
  using namespace dialogues;
  if (!devant) devant = this;
  const Bouton r = Question(devant, QString::fromUtf8(Titre_message),
                            QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?"),
                            Oui | Non | Annuler);
  return r == Non || (r == Oui && Sauve_sous(Nom_fichier_courant, devant));
}

void TMainForm::Vues_suivent_image() {
  if (Form_Util_Dessins) Form_Util_Dessins->Recharge();
  Ecrans_relisent_noms();
  if (Form_Exploitation) Form_Exploitation->Applique_config();
}

void TMainForm::Nouveau1Click() {
  using namespace dialogues;
  // A changed image (an acquired one included) is offered for saving first;
  // a save that did not happen keeps it.
  if (Config_a_sauver()) {
    if (!Sauvegarde_proposee()) return;
  } else if (Question(this, QString::fromUtf8(Titre_message),
                      QStringLiteral("La configuration actuelle sera perdue confirmez-vous ?"),
                      Oui | Non | Annuler) != Oui) {
    return;
  }
  std::memset(&Config_centrale, 0, sizeof Config_centrale);
  for (int s = 0; s < Nb_fiches_sortie_eib; ++s) Config_centrale.Fiches_sorties_EIB[5 * s + 2] |= 2;
  std::memset(&Fiche_client, 0, sizeof Fiche_client);
  Valeurs_usine();
  Config_chargee = 1;
  Config_sans_nom = 1;
  Memorise_somme_config();
  Affiche_titre();
  // The windows show the rights of the new image, as after an opening.
  Charge_droits_defaut();
  Applique_droits();
  Vues_suivent_image();
  RadioButton_Inst->setChecked(false);
  RadioButton_Util->setChecked(false);
  Reouvre_page();
  // No page is open: nothing of the last one stays in the status bar.
  Ecrit_statut(1, QString());
}

void TMainForm::Ouvrir1Click() {
  using namespace dialogues;
  const QString titre = QString::fromUtf8(Titre_message);
  // The value being typed is taken before the file dialog moves the focus.
  Confirme_saisie(this);
  if (!Form_Exploitation) {
    Ajoute_fenetre(new TForm_Exploitation);
    if (Form_Accueil) Form_Accueil->Maximise();
  }

  const QString chemin = service().ouvrir_fichier(
      this, QStringLiteral("Sélection d'un fichier de paramètrage"), QString(), Filtre_fcv);
  if (chemin.isEmpty()) return;

  // Asked whenever the image or the record changed, as on leaving. A save
  // that did not happen stops the opening, so no edit is lost.
  if (Config_a_sauver() && !Sauvegarde_proposee()) {
    Ecrit_statut(1, QStringLiteral("Annulation de l'opération d'ouverture d'un nouveau fichier"));
    return;
  }

  QString raison;
  qint64 taille = 0;
  if (!Lit_fichier_config(chemin, &raison, &taille)) {
    const QString texte = QStringLiteral("Impossible de lire le fichier [%1]").arg(chemin);
    Ecrit_statut(1, texte);
    Avertissement(this, titre, texte + QStringLiteral("\n(") + raison + QStringLiteral(")"));
    return;
  }

  Nom_fichier_courant = chemin;
  Vues_suivent_image();
  Config_chargee = 1;
  Ecrit_statut(1, QStringLiteral("Succès de la lecture du fichier [%1]").arg(chemin));
  if (taille > Taille_fichier_config)
    Avertissement(this, titre,
                  QStringLiteral("Le fichier [%1] est plus long qu'un fichier de configuration "
                                 "(%2 octets au lieu de %3) : seuls les %3 premiers octets ont "
                                 "été lus.")
                      .arg(chemin)
                      .arg(taille)
                      .arg(Taille_fichier_config));
  Menus_initialises = 0;
  Affiche_titre();
  Memorise_somme_config();
  Config_sans_nom = 0;
  Charge_droits_defaut();
  Applique_droits(Annonce_usine::Immediate);
  PageControl1->hide();
  PageControl2->hide();
  RadioButton_Inst->setChecked(false);
  RadioButton_Util->setChecked(false);
  Reouvre_page();
  if (Form_Exploitation) Form_Exploitation->Rafraichit_onglet();
}

void TMainForm::Enregistrer1Click() {
  Confirme_saisie(this);
  if (Config_sans_nom == 1 || Nom_fichier_courant.isEmpty())
    Sauve_sous(Nom_fichier_courant);
  else
    Ecrit_config(this, Nom_fichier_courant);
}

void TMainForm::Enregistrersous1Click() {
  Confirme_saisie(this);
  Sauve_sous(Nom_fichier_courant);
}
