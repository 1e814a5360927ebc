/*
 * Builds the about dialog entirely in its constructor: the logo sits top-aligned beside a column
 * holding the bold product name, the version line, a comment label and three description lines,
 * with an OK button below that closes the dialog by accepting it.
 */
#include "app/A_propos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Main.h"
#include "kit/Images.h"

TForm_A_propos::TForm_A_propos(QWidget* parent) : QDialog(parent) {
  setObjectName("Form_A_propos");
  setWindowTitle(QStringLiteral("A propos ..."));

  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setPixmap(Image_ressource(QStringLiteral("IMG_LOGO")));
  ProductName = new QLabel(QStringLiteral("Brivane"), this);
  ProductName->setObjectName("ProductName");
  QFont gras = ProductName->font();
  gras.setBold(true);
  // Four points above the label's default size, so the product name stands out from the lines
  // under it.
  gras.setPointSize(gras.pointSize() + 4);
  ProductName->setFont(gras);
  Version = new QLabel(QStringLiteral("Version ") + Version_logiciel, this);
  Version->setObjectName("Version");
  Comments = new QLabel(QStringLiteral("Gestion des centrales Zorvan3"), this);
  Comments->setObjectName("Comments");

  auto* texte = new QVBoxLayout;
  texte->addWidget(ProductName);
  texte->addWidget(Version);
  texte->addWidget(Comments);
  // These lines get no object name and no member pointer; the dialog is their parent, so they are
  // freed with it.
  for (const char* ligne :
       {"Configuration, programmation et supervision", "des centrales domotiques et de sécurité",
        "par liaison série, modem téléphonique ou réseau IP"})
    texte->addWidget(new QLabel(QString::fromUtf8(ligne), this));

  auto* haut = new QHBoxLayout;
  haut->addWidget(ProgramIcon, 0, Qt::AlignTop);
  haut->addLayout(texte);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName("OKButton");
  // Being the default button, OK also answers the Enter key.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* v = new QVBoxLayout(this);
  v->addLayout(haut);
  v->addWidget(OKButton, 0, Qt::AlignHCenter);
  // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
  v->setSizeConstraint(QLayout::SetFixedSize);
}
