// Replays a file through the program's readers: a configuration file
// (*.fcv) opened then read by what an opening refreshes (caption, rights,
// names, drawings), and "soft.log" read at start-up. Both write the input
// to a file in the current directory.
#pragma once

#include <QFile>
#include <QString>
#include <memory>

#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Dessins.h"
#include "core/Droits.h"
#include "core/Fichier_config.h"
#include "core/Noms_points.h"
#include "core/Param_logiciel.h"
#include "core/Texte_champ.h"
#include "platform/Ports_serie.h"

namespace fuzz {

inline bool Ecrit_fichier(const QString& nom, const uint8_t* donnees, size_t taille) {
  QFile f(nom);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool ok = f.write(reinterpret_cast<const char*>(donnees), qint64(taille)) == qint64(taille);
  f.close();
  return ok;
}

// True when the file was taken. What stays in memory is checked by the
// caller (a refused file changes nothing).
inline bool Rejeu_fichier_config(const uint8_t* donnees, size_t taille) {
  const QString nom = QStringLiteral("rejeu.fcv");
  if (!Ecrit_fichier(nom, donnees, taille)) return false;
  QString erreur;
  qint64 lu = 0;
  if (!Lit_fichier_config(nom, &erreur, &lu)) return false;
  // What an opening reads of the new image: the caption, the rights of the
  // typed code against the new user table, names of points.
  (void)TMainForm::Texte_titre();
  std::memcpy(Code_saisi, Code_utilisateur(donnees[0] % Nb_utilisateurs), 3);
  Charge_droits_defaut();
  Applique_droits();
  for (int i = 0; i < Nb_utilisateurs; ++i) (void)Lit_texte(Nom_utilisateur(i), Taille_libelle);
  for (size_t k = 1; k < 9 && k < taille; ++k) {
    (void)Nom_entree(1 + donnees[taille - k] % 116);
    (void)Nom_sortie(1 + donnees[taille - k] % 161);
  }
  (void)Calcule_somme_config();
  // The floor-plan editor reloads its drawings.
  auto dessins = std::make_unique<Modele_dessins>();
  Charge_dessins(*dessins, Config_centrale.Zone_dessins);
  // What the replay allocated is released before it returns: a fuzz target
  // then ends each input with as many frees as allocations, and libFuzzer
  // has no reason to run it again under the leak checker.
  Nom_point = QString();
  return true;
}

// "soft.log" of the current directory: opened, read, corrected and written
// back, its fields read through their accessors, then closed.
inline bool Rejeu_param_logiciel(const uint8_t* donnees, size_t taille) {
  Reinitialise_param_logiciel();
  if (!Ecrit_fichier(QString::fromLatin1(Nom_fichier_param), donnees, taille)) return false;
  const bool ok = Ouvre_param_logiciel();
  if (ok) {
    (void)Nom_hote();
    (void)Port_tcp();
    (void)Num_modem();
    (void)Peripherique_port(Param_logiciel.Port_com);
  }
  Reinitialise_param_logiciel();
  return ok;
}

}  // namespace fuzz
