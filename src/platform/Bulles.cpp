#include "platform/Bulles.h"

#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

#include "platform/Icones_standard.h"

namespace {

int Delai = 700;
int Duree = 10000;
bool Style_installe = false;
bool Filtre_installe = false;

// The application's style: the hint delay, and the standard icons of the
// windows shown at start read without loading the image plugins (each made
// once: the style asks for them again at every paint of a sub-window).
class Style_programme : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* retour) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return Delai;
    return QProxyStyle::styleHint(hint, option, widget, retour);
  }
  QIcon standardIcon(StandardPixmap sp, const QStyleOption* option,
                     const QWidget* widget) const override {
    const bool gauche_a_droite =
        (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::LeftToRight;
    if (gauche_a_droite)
      if (auto it = icones_.constFind(sp); it != icones_.cend()) return *it;
    QIcon icone = Icone_standard(sp, baseStyle(), option, widget);
    if (icone.isNull()) return QProxyStyle::standardIcon(sp, option, widget);
    if (gauche_a_droite) icones_.insert(sp, icone);
    return icone;
  }

 private:
  mutable QHash<int, QIcon> icones_;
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

void Installe_style_programme() {
  if (Style_installe || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  Style_installe = true;
  QApplication::setStyle(new Style_programme);
  Precharge_images_style();
}

void Regle_bulles(int delai_ms, int duree_ms) {
  Delai = delai_ms;
  Duree = duree_ms;
  Installe_style_programme();
  if (!Filtre_installe && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    Filtre_installe = true;
    // Owned by the application, which drops it when it goes.
    qApp->installEventFilter(new Filtre_bulles(qApp));
  }
}

int Delai_bulles_ms() { return Delai; }
int Duree_bulles_ms() { return Duree; }
