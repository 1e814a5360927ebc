// Alarm loops page: selection of a loop, where it is connected, loading of
// its record, and the loop handlers with behaviour of their own.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/Config_centrale.h"
#include "core/Fiche_boucle.h"
#include "core/Noms_points.h"
#include "core/Tables_EIB.h"
#include "install_alarm/Inst_Boucle.h"
#include "kit/Controles_page.h"
#include "kit/Enregistrement.h"
#include "kit/Liaisons_controles.h"
#include "kit/Riposte.h"

// Combo index 0 to 31 maps to loop number 1 to 32. Index -1 (nothing selected) or anything past 31
// is ignored.
void TForm_Inst_Boucle::Indice_bcClick() {
  const int i = Indice_bc->currentIndex();
  if (i < 0 || i >= 32) return;
  Charge_boucle(i + 1);
}

// Bit 0x40 of the record's first byte marks a radio detector. Otherwise the loop number is
// searched in the 18 Affect_entrees slots: slots 0 to 7 are analog inputs k + 1, and slots 8 to 17
// are on/off inputs k - 7 (slot 8 gives input 1). An EIB input, checked last, overwrites the type
// and number texts.
void TForm_Inst_Boucle::Localise(int n) {
  const uint8_t b0 = Fiche[0];
  if (b0 & 0x40) {
    Type->setText("Détecteur radio");
    Num->setText(QString::number(n));
    Double_equil->show();
    Bc_equil->hide();
  } else {
    int k = 0;
    while (k < 18 && Config_centrale.Affect_entrees[k] != n) ++k;
    if (k == 18) {
      // The tamper boxes keep the visibility they had.
      Type->setText("Boucle non affectée");
      Num->clear();
    } else if (k < 8) {
      Type->setText("Entrée analogique UC");
      Num->setText(QString::number(k + 1));
      Double_equil->show();
      Bc_equil->show();
    } else {
      Type->setText("Entrée Tout ou Rien UC");
      Num->setText(QString::number(k - 7));
      Double_equil->hide();
    }
  }

  const bool radio = b0 & 0x40;
  Button_enr->setEnabled(radio);
  Texte_enr->setVisible(radio);
  Label_integration->setVisible(!radio);
  ComboIntegration->setVisible(!radio);
  // Bit 0x20 of the first byte is what Affiche_etat_detecteur shows for a radio detector.
  if (radio) Affiche_etat_detecteur(Texte_enr, b0 & 0x20);

  // Tamper_EIB is reset on every call and only set when the loop also has an EIB tamper input.
  // Charge_boucle reads it right after Localise.
  Tamper_EIB = false;
  const int j = Variable_entree_EIB(Entree_EIB_boucle_al + n);
  if (j >= 0) {
    Type->setText("Entrée EIB");
    Num->setText(QString::number(j + 1));
    ComboIntegration->hide();
    Label_integration->hide();
    Bc_equil->hide();
    Double_equil->show();
    Tamper_EIB = Variable_entree_EIB(Entree_EIB_boucle_ap + n) >= 0;
  }
}

// Fiche and Description must be set before Localise and Liaisons_boucle->Charge, which read the
// selected record. n is 1-based while Boucle_choisie is 0-based.
void TForm_Inst_Boucle::Charge_boucle(int n) {
  Garde_chargement g(Chargement);
  Boucle_choisie = n - 1;
  Fiche = Fiche_boucle(Config_centrale, n);
  Description = QStringLiteral("Boucle de surveillance ") + QString::number(n) +
                QStringLiteral(" [") + Libelle(Config_centrale.Noms_boucles, n) + u']';
  Localise(n);

  Liaisons_boucle->Charge();
  fen_aux_tempo->Charge();
  Affiche_anti_conf(Anti_Conf->currentIndex());
  // Tamper validation is offered when bit 0x40 or 0x20 of the first byte is set, or when an EIB
  // tamper input exists.
  Valid_AP->setEnabled((Fiche[0] & 0x60) || Tamper_EIB);
  // Prolonged opening only applies to loops 1 to 12, matching the common panel.
  bc_ouv_prolongee->setVisible(n <= 12);
  bc_ouv_prolongee->setEnabled(n <= 12);

  // Every load resets these combos to a white background and re-enables all loop groups.
  for (QComboBox* c :
       {Indice_bc, ComboGroupe, ComboIntegration, ComboEjection, Anti_Conf, Action_Auto_Tech})
    Colore_fond(c, Qt::white);
  for (QWidget* w : std::initializer_list<QWidget*>{Action_Ent_Aut, DiversGroupBox, SirenesGroupBox,
                                                    Double_equil, fen_aux_tempo, fen_anti,
                                                    fen_gache, cadre_voc, Fen_EIB, Valid_bc})
    w->setEnabled(true);
}

// Index 1 selects the comfort text. Any other index, including -1, gets the zone cut text, which
// is applied to all eight Bc_A_G boxes.
void TForm_Inst_Boucle::Affiche_anti_conf(int index) {
  const QString aide = index == 1 ? QStringLiteral(
                                        "Dérogation en confort de la zone sur ouverture de la "
                                        "boucle")
                                  : QStringLiteral(
                                        "Coupure de la zone chauffage/climatisation sur "
                                        "ouverture de la boucle");
  for (QCheckBox* c : Bc_A_G) c->setToolTip(aide);
}
