/*
 * Builds the wind vane frame: a picture in the middle and eight captions at fixed pixel places,
 * with the cardinal points larger and bold. Affiche_direction turns a direction byte into a
 * sector, colours that sector's caption red and the others black, and loads that sector's picture.
 */
#include "kit/Vent.h"

#include <QFont>
#include <QLabel>

#include "core/Decodeurs_exploitation.h"
#include "kit/Images.h"

namespace {

// The caption is sized to its text and then placed at x, y in `parent`.
QLabel* Point(QWidget* parent, const char* nom, const char* texte, int x, int y, bool cardinal) {
  auto* l = new QLabel(QString::fromLatin1(texte), parent);
  l->setObjectName(QString::fromLatin1(nom));
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(cardinal ? 13 : 9);
  f.setBold(cardinal);
  l->setFont(f);
  l->adjustSize();
  l->move(x, y);
  Ecrit_couleur_texte(l, couleurs::Noir);
  return l;
}

}  // namespace

TGirouette::TGirouette(QWidget* owner) : QFrame(owner) {
  setFixedSize(115, 83);
  Ecrit_couleur(this, couleurs::Vert_pale);
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setGeometry(21, 8, 73, 67);
  Ecrit_couleur(Panel1, couleurs::Vert_pale);
  Image = new QLabel(Panel1);
  Image->setObjectName(QStringLiteral("Image"));
  Image->setGeometry(20, 16, 30, 30);
  Image->setAlignment(Qt::AlignCenter);
  Image->setMinimumSize(30, 30);
  Image->setMaximumSize(59, 50);
  N = Point(Panel1, "N", "N", 30, 0, true);
  NE = Point(Panel1, "NE", "N-E", 48, 2, false);
  E = Point(Panel1, "E", "E", 61, 23, true);
  SE = Point(Panel1, "SE", "S-E", 48, 46, false);
  S = Point(Panel1, "S", "S", 30, 48, true);
  SO = Point(Panel1, "SO", "S-O", 4, 46, false);
  O = Point(Panel1, "O", "O", 1, 23, true);
  NO = Point(Panel1, "NO", "N-O", 4, 2, false);
  // The sector number indexes this array, so the order must stay north first and clockwise.
  Points = {N, NE, E, SE, S, SO, O, NO};
}

void TGirouette::Affiche_direction(int v) {
  const int secteur = Secteur_vent(v);
  // A negative sector leaves the colours and the picture as they were.
  if (secteur < 0) return;
  // Each point coloured once: the one shown red is not made black first.
  for (size_t i = 0; i < Points.size(); ++i)
    Ecrit_couleur_texte(Points[i], i == size_t(secteur) ? couleurs::Rouge : couleurs::Noir);
  Charge_image(Image, Image_vent(secteur));
}
