// Tab and Shift+Tab in the main window: its own controls, then those of the
// window in front; never a window behind, so Tab never changes which window
// is in front.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QSet>
#include <vector>

#include "app/Main.h"

namespace {

// Where a widget's focus goes.
QWidget* Destination(QWidget* w) {
  while (w->focusProxy()) w = w->focusProxy();
  return w;
}

// Frame of the pages and views: Tab at either end of a page goes on in the
// main window's order instead of turning round inside the page.
class Cadre_page : public QMdiSubWindow {
 public:
  using QMdiSubWindow::QMdiSubWindow;

 protected:
  bool focusNextPrevChild(bool suivant) override {
    if (auto* f = qobject_cast<TMainForm*>(window())) return f->Passe_focus(suivant);
    return QMdiSubWindow::focusNextPrevChild(suivant);
  }
};

}  // namespace

QMdiSubWindow* TMainForm::Nouveau_cadre() { return new Cadre_page; }

QWidget* TMainForm::Fenetre_devant() const {
  const auto cadres = Zone_mdi_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = cadres.rbegin(); it != cadres.rend(); ++it)
    if ((*it)->isVisible() && !(*it)->isMinimized()) return (*it)->widget();
  return nullptr;
}

std::vector<QWidget*> TMainForm::Ordre_tabulation() const {
  QWidget* devant = Fenetre_devant();
  std::vector<QWidget*> propres, page;
  QSet<QWidget*> destinations;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    const bool dans_zone = w == Zone_mdi_ || Zone_mdi_->isAncestorOf(w);
    if (dans_zone && !(devant && (w == devant || devant->isAncestorOf(w)))) continue;
    QWidget* d = Destination(w);
    // A part that hands its focus to the control holding it is that control.
    if (d != w && d->isAncestorOf(w)) continue;
    if (!w->isEnabled() || !d->isEnabled() || !w->isVisibleTo(this)) continue;
    if ((d->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
    if (destinations.contains(d)) continue;
    destinations.insert(d);
    (dans_zone ? page : propres).push_back(w);
  }
  propres.insert(propres.end(), page.begin(), page.end());
  return propres;
}

bool TMainForm::Passe_focus(bool suivant) {
  const std::vector<QWidget*> ordre = Ordre_tabulation();
  if (ordre.empty()) return false;
  const int n = int(ordre.size());
  QWidget* focus = QApplication::focusWidget();
  auto position = [&](QWidget* w) -> int {
    for (int i = 0; i < n; ++i)
      if (ordre[size_t(i)] == w || Destination(ordre[size_t(i)]) == w) return i;
    return -1;
  };
  int i = focus ? position(focus) : -1;
  int cible;
  if (i >= 0) {
    cible = (i + (suivant ? 1 : n - 1)) % n;
  } else {
    // A control out of the order (taken by a click, say): the next one of
    // the order along the focus chain.
    cible = suivant ? 0 : n - 1;
    if (focus && isAncestorOf(focus)) {
      for (QWidget* w = suivant ? focus->nextInFocusChain() : focus->previousInFocusChain();
           w && w != focus; w = suivant ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (const int j = position(w); j >= 0) {
          cible = j;
          break;
        }
      }
    }
  }
  QWidget* w = ordre[size_t(cible)];
  w->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // In sight within the page's scrolled areas.
  for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
    if (auto* zone = qobject_cast<QScrollArea*>(p)) zone->ensureWidgetVisible(w);
  return true;
}

bool TMainForm::focusNextPrevChild(bool suivant) { return Passe_focus(suivant); }
