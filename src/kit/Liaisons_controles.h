// Bound controls: a control that only mirrors one field of Config_centrale
// is declared once with the field's place, and this class loads it (under the
// page's loading guard) and writes it back on the user's change.
//
//   Liaisons l(Chargement, this);
//   l.Bit(Valid_bc, A_fiche(Fiche, 0), 7);
//   l.Champ(ComboGroupe, A_fiche(Fiche, 0), 0, 4);
//   l.Masque(Zones, A_fiche(Fiche, 6), 8);
//   ...
//   { Garde_chargement g(Chargement); l.Charge(); }   // or l.Charge() alone
//
// Bound combo and spin boxes take no wheel turn while they lack the focus
// (kit/Molette.h): scrolling the page never edits them.
// Writes come from user signals only (clicked, activated, editingFinished...):
// loading never writes. Every write leaves the other bits of its byte as they
// were. A field whose address is null (no record selected) is neither loaded
// nor written. A typed value that is not stored is replaced by the stored one.
//
// Enabled and shown states that one rule decides both on loading and on a
// change are declared too, and follow every loading and every bound write:
//   l.Actif_si(Der_Conf_10, [this] { return Fiche && (Fiche[7] & 0x40); });
#pragma once

#include <QObject>
#include <QString>
#include <QValidator>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Config_centrale.h"

class Drapeau_chargement;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QWidget;

// Place of a field: a function giving its first byte, so that a binding can
// follow the record of the selected element.
using Adresse = std::function<uint8_t*()>;
// Byte `offset` of the image.
Adresse A_config(int offset);
// Byte `octet` of the named field `champ` of the image:
// A_champ(&Image_centrale::Regulation_vanne), A_champ(&Image_centrale::Groupes, 19 * n).
template <std::size_t N>
Adresse A_champ(uint8_t (Image_centrale::*champ)[N], int octet = 0) {
  return A_config(Decalage(champ) + octet);
}
// Byte `octet` of the record that `fiche` points to (none while it is null).
Adresse A_fiche(uint8_t* const& fiche, int octet);

// Number shown on a scale: shown = raw x facteur + origine, raw in min..max,
// `octets` big-endian bytes. A typed value outside the range is refused (the
// control shows the stored value again) or brought to the nearest bound; it is
// never stored cut to the field's width.
enum class Hors_plage { Refuse, Borne };
struct Echelle {
  int octets = 1;
  int64_t min = 0;
  int64_t max = 255;
  double facteur = 1;
  double origine = 0;
  int decimales = 0;  // shown with a comma
  Hors_plage hors_plage = Hors_plage::Refuse;
  std::function<void()> sur_refus = {};  // e.g. the page's message, after the refusal
};
// Raw value to its text, and a typed text (comma or point) to the raw value:
// false when it is no number or, with Refuse, out of range.
QString Texte_echelle(const Echelle& e, int64_t brut);
bool Lit_echelle(const Echelle& e, const QString& texte, int64_t* brut);
// Raw value of `octets` big-endian bytes, and its write.
int64_t Lit_brut(const uint8_t* p, int octets);
void Ecrit_brut(uint8_t* p, int octets, int64_t v);

// Accepts only texts Windows-1252 can encode, within `taille` bytes.
class Validateur_cp1252 : public QValidator {
 public:
  Validateur_cp1252(int taille, QObject* parent) : QValidator(parent), taille_(taille) {}
  State validate(QString& texte, int&) const override;

 private:
  int taille_;
};

// A text edit whose text goes to a single-byte record of `longueur`
// characters at most: a key or a paste that would pass that length, or a
// character the record cannot hold, is refused whole and told beside the
// edit (never cut, never shown without being kept).
void Regle_texte_enregistre(QLineEdit* e, int longueur);

class Liaisons : public QObject {
  Q_OBJECT
 public:
  using Apres = std::function<void()>;
  Liaisons(Drapeau_chargement& chargement, QObject* parent);

