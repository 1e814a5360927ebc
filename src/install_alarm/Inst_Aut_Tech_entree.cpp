// Automation and technical inputs page: loading of the selected input, the
// effects its source and type write on purpose, and the state of every
// control as the record and the source decide it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/Config_centrale.h"
#include "core/Fiche_aut_tech.h"
#include "core/Noms_points.h"
#include "install_alarm/Inst_Aut_Tech.h"
#include "kit/Barre_liee.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Riposte.h"
#include "kit/Valeurs_bits.h"

using namespace aut_tech;

namespace {

// Sets or clears the given bits of one byte and leaves its other bits as they are.
void Pose(uint8_t& octet, uint8_t bits, bool pose) {
  octet = pose ? uint8_t(octet | bits) : uint8_t(octet & ~bits);
}

// Captions and hints of the two scenario panels, by operating type.
struct Legendes {
  const char *un, *aide_un, *deux, *aide_deux;
};
// Indexed by operating type 0 to 3. An empty second caption goes with a hidden second scenario
// panel.
const Legendes Legendes_scenarios[4] = {
    {"Scénario sur Fermeture : ", "Scénario à lancer sur fermeture de l'interrupteur",
     "Scénario sur Ouverture : ", "Scénario à lancer sur ouverture de l'interrupteur"},
    {"Scénario sur appui : ", "Scénario à lancer au premier appui sur le poussoir", "", ""},
    {"Scénario sur premier appui : ", "Scénario à lancer au premier appui sur le poussoir",
     "Scénario sur deuxième appui : ", "Scénario à lancer au deuxième appui sur le poussoir"},
    {"Scénario sur index : ", "Scénario à lancer à l'index du compteur", "", ""}};

}  // namespace

void TForm_Inst_Aut_Tech::Largeur_legendes_scenarios() {
  // Wide enough for every caption: a change of type moves nothing.
  QStringList textes;
  for (const Legendes& l : Legendes_scenarios)
    textes << QString::fromUtf8(l.un) << QString::fromUtf8(l.deux);
  // Both labels get the width of the longest of all eight captions, including the empty ones.
  for (QLabel* l : {Label_scenar1, Label_scenar2}) Largeur_des_textes(l, textes);
}

int TForm_Inst_Aut_Tech::Type_stocke() const {
  // The type bits of the Fonctionnement byte, or 0 while no input is selected.
  return Fiche ? Fiche[Fonctionnement] & Bits_type : 0;
}

bool TForm_Inst_Aut_Tech::Type_connu() const {
  const int t = Type_stocke();
  // Types 0 to 2 are known for every input, and type 3 only for inputs below Compteurs. Any larger
  // stored value is unknown, so no type button is checked for it.
  return t <= 2 || (t == 3 && Entree_choisie < Compteurs);
}

void TForm_Inst_Aut_Tech::Select_ent_techClick() {
  const int i = Select_ent_tech->currentRow();
  // A row outside 0 to Nombre-1 is ignored, including -1 when the list has no current row.
  if (i < 0 || i >= Nombre) return;
  Garde_chargement g(Chargement);
  // Records and names use 1-based numbers, while the page keeps the 0-based index.
  const int n = i + 1;
  Entree_choisie = i;
  Fiche = Fiche_aut_tech(Config_centrale, n);
  Texte_entree = QStringLiteral("Automatisme/Technique ") + QString::number(n) +
                 QStringLiteral(" [") + Libelle(Config_centrale.Noms_aut_tech, n) + u']';
  Classe = sources::Classe_entree_aut_tech(Config_centrale, n);
  Regles_entree = Regles(Source_affichee(Config_centrale, n));
  // The effects are written before loading, so the controls show the corrected record.
  Applique_effets();
  Charge_entree();
  Affiche_source();
  Scenarios->Deselectionne();
  for (QWidget* w : std::initializer_list<QWidget*>{Localisation, PanelCentre, Valid_ent_tech})
    w->setEnabled(true);
}

// Writes the record. The scale bit is set as the source rules give it for the stored type, when
// they give one. For a known type, both hold bits are cleared unless the input is an alarm of type
// 0; an automation switch with Maintien_on set loses it here.
void TForm_Inst_Aut_Tech::Applique_effets() {
  const int type = Type_stocke();
  if (const auto technique = Echelle_appliquee(Regles_entree, type))
    Pose(Fiche[Mesure], Echelle_technique, *technique);
  // The hold bits are offered only for an alarm input of type switch.
  if (Type_connu() && !((Fiche[Mesure] & Alarme) && type == 0))
    Pose(Fiche[Fonctionnement], Maintien_on | Maintien_off, false);
}

void TForm_Inst_Aut_Tech::Charge_entree() {
  Garde_chargement g(Chargement);
  Triple_tech->Charge();
  Liaisons_entree->Charge();
  Scenarios->Affiche();
  // Runs last, because it reads the checked state of the hold boxes to title the rows.
  Applique();
}

