/*
 * Writes the software settings file when it is open and shows an error naming the file if the
 * write fails; a closed file is skipped silently.
 */
#include "app/Ecriture_param.h"

#include "app/Main.h"
#include "core/Param_logiciel.h"
#include "platform/Dialogues.h"

void Ecrit_param_logiciel_signale(QWidget* parent) {
  if (Param_logiciel_ouvert() && !Ecrit_param_logiciel())
    dialogues::Erreur(parent, QString::fromUtf8(Titre_message),
                      QStringLiteral("Impossible d'écrire le fichier de paramètrage logiciel "
                                     "\"%1\".")
                          .arg(QString::fromUtf8(Nom_fichier_param)));
}
