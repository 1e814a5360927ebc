// Value panels sharing one scroll bar: clicking a bordered panel selects it
// (it turns lime green, the other panels of the set go back to the window
// colour), gives the bar the panel's range and current value and enables it;
// moving the bar stores the new value at once and shows its text. With
// Selection_multiple, Shift-click adds a panel to the selection and the bar
// sets them all. Giving the bar its range and position stores nothing
// (unless Ecrit_a_la_selection), nor does the bar before a panel was
// selected.
//
//   Panneaux_valeur p(Reglage_action_bc, Chargement, this);
//   p.Ajoute(Delai_1_bc, Valeur_delai_sec(A_champ(&Image_centrale::Ouverture_prolongee)));
//   p.Ajoute(Scen_1_delai,
//            Valeur_scenario(A_champ(&Image_centrale::Ouverture_prolongee, 2), false));
//   p.Affiche();   // texts of every panel (loading)
#pragma once

#include <QObject>
#include <QPalette>
#include <QString>
#include <functional>
#include <vector>

#include "kit/Liaisons_controles.h"
#include "kit/Page.h"

class QLabel;
class QScrollBar;

struct Valeur_panneau {
  int min = 0;
  int max = 255;
  std::function<int()> lit;           // value put on the bar
  std::function<void(int)> ecrit;     // stores a bar position
  std::function<QString(int)> texte;  // text of the panel for a value
  int pas_page = 0;                   // the bar's large change (0: as it is)
  // The bar's top stands for `max` (a vertical bar of powers): its position
  // is max - value, so that its arrows, track and keys go the way it shows.
  bool haut_maximum = false;
};

// Seconds 0-255 in a byte, shown as minutes and seconds.
Valeur_panneau Valeur_delai_sec(Adresse a);
// Scenario 0-48 in bits 0-5 of a byte, shown as its number or "Non".
// `garde_bits_hauts`: bits 6-7 are kept; otherwise the bar's value is written
// as the whole byte.
Valeur_panneau Valeur_scenario(Adresse a, bool garde_bits_hauts);
// Text of a scenario number: "Non" for 0.
QString Texte_scenario(int n);
// Information line of a scenario choice: "<prefixe> -> Non", or
// "<prefixe> -> Scénario N°n [name]".
QString Texte_info_scenario(const QString& prefixe, int n);

class Panneaux_valeur : public QObject {
  Q_OBJECT
 public:
  // `chargement`: the page's loading guard, under which the bar stores nothing.
  Panneaux_valeur(QScrollBar* barre, Drapeau_chargement& chargement, QObject* parent);

  // Adds a panel (its Tag is its index); a click on it selects it.
  int Ajoute(QLabel* panneau, Valeur_panneau v);
  // Selection of panel `i` (the panels' click handler); `ajoute` keeps the
  // panels already selected.
  void Selectionne(int i, bool ajoute = false);
  bool Est_selectionne(int i) const;
  // Shows the text of every panel from the image.
  void Affiche();
  // Back to no selection: panels in the window colour, bar disabled.
  void Deselectionne();
  int Selection() const { return selection_; }
  QScrollBar* Barre() const { return barre_; }
  // Stored value of panel `i` (0 for no such panel).
  int Valeur(int i) const;

  // Runs after each store, with the panel and its new value.
  std::function<void(int panneau, int valeur)> apres_ecriture;
  // Runs after a panel was selected.
  std::function<void(int panneau)> apres_selection;
  // Shift-click adds a panel to the selection; the bar then gives its value
  // to every panel selected (panels of one range).
  bool Selection_multiple = false;
  // Selecting a panel also runs the bar's store once, at the position the
  // bar took: the panel and apres_ecriture show the choice, and a stored
  // value beyond the bar's range becomes the nearest end.
  bool Ecrit_a_la_selection = false;

 signals:
  // A panel was selected and its bar positioned (nothing stored).
  void Selection_faite(int panneau);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Barre_bouge(int valeur);
  // Selects panel `i` and positions the bar, storing nothing.
  void Positionne(int i, bool ajoute);
  struct Entree {
    QLabel* panneau;
    Valeur_panneau v;
    QPalette palette;
    bool choisi = false;
  };
  QScrollBar* barre_;
  Drapeau_chargement& chargement_;
  Drapeau_chargement positionnement_;
  std::vector<Entree> panneaux_;
  int selection_ = -1;
};
