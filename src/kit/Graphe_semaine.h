// Week chart of a program page: its frame, the day captions, the bevels
// between the day columns (over the bars), the row titles (labels, so that
// the page can give them hover texts) and the bars that `Barres` returns,
// read afresh from the image at each paint. The chart takes no mouse input;
// a page redraws it after each change with Redessine().
//
//   Graphe = new Graphe_semaine(Genre_graphe::Surveillance, this);
//   Graphe->Titres({"Titre_Gr_1", ...}, {"Gr.1 :", ...});
//   Graphe->Barres = [this] { return Barres_surveillance(Config_centrale, Affichage()); };
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/Graphe_hebdo.h"

class QLabel;
class QPainter;
class Survol;

class Graphe_semaine : public QWidget {
  Q_OBJECT
 public:
  explicit Graphe_semaine(Genre_graphe genre, QWidget* parent = nullptr);

  const Cadre_graphe& Cadre() const { return cadre_; }
  // Row titles: label r is named noms[r] and shows textes[r].
  void Titres(const QStringList& noms, const QStringList& textes);
  QLabel* Titre(int r) const { return titres_.at(std::size_t(r)); }
  // Hover texts of the titles (row r gets Tag r + 1 and the text texte(r + 1)).
  void Decrit_titres(Survol& survol, std::function<QString(int n)> texte);
  int Nombre_titres() const { return int(titres_.size()); }

  // The bars to draw, in page coordinates of the chart.
  std::function<std::vector<Barre_graphe>()> Barres;
  // Schedules a repaint (the bars are read again).
  void Redessine() { update(); }

  // Draws the frame and the bars, antialiasing off: each bar is filled with
  // its colour and outlined in silver one pixel inside.
  static void Dessine(QPainter& p, const Cadre_graphe& c, const std::vector<Barre_graphe>& barres);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Cadre_graphe cadre_;
  std::vector<QLabel*> titres_;
};
