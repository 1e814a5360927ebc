/*
 * Draws a week chart sized to the frame from Cadre_du_graphe, with the day captions, the bevels
 * and the row titles as child labels. Child geometry is frame coordinates minus gauche and haut.
 * Children paint over the widget, so the bevels show over the bars. Each paint asks Barres for
 * fresh bars and Dessine draws them, after a translation from page to widget coordinates.
 */
#include "kit/Graphe_semaine.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "kit/Page.h"

namespace {

const char* const Jours[7] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                              "Vendredi", "Samedi", "Dimanche"};

// Splits 0xRRGGBB into its channels. For example, 0x102030 gives (16, 32, 48).
QColor Rgb(uint32_t c) { return QColor(int(c >> 16), int((c >> 8) & 0xFF), int(c & 0xFF)); }

// One-pixel outline of the pixels of `r` (right and bottom included).
void Contour(QPainter& p, const QRect& r, const QColor& c) {
  // One-pixel filled strips, rather than a pen, keep every line on whole pixels. right() and
  // bottom() are the last pixels inside r.
  p.fillRect(r.left(), r.top(), r.width(), 1, c);
  p.fillRect(r.left(), r.bottom(), r.width(), 1, c);
  p.fillRect(r.left(), r.top(), 1, r.height(), c);
  p.fillRect(r.right(), r.top(), 1, r.height(), c);
}

}  // namespace

Graphe_semaine::Graphe_semaine(Genre_graphe genre, QWidget* parent)
    : QWidget(parent), cadre_(Cadre_du_graphe(genre)) {
  // The widget covers exactly the frame, from gauche to droite and from haut to bas.
  setFixedSize(cadre_.droite - cadre_.gauche, cadre_.bas - cadre_.haut);
  setFocusPolicy(Qt::NoFocus);
  QFont petite = font();
  petite.setPixelSize(10);
  // The height above the first row, y0, holds the day captions.
  const int y_bandes = cadre_.y0 - cadre_.haut;
  for (int d = 0; d < 7; ++d) {
    auto* jour = new QLabel(QString::fromUtf8(Jours[d]), this);
    jour->setFont(petite);
    jour->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    jour->setGeometry(cadre_.Debut_jour(d) - cadre_.gauche, 1, 135, y_bandes - 3);
  }
  // The bevels stop 5 pixels below the top of the last row.
  const int bas_bandes = cadre_.Haut_bande(cadre_.lignes - 1) + 5 - cadre_.haut;
  // Six bevels, one between each pair of day columns, placed 1 pixel left of each day's start and
  // named Bevel2 to Bevel7.
  for (int d = 1; d < 7; ++d) {
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel%1").arg(d + 1));
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(cadre_.Debut_jour(d) - 1 - cadre_.gauche, y_bandes - 4, 2,
                       bas_bandes - y_bandes + 8);
  }
}

void Graphe_semaine::Titres(const QStringList& noms, const QStringList& textes) {
  QFont petite = font();
  petite.setPixelSize(10);
  // Stops at the shorter of noms and the chart's row count. A missing text gives an empty label.
  // show() is needed because the labels are added after construction.
  for (int r = 0; r < noms.size() && r < cadre_.lignes; ++r) {
    auto* t = new QLabel(r < textes.size() ? textes[r] : QString(), this);
    t->setObjectName(noms[r]);
    t->setFont(petite);
    t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->setGeometry(2, cadre_.Haut_bande(r) - 5 - cadre_.haut, cadre_.L - cadre_.gauche - 3, 15);
    t->show();
    titres_.push_back(t);
  }
}

void Graphe_semaine::Decrit_titres(Survol& survol, std::function<QString(int n)> texte) {
  for (int r = 0; r < int(titres_.size()); ++r) {
    // Each closure keeps its own copy of texte and r, so the hover text stays valid after this
    // call.
    titres_[r]->setProperty("Tag", r + 1);
    survol.Decrit(titres_[r], [texte, r] { return texte(r + 1); });
  }
}

void Graphe_semaine::Dessine(QPainter& p, const Cadre_graphe& c,
                             const std::vector<Barre_graphe>& barres) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  Contour(p, QRect(0, 0, c.droite - c.gauche, c.bas - c.haut), Qt::black);
  // The frame is drawn at the widget origin first, then the translation lets bars given in page
  // coordinates land inside the widget.
  p.translate(-c.gauche, -c.haut);
  const QColor argent = Rgb(couleur_graphe::Argent);
  for (const Barre_graphe& b : barres) {
    const int l = b.droite - b.gauche, h = b.bas - b.haut;
    if (l <= 0 || h <= 0) continue;
    p.fillRect(b.gauche, b.haut, l, h, argent);
    // Bars 2 pixels or less wide or tall get no inner fill, so they show in silver only.
    if (l > 2 && h > 2) p.fillRect(b.gauche + 1, b.haut + 1, l - 2, h - 2, Rgb(b.couleur));
  }
  p.restore();
}

void Graphe_semaine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Dessine draws only the frame and the bars, so the background is cleared here first.
  p.fillRect(rect(), palette().window());
  Dessine(p, cadre_, Barres ? Barres() : std::vector<Barre_graphe>{});
}
