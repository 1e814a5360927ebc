#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include "kit/Images.h"
#include "kit/Libelle_en_cache.h"

namespace {

QImage Image_de_controle(QWidget* w) {
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Paint events received, by control.
struct Compte_peintures : QObject {
  QHash<QObject*, int> n;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n[o];
    return false;
  }
};

}  // namespace

// Every look, drawn first or copied from an earlier one, has the pixels of a
// plain label set the same way; each change of text or colour repaints it.
TEST(Libelle_en_cache, CommeUnLibelleSimpleAChaqueAspect) {
  QWidget fenetre;
  auto* l = new QVBoxLayout(&fenetre);
  auto* cache = new Libelle_en_cache;
  auto* temoin = new QLabel;
  for (QLabel* x : {static_cast<QLabel*>(cache), temoin}) {
    x->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    x->setAlignment(Qt::AlignCenter);
    x->setMinimumWidth(160);
    x->setAutoFillBackground(true);
    Ecrit_couleur(x, 0xBDEABB);
    l->addWidget(x);
  }
  fenetre.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(cache->size(), temoin->size());

  Compte_peintures peintures;
  qApp->installEventFilter(&peintures);
  struct Aspect {
    const char* texte;
    uint32_t couleur;
  };
  // Two colours in turn over the same text, as the radio reception shows,
  // then looks seen before.
  const Aspect aspects[] = {{"TALVEN", 0x0000FF},
                            {"TALVEN", 0x808000},
                            {"TALVEN", 0x0000FF},
                            {"KUPO 3", 0x808000},
                            {"", 0x0000FF},
                            {"TALVEN", 0x808000},
                            {"Texte bien plus long que le panneau", 0x0000FF}};
  for (const Aspect& a : aspects) {
    const QString t = QString::fromUtf8(a.texte);
    const int avant = peintures.n.value(cache);
    cache->setText(t);
    temoin->setText(t);
    Ecrit_couleur_texte(cache, a.couleur);
    Ecrit_couleur_texte(temoin, a.couleur);
    QCoreApplication::processEvents();
    EXPECT_GT(peintures.n.value(cache), avant) << a.texte;
    EXPECT_TRUE(Image_de_controle(cache) == Image_de_controle(temoin)) << a.texte;
  }
  qApp->removeEventFilter(&peintures);

  // A new font or a disabled label is drawn again.
  QFont f = cache->font();
  f.setPixelSize(f.pixelSize() > 0 ? f.pixelSize() + 3 : 17);
  for (QLabel* x : {static_cast<QLabel*>(cache), temoin}) {
    x->setFont(f);
    x->setEnabled(false);
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(Image_de_controle(cache) == Image_de_controle(temoin));
}
