// The rights in force applied to the windows.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "app/Main.h"
#include "core/Codecs.h"
#include "core/Droits.h"
#include "core/Texte_champ.h"
#include "kit/Pages.h"
#include "platform/Dialogues.h"
#include "supervision/Droits_exploitation.h"
#include "supervision/Exploitation.h"

namespace {

// Page id of the gallery window, whose LMDButton2 is enabled only by Droit_ecrans().
constexpr int Id_galerie = 22;

// Sets the label's text colour through its palette.
void Couleur_nom_util(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

}  // namespace

namespace {

void Annonce_code_usine(QWidget* parent) {
  dialogues::Avertissement(parent, QString::fromUtf8(Titre_message),
                           QStringLiteral("Code usine utilisé : accès complet au paramètrage"));
}

}  // namespace

// Shows the factory-code warning held back by Applique_droits; clearing the flag first means one
// request shows it at most once, and only while the factory code is still in use and a main window
// exists.
void Annonce_usine_differee() {
  if (!Annonce_usine_due) return;
  Annonce_usine_due = 0;
  if (Code_usine_saisi == 1 && MainForm) Annonce_code_usine(MainForm);
}

// Applies Droits_courants: the rights masks decide which radio buttons are enabled and which tabs
// are shown, then the user label names who is identified.
void Applique_droits(Annonce_usine annonce) {
  const Identification id = Identifie_utilisateur();
  const Droits& d = Droits_courants;
  // A rights mask is read as two bytes; any set bit in either counts.
  auto non_nul = [](const uint8_t* m) { return m[0] != 0 || m[1] != 0; };

  if (TMainForm* f = MainForm) {
    f->RadioButton_Inst->setEnabled(non_nul(d.Droits_installation));
    // Each of the 16 installation tabs follows its own bit of the installation rights.
    for (int k = 0; k < 16; ++k)
      f->PageControl2->setTabVisible(k, Test_bit16(k, d.Droits_installation));
    f->RadioButton_Util->setEnabled(non_nul(d.Droits_utilisation) ||
                                    non_nul(d.Droits_exploitation));
    for (int k = 0; k < 8; ++k)
      f->PageControl1->setTabVisible(k, Test_bit16(k, d.Droits_utilisation));
    // Tab 8 is shown when any operation right is set; tabs 9 and 10 share bit 9 of the use rights.
    f->PageControl1->setTabVisible(8, non_nul(d.Droits_exploitation));
    const bool ecrans = Test_bit16(9, d.Droits_utilisation);
    f->PageControl1->setTabVisible(9, ecrans);
    f->PageControl1->setTabVisible(10, ecrans);
  }
  if (QWidget* galerie = Fenetre_page(Id_galerie))
    if (auto* nouveau = galerie->findChild<QWidget*>(QStringLiteral("LMDButton2")))
      nouveau->setEnabled(Droit_ecrans());

  Applique_droits_exploitation(Form_Exploitation, d.Droits_exploitation);

  // The rest needs the main window; without one only the gallery and operation rights above are
  // applied.
  TMainForm* f = MainForm;
  if (!f) return;
  f->Filtrage->setEnabled(d.Droit_filtrage == 0x80);
  switch (id.genre) {
    case Identification::Usine:
      // Immediate warns now; Apres_liaison only marks it due for Annonce_usine_differee; any other
      // value gives no warning.
      if (annonce == Annonce_usine::Immediate) Annonce_code_usine(f);
      if (annonce == Annonce_usine::Apres_liaison) Annonce_usine_due = 1;
      f->Nom_util->setText(QStringLiteral("Utilisateur : Usine"));
      Couleur_nom_util(f->Nom_util, QColor(0x80, 0, 0));  // maroon
      break;
    case Identification::Inconnu:
      f->Nom_util->setText(QStringLiteral("Utilisateur : Inconnu"));
      Couleur_nom_util(f->Nom_util, QApplication::palette().color(QPalette::WindowText));
      break;
    case Identification::Utilisateur:
      f->Nom_util->setText(QStringLiteral("Utilisateur : ") +
                           Lit_texte(Nom_utilisateur(id.numero - 1), 13));
      Couleur_nom_util(f->Nom_util, QColor(0, 0x80, 0x80));  // teal
      break;
  }
  f->Changer_util->setEnabled(true);
}
