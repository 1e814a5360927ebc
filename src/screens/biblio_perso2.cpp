/*
 * Builds a white panel that lays the library's icons out four to a row. Each icon is a clickable
 * label that carries its Tag and hint as properties and shows its first picture. A click emits
 * Choix with the icon's tag, and Icone finds a label by its tag.
 */
#include "screens/biblio_perso2.h"

#include <QGridLayout>
#include <QLabel>

#include "core/Relations_ecrans.h"
#include "kit/Controles_page.h"
#include "kit/Images.h"
#include "platform/Clic.h"

Tbiblio::Tbiblio(QWidget* owner) : QFrame(owner) {
  setObjectName(QStringLiteral("biblio1"));
  setFrameShape(QFrame::Panel);
  Colore_fond(this, Qt::white);
  auto* g = new QGridLayout(this);
  g->setContentsMargins(4, 4, 4, 4);
  g->setSpacing(4);
  int k = 0;
  for (const Icone_bibliotheque& i : Bibliotheque_icones()) {
    auto* l = Nomme(new QLabel(this), QString::fromLatin1(i.controle));
    l->setFixedSize(48, 48);
    l->setScaledContents(true);
    l->setCursor(Qt::PointingHandCursor);
    l->setProperty("Tag", i.tag);
    l->setProperty("bulle", QString::fromUtf8(i.bulle));
    Charge_image(l, i.images[0]);
    // The tag is copied so the click handler does not refer to the loop variable.
    const int tag = i.tag;
    new Clic(l, [this, tag] { emit Choix(tag); });
    // Row k / 4, column k % 4: the sixth icon (k = 5) lands at row 1, column 1.
    g->addWidget(l, k / 4, k % 4);
    Icones.push_back(l);
    ++k;
  }
}

// Returns the first label whose Tag matches, or nullptr if none does.
QLabel* Tbiblio::Icone(int tag) const {
  for (QLabel* l : Icones)
    if (l->property("Tag").toInt() == tag) return l;
  return nullptr;
}
