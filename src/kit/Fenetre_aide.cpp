/*
 * Builds a fixed-size dialog from a Disposition_aide, with a read-only text and a bold default
 * "OK" button that accepts it. Montre centres the dialog on its current screen when asked to, runs
 * it through dialogues::Execute, then hides it so it can be shown again.
 */
#include "kit/Fenetre_aide.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "kit/Images.h"
#include "platform/Dialogues.h"

Fenetre_aide::Fenetre_aide(const QString& nom, const QString& titre,
                           const Disposition_aide& disposition, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      centree_(disposition.centree) {
  setObjectName(nom);
  setWindowTitle(titre);
  // The client size is fixed, so the memo and button geometries in the layout stay valid.
  setFixedSize(disposition.client);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setGeometry(disposition.memo);
  if (disposition.defilement) Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  LMDButton1 = new QPushButton(QStringLiteral("OK"), this);
  LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
  QFont gras = LMDButton1->font();
  gras.setBold(true);
  LMDButton1->setFont(gras);
  // The button is always 75 x 25, with its top-left corner at disposition.bouton.
  LMDButton1->setGeometry(QRect(disposition.bouton, QSize(75, 25)));
  // Being the default button, "OK" is triggered by the Enter key.
  LMDButton1->setDefault(true);
  connect(LMDButton1, &QPushButton::clicked, this, &QDialog::accept);
}

void Fenetre_aide::Ecrit_texte(const QString& texte) { Memo1->setPlainText(texte); }

void Fenetre_aide::Ecrit_lignes(const QStringList& lignes) {
  Memo1->setPlainText(lignes.join(QLatin1Char('\n')));
}

QLabel* Fenetre_aide::Ajoute_image(const QString& nom, const QString& image, const QRect& place,
                                   const QString& legende) {
  auto* l = new QLabel(this);
  l->setObjectName(nom);
  l->setScaledContents(true);
  // Charge_image takes the resource name as Latin-1 bytes.
  Charge_image(l, image.toLatin1().constData());
  l->setGeometry(place);
  if (!legende.isEmpty()) {
    auto* c = new QLabel(legende, this);
    c->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // QRect::bottom() is top + height - 1. With place (10, 20, 100, 50), the bottom is 69 and the
    // caption starts at y 73.
    c->setGeometry(place.left(), place.bottom() + 4, place.width(), c->sizeHint().height());
  }
  return l;
}

int Fenetre_aide::Montre() {
  if (centree_) {
    // Falls back to the primary screen when the window has none yet. With no screen at all, the
    // window is left where it is.
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran)
      setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                      ecran->availableGeometry()));
  }
  const int r = dialogues::Execute(*this);
  // Hidden, not deleted, so the caller's pointer stays usable.
  hide();
  return r;
}
