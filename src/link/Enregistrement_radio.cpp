/*
 * Keeps one registered page per page bit and applies an enrolment answer to the configuration
 * image. The answer's kind selects a row of Effets, which gives where the record byte lies and
 * which bits to set or clear. Bit_page_du_genre links the kind to the page that must be
 * registered, marked and visible. The awaited kind and the index are read from Etat_liaison, and
 * the awaited kind is consumed as soon as it matches.
 */
#include "link/Enregistrement_radio.h"

#include <array>
#include <cstddef>

#include "core/Config_centrale.h"
#include "core/Fiche_boucle.h"
#include "core/Utilisateurs_acces.h"
#include "link/Etat_liaison.h"

namespace {

// Indexed by the rank of the page bit, so bits 1, 2, 4 and 8 use slots 0 to 3.
std::array<Page_enregistrement*, 4> Pages{};  // by bit 0 to 3

int Rang(uint8_t bit) {
  // Only 1, 2, 4 or 8 has a rank; 0, 3 or 16 give -1 and are ignored by both registration and
  // lookup.
  for (int r = 0; r < 4; ++r)
    if (bit == (1 << r)) return r;
  return -1;
}

struct Effet_enregistrement {
  int index_max;     // highest 0-based index, -1 none used
  std::size_t base;  // record of index i at base + pas * i
  int pas;
  uint8_t pose;    // bits set when enrolled
  uint8_t efface;  // bits cleared when not enrolled
  const char* oui;
  const char* non;
};

// By kind 1 to 6.
const Effet_enregistrement Effets[7] = {
    {},
    {31, offsetof(Image_centrale, Boucles), boucle::Taille, boucle::Enregistree,
     boucle::Enregistree, "(Détecteur radio enregistré.)", "(Détecteur radio NON enregistré.)"},
    {-1, offsetof(Image_centrale, Telecommande_talven), 0, 0x11, 0x01,
     "(Télécommande TALVEN enregistrée.)", "(Télécommande TALVEN NON enrenregistrée.)"},
    {11, offsetof(Image_centrale, Telecommandes), 6, 0xC0, 0x40, "(Télécommande KUPO enregistrée.)",
     "(Télécommande KUPO NON enregistrée.)"},
    {79, offsetof(Image_centrale, Pendentifs), 2, 0xC0, 0x40,
     "(Pendentif détresse radio enregistré.)", "(Pendentif détresse radio NON enregistré.)"},
    {31, offsetof(Image_centrale, Aut_tech), 18, 0x20, 0x20, "(Détecteur radio enregistré.)",
     "(Détecteur radio NON enregistré.)"},
    {95, 0, 0, 0x03, 0x02, "(Badge enregistré.)", "(Badge NON enregistré.)"},
};

}  // namespace

void Enregistre_page_enregistrement(uint8_t bit, Page_enregistrement* page) {
  const int r = Rang(bit);
  if (r >= 0) Pages[size_t(r)] = page;
}

Page_enregistrement* Page_enregistrement_de(uint8_t bit) {
  const int r = Rang(bit);
  return r >= 0 ? Pages[size_t(r)] : nullptr;
}

uint8_t Bit_page_du_genre(uint8_t genre) {
  switch (genre) {
    case Radio_boucle:
      return Page_enr_boucle;
    case Radio_telecommande_talven:
    case Radio_telecommande:
    case Radio_pendentif:
      return Page_enr_cont_det;
    case Radio_technique:
      return Page_enr_aut_tech;
    case Radio_badge:
      return Page_enr_ctrl_acces;
    default:
      return 0;
  }
}

bool Resultat_enregistrement_radio(uint8_t sous_code) {
  auto& e = Etat_liaison;
  // For example, sous_code 0x73 is kind 3, enrolled, and 0x63 is kind 3, not enrolled.
  const uint8_t genre = sous_code & 0x0F;
  const bool enregistre = sous_code & 0x10;
  // An answer of a kind that is not awaited leaves the awaited kind in place.
  if (genre < 1 || genre > 6 || genre != e.Enregistrement_envoye) return false;
  // The request is answered: a second answer finds nothing awaited.
  e.Enregistrement_envoye = 0;
  // The wait was cleared before the checks below, so an answer rejected here for its index or its
  // page still ends the wait.
  const Effet_enregistrement& f = Effets[genre];
  const int i = e.Arg_requete;
  // Kind 2 has index_max -1 and so no bound; its pas of 0 puts every index on the same byte.
  if (f.index_max >= 0 && i > f.index_max) return false;
  const uint8_t bit = Bit_page_du_genre(genre);
  Page_enregistrement* page = Page_enregistrement_de(bit);
  if (!(e.Pages_enregistrement & bit) || !page || !page->Page_visible()) return false;

  const int offset =
      genre == Radio_badge ? Places_utilisateur_acces(i + 1).fiche : int(f.base) + f.pas * i;
  uint8_t& octet = Octets_config()[offset];
  // Enrolled ORs in pose; not enrolled clears efface. For kind 3, a byte 0x00 becomes 0xC0, and a
  // byte 0xC0 becomes 0x80.
  if (enregistre)
    octet |= f.pose;
  else
    octet &= uint8_t(~f.efface);
  page->Affiche_resultat_enregistrement(genre, enregistre,
                                        QString::fromUtf8(enregistre ? f.oui : f.non));
  // Only an enrolled badge is passed on, with its 0-based index.
  if (genre == Radio_badge && enregistre) page->Badge_enregistre(i);
  return true;
}
