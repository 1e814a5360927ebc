#include "kit/Saisie_masquee.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>

bool Masque_accepte(const QString& masque, int position, QChar c) {
  const int fin = masque.lastIndexOf(u';');
  const QStringView m = fin >= 0 ? QStringView(masque).left(fin) : QStringView(masque);
  int place = 0;
  for (qsizetype i = 0; i < m.size(); ++i) {
    QChar p = m[i];
    if (p == u'>' || p == u'<' || p == u'!') continue;
    const bool fixe = p == u'\\' || !QStringView(u"AaNnXx90Dd#HhBb").contains(p);
    if (p == u'\\' && ++i >= m.size()) return false;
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
      default:  // B, b
        return u == u'0' || u == u'1';
    }
  }
  return false;
}

namespace {

class Saisie_par_dessus : public QObject {
 public:
  Saisie_par_dessus(QLineEdit* e, const QString& refus) : QObject(e), e_(e), refus_(refus) {}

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
            e_->selectAll();
            return true;
          case Qt::MouseFocusReason:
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
        clic_ = clic_ == Clic::Attendu && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton
                    ? Clic::Entrant
                    : Clic::Aucun;
        break;
      case QEvent::MouseButtonRelease:
        if (clic_ == Clic::Entrant) {
          clic_ = Clic::Aucun;
          Traite(ev);
          if (!e_->hasSelectedText()) e_->selectAll();
          return true;
        }
        break;
      case QEvent::KeyPress: {
        // A refused key would still clear the selection.
        const QString t = static_cast<QKeyEvent*>(ev)->text();
        if (t.size() == 1 && t[0].isPrint() && e_->hasSelectedText() && !e_->isReadOnly() &&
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
  void Traite(QEvent* ev) { static_cast<QObject*>(e_)->event(ev); }

  enum class Clic { Aucun, Attendu, Entrant };
  QLineEdit* e_;
  QString refus_;
  Clic clic_ = Clic::Aucun;
};

}  // namespace

void Masque_saisie(QLineEdit* e, const QString& masque, const QString& refus) {
  e->setInputMask(masque);
  static const char* const Marque = "saisie_par_dessus";
  if (e->property(Marque).toBool()) return;
  e->setProperty(Marque, true);
  e->installEventFilter(new Saisie_par_dessus(e, refus));
  QObject::connect(e, &QLineEdit::inputRejected, e, [e, refus] { Signale_refus(e, refus); });
}

void Signale_refus(QWidget* w, const QString& texte) {
  QApplication::beep();
  QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())), texte, w);
}
