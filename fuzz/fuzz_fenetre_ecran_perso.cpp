// Fuzz target: the photo-screen window on a "page_perso.log" of any
// content: the first screen in use opened with its icons, fed live items and
// its icons clicked during live supervision, then closed (the file is written
// back). Whatever the file holds, nothing is touched outside the work
// directory, and the file written is whole. Each input builds a window: this
// target is slow; fuzz_ecrans_perso reads the same files fast without one.
#include <QDir>
#include <QFileInfo>
#include <cstdlib>

#include "Harnais.h"
#include "Rejeu_ecrans.h"
#include "core/Droits.h"
#include "core/Ecrans_perso.h"
#include "kit/Pages.h"
#include "screens/Ecran_Perso.h"
#include "screens/Exploit_Perso.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The whole file and a few bytes past it (ignored by the reader).
  fuzz::Options_par_defaut(argc, argv, {"-max_len=46244"});
  fuzz::Initialise_programme();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Dans_dossier_travail dossier;
  TForm_Exploit_Perso& galerie = fuzz::Galerie_ecrans();
  if (!fuzz::Lit_ecrans(donnees, taille)) return 0;
  galerie.affichage();
  int premier = 0;
  while (premier < ecrans::Nb_ecrans_max && !Ecran_utilise(Ecrans_perso[premier])) ++premier;
  if (premier == ecrans::Nb_ecrans_max) {  // no screen to open
    Reinitialise_ecrans_perso();
    return 0;
  }
  galerie.Ouvre_ecran_perso(premier);
  // The last bytes as live items: kind, number, state.
  fuzz::Lecteur l(donnees + taille - std::min<size_t>(taille, 24), std::min<size_t>(taille, 24));
  while (!l.fini())
    galerie.refreshfunction(l.octet() % 4, l.octet(), int8_t(l.octet()), QStringLiteral("1"));
  if (TForm_Ecran_Perso* w = galerie.Fenetre_ecran(premier)) {
    Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
    for (int j = 0; j < w->Nb_images; ++j) w->Image1Click(j);
    Reinitialise_etat_liaison();
    w->close();
  }
  fuzz::Libere_differes();
  if (QFileInfo(QString::fromLatin1(Nom_fichier_ecrans)).size() != Taille_fichier_ecrans)
    std::abort();
  Reinitialise_ecrans_perso();
  return 0;
}
