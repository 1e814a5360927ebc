/*
 * Builds the access-code dialog: a masked five-digit field and an OK button that stays disabled
 * until the mask is fully satisfied. On OK the masked text is converted into Code_saisi, and
 * Applique_droits puts the matching rights in force before the dialog accepts. A small handler
 * bound to both cursor and selection changes keeps the cursor from moving past the first empty
 * place.
 */
#include "app/Saisie_Code.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Droits.h"
#include "kit/Champ_secret.h"
#include "kit/Page.h"
#include "kit/Saisie_masquee.h"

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
  Masque_saisie(Saisie_code, QStringLiteral("99999;_"), QStringLiteral("Cinq chiffres"));
  Masque_diese(Saisie_code);
  // The field starts with five blank places, so hasAcceptableInput is false and OK starts
  // disabled.
  Saisie_code->setText(QStringLiteral("     "));
  // Typing fills the places from the first one: the cursor starts there,
  // entering the field selects it whole, and a click never leaves the cursor
  // after the first empty place (where typed digits would be lost).
  Saisie_code->setCursorPosition(0);
  Saisie_code->setFocus();
  Saisie_code->setToolTip(QStringLiteral(
      "Code ouvrant les droits d'accès aux différents onglets des menus d'installation et "
      "d'utilisation (code de filtrage)."));
  p->addWidget(Saisie_code);

  button_OK = new QPushButton(QStringLiteral("OK"), this);
  button_OK->setObjectName("button_OK");
  button_OK->setDefault(true);
  // Stays disabled until Saisie_codeChange sees all five places filled.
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
  auto place = [this] {
    if (Saisie_code->hasSelectedText()) return;  // typing replaces the selection
    // With an input mask, text() leaves out the blank places, so its size is the first empty place
    // when digits are typed from the start. For example, with "12" typed, a click on place 4 moves
    // the cursor back to place 2.
    const int premier_vide = Saisie_code->text().size();
    if (Saisie_code->cursorPosition() > premier_vide) Saisie_code->setCursorPosition(premier_vide);
  };
  // It runs after cursor moves and after selection changes, so the cursor is also corrected when a
  // selection is cleared without a cursor move.
  connect(Saisie_code, &QLineEdit::cursorPositionChanged, this, place);
  connect(Saisie_code, &QLineEdit::selectionChanged, this, place);
  connect(button_OK, &QPushButton::clicked, this, &TForm_Saisie_Code::button_OKClick);
}

// "OK" takes a whole code only: the five places hold digits.
void TForm_Saisie_Code::Saisie_codeChange() {
  button_OK->setEnabled(Saisie_code->hasAcceptableInput());
}

void TForm_Saisie_Code::button_OKClick() {
  // Checked again here, so an incomplete code never reaches Texte_vers_code, whatever triggered
  // the click.
  if (!Saisie_code->hasAcceptableInput()) return;
  Texte_vers_code(Texte_masque(Saisie_code), Code_saisi);
  // Rights are applied before accept(), so they are in force by the time the dialog's exec()
  // returns.
  Applique_droits(Annonce_usine::Immediate);
  accept();
}
