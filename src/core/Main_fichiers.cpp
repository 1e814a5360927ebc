// File menu of the main window.
#include "core/Config_centrale.h"
#include "core/Fichier_config.h"
#include "core/Main.h"
#include "platform/Dialogues.h"

// Each of these File menu handlers has an empty body; only Sauve_sous below does any work.
void TMainForm::Nouveau1Click() {}
void TMainForm::Ouvrir1Click() {}
void TMainForm::Enregistrer1Click() {}
void TMainForm::Enregistrersous1Click() {}

// Returns true only when the chosen file was written. A cancelled dialog (empty path) or a failed
// write returns false and leaves Nom_fichier_current, Config_sans_nom and the stored sum
// untouched.
bool TMainForm::Sauve_sous(const QString& propose) {
  QString chemin = dialogues::service().enregistrer_fichier(
      this, QStringLiteral("Enregistrer sous"), propose,
      QStringLiteral("Fichiers de configuration (*.fcv)"));
  if (chemin.isEmpty()) return false;
  QString erreur;
  if (!Ecrit_fichier_config(chemin, &erreur)) {
    dialogues::Erreur(this, QString::fromUtf8(Titre_message),
                      QStringLiteral("Erreur d'écriture du fichier %1 : %2").arg(chemin, erreur));
    return false;
  }
  // Only after a successful write does the chosen path become the current file name and
  // Config_sans_nom drop to 0, followed by Memorise_somme_config.
  Nom_fichier_courant = chemin;
  Config_sans_nom = 0;
  Memorise_somme_config();
  return true;
}