void TForm_Inst_Aut_Tech::Affiche_source() {
  Type_module->setText(Regles_entree.type_module);
  Num_entree->setText(Regles_entree.num_entree);
  const QString x10 = Texte_X10(Classe.x10_cpl, Classe.x10_radio);
  X10->setText(x10);
  X10->setVisible(!x10.isEmpty());
  // Enrolment is offered only for a radio detector, and its status text comes from the Enregistree
  // bit.
  const bool radio = Fiche[Etat] & Detecteur_radio;
  Button_enr->setEnabled(radio);
  Texte_enr->setVisible(radio);
  if (radio) Affiche_etat_detecteur(Texte_enr, Fiche[Etat] & Enregistree);
}

void TForm_Inst_Aut_Tech::Applique() {
  // The guard keeps the setChecked calls below from running type_alClick or Type_automatClick,
  // which return while Chargement is set.
  if (!Fiche) return;
  Garde_chargement g(Chargement);
  const int type = Type_stocke();
  const bool alarme = Fiche[Mesure] & Alarme;
  (alarme ? type_al : Type_automat)->setChecked(true);
  GroupBox_Alarmes->setVisible(alarme);
  Applique_type(type, Type_connu(), alarme);
  Applique_seuil(type);
}

void TForm_Inst_Aut_Tech::Applique_type(int type, bool connu, bool alarme) {
  const bool compteur_possible = Entree_choisie < Compteurs;
  // The counter choice is shown only for inputs below Compteurs.
  Type_compteur->setVisible(compteur_possible);
  // An operating type this page does not offer for the input shows no choice.
  Types->setExclusive(false);
  for (QAbstractButton* b : Types->buttons()) b->setChecked(Types->id(b) == type && connu);
  Types->setExclusive(true);

  const bool compteur = connu && type == 3;
  const bool deux_etats = connu && type == 2;
  // The ON and OFF rows show for switch, two-state sequence or an unknown type, and hide for
  // push-button and counter.
  const bool lignes = !connu || type == 0 || type == 2;
  Ligne_universelles* on = Triple_tech->on;
  Ligne_universelles* off = Triple_tech->off;
  on->setVisible(lignes);
  off->setVisible(lignes);
  // The counter keeps its own fields in the bytes of the hidden rows.
  on->Exclusion(!compteur);
  off->Exclusion(!compteur);

  // Same rule as Applique_effets: the hold boxes are usable only for an alarm input of type
  // switch.
  const bool maintien = alarme && type == 0;
  ON_aux_maintien->setEnabled(maintien);
  OFF_aux_maintien->setEnabled(maintien);
  // In a two-state sequence, both rows are ON actions, one for the first press and one for the
  // second.
  if (deux_etats) {
    on->setTitle(QStringLiteral(" Action Universelles ON (1er appui) "));
    off->setTitle(QStringLiteral(" Action Universelles ON (2ème appui) "));
    on->setToolTip(
        QStringLiteral("Action ON sur les universelles cochées (état des sorties au 1er appui)"));
    off->setToolTip(
        QStringLiteral("Action ON sur les universelles cochées (état des sorties au 2ème appui)"));
  } else {
    const bool forcage_on = ON_aux_maintien->isChecked(),
               forcage_off = OFF_aux_maintien->isChecked();
    // A checked hold box turns the row into a forcing row; alarm titles differ only by a trailing
    // space.
    on->setTitle(forcage_on ? QStringLiteral(" Forçage Universelles ON ")
                 : alarme   ? QStringLiteral(" Action Universelles ON ")
                            : QStringLiteral(" Action Universelles ON"));
    off->setTitle(forcage_off ? QStringLiteral(" Forçage Universelles OFF ")
                  : alarme    ? QStringLiteral(" Action Universelles OFF ")
                              : QStringLiteral(" Action Universelles OFF"));
    on->setToolTip(QStringLiteral(
        "Action en marche des sorties universelles cochées en dépassement de seuil"));
    off->setToolTip(QStringLiteral(
        "Action à l'arrêt des sorties universelles cochées en dépassement de seuil"));
  }

  const bool second = lignes;
  Label_scenar2->setVisible(second);
  Scenar2->setVisible(second);
  // An unknown type uses the switch captions. For example, a stored 3 on an input at or above
  // Compteurs shows both panels captioned for closing and opening.
  const Legendes& l = Legendes_scenarios[connu ? type : 0];
  Label_scenar1->setText(QString::fromUtf8(l.un));
  Scenar1->setToolTip(QString::fromUtf8(l.aide_un));
  Label_scenar2->setText(QString::fromUtf8(l.deux));
  Scenar2->setToolTip(QString::fromUtf8(l.aide_deux));

  // Fast counting when on/off input n carries input n.
  const bool rapide =
      compteur &&
      Config_centrale.Affect_entrees[sources::Nb_entrees_analogiques + Entree_choisie] ==
          sources::Base_entree_aut_tech + Entree_choisie + 1;
  // All the counter fields appear only when the counter type is stored and known.
  for (QWidget* w : std::initializer_list<QWidget*>{RAZ_cp, Label_index_cp, Index_cp,
                                                    Label_index_reel, Index_reel, lbl_unite_cp,
                                                    combo_unite_cp, Label_mult_cp, combo_mult_cp})
    w->setVisible(compteur);
  Cp_rapide->setVisible(rapide);
}

