#include "app/Saisie_Code.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Droits.h"
#include "kit/Page.h"

TForm_Saisie_Code::TForm_Saisie_Code(QWidget* parent) : QDialog(parent) {
  setObjectName("Form_Saisie_Code");
  setWindowTitle(QStringLiteral("Code d'accès utilisateur du logiciel"));
  setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  auto* p = new QHBoxLayout(Panel1);
  auto* titre = new QLabel(QStringLiteral("Veuillez saisir votre code d'accès :"), Panel1);
  p->addWidget(titre);
  Saisie_code = new QLineEdit(Panel1);
  Saisie_code->setObjectName("Saisie_code");
  Saisie_code->setInputMask(QStringLiteral("99999;_"));
  Saisie_code->setEchoMode(QLineEdit::Password);
  Saisie_code->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));  // '#'
  Saisie_code->setText(QStringLiteral("     "));
  Saisie_code->setToolTip(QStringLiteral(
      "Code ouvrant les droits d'accès aux différents onglets des menus d'installation et "
      "d'utilisation (code de filtrage)."));
  p->addWidget(Saisie_code);

  button_OK = new QPushButton(QStringLiteral("OK"), this);
  button_OK->setObjectName("button_OK");
  button_OK->setDefault(true);
  button_OK->setEnabled(false);

  auto* l = new QVBoxLayout(this);
  l->addWidget(Panel1);
  auto* bas = new QHBoxLayout;
  bas->addStretch();
  bas->addWidget(button_OK);
  l->addLayout(bas);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto* survol = new Survol(this);
  survol->Decrit(this, QString());
  survol->Decrit(Panel1, std::function<QString()>(), Panel1);
  connect(Saisie_code, &QLineEdit::textChanged, this, &TForm_Saisie_Code::Saisie_codeChange);
  connect(button_OK, &QPushButton::clicked, this, &TForm_Saisie_Code::button_OKClick);
}

void TForm_Saisie_Code::Saisie_codeChange() {
  if (Nb_changements_ < 255) ++Nb_changements_;
  if (Nb_changements_ >= 5) button_OK->setEnabled(true);
}

void TForm_Saisie_Code::button_OKClick() {
  Texte_vers_code(Texte_masque(Saisie_code), Code_saisi);
  Applique_droits();
  accept();
}
