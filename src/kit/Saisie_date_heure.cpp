/*
 * Makes date and time editors take typing section by section, and refuse changes they would alter.
 * Installe_saisie_dates puts an application-wide filter in place, and each QDateTimeEdit it sees
 * polished goes through Saisie_par_sections. That function marks the editor and attaches one
 * Sections filter to both the editor and its line edit. Whenever a section is left (focus out,
 * navigation keys, mouse press), Quitte_section checks that the text would be taken as typed and
 * within range. If it would not, the editor's value is set again and a refusal is signalled. A
 * printable key that changes nothing in the line is also signalled as refused.
 */
#include "kit/Saisie_date_heure.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

#include "kit/Saisie_masquee.h"

// The text is taken if it is valid already. Otherwise the fixed-up text must be valid and keep
// every number typed. For example, typed "5:" against fixed-up "05:00" splits into ["5",""] and
// ["05","00"]; 5 equals 5 and the empty part is skipped, so it is taken. Typed "25:00" against
// "23:00" is refused.
bool Pris_tel_que_tape(const QString& texte, bool valable, const QString& corrige,
                       bool corrige_valable) {
  if (valable) return true;
  if (!corrige_valable) return false;
  // The numbers of the sections, in order; an empty section is filled by
  // the correction.
  static const QRegularExpression Separateur(QStringLiteral("[^0-9]"));
  const QStringList tape = texte.split(Separateur);
  const QStringList pris = corrige.split(Separateur);
  if (tape.size() != pris.size()) return false;
  for (qsizetype i = 0; i < tape.size(); ++i)
    if (!tape[i].isEmpty() && tape[i].toInt() != pris[i].toInt()) return false;
  return true;
}

// When both date and time are shown, the message gives the date bounds, written in the editor's
// display format.
QString Texte_refus_date(const QDateTimeEdit* e) {
  if (e->displayedSections() & QDateTimeEdit::DateSections_Mask)
    return QStringLiteral("Date du %1 au %2")
        .arg(e->minimumDate().toString(e->displayFormat()),
             e->maximumDate().toString(e->displayFormat()));
  return QStringLiteral("Heure de %1 à %2")
      .arg(e->minimumTime().toString(e->displayFormat()),
           e->maximumTime().toString(e->displayFormat()));
}

// Text that does not parse as a date-time counts as within bounds. The date is checked only if
// date sections are shown, and the time only if time sections are.
bool Dans_les_bornes(const QDateTimeEdit* e, const QString& texte) {
  const QDateTime v = QDateTime::fromString(texte, e->displayFormat());
  if (!v.isValid()) return true;
  const QDateTimeEdit::Sections s = e->displayedSections();
  if ((s & QDateTimeEdit::DateSections_Mask) &&
      (v.date() < e->minimumDate() || v.date() > e->maximumDate()))
    return false;
  return !(s & QDateTimeEdit::TimeSections_Mask) ||
         (v.time() >= e->minimumTime() && v.time() <= e->maximumTime());
}

namespace {

// Property set on an editor once its filter is installed, so a second call does nothing.
const char* const Marque = "saisie_par_sections";

class Sections : public QObject {
 public:
  Sections(QDateTimeEdit* e, QLineEdit* ligne) : QObject(e), e_(e), ligne_(ligne) {}

 protected:
  // Events of the line edit go to Souris; from the editor itself, only FocusOut and key presses
  // are handled.
  bool eventFilter(QObject* o, QEvent* ev) override {
    if (o == ligne_) return Souris(ev);
    if (o != e_) return false;
    switch (ev->type()) {
      case QEvent::FocusOut:
        Quitte_section();
        break;
      case QEvent::KeyPress:
        return Touche(static_cast<QKeyEvent*>(ev));
      default:
        break;
    }
    return false;
  }