void TForm_Inst_Aut_Tech::Applique_seuil(int type) {
  const Regles_source& r = Regles_entree;
  // The source rules, the scale bit and the type decide which threshold controls are usable and
  // which kind of value is shown.
  const Etat_seuil e = Etat_du_seuil(r, Fiche[Mesure] & Echelle_technique, type);
  GroupBox_Seuil->setVisible(r.groupe_seuil);
  Echelle_tech->setEnabled(e.technique_active);
  echelle_temp->setEnabled(e.temperature_active);
  Contact_NF->setEnabled(e.contacts_actifs);
  Contact_NO->setEnabled(e.contacts_actifs);
  Type_poussoir->setEnabled(e.poussoirs_actifs);
  Type_seq_2_etat->setEnabled(e.poussoirs_actifs);

  const Forme_seuil f = Forme(e.genre);
  const bool visible = e.genre != Genre_seuil::Tout_ou_rien;
  Val_Seuil->setVisible(visible);
  Reglage_seuil_Scroll->setVisible(visible);
  // The threshold controls can be visible but not adjustable when the form gives no value.
  Reglage_seuil_Scroll->setEnabled(f.valeur);
  Val_Seuil->setToolTip(Aide_seuil(e.genre));
  const Adresse a = A_fiche(Fiche, Octets_seuil);
  const auto texte = [g = e.genre](int v) { return Texte_seuil(g, v); };
  // Kept so that Contact writes the threshold in the same form that is displayed.
  Genre_affiche = e.genre;
  // The threshold bytes are read as a full 10-bit value or as an 8-on-10-bit value, from 0 to the
  // form's maximum.
  Seuil->Definit(f.dix_bits ? Valeur_10_bits(a, 0, f.maximum, texte)
                            : Valeur_8_sur_10_bits(a, 0, f.maximum, texte),
                 true);

  // The integration caption appears for either kind, but each combo appears only for its own kind,
  // time or frames.
  Label_integration->setVisible(r.integration != Integration::Aucune);
  ComboIntegration->setVisible(r.integration == Integration::Temps);
  ComboIntegrationOregon->setVisible(r.integration == Integration::Trames);
}

// --- Handlers with effects ---

void TForm_Inst_Aut_Tech::type_alClick() {
  if (Chargement || !Fiche) return;
  Fiche[Mesure] |= Alarme;
  // The hold bits survive only for a switch, which is where they are offered.
  if (Type_connu() && Type_stocke() != 0)
    Pose(Fiche[Fonctionnement], Maintien_on | Maintien_off, false);
  Charge_entree();
}

void TForm_Inst_Aut_Tech::Type_automatClick() {
  if (Chargement || !Fiche) return;
  Fiche[Mesure] &= uint8_t(~Alarme);
  // Hold bits need an alarm input, so leaving alarm clears them for any known type.
  if (Type_connu()) Pose(Fiche[Fonctionnement], Maintien_on | Maintien_off, false);
  Charge_entree();
}

void TForm_Inst_Aut_Tech::Type_click(int type) {
  if (Chargement || !Fiche || type < 0 || type > 3) return;
  // The counter type is refused for inputs that have no counter.
  if (type == 3 && Entree_choisie >= Compteurs) return;
  // Only the type bits change; the other bits of Fonctionnement are kept.
  Fiche[Fonctionnement] = uint8_t((Fiche[Fonctionnement] & ~Bits_type) | type);
  if (const auto technique = Echelle_appliquee(Regles_entree, type))
    Pose(Fiche[Mesure], Echelle_technique, *technique);
  // Reloaded: the rows shown again read what the counter fields wrote.
  Charge_entree();
}

void TForm_Inst_Aut_Tech::Contact(bool ferme) {
  if (Chargement || !Fiche) return;
  // The contact value of the displayed form is written in that form's width and range, so the
  // threshold matches what Applique_seuil shows.
  const int v = Forme(Genre_affiche).contact;
  const Forme_seuil f = Forme(Genre_affiche);
  (f.dix_bits ? Valeur_10_bits(A_fiche(Fiche, Octets_seuil), 0, f.maximum, {})
              : Valeur_8_sur_10_bits(A_fiche(Fiche, Octets_seuil), 0, f.maximum, {}))
      .ecrit(v);
  // Normally closed sets Sens_superieur, and normally open clears it.
  Pose(Fiche[Mesure], Sens_superieur, ferme);
  Charge_entree();
}

void TForm_Inst_Aut_Tech::Bouton_NFClick() { Contact(true); }
void TForm_Inst_Aut_Tech::Contact_NOClick() { Contact(false); }
