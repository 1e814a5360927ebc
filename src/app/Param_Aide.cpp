/*
 * Dialog for the help bubbles' delay and display time, in whole seconds. Clicking one of the two
 * sunken panels (caught by the event filter) makes it the one being edited: it turns lime and the
 * scroll bar is enabled and set to its value. Each move of the bar then writes the value into
 * Param_logiciel and applies it at once through Regle_bulles, so the effect can be tried live. Ok
 * writes the parameters and accepts; any other ending puts back the values captured when the
 * dialog opened.
 */
#include "app/Param_Aide.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/Ecriture_param.h"
#include "app/Main.h"
#include "core/Param_logiciel.h"
#include "kit/Page.h"
#include "platform/Bulles.h"
#include "platform/Dialogues.h"

namespace {
// Value shown in a panel, e.g. 5 gives "5 s".
QString Secondes(int s) { return QString::number(s) + QStringLiteral(" s"); }
}  // namespace

// The values are kept both as stored seconds and as the milliseconds in force, so that done() can
// restore both exactly.
TForm_Param_Aide::TForm_Param_Aide(QWidget* parent)
    : QDialog(parent),
      Delai_initial_(Param_logiciel.Delai_bulle),
      Duree_initiale_(Param_logiciel.Duree_bulle),
      Delai_initial_ms_(Delai_bulles_ms()),
      Duree_initiale_ms_(Duree_bulles_ms()) {
  setObjectName("Form_Param_Aide");
  setWindowTitle(QStringLiteral("Paramètrage de l'aide"));

  Panel_bulles = new QFrame(this);
  Panel_bulles->setObjectName("Panel_bulles");
  auto* grille = new QGridLayout(Panel_bulles);
  grille->addWidget(new QLabel(QStringLiteral(" Paramètrage des bulles d'aide "), Panel_bulles), 0,
                    0, 1, 2);
  auto panneau = [this](const char* nom, const QString& bulle) {
    auto* p = new QLabel(Panel_bulles);
    p->setObjectName(nom);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setAlignment(Qt::AlignCenter);
    p->setMinimumWidth(60);
    p->setAutoFillBackground(true);
    p->setToolTip(bulle);
    // A QLabel has no click signal, so the dialog's eventFilter catches presses on it.
    p->installEventFilter(this);
    return p;
  };
  Delai_aide = panneau("Delai_aide",
                       QStringLiteral("Délai en secondes avant l'apparition des bulles d'aide des "
                                      "objets pointés par la souris"));
  Temps_aide =
      panneau("Temps_aide", QStringLiteral("Temps d'apparition en secondes des bulles d'aide des "
                                           "objets pointés par la souris"));
  grille->addWidget(new QLabel(QStringLiteral("Délai avant l'apparition de l'aide :")), 1, 0);
  grille->addWidget(Delai_aide, 1, 1);
  grille->addWidget(new QLabel(QStringLiteral("Temps d'apparition de l'aide :")), 2, 0);
  grille->addWidget(Temps_aide, 2, 1);
  Reglage_aide = new QScrollBar(Qt::Horizontal, Panel_bulles);
  Reglage_aide->setObjectName("Reglage_aide");
  Reglage_aide->setRange(0, 100);
  // Stays disabled until a panel is chosen; the 0–100 range keeps the uint8_t casts in
  // Reglage_aideChange lossless.
  Reglage_aide->setEnabled(false);
  grille->addWidget(Reglage_aide, 3, 0, 1, 2);

  Ok = new QPushButton(QStringLiteral("Ok"), this);
  Ok->setObjectName("Ok");
  Annuler = new QPushButton(QStringLiteral("Annuler"), this);
  Annuler->setObjectName("Annuler");
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(Ok);
  boutons->addWidget(Annuler);
  auto* v = new QVBoxLayout(this);
  v->addWidget(Panel_bulles);
  v->addLayout(boutons);
  v->setSizeConstraint(QLayout::SetFixedSize);

  Delai_aide->setText(Secondes(Param_logiciel.Delai_bulle));
  Temps_aide->setText(Secondes(Param_logiciel.Duree_bulle));

  // While Choisit positions the bar, the change is not treated as an edit.
  connect(Reglage_aide, &QScrollBar::valueChanged, this, [this](int p) {
    if (!Positionnement_) Reglage_aideChange(p);
  });
  connect(Ok, &QPushButton::clicked, this, &TForm_Param_Aide::OkClick);
  connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);

  auto* survol = new Survol(this);
  survol->Decrit(this, QString());
  survol->Decrit(Panel_bulles, std::function<QString()>(), Panel_bulles);
}

bool TForm_Param_Aide::eventFilter(QObject* objet, QEvent* ev) {
  if (ev->type() == QEvent::MouseButtonPress) {
    if (objet == Delai_aide) Delai_aideClick();
    if (objet == Temps_aide) Temps_aideClick();
  }
  // The press is only observed, never consumed, so the label still receives it.
  return QDialog::eventFilter(objet, ev);
}

void TForm_Param_Aide::Choisit(QLabel* panneau) {
  Edite_ = panneau;
  QLabel* autre = panneau == Delai_aide ? Temps_aide : Delai_aide;
  panneau->setStyleSheet(QStringLiteral("background-color: lime"));
  autre->setStyleSheet(QStringLiteral("background-color: white"));
  Reglage_aide->setEnabled(true);
  // Set around setValue so the change handler skips the value it only displays.
  Positionnement_ = true;
  Reglage_aide->setValue(panneau == Delai_aide ? Param_logiciel.Delai_bulle
                                               : Param_logiciel.Duree_bulle);
  Positionnement_ = false;
  Reglage_aide->setFocus();
}

void TForm_Param_Aide::Delai_aideClick() { Choisit(Delai_aide); }
void TForm_Param_Aide::Temps_aideClick() { Choisit(Temps_aide); }

void TForm_Param_Aide::Reglage_aideChange(int position) {
  // Before any panel is chosen, nothing is edited.
  if (!Edite_) return;
  if (Edite_ == Delai_aide) {
    Param_logiciel.Delai_bulle = uint8_t(position);
    // Seconds to milliseconds, e.g. position 3 gives a 3000 ms delay while the duration stays as
    // it is.
    Regle_bulles(position * 1000, Duree_bulles_ms());
  } else {
    Param_logiciel.Duree_bulle = uint8_t(position);
    Regle_bulles(Delai_bulles_ms(), position * 1000);
  }
  Edite_->setText(Secondes(position));
}

void TForm_Param_Aide::OkClick() {
  // accept() goes through done(Accepted), which keeps the new values.
  Ecrit_param_logiciel_signale(this);
  accept();
}

void TForm_Param_Aide::done(int r) {
  // Reject, Escape or the close box: the settings and the live bubble timing return to those at
  // opening.
  if (r != QDialog::Accepted) {
    Param_logiciel.Delai_bulle = Delai_initial_;
    Param_logiciel.Duree_bulle = Duree_initiale_;
    Regle_bulles(Delai_initial_ms_, Duree_initiale_ms_);
  }
  QDialog::done(r);
}
