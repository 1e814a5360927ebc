/*
 * Selection_listes keeps one chosen row across the lists added to it. Each list reports its
 * choices through Sur_choix_ligne to Clic, which records the kind and row, clears the other lists
 * and emits Choisie. The free functions wire list events (a choice, a double click or Enter) and
 * build a numbered list. That list's fixed row height is stored as a property and read back by
 * Remplit_lignes, which keeps rows level with their headings.
 */
#include "kit/Selection_listes.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "kit/Controles_page.h"

void Selection_listes::Ajoute(QListWidget* liste, int genre) {
  listes_.emplace_back(liste, genre);
  // With `this` as context, the connections end when the Selection_listes is destroyed.
  Sur_choix_ligne(liste, this, [this, liste, genre](int ligne) { Clic(liste, genre, ligne); });
}

void Selection_listes::Clic(QListWidget* liste, int genre, int ligne) {
  genre_ = genre;
  ligne_ = ligne;
  // Clearing another list fires its itemSelectionChanged with nothing selected, which
  // Sur_choix_ligne ignores, so no choice loops back. The current row is dropped too.
  for (auto& [l, g] : listes_)
    if (l != liste) {
      l->clearSelection();
      l->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
  // Choisie is emitted even when the same row is chosen again.
  emit Choisie(genre_, ligne_);
}

void Selection_listes::Efface() {
  // Forgetting the choice emits no Choisie.
  genre_ = Aucun;
  ligne_ = -1;
  for (auto& [l, g] : listes_) {
    l->clearSelection();
    l->setCurrentRow(-1, QItemSelectionModel::Clear);
  }
}

void Sur_choix_ligne(QListWidget* liste, QObject* contexte, std::function<void(int)> choix) {
  // itemClicked covers a click on the already selected row, which changes no selection. A click on
  // a new row fires both signals, so `choix` may run twice for it.
  QObject::connect(liste, &QListWidget::itemClicked, contexte,
                   [liste, choix](QListWidgetItem* i) { choix(liste->row(i)); });
  QObject::connect(liste, &QListWidget::itemSelectionChanged, contexte, [liste, choix] {
    const auto choisis = liste->selectedItems();
    // An emptied selection chooses nothing.
    if (!choisis.isEmpty()) choix(liste->row(choisis.first()));
  });
}

namespace {
// This object is a child of `contexte`, so its filter goes when the context does.
class Entree_liste : public QObject {
 public:
  Entree_liste(QListWidget* liste, QObject* contexte, std::function<void()> action)
      : QObject(contexte), liste_(liste), action_(std::move(action)) {
    liste->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != liste_ || e->type() != QEvent::KeyPress) return false;
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche != Qt::Key_Return && touche != Qt::Key_Enter) return false;
    if (liste_->currentItem()) action_();
    // Return and keypad Enter are consumed even without a current item, so they never reach the
    // list or its window.
    return true;
  }

 private:
  QListWidget* liste_;
  std::function<void()> action_;
};
}  // namespace

void Sur_double_clic_ou_entree(QListWidget* liste, QObject* contexte,
                               std::function<void()> action) {
  QObject::connect(liste, &QListWidget::itemDoubleClicked, contexte, [action] { action(); });
  new Entree_liste(liste, contexte, std::move(action));
}

void Saisie_apres_liste(QWidget* liste, QWidget* saisie, QWidget* bouton) {
  QWidget::setTabOrder(liste, saisie);
  if (bouton) QWidget::setTabOrder(saisie, bouton);
}

QWidget* Liste_numerotee(const QString& nom, const QStringList& entetes, QListWidget** liste,
                         const std::vector<std::pair<int, QLabel*>>& marques) {
  auto* w = new QWidget;
  // Never taller than its rows, so that each heading stays level with its row.
  w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(2);
  g->setVerticalSpacing(0);
  auto* l = Nomme(new QListWidget(w), nom);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setUniformItemSizes(true);
  // One height, the font's height plus 2 px, is shared by headings, marks and items.
  const int h = l->fontMetrics().height() + 2;
  for (int i = 0; i < entetes.size(); ++i) {
    auto* e = new QLabel(entetes[i], w);
    e->setFixedHeight(h);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(e, i, 0);
  }
  // The list spans every heading row in column 1.
  g->addWidget(l, 0, 1, int(entetes.size()), 1);
  for (const auto& [ligne, marque] : marques) {
    marque->setParent(w);
    marque->setFixedHeight(h);
    marque->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(marque, ligne, 2);
  }
  // Example: a font height of 13 gives h 15; with 4 headings and a frame of 1, 15*4+2 = 62 px.
  l->setFixedHeight(h * int(entetes.size()) + 2 * l->frameWidth());
  l->setMinimumWidth(180);
  l->setProperty("Hauteur_ligne", h);
  *liste = l;
  return w;
}

QStringList Numeros_lignes(int n) {
  QStringList t;
  // Numeros_lignes(3) gives "1 :", "2 :", "3 :"; n ≤ 0 gives an empty list.
  for (int i = 1; i <= n; ++i) t << QString::number(i) + QStringLiteral(" :");
  return t;
}

void Remplit_lignes(QListWidget* liste, const QStringList& textes) {
  liste->clear();
  // This is 0 for a list not made by Liste_numerotee, whose items then keep their default height.
  const int h = liste->property("Hauteur_ligne").toInt();
  for (const QString& t : textes) {
    auto* i = new QListWidgetItem(t, liste);
    if (h > 0) i->setSizeHint(QSize(0, h));
  }
}
