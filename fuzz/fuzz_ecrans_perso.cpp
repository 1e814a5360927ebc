// Fuzz target: the "page_perso.log" reader and what reads its records
// without opening a window: the gallery rebuilt from them, every record read
// as its screen reads it (name, background, icons, relations, colours), a
// screen removed and the file written back. The file is taken byte for
// byte; a removal takes one screen away; whatever the file holds, nothing is
// touched outside the work directory and the file written is whole. The
// screen window itself is fuzzed by fuzz_fenetre_ecran_perso.
#include <QFileInfo>
#include <QLabel>
#include <cstdlib>
#include <cstring>

#include "Harnais.h"
#include "Rejeu_ecrans.h"
#include "core/Chemins_depart.h"
#include "core/Droits.h"
#include "core/Ecrans_perso.h"
#include "core/Noms_points.h"
#include "core/Relations_ecrans.h"
#include "screens/Exploit_Perso.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The whole file and a few bytes past it (ignored by the reader).
  fuzz::Options_par_defaut(argc, argv, {"-max_len=46244"});
  fuzz::Initialise_programme();
  fuzz::Galerie_ecrans();
  return 0;
}

namespace {

// What a screen window reads of its record and icons.
void Lit_comme_un_ecran(const Fiche_ecran& e) {
  (void)Nom_ecran(e);
  (void)Chemin_confine(Fichier_fond(e));
  for (int tag = 0; tag < ecrans::Nb_couleurs_textes; ++tag) (void)Couleur_texte(e, tag);
  for (const Fiche_image& i : e.Images) {
    if (i.Utilisee != 1) continue;
    const int n = Nb_etats(i);
    if (n < 1 || n > ecrans::Nb_etats_max) std::abort();
    for (int k = 0; k < n; ++k) (void)Nom_etat(i, k);
    const Genre_icone g = Genre_de_nom(Nom_etat(i, 0));
    (void)Texte_icone(g, Entier(i.Relation_entree), Entier(i.Relation_sortie));
    (void)Nom_relation(Entier(i.Relation_entree), false);
    (void)Nom_relation(Entier(i.Relation_sortie), true);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Dans_dossier_travail dossier;
  TForm_Exploit_Perso& galerie = fuzz::Galerie_ecrans();
  if (!fuzz::Lit_ecrans(donnees, taille)) return 0;
  const size_t lu = std::min<size_t>(taille, Taille_fichier_ecrans);
  if (lu && std::memcmp(Ecrans_perso, donnees, lu) != 0) std::abort();
  for (const Fiche_ecran& e : Ecrans_perso)
    if (Ecran_utilise(e)) Lit_comme_un_ecran(e);

  const int avant = Nb_ecrans_utilises();
  const int choisi = taille ? donnees[taille - 1] % ecrans::Nb_ecrans_max : 0;
  const bool utilise = Ecran_utilise(Ecrans_perso[choisi]);
  // The gallery removes the screen, writes the file and rebuilds its
  // thumbnails from every record left (from all of them when the screen
  // chosen is free).
  galerie.Ecran_selectionne = choisi;
  galerie.Cettepage1Click();
  if (Nb_ecrans_utilises() != avant - (utilise ? 1 : 0)) std::abort();
  if (QFileInfo(QString::fromLatin1(Nom_fichier_ecrans)).size() != Taille_fichier_ecrans)
    std::abort();
  // What this input left in the gallery and the names is released, so the
  // input ends with as many frees as allocations (libFuzzer then has no
  // reason to run it again under the leak checker).
  Reinitialise_ecrans_perso();
  for (QLabel* l : galerie.Label) l->clear();
  fuzz::Libere_differes();
  Nom_point = QString();
  return 0;
}
