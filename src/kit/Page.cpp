/*
 * Survol filters mouse events on described widgets and panels. It writes a hover text into the
 * information line and sinks only the hovered object's panel. TPage ties a page's life to the
 * globals in Pages.h: construction closes the previous page and registers this one, and closing or
 * destruction unregisters it through Oublie, which runs once. The remaining functions keep layouts
 * still, free closed windows and read masked edits.
 */
#include "kit/Page.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <algorithm>

#include "kit/Fenetre_principale.h"
#include "kit/Pages.h"
#include "kit/Saisie_en_cours.h"

// --- Survol ---

Survol::Survol(QObject* parent) : QObject(parent) {}

void Survol::Decrit(QWidget* objet, const QString& texte, QFrame* panneau) {
  Decrit(objet, std::function<QString()>([texte] { return texte; }), panneau);
}

// Describing an object again updates its entry in place, so its filter and connection are not
// added twice. Mouse tracking makes moves arrive without a button held. The destroyed connection
// removes the entry, so a freed widget is never matched.
void Survol::Decrit(QWidget* objet, std::function<QString()> texte, QFrame* panneau) {
  if (!objet) return;
  if (panneau) Declare_panneau(panneau);
  for (Entree& e : entrees_)
    if (e.objet == objet) {
      e.texte = std::move(texte);
      e.panneau = panneau;
      return;
    }
  entrees_.push_back({objet, std::move(texte), panneau});
  objet->setMouseTracking(true);
  objet->installEventFilter(this);
  connect(objet, &QObject::destroyed, this, [this, objet] {
    std::erase_if(entrees_, [objet](const Entree& e) { return e.objet == objet; });
  });
}

void Survol::Declare_panneau(QFrame* panneau) {
  if (!panneau) return;
  for (QFrame* p : panneaux_)
    if (p == panneau) return;
  panneaux_.push_back(panneau);
  // A frameless panel gets a Panel shape so that the shadow change can be seen.
  if (panneau->frameShape() == QFrame::NoFrame) panneau->setFrameShape(QFrame::Panel);
  panneau->setFrameShadow(QFrame::Plain);
  panneau->installEventFilter(this);
  connect(panneau, &QObject::destroyed, this,
          [this, panneau] { std::erase(panneaux_, static_cast<QFrame*>(panneau)); });
}

void Survol::Survole(const Entree& e) {
  if (e.texte) Ecrit_info_principale(e.texte());
  for (QFrame* p : panneaux_) {
    // The shadow is only set when it changes, which avoids needless repaints.
    const QFrame::Shadow s = p == e.panneau ? QFrame::Sunken : QFrame::Plain;
    if (p->frameShadow() != s) p->setFrameShadow(s);
  }
}

bool Survol::eventFilter(QObject* objet, QEvent* ev) {
  const QEvent::Type t = ev->type();
  if (t == QEvent::Enter || t == QEvent::MouseMove) {
    const auto* m = t == QEvent::MouseMove ? static_cast<QMouseEvent*>(ev) : nullptr;
    auto* w = qobject_cast<QWidget*>(objet);
    // A move that a described control does not take (a box, a disabled
    // control) goes on to its parents: the control's own text stays.
    if (m && w && dernier_ && w->isAncestorOf(dernier_) &&
        m->globalPosition() == position_dernier_ && m->timestamp() == moment_dernier_)
      return false;
    for (const Entree& e : entrees_)
      if (e.objet == objet) {
        Survole(e);
        // An Enter event has no position or timestamp, so it does not update the record of the
        // last move.
        if (m) {
          dernier_ = w;
          position_dernier_ = m->globalPosition();
          moment_dernier_ = m->timestamp();
        }
        break;
      }
  } else if (t == QEvent::Leave) {
    // Only the panel the mouse left is flattened; the other panels keep their state.
    for (QFrame* p : panneaux_)
      if (p == objet) p->setFrameShadow(QFrame::Plain);
  }
  return false;
}

// --- TPage ---

TPage::TPage(const Fiche_page& fiche, QWidget* parent) : QWidget(parent), Fiche_(fiche) {
  Survol_ = new Survol(this);
  if (!Fiche_.aide.isEmpty()) Id_aide = Fiche_.aide;
  // The previous page is closed before Page_active takes this page's id, so the page being created
  // is never the one closed.
  Ferme_page_active();
  if (Fiche_.enregistre) Page_active = uint8_t(Fiche_.id);
  Declare_fenetre_page(Fiche_.id, this);
}

TPage::~TPage() {
  // Page_active is cleared only if this page is still the window registered for its id, so a newer
  // page with the same id keeps its place.
  if (Fiche_.enregistre && Page_active == Fiche_.id && Fenetre_page(Fiche_.id) == this)
    Page_active = 0;
  Oublie();
}

void TPage::Oublie() {
  // Oublie is reached from both closeEvent and the destructor; the flag keeps the second call from
  // doing anything.
  if (Oubliee_) return;
  Oubliee_ = true;
  if (Efface_variable_) Efface_variable_();
  if (Fenetre_page(Fiche_.id) == this) Declare_fenetre_page(Fiche_.id, nullptr);
}

void TPage::closeEvent(QCloseEvent* e) {
  // This runs before the page's own FormClose and before the form variable is cleared.
  Confirme_saisie(this);
  FormClose();
  // The page's hover texts go with it.
  Ecrit_info_principale(Texte_info_depart);
  if (Fiche_.enregistre && Page_active == Fiche_.id) Page_active = 0;
  Oublie();
  e->accept();
  Libere_fenetre(this);
}

void Garde_place(std::initializer_list<QWidget*> controles) {
  for (QWidget* w : controles) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
  }
}

void Largeur_des_textes(QLabel* l, const QStringList& textes) {
  int largeur = 0;
  for (const QString& t : textes)
    largeur = std::max(largeur, l->fontMetrics().horizontalAdvance(t));
  // The frame, the margins and the indent a framed label takes.
  l->setMinimumWidth(largeur + 2 * (l->margin() + l->frameWidth()) +
                     l->fontMetrics().horizontalAdvance(u'x'));
}

void Libere_fenetre(QWidget* fenetre) {
  if (auto* cadre = qobject_cast<QMdiSubWindow*>(fenetre->parentWidget())) {
    // Closing the sub-window also deletes it, and the page with it. A page without one is deleted
    // after the current event returns, since the page calls this from its own closeEvent.
    cadre->setAttribute(Qt::WA_DeleteOnClose);
    cadre->close();
  } else {
    fenetre->deleteLater();
  }
}

QString Texte_masque(QLineEdit* edit) {
  if (!edit) return {};
  const QLineEdit::EchoMode mode = edit->echoMode();
  // The echo mode is switched to Normal for the moment so that displayText shows the characters
  // rather than bullets. It is restored right after.
  if (mode != QLineEdit::Normal) edit->setEchoMode(QLineEdit::Normal);
  QString t = edit->displayText();
  if (mode != QLineEdit::Normal) edit->setEchoMode(mode);
  const QString masque = edit->inputMask();
  // The blank character follows the last ';' of the mask. With "99/99;_", the display "1_/__"
  // comes back as "1 /  ".
  const int sep = masque.lastIndexOf(QLatin1Char(';'));
  if (sep >= 0 && sep + 1 < masque.size()) t.replace(masque.at(sep + 1), QLatin1Char(' '));
  return t;
}
