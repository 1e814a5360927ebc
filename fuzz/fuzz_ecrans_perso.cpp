// Fuzz target: the "page_perso.log" reader and what reads the records: the
// gallery rebuilt from them, the first screen in use opened with its icons
// and fed live items, a screen removed and the file written back. Whatever
// the file holds, nothing is touched outside the work directory, and the
// file written is whole.
#include <QDir>
#include <QFileInfo>
#include <cstdlib>

#include "Harnais.h"
#include "Rejeu_fichiers.h"
#include "core/Droits.h"
#include "core/Ecrans_perso.h"
#include "kit/Pages.h"
#include "screens/Ecran_Perso.h"
#include "screens/Exploit_Perso.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialise_programme();
  return 0;
}

// One gallery for the whole run; each input is read as the gallery reads
// its file when it is created.
TForm_Exploit_Perso& Galerie() {
  static TForm_Exploit_Perso* g = [] {
    fuzz::Dans_dossier_travail dossier;
    return new TForm_Exploit_Perso;
  }();
  return *g;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Dans_dossier_travail dossier;
  TForm_Exploit_Perso& galerie = Galerie();
  Reinitialise_ecrans_perso();
  Droits_courants.Droits_utilisation[0] = 0x01;  // may remove and change screens
  if (!fuzz::Ecrit_fichier(QString::fromLatin1(Nom_fichier_ecrans), donnees, taille)) return 0;
  if (Lit_fichier_ecrans() != Lecture_ecrans::Lu) std::abort();
  galerie.affichage();
  int premier = 0;
  while (premier < ecrans::Nb_ecrans_max && !Ecran_utilise(Ecrans_perso[premier])) ++premier;
  galerie.Ouvre_ecran_perso(premier);
  // The last bytes as live items: kind, number, state.
  fuzz::Lecteur l(donnees + taille - std::min<size_t>(taille, 24), std::min<size_t>(taille, 24));
  while (!l.fini())
    galerie.refreshfunction(l.octet() % 4, l.octet(), int8_t(l.octet()), QStringLiteral("1"));
  if (TForm_Ecran_Perso* w = galerie.Fenetre_ecran(premier)) {
    Etat_liaison.Action_liaison = 3;
    for (int j = 0; j < w->Nb_images; ++j) w->Image1Click(j);
    Reinitialise_etat_liaison();
    w->close();
  }
  galerie.Ecran_selectionne = taille ? donnees[0] % ecrans::Nb_ecrans_max : 0;
  galerie.Cettepage1Click();
  fuzz::Libere_differes();
  if (QFileInfo(QString::fromLatin1(Nom_fichier_ecrans)).size() != Taille_fichier_ecrans)
    std::abort();
  Reinitialise_ecrans_perso();
  return 0;
}
