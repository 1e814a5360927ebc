/*
 * Builds named page controls, long drop-down lists, scrolling page bodies, fitted text, clickable
 * link captions and palette colours. Every builder names its control through Nomme, so it can be
 * found by objectName.
 */
#include "kit/Controles_page.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/Molette.h"
#include "kit/Pages.h"

QCheckBox* Case(const QString& nom, const QString& texte, QWidget* parent) {
  return Nomme(new QCheckBox(texte, parent), nom);
}

QRadioButton* Radio(const QString& nom, const QString& texte, QWidget* parent) {
  return Nomme(new QRadioButton(texte, parent), nom);
}

namespace {

constexpr const char* Propriete_lignes = "lignes_deroulees";

}  // namespace

QComboBox* Liste_deroulante(const QString& nom, const QStringList& items, QWidget* parent) {
  auto* c = Nomme(new QComboBox(parent), nom);
  // The watch is connected before the items are added, so the first fill counts too. The property
  // marks a count set earlier, which then stays.
  QObject::connect(c->model(), &QAbstractItemModel::rowsInserted, c, [c] {
    if (c->count() > Lignes_liste_longue && !c->property(Propriete_lignes).isValid())
      Lignes_deroulees(c, Lignes_liste_longue);
  });
  c->addItems(items);
  Protege_molette(c);
  return c;
}

void Lignes_deroulees(QComboBox* c, int lignes) {
  c->setMaxVisibleItems(lignes);
  // The property stored here is what the row watch looks at, to leave this count alone.
  c->setProperty(Propriete_lignes, lignes);
  const QString regle = QStringLiteral("QComboBox { combobox-popup: 0; }");
  // The rule is appended only once, however often this is called. The style sheet rule asks for a
  // plain drop list that honours the row count.
  if (!c->styleSheet().contains(regle)) c->setStyleSheet(c->styleSheet() + regle);
  // A list made while the style opened it over the current row has no
  // scroll bar.
  c->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QGroupBox* Cadre(const QString& nom, const QString& titre, QWidget* parent) {
  return Nomme(new QGroupBox(titre, parent), nom);
}

QFrame* Panneau_page(const QString& nom, QWidget* parent) {
  auto* p = Nomme(new QFrame(parent), nom);
  p->setFrameShape(QFrame::Panel);
  return p;
}

QFrame* Panneau_titre(const QString& nom, const QString& titre) {
  QFrame* p = Panneau_page(nom);
  auto* l = new QVBoxLayout(p);
  l->addWidget(new QLabel(titre, p));
  return p;
}

QLabel* Legende(const QString& texte, QWidget* parent, const QString& nom) {
  auto* l = new QLabel(texte, parent);
  if (!nom.isEmpty()) l->setObjectName(nom);
  return l;
}

QGroupBox* Cadre_vertical(const QString& nom, const QString& titre,
                          std::initializer_list<QWidget*> controles) {
  QGroupBox* c = Cadre(nom, titre);
  auto* l = new QVBoxLayout(c);
  for (QWidget* w : controles) l->addWidget(w);
  return c;
}

QWidget* Fond_defilant(QWidget* page) {
  auto* defilement = new QScrollArea(page);
  defilement->setWidgetResizable(true);
  auto* fond = new QWidget;
  fond->setObjectName("Fond");
  // The page's layout holds only the scroll area with no margins. Because the area is resizable,
  // the body takes its width.
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(defilement);
  defilement->setWidget(fond);
  return fond;
}

QString Texte_dans(const QString& texte, const QFont& police, QSize place) {
  const QFontMetrics m(police);
  // Width and line spacing are kept at 1 or more. For example, a height of 50 with a spacing of 16
  // allows 3 lines, and never fewer than 1.
  const int largeur = std::max(1, place.width());
  const int max_lignes = std::max(1, place.height() / std::max(1, m.lineSpacing()));
  QStringList lignes;
  for (const QString& paragraphe : texte.split(QLatin1Char('\n'))) {
    QTextLayout l(paragraphe, police);
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l.setTextOption(o);
    l.beginLayout();
    for (QTextLine ligne = l.createLine(); ligne.isValid(); ligne = l.createLine()) {
      ligne.setLineWidth(largeur);
      // Each laid-out line is cut out of the paragraph and trimmed of the blanks where it wrapped.
      lignes << paragraphe.mid(ligne.textStart(), ligne.textLength()).trimmed();
    }
    l.endLayout();
    // An empty paragraph still keeps its blank line.
    if (paragraphe.isEmpty()) lignes << QString();
  }
  if (lignes.size() > max_lignes) {
    lignes.resize(max_lignes);
    QString& derniere = lignes.last();
    // The ellipsis is added before eliding so that it shows even when the line fits. If eliding
    // drops it, it is appended again.
    derniere = m.elidedText(derniere + QChar(0x2026), Qt::ElideRight, largeur);
    if (!derniere.endsWith(QChar(0x2026))) derniere.append(QChar(0x2026));
  }
  return lignes.join(QLatin1Char('\n'));
}

// Right-to-left direction puts the box after its text.
void Texte_a_gauche(QCheckBox* c) { c->setLayoutDirection(Qt::RightToLeft); }

Lien::Lien(const QString& nom, const QString& texte, QWidget* parent) : QLabel(texte, parent) {
  setObjectName(nom);
  setCursor(Qt::PointingHandCursor);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  Colore_texte(this, Qt::blue);
}

void Lien::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // Only a left button released inside the caption clicks, so dragging off the caption cancels.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

// Both Base and Window are set so the colour serves edits and panels alike. Auto-fill makes a
// panel actually paint it.
void Colore_fond(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void Colore_texte(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  w->setPalette(p);
}
