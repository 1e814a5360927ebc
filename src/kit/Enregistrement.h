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

// While live supervision is engaged (Action_liaison 3): posts the request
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
