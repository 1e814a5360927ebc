/*
 * Gives line edits their entry rules. A per-edit event filter selects the whole text when the
 * focus enters by keyboard or by the program, or on the release of the left click that brought the
 * focus, and it swallows any printable key the mask refuses where the selection starts.
 * Masque_accepte walks the mask to make that decision, and Signale_refus shows the refusal under
 * the field with a beep, reusing a single label. A second filter, Collage, turns the paste keys
 * and the context menu's paste into a call of a given function.
 */
#include "kit/Saisie_masquee.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

// Only the part before ';' is read, so the blank character is dropped. Worked example, "00:00;_"
// at position 2 with '5': places 0 and 1 are skipped, place 2 is the fixed ':' and is passed over,
// and place 3 is '0', so the result is whether '5' is a digit, which is true.
bool Masque_accepte(const QString& masque, int position, QChar c) {
  const int fin = masque.lastIndexOf(u';');
  const QStringView m = fin >= 0 ? QStringView(masque).left(fin) : QStringView(masque);
  int place = 0;
  for (qsizetype i = 0; i < m.size(); ++i) {
    QChar p = m[i];
    if (p == u'>' || p == u'<' || p == u'!') continue;
    const bool fixe = p == u'\\' || !QStringView(u"AaNnXx90Dd#HhBb").contains(p);
    // The escaped character is stepped over, so "\x" counts as one fixed place. A backslash at the
    // very end makes the result false.
    if (p == u'\\' && ++i >= m.size()) return false;
    // Every place is counted, fixed ones included. Places before `position` are skipped, and a
    // fixed place at or after it is passed over, so the first editable place decides.
    if (place++ < position || fixe) continue;
    const char16_t u = c.unicode();
    const bool chiffre = u >= u'0' && u <= u'9';
    switch (p.unicode()) {
      case u'A':
      case u'a':
        return c.isLetter();
      case u'N':
      case u'n':
        return c.isLetterOrNumber();
      case u'X':
      case u'x':
        return c.isPrint() && !c.isSpace();
      case u'9':
      case u'0':
        return chiffre;
      case u'D':
      case u'd':
        return chiffre && u != u'0';
      case u'#':
        return chiffre || u == u'+' || u == u'-';
      case u'H':
      case u'h':
        return chiffre || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
      // Only B and b reach this case, because fixed places were skipped above.
      default:  // B, b
        return u == u'0' || u == u'1';
    }
  }
  // This is reached when `position` lies past the last place, or when the mask is empty.
  return false;
}

namespace {

// The filter is a child of the edit, so it dies with it. clic_ goes from Attendu (focus came by
// mouse) to Entrant (the left button was then pressed), and the release that follows selects.
class Regles_entree : public QObject {
 public:
  Regles_entree(QLineEdit* e, const QString& refus) : QObject(e), e_(e), refus_(refus) {}