  // Check box <-> bit (0 = lowest) of a byte.
  void Bit(QCheckBox* c, Adresse a, int bit, Apres apres = {});
  // Check box <-> a flag byte: ticked when the byte is not 0; a click writes 1
  // or 0 into the whole byte.
  void Drapeau(QCheckBox* c, Adresse a, Apres apres = {});
  // Check box <-> item (from 1) of a big-endian mask of `largeur` bits (8,
  // 16, 24, 32 or 48), the item given at each use (e.g. the selected loop).
  void Item(QCheckBox* c, Adresse a, int largeur, std::function<int()> item, Apres apres = {});
  // Row of boxes <-> a whole mask: box i is item i + 1, which is also its Tag.
  void Masque(const std::vector<QCheckBox*>& cases, Adresse a, int largeur,
              std::function<void(int item)> apres = {});
  // Combo index <-> bits bas..bas+largeur-1 of a byte (a whole byte: 0, 8).
  void Champ(QComboBox* c, Adresse a, int bas, int largeur, Apres apres = {});
  // Combo item <-> the value of bits bas..bas+largeur-1 that the item carries
  // as its data (c->addItem(texte, valeur)); a stored value that no item
  // carries shows no item and stays as it is.
  void Champ_valeurs(QComboBox* c, Adresse a, int bas, int largeur, Apres apres = {});
  // Buttons of a group <-> the bits `masque` of a byte: a button's id is
  // what it writes in them (a value of the field, or one bit of several).
  // Loading checks the button with the largest id whose bits are all set,
  // none when no button fits.
  void Groupe_radio(QButtonGroup* g, Adresse a, uint8_t masque, Apres apres = {});
  // Radio pair <-> one bit: `zero` clears it, `un` sets it.
  void Choix_bit(QRadioButton* zero, QRadioButton* un, Adresse a, int bit, Apres apres = {});
  // Number typed in an edit, stored when confirmed (Enter or leaving it).
  void Nombre(QLineEdit* e, Adresse a, const Echelle& echelle, Apres apres = {});
  // Number in a spin box (integer steps of the scale), stored when confirmed.
  void Nombre(QSpinBox* s, Adresse a, const Echelle& echelle, Apres apres = {});
  // Text slot of `taille` bytes (characters, then a zero; the bytes after the
  // zero kept). What is typed is stored by Enter and whenever the edit is
  // left changed, whatever takes the focus (Tab, a click on another item or
  // page, a menu); the slot is the one the address gives then, so a page
  // that changes its record on a click elsewhere stores into the record the
  // text was typed for. Escape shows the stored text again and stores
  // nothing. A text too long for the slot or with a character Windows-1252
  // lacks cannot be typed and is never stored.
  void Texte(QLineEdit* e, Adresse a, int taille, Apres apres = {});
  // Stores the text of `e`, bound by Texte, as Enter does (an "OK" button).
  void Valide(QLineEdit* e);
  // Byte as two upper-case hexadecimal digits in a masked edit; each change
  // of the text stores the byte.
  void Hexa(QLineEdit* e, Adresse a, Apres apres = {});

  // Time picker ("HH:mm") <-> an hour in bits 4-0 of one byte and a minute in
  // bits 5-0 of another, the other bits of both kept; stored when confirmed
  // or stepped. A stored time out of range shows as 23:59 at most and is
  // never written back by loading.
  void Heure(QTimeEdit* t, Adresse heure, Adresse minute, Apres apres = {});

  // Enabled (or shown) state of `w` and of its caption `legende` given by
  // `regle`, evaluated after each Charge() and after every bound write.
  void Actif_si(QWidget* w, std::function<bool()> regle, QWidget* legende = nullptr);
  void Visible_si(QWidget* w, std::function<bool()> regle, QWidget* legende = nullptr);
  // Evaluates the rules again (after a write of the page's own handlers).
  void Applique_regles();

  // Fills every bound control from the image, under the guard, then applies
  // the rules.
  void Charge();
  // A loader of a control bound elsewhere (a bound bar, the twilight
  // choice), run by Charge() with the others.
  void Ajoute_chargeur(std::function<void()> chargeur);
  // The guard is set: bound controls store nothing.
  bool En_chargement() const { return Charge_en_cours(); }
  Drapeau_chargement& Chargement() const { return chargement_; }

 private:
  void Case_octet(QCheckBox* c, Adresse a, std::function<bool(uint8_t)> coche,
                  std::function<uint8_t(uint8_t, bool)> ecrit, Apres apres);
  bool Charge_en_cours() const;
  // After a bound write: the binding's own follow-up, then the rules.
  void Ecrit_fait(const Apres& apres);
  // Reloads one control under the guard (a refused or adjusted entry).
  void Recharge(const std::function<void()>& chargeur);
  bool eventFilter(QObject* o, QEvent* e) override;
  Drapeau_chargement& chargement_;
  std::vector<std::function<void()>> chargeurs_;
  struct Lien_texte {
    QLineEdit* edit;
    std::function<void()> stocke;
    std::function<void()> charge;
  };
  std::vector<Lien_texte> textes_;
  std::vector<std::function<void()>> regles_;
};
