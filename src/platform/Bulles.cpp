#include "platform/Bulles.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace {

int Delai = 700;
int Duree = 10000;
bool Installe = false;

class Style_bulles : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* retour) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return Delai;
    return QProxyStyle::styleHint(hint, option, widget, retour);
  }
};

class Filtre_bulles : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objet, QEvent* ev) override {
    if (ev->type() == QEvent::ToolTip) {
      auto* w = qobject_cast<QWidget*>(objet);
      if (w && !w->toolTip().isEmpty() && w->toolTipDuration() < 0) {
        auto* aide = static_cast<QHelpEvent*>(ev);
        QToolTip::showText(aide->globalPos(), w->toolTip(), w, QRect(), Duree);
        return true;
      }
    }
    return false;
  }
};

}  // namespace

void Regle_bulles(int delai_ms, int duree_ms) {
  Delai = delai_ms;
  Duree = duree_ms;
  if (!Installe && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    Installe = true;
    QApplication::setStyle(new Style_bulles);
    // Owned by the application, which drops it when it goes.
    qApp->installEventFilter(new Filtre_bulles(qApp));
  }
}

int Delai_bulles_ms() { return Delai; }
int Duree_bulles_ms() { return Duree; }