 private:
  bool Souris(QEvent* ev) {
    switch (ev->type()) {
      case QEvent::MouseButtonPress:
        // The click may leave the section being typed.
        Quitte_section();
        break;
      case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(ev)->button() != Qt::LeftButton) break;
        // The line places its cursor, the editor its section; then the
        // section is selected, unless the mouse dragged a selection.
        static_cast<QObject*>(ligne_)->event(ev);
        if (!ligne_->hasSelectedText() && e_->currentSection() != QDateTimeEdit::NoSection)
          e_->setSelectedSection(e_->currentSection());
        return true;
      }
      default:
        break;
    }
    return false;
  }

  bool Touche(QKeyEvent* k) {
    switch (k->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Quitte_section();
        return false;
      default:
        break;
    }
    const QString t = k->text();
    // Only single printable non-space characters are checked; other keys, and any key on a
    // read-only editor, follow the usual path.
    if (t.size() != 1 || !t[0].isPrint() || t[0].isSpace() || e_->isReadOnly()) return false;
    // Typed: the editor takes the key, or changes nothing at all.
    const QString texte = ligne_->text();
    const int curseur = ligne_->cursorPosition();
    const int debut = ligne_->selectionStart();
    const QString choisi = ligne_->selectedText();
    // The key is delivered to the editor here, and true stops a second delivery. If text, cursor
    // and selection are all unchanged afterwards, the key had no effect and is reported.
    static_cast<QObject*>(e_)->event(k);
    if (ligne_->text() == texte && ligne_->cursorPosition() == curseur &&
        ligne_->selectionStart() == debut && ligne_->selectedText() == choisi)
      Signale_refus(e_, Texte_refus_date(e_));
    return true;
  }

  // Before the editor takes its text: a text it would take only as another
  // value is put back to the value it had.
  void Quitte_section() {
    // validate and fixup work on copies. The fixed-up text is validated again from position 0.
    const QString texte = ligne_->text();
    int position = ligne_->cursorPosition();
    // Public in the base class.
    const QAbstractSpinBox* boite = e_;
    QString t = texte;
    const bool valable = boite->validate(t, position) == QValidator::Acceptable;
    QString corrige = texte;
    bool corrige_valable = false;
    if (!valable) {
      boite->fixup(corrige);
      position = 0;
      QString c = corrige;
      corrige_valable = boite->validate(c, position) == QValidator::Acceptable;
    }
    // A value past the range is valid text, which the editor would bring to
    // its nearest end.
    if (Pris_tel_que_tape(texte, valable, corrige, corrige_valable) &&
        Dans_les_bornes(e_, valable ? texte : corrige))
      return;
    // The editor is given back its current value, of the date or time kind it shows.
    const bool date = e_->displayedSections() & QDateTimeEdit::DateSections_Mask;
    // The value is still the one shown before the typing.
    if (date)
      e_->setDateTime(e_->dateTime());
    else
      e_->setTime(e_->time());
    Signale_refus(e_, Texte_refus_date(e_) + (date ? QStringLiteral(" : la date n'a pas changé")
                                                   : QStringLiteral(" : l'heure n'a pas changé")));
  }

  QDateTimeEdit* e_;
  QLineEdit* ligne_;
};

class Regle_dates : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objet, QEvent* ev) override {
    // Polish reaches editors created after installation before they are first shown.
    if (ev->type() == QEvent::Polish)
      if (auto* e = qobject_cast<QDateTimeEdit*>(objet)) Saisie_par_sections(e);
    return false;
  }
};

Regle_dates* Regle = nullptr;

}  // namespace

void Saisie_par_sections(QDateTimeEdit* e) {
  // A null or already-marked editor is skipped. An editor without a direct QLineEdit child is
  // skipped without being marked.
  if (!e || e->property(Marque).toBool()) return;
  auto* ligne = e->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  if (!ligne) return;
  e->setProperty(Marque, true);
  auto* s = new Sections(e, ligne);
  e->installEventFilter(s);
  ligne->installEventFilter(s);
}

void Installe_saisie_dates() {
  // Runs once per application; editors that already exist, and were polished before the filter,
  // are handled here.
  if (Regle || !qApp) return;
  Regle = new Regle_dates(qApp);
  qApp->installEventFilter(Regle);
  for (QWidget* w : QApplication::allWidgets())
    if (auto* e = qobject_cast<QDateTimeEdit*>(w)) Saisie_par_sections(e);
}
