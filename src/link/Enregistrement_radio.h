// Answers of the central to radio and badge enrolment requests, applied to
// the configuration and to the page that asked. The pages that take them
// implement Page_enregistrement and register while they are open; the link
// knows no page class.
#pragma once

#include <QString>
#include <cstdint>

// Kinds of enrolment (request byte 0x60 + kind).
enum Genre_enregistrement : uint8_t {
  Radio_boucle = 1,
  Radio_telecommande_talven = 2,
  Radio_telecommande = 3,
  Radio_pendentif = 4,
  Radio_technique = 5,
  Radio_badge = 6,
};

// Bits of Pages_enregistrement.
constexpr uint8_t Page_enr_ctrl_acces = 1;
constexpr uint8_t Page_enr_cont_det = 2;
constexpr uint8_t Page_enr_aut_tech = 4;
constexpr uint8_t Page_enr_boucle = 8;

class Page_enregistrement {
 public:
  virtual ~Page_enregistrement() = default;
  // The page exists and is shown.
  virtual bool Page_visible() const = 0;
  // Shows the result of an enrolment of kind `genre` in the page's caption
  // for that kind: `texte` in green when enrolled, in red otherwise.
  virtual void Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                               const QString& texte) = 0;
  // Access-control page: the badge of user `index` (0-based) is enrolled and
  // its record written; tick Valid_badge when that user is the one shown.
  virtual void Badge_enregistre(int index) { (void)index; }
  // Access-control page: user n (1-96) presented a badge last (live block 5).
  virtual void Affiche_dernier_badge(int n) { (void)n; }
};

// The page of `bit` (its bit of Pages_enregistrement, Page_enr_... above) while it is open; nullptr
// when it closes. The page also sets and clears its bit of Pages_enregistrement.
void Enregistre_page_enregistrement(uint8_t bit, Page_enregistrement* page);
Page_enregistrement* Page_enregistrement_de(uint8_t bit);

// The page bit of an enrolment kind (1 to 6), 0 for another kind.
uint8_t Bit_page_du_genre(uint8_t genre);

// Applies the answer of sub-code `sous_code` (0x60 to 0x7F: low nibble the
// kind, 0x10 enrolled). Applied only when the kind is the one requested and
// still awaited, the index Arg_requete is in range for it, and its page is
// registered, marked in Pages_enregistrement and shown; otherwise nothing
// changes. True when applied.
bool Resultat_enregistrement_radio(uint8_t sous_code);
