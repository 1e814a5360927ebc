/*
 * Builds the hidden PTZ group as a 4-by-3 grid of seven tool buttons. Each button's place, face
 * and command come from one table, and a click passes its command to the callback given.
 */
#include "kit/Croix_ptz.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>

Croix_ptz Cree_croix_ptz(QWidget* parent, std::function<void(Commande_ptz)> commande) {
  Croix_ptz c;
  c.groupe = new QGroupBox(QStringLiteral(" Contrôle  "), parent);
  c.groupe->setObjectName(QStringLiteral("group_control_ptz"));
  c.groupe->hide();
  auto* croix = new QGridLayout(c.groupe);
  croix->setContentsMargins(4, 4, 4, 4);
  croix->setHorizontalSpacing(4);
  croix->setVerticalSpacing(2);
  // In the order of the buttons: their place in the cross, face and command.
  const struct {
    int ligne, colonne;
    Qt::ArrowType fleche;
    const char* texte;
    Commande_ptz commande;
  } boutons[] = {{0, 1, Qt::UpArrow, "", Commande_ptz::Haut},
                 {1, 1, Qt::NoArrow, "H", Commande_ptz::Origine},
                 {2, 1, Qt::DownArrow, "", Commande_ptz::Bas},
                 {1, 2, Qt::RightArrow, "", Commande_ptz::Droite},
                 {1, 0, Qt::LeftArrow, "", Commande_ptz::Gauche},
                 {3, 2, Qt::NoArrow, "+", Commande_ptz::Zoom_avant},
                 {3, 0, Qt::NoArrow, "-", Commande_ptz::Zoom_arriere}};
  // The loop runs over the seven slots of the result, matching the seven table entries.
  for (size_t k = 0; k < c.boutons.size(); ++k) {
    auto* b = new QToolButton(c.groupe);
    // Names start at 2, so button 0 is LMDSpeedButton2 and button 6 is LMDSpeedButton8.
    b->setObjectName(QStringLiteral("LMDSpeedButton%1").arg(k + 2));
    b->setArrowType(boutons[k].fleche);
    b->setText(QString::fromLatin1(boutons[k].texte));
    b->setFixedSize(32, 32);
    croix->addWidget(b, boutons[k].ligne, boutons[k].colonne);
    // Each connection holds its own copy of the callback and its button's command.
    QObject::connect(b, &QToolButton::clicked, c.groupe,
                     [commande, v = boutons[k].commande] { commande(v); });
    c.boutons[k] = b;
  }
  return c;
}
