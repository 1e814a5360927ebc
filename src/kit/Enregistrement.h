// Radio and badge enrolment requests of the pages: posted to the poll engine
// through the request byte, only during live supervision.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "link/Enregistrement_radio.h"

class QLabel;
class QWidget;

constexpr const char* Texte_enr_impossible =
    "Enregistrement impossible : vous n'êtes pas connecté à votre système !";
constexpr const char* Texte_enr_impossible_court =
    "Enregistrement impossible : vous n'êtes pas connecté!";

// While live supervision is engaged (Action_liaison Exploitation): posts the request
// 0x60 + genre with Arg_requete the 0-based index (not for the maker's own
// remote) through Poste_enregistrement (link/Commandes.h), sets
// Enregistrement_radio to 1 and returns true. Otherwise runs `avant_refus`
// (the page's own text), then shows the refusal warning captioned "Brivane",
// posts nothing and returns false. A kind or index out of range, or a manual
// stop waiting, posts nothing either.
bool Demande_enregistrement(QWidget* parent, uint8_t genre, int index,
                            const std::function<void()>& avant_refus = {});

// Shows an enrolment result in a page's caption: green when enrolled, red
// otherwise.
void Affiche_resultat_enregistrement(QLabel* texte, bool enregistre, const QString& oui,
                                     const QString& non);

// Called before `refus`, a refusal for want of live supervision, is written
// in `texte`: once live supervision starts, the caption shows again what it
// showed before the refusals in a row (text, colour, visibility), unless it
// no longer shows the last one.
void Retablit_au_direct(QLabel* texte, const QString& refus);

// The enrolment button of a page: the request during live supervision;
// otherwise the refusal box, then the short refusal text in `texte`, red,
// until live supervision starts (Retablit_au_direct).
bool Demande_enregistrement_page(QWidget* parent, uint8_t genre, int index, QLabel* texte);

// State of the radio detector of the element shown, when it is loaded:
// "(Détecteur radio enregistré)" in green, else
// "(Attention : Détecteur radio non enregistré)" in red.
void Affiche_etat_detecteur(QLabel* texte, bool enregistre);

// An enrolment answer shown in `texte` (green when enrolled, red otherwise)
// only while the element shown, 0-based `montre`, is the one enrolled
// (Arg_requete); the link writes the record either way.
void Affiche_reponse_enregistrement(QLabel* texte, int montre, bool enregistre,
                                    const QString& reponse);

// A page's bit of Pages_enregistrement and its registration for the answers,
// from its creation to its closing (Desinscrit) or its destruction. A page
// freed after its successor registered leaves the successor's in place.
class Inscription_enregistrement {
 public:
  Inscription_enregistrement(uint8_t bit, Page_enregistrement* page);
  ~Inscription_enregistrement();
  Inscription_enregistrement(const Inscription_enregistrement&) = delete;
  Inscription_enregistrement& operator=(const Inscription_enregistrement&) = delete;
  void Desinscrit();

 private:
  uint8_t bit_;
  Page_enregistrement* page_;
};
