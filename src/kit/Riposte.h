// Output-reaction editor: rows of 24 universal-output boxes with their bank
// choice, the ON / OFF / timed triple with its exclusion rules, and the
// Flags_riposte controls. Each page describes where a row's mask and bank bit
// lie (they differ per record) and the names of its controls.
//
//   Description_ligne d;
//   d.nom_cases = "AP_ON_aux_%1";       // boxes AP_ON_aux_1 .. AP_ON_aux_24
//   d.nom_banque = "AP_aux_ON";         // radios AP_aux_ON_1_24 / AP_aux_ON_25_48,
//                                       // captions Label_AP_aux_ON_1_12 / _13_24
//   d.masque = A_champ(&Image_centrale::Riposte_autoprotection);
//   d.banque = A_champ(&Image_centrale::Riposte_autoprotection, riposte::Banques);
//   d.bit_banque = riposte::Banque_on;
//   auto* on = new Ligne_universelles(d, Chargement);
//   ...
//   Triple_universelles(on, off, tempo);  // exclusion between the three rows
//   on->Charge();                          // load (page creation, selection)
#pragma once

#include <QGroupBox>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "kit/Liaisons_controles.h"
#include "kit/Page.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QRadioButton;

// Record Riposte_alarme (11 bytes): ON, OFF and timed masks, flags, banks.
namespace riposte {
constexpr int Masque_on = 0;
constexpr int Masque_off = 3;
constexpr int Masque_tempo = 6;
constexpr int Flags = 9;
constexpr int Banques = 10;
constexpr uint8_t Banque_on = 0x80;
constexpr uint8_t Banque_off = 0x40;
constexpr uint8_t Banque_tempo = 0x20;
}  // namespace riposte

struct Description_ligne {
  QString nom_cases;   // name of box t: nom_cases.arg(t)
  QString nom_banque;  // base name of the bank radios and line captions
  QString titre;       // caption of the row's frame
  QString nom_cadre;   // name of the row's frame (optional)
  Adresse masque;      // 3-byte Masque_universelles
  Adresse banque;      // byte holding the bank bit
  uint8_t bit_banque = 0;
  QString texte_survol;  // after the page's prefix, before the number
};

class Ligne_universelles : public QGroupBox {
  Q_OBJECT
 public:
  Ligne_universelles(const Description_ligne& d, Drapeau_chargement& chargement,
                     QWidget* parent = nullptr);

  QCheckBox* Case(int t) const { return cases_[t - 1]; }  // t = 1..24
  const std::array<QCheckBox*, 24>& Cases() const { return cases_; }
  QRadioButton* Bouton_1_24 = nullptr;
  QRadioButton* Bouton_25_48 = nullptr;
  QLabel* Label_1_12 = nullptr;
  QLabel* Label_13_24 = nullptr;
  // Room under the boxes for the page's own controls of this row.
  QGridLayout* Grille() const { return grille_; }

  // Bank shown by the radios, and bank stored in the record (0: 1-24).
  int Banque() const;
  int Banque_stockee() const;

  // Fills the boxes from the mask, then selects the bank radio and
  // re-captions the row; under the loading guard, writes nothing.
  void Charge();
  // The row's caption method: "1 à 12 :" / "13 à 24 :" or "25 à 36 :" /
  // "37 à 48 :" (the first caption moved 6 pixels left).
  void Affiche_label(int banque);
  // Hover texts of the boxes: prefix(), the row text, the output number (by
  // the stored bank) and " [" name "]".
  void Decrit(Survol& survol, std::function<QString()> prefixe, QFrame* panneau);

  // The row's handlers: a box clicked (its Tag t), a bank radio clicked.
  void Case_click(int t);
  void Banque_click(int banque);

  // Page additions, after every box change (false) or bank change (true).
  std::function<void(bool banque)> apres_changement;

  // Takes the row out of its triple's exclusion, or back in (a row hidden
  // because its bytes hold other data): a row out of it neither unticks the
  // other rows nor is unticked by them.
  void Exclusion(bool active) { exclusion_ = active; }

 private:
  friend struct Triple_universelles;
  Description_ligne d_;
  Drapeau_chargement& chargement_;
  std::array<QCheckBox*, 24> cases_{};
  QGridLayout* grille_ = nullptr;
  // Other rows of the triple, in the order they are checked: on a tick, then on a
  // bank change.
  std::vector<Ligne_universelles*> exclues_coche_;
  std::vector<Ligne_universelles*> exclues_banque_;
  bool exclusion_ = true;
};

// Within one bank an output is in at most one of ON, OFF and timed.
struct Triple_universelles {
  Triple_universelles(Ligne_universelles* on, Ligne_universelles* off, Ligne_universelles* tempo);
  Ligne_universelles* on;
  Ligne_universelles* off;
  Ligne_universelles* tempo;
  void Charge();
};

// Names of the controls of a Riposte_alarme triple; the rest of the
// description (mask and bank places) is standard, and so are the captions
// and the hover row texts unless the page gives its own (ON, OFF, timed).
struct Noms_triple {
  QString cases_on, banque_on;
  QString cases_off, banque_off;
  QString cases_tempo, banque_tempo;
  std::array<QString, 3> titres = {};
  std::array<QString, 3> textes_survol = {};
};
std::array<Description_ligne, 3> Lignes_riposte(int offset, const Noms_triple& n);

// Flags_riposte: call cycle combo ("Non", "Cycle 1".."Cycle 4") in bits 0-3,
// "Fin d'alarme :" bit 4, "Buzzer :" bit 5, "Sirène système extérieure :"
// bit 6, "Sirène système intérieure :" bit 7, in the frames
// " Renvoi téléphonique " and " Sirènes et buzzers " (or the page's caption).
struct Noms_flags {
  QString cycle, fin_alarme, buzzer, sirene_ext, sirene_int;
  QString texte_sirene_int = QStringLiteral("Sirène système intérieure :");
  QString titre_sirenes = QStringLiteral(" Sirènes et buzzers ");
};

class Editeur_flags_riposte {
 public:
  Editeur_flags_riposte(Liaisons& liaisons, Adresse octet, const Noms_flags& n);
  QGroupBox* Renvoi = nullptr;
  QGroupBox* Sirenes = nullptr;
  QComboBox* Cycle = nullptr;
  QCheckBox* Fin_alarme = nullptr;
  QCheckBox* Buzzer = nullptr;
  QCheckBox* Sirene_ext = nullptr;
  QCheckBox* Sirene_int = nullptr;
};