 protected:
  bool eventFilter(QObject* o, QEvent* ev) override {
    if (o != e_) return false;
    switch (ev->type()) {
      case QEvent::FocusIn:
        switch (static_cast<QFocusEvent*>(ev)->reason()) {
          case Qt::TabFocusReason:
          case Qt::BacktabFocusReason:
          case Qt::ShortcutFocusReason:
          case Qt::OtherFocusReason:
            // The edit first places its cursor, then the whole text is selected.
            Traite(ev);
            // The edit handles the focus-in first and places its cursor. Returning true keeps it
            // from handling the event again and undoing the selection.
            e_->selectAll();
            return true;
          case Qt::MouseFocusReason:
            // The selection waits for the release, so that a drag during the entering click can
            // still choose its own text.
            clic_ = Clic::Attendu;
            break;
          default:
            break;
        }
        break;
      case QEvent::FocusOut:
        clic_ = Clic::Aucun;
        break;
      case QEvent::MouseButtonPress:
        // Any press other than the first left press after a mouse focus cancels the state. That is
        // how a second click only places the cursor.
        clic_ = clic_ == Clic::Attendu && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton
                    ? Clic::Entrant
                    : Clic::Aucun;
        break;
      case QEvent::MouseButtonRelease:
        if (clic_ == Clic::Entrant) {
          clic_ = Clic::Aucun;
          Traite(ev);
          // A drag made a selection, which is kept; a plain click selects everything.
          if (!e_->hasSelectedText()) e_->selectAll();
          return true;
        }
        break;
      case QEvent::KeyPress: {
        // A refused key would still clear the selection of a masked edit (a
        // validator's refusal restores it).
        auto* k = static_cast<QKeyEvent*>(ev);
        const QString t = k->text();
        const bool raccourci =
            k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Only a lone printable character, without Ctrl, Alt or Meta, over a selection in a
        // writable masked edit is checked, at selectionStart, where the typing would land. Other
        // refusals come through inputRejected.
        if (t.size() == 1 && t[0].isPrint() && !raccourci && e_->hasSelectedText() &&
            !e_->isReadOnly() && !e_->inputMask().isEmpty() &&
            !Masque_accepte(e_->inputMask(), e_->selectionStart(), t[0])) {
          Signale_refus(e_, refus_);
          return true;
        }
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  // Calling event() directly hands the event to the edit's own handler without running event
  // filters again.
  void Traite(QEvent* ev) { static_cast<QObject*>(e_)->event(ev); }

  enum class Clic { Aucun, Attendu, Entrant };
  QLineEdit* e_;
  QString refus_;
  Clic clic_ = Clic::Aucun;
};

class Collage : public QObject {
 public:
  Collage(QLineEdit* e, std::function<void(const QString&)> colle)
      : QObject(e), e_(e), colle_(std::move(colle)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* ev) override {
    // A read-only edit keeps its normal behaviour.
    if (o != e_ || e_->isReadOnly()) return false;
    if (ev->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Paste)) {
      // Returning true keeps the edit from pasting as well.
      colle_(QGuiApplication::clipboard()->text());
      return true;
    }
    if (ev->type() == QEvent::ContextMenu) {
      Menu(static_cast<QContextMenuEvent*>(ev)->globalPos());
      return true;
    }
    return false;
  }

 private:
  // The edit's own menu, its paste taken as the paste key is.
  void Menu(const QPoint& position) {
    QMenu* menu = e_->createStandardContextMenu();
    // Each menu is freed when closed, and popup() returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString coller = QLineEdit::tr("&Paste");
    for (QAction* a : menu->actions())
      if (a->text().section(u'\t', 0, 0) == coller) {
        QObject::disconnect(a, &QAction::triggered, e_, nullptr);
        QObject::connect(a, &QAction::triggered, e_,
                         [this] { colle_(QGuiApplication::clipboard()->text()); });
      }
    menu->popup(position);
  }

  QLineEdit* e_;
  std::function<void(const QString&)> colle_;
};

// The refusal hint stays for 4000 ms after the latest refusal.
constexpr int Duree_refus_ms = 4000;

}  // namespace

void Saisie_par_dessus(QLineEdit* e, const QString& refus) {
  static const char* const Marque = "saisie_par_dessus";
  // The property makes a second call return, so each edit gets one filter and one inputRejected
  // connection.
  if (e->property(Marque).toBool()) return;
  e->setProperty(Marque, true);
  e->installEventFilter(new Regles_entree(e, refus));
  QObject::connect(e, &QLineEdit::inputRejected, e, [e, refus] { Signale_refus(e, refus); });
}

void Masque_saisie(QLineEdit* e, const QString& masque, const QString& refus) {
  e->setInputMask(masque);
  Saisie_par_dessus(e, refus);
}

void Detourne_collage(QLineEdit* e, std::function<void(const QString&)> colle) {
  e->installEventFilter(new Collage(e, std::move(colle)));
}

void Signale_refus(QWidget* w, const QString& texte) {
  QApplication::beep();
  // Not a tool tip: the focus going on to the next control, or a click,
  // would hide it at once.
  // Owned by the field's window, not the field: a refusal told as its page
  // closes (a half-typed code confirmed then) outlives the page.
  static QPointer<QLabel> bulle;
  // A single label serves every field. When the field lies in another window, the label is deleted
  // and the QPointer becomes null, so it is rebuilt under that window.
  if (bulle && bulle->parentWidget() != w->window()) delete bulle;
  if (!bulle) {
    bulle = new QLabel(w->window(), Qt::ToolTip | Qt::FramelessWindowHint);
    bulle->setObjectName(QStringLiteral("Bulle_refus"));
    bulle->setAttribute(Qt::WA_ShowWithoutActivating);
    bulle->setPalette(QToolTip::palette());
    bulle->setFont(QToolTip::font());
    bulle->setFrameShape(QFrame::Box);
    bulle->setMargin(3);
    // The timer is found again by its name at each refusal.
    auto* minuterie = new QTimer(bulle);
    minuterie->setObjectName(QStringLiteral("Fin_bulle"));
    minuterie->setSingleShot(true);
    QObject::connect(minuterie, &QTimer::timeout, bulle, &QWidget::hide);
  }
  bulle->setText(texte);
  bulle->adjustSize();
  // The label is placed under the field's bottom-left corner, in screen coordinates.
  bulle->move(w->mapToGlobal(QPoint(0, w->height())));
  bulle->show();
  // Restarting the timer gives each new refusal the full duration.
  bulle->findChild<QTimer*>(QStringLiteral("Fin_bulle"))->start(Duree_refus_ms);
}
