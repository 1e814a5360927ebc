/*
 * Lays out the relation frame in a five-column grid: a caption and the list of possible relations
 * spanning all columns, a second caption, then five fixed 45×55 pictures scaled to fit, one per
 * column. Vide clears the list and resets each picture through Charge_image.
 */
#include "screens/Information_Image2.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "kit/Controles_page.h"
#include "kit/Images.h"

Tinfo_image2::Tinfo_image2(QWidget* owner) : QFrame(owner) {
  setObjectName(QStringLiteral("info_image21"));
  auto* g = new QGridLayout(this);
  g->setContentsMargins(2, 2, 2, 2);
  StaticText1 = Nomme(new QLabel(QStringLiteral("Possibilités de Relation :"), this),
                      QStringLiteral("StaticText1"));
  ListBox1 = Nomme(new QListWidget(this), QStringLiteral("ListBox1"));
  Label1 = Nomme(new QLabel(QStringLiteral("Images associées : "), this), QStringLiteral("Label1"));
  g->addWidget(StaticText1, 0, 0, 1, 5);
  g->addWidget(ListBox1, 1, 0, 1, 5);
  g->addWidget(Label1, 2, 0, 1, 5);
  for (int k = 0; k < 5; ++k) {
    auto* l = Nomme(new QLabel(this), QStringLiteral("ImageAss%1").arg(k + 1));
    l->setFixedSize(45, 55);
    l->setScaledContents(true);
    // ImageAss[k] sits in column k and holds the picture of state k+1.
    ImageAss[size_t(k)] = l;
    g->addWidget(l, 3, k);
  }
}

void Tinfo_image2::Vide() {
  ListBox1->clear();
  for (QLabel* l : ImageAss) Charge_image(l, "");
}
