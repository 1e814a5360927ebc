// One selected row across several lists of a page: a row chosen in one list
// (as Sur_choix_ligne says) records its kind and row and clears the
// selection of the others;
// Efface() forgets the choice and clears every list.
//
//   Selection_listes s(this);
//   s.Ajoute(Ent_anal, Genre_analogique);
//   s.Ajoute(Ent_TOR, Genre_tor);
//   connect(&s, &Selection_listes::Choisie, ...);   // after each choice
//   if (s.Genre() == Genre_tor) ... s.Ligne() ...
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QWidget;

class Selection_listes : public QObject {
  Q_OBJECT
 public:
  static constexpr int Aucun = 0;
  explicit Selection_listes(QObject* parent = nullptr) : QObject(parent) {}

  // `genre` is not Aucun.
  void Ajoute(QListWidget* liste, int genre);
  int Genre() const { return genre_; }
  int Ligne() const { return ligne_; }
  bool Choisie_ligne() const { return genre_ != Aucun && ligne_ >= 0; }
  // Forgets the choice; no row of any list stays selected.
  void Efface();

 signals:
  void Choisie(int genre, int ligne);

 private:
  void Clic(QListWidget* liste, int genre, int ligne);
  std::vector<std::pair<QListWidget*, int>> listes_;
  int genre_ = Aucun;
  int ligne_ = -1;
};

// Runs `choix` with the row the user chooses in `liste`: by a click (on the
// chosen row too), the arrow keys or Space. The focus entering the list by
// Tab chooses nothing: it only marks the row the keys start from.
void Sur_choix_ligne(QListWidget* liste, QObject* contexte, std::function<void(int ligne)> choix);

// Runs `action` on a double click on an item of `liste`, or on Enter while
// the list has a current item.
void Sur_double_clic_ou_entree(QListWidget* liste, QObject* contexte, std::function<void()> action);

// The edit that names the chosen item of `liste`, and its "OK" button, come
// right after the list in the Tab order: Tab from the list reaches the edit,
// Shift+Tab from the edit goes back to the list. Called again when an item
// of another list is chosen.
void Saisie_apres_liste(QWidget* liste, QWidget* saisie, QWidget* bouton = nullptr);

// A list of `entetes.size()` rows, named `nom`, beside a column of row
// headings ("1 :", "A :", "THR 1 :"...), sized to show every row: the widget
// to lay out; the list is in *liste. Each of `marques` (a row, a caption
// such as "*") stands at the list's right, level with its row.
QWidget* Liste_numerotee(const QString& nom, const QStringList& entetes, QListWidget** liste,
                         const std::vector<std::pair<int, QLabel*>>& marques = {});
// "1 :" to "n :".
QStringList Numeros_lignes(int n);
// Replaces the rows of a list made by Liste_numerotee, each row level with
// its heading.
void Remplit_lignes(QListWidget* liste, const QStringList& textes);
