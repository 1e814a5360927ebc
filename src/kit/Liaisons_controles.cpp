/*
 * Binds widgets to bytes of the configuration image or of a selected record. Each binding method
 * adds a loader to chargeurs_ that copies the bytes into the control, and connects a user signal
 * to a writer that changes only its own bits. A writer returns early while the shared loading
 * guard is set or while the address gives null; otherwise it ends in Ecrit_fait. Charge runs every
 * loader under the guard and then the rules in regles_. An entry that is refused or adjusted is
 * shown again through Recharge, which reloads that one control under the guard so that the reload
 * writes nothing.
 */
#include "kit/Liaisons_controles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Texte_champ.h"
#include "kit/Molette.h"
#include "kit/Page.h"
#include "kit/Saisie_masquee.h"

// Octets_config() is called at each use of the address, not once when the binding is made.
Adresse A_config(int offset) {
  return [offset] { return Octets_config() + offset; };
}

// fiche is captured by reference, so each call reads the pointer's current value and the binding
// follows the page's selected record. The pointer variable must outlive the binding; while it is
// null, the address is null and the binding is skipped.
Adresse A_fiche(uint8_t* const& fiche, int octet) {
  return [&fiche, octet]() -> uint8_t* { return fiche ? fiche + octet : nullptr; };
}

// --- Numbers on a scale ---

int64_t Lit_brut(const uint8_t* p, int octets) {
  // Reads big-endian: bytes {0x01, 0x02} with octets 2 give 0x0102 = 258. With octets 0 the result
  // is 0.
  int64_t v = 0;
  for (int i = 0; i < octets; ++i) v = (v << 8) | p[i];
  return v;
}

// Fills the bytes from the last to the first, so 258 over 2 bytes gives {0x01, 0x02}. Bits above
// octets*8 are dropped, which is why Lit_echelle keeps the raw value within min..max.
void Ecrit_brut(uint8_t* p, int octets, int64_t v) {
  for (int i = octets - 1; i >= 0; --i) {
    p[i] = uint8_t(v & 0xFF);
    v >>= 8;
  }
}

QString Texte_echelle(const Echelle& e, int64_t brut) {
  // With facteur 0.5, origine -40, decimales 1 and raw 100, this gives 10.0, which becomes the
  // text "10,0".
  const double v = double(brut) * e.facteur + e.origine;
  QString t = QString::number(v, 'f', e.decimales);
  t.replace(u'.', u',');
  return t;
}

bool Lit_echelle(const Echelle& e, const QString& texte, int64_t* brut) {
  QString t = texte.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  // A factor of 0 would divide by zero below, so it counts as unreadable, as do NaN and infinity.
  if (!ok || !std::isfinite(v) || e.facteur == 0) return false;
  // Rounds to the nearest raw step: with the same scale, "10,2" gives (10.2 + 40) / 0.5 = 100.4,
  // which becomes raw 100.
  const double r = std::round((v - e.origine) / e.facteur);
  if (r < double(e.min) || r > double(e.max)) {
    if (e.hors_plage == Hors_plage::Refuse) return false;
    *brut = r < double(e.min) ? e.min : e.max;
    return true;
  }
  *brut = int64_t(r);
  return true;
}

// --- Text slots ---

QValidator::State Validateur_cp1252::validate(QString& texte, int&) const {
  bool ok = false;
  const QByteArray b = Vers_cp1252(texte, &ok);
  // taille_ counts the closing zero, so the encoded text may hold at most taille_ - 1 bytes.
  // Returning Invalid rather than Intermediate makes the edit reject the key outright.
  if (!ok || b.size() > taille_ - 1) return Invalid;
  return Acceptable;
}

void Regle_texte_enregistre(QLineEdit* e, int longueur) {
  e->setMaxLength(longueur);
  // Passes longueur + 1 because the validator counts the record's zero byte.
  e->setValidator(new Validateur_cp1252(longueur + 1, e));
  const QString trop_long = QStringLiteral("%1 caractères au plus").arg(longueur);
  const QString illisible = QStringLiteral("Ce caractère ne peut pas être enregistré");
  QObject::connect(e, &QLineEdit::inputRejected, e, [e, trop_long, illisible] {
    // Picks the message: when the text without its selection already fills maxLength, the refused
    // key was one too many. Otherwise the validator refused an unencodable character.
    const bool plein = e->text().size() - e->selectedText().size() >= e->maxLength();
    Signale_refus(e, plein ? trop_long : illisible);
  });
  Detourne_collage(e, [e, trop_long](const QString& colle) {
    QString texte = e->text();
    const bool selection = e->hasSelectedText();
    // Builds the text the paste would produce, replacing the selection or inserting at the cursor,
    // so the length is checked before anything is inserted and the paste is kept whole or not at
    // all.
    texte.replace(selection ? e->selectionStart() : e->cursorPosition(),
                  selection ? e->selectedText().size() : 0, colle);
    const QString refus = QStringLiteral(" : le texte collé n'a pas été pris");
    if (texte.size() > e->maxLength()) {
      Signale_refus(e, trop_long + refus);
      return;
    }
    if (!Encodable_cp1252(colle)) {
      Signale_refus(e, QStringLiteral("Un caractère collé ne peut pas être enregistré") + refus);
      return;
    }
    e->insert(colle);
  });
}

// --- Masks by width ---

namespace {

// One row per supported mask width, giving that width's test and write functions.
struct Largeur_masque {
  int bits;
  int (*test)(int, const uint8_t*);
  void (*ecrit)(int, int, uint8_t*);
};
constexpr Largeur_masque Largeurs[] = {{8, Test_bit8, Ecrit_bit8},
                                       {16, Test_bit16, Ecrit_bit16},
                                       {24, Test_bit24, Ecrit_bit24},
                                       {32, Test_bit32, Ecrit_bit32},
                                       {48, Test_bit48, Ecrit_bit48}};

// Returns null for a width not in the table. Test_item then reports the item unset, and Ecrit_item
// writes nothing.
const Largeur_masque* Largeur(int bits) {
  for (const Largeur_masque& l : Largeurs)
    if (l.bits == bits) return &l;
  return nullptr;
}

int Test_item(int largeur, int index, const uint8_t* m) {
  const Largeur_masque* l = Largeur(largeur);
  return l ? l->test(index, m) : 0;
}

void Ecrit_item(int largeur, int drapeau, int item, uint8_t* m) {
  if (const Largeur_masque* l = Largeur(largeur)) l->ecrit(drapeau, item, m);
}

// With bas 4 and largeur 3, this gives (8 - 1) << 4 = 0x70.
uint8_t Masque_champ(int bas, int largeur) { return uint8_t(((1u << largeur) - 1u) << bas); }

}  // namespace

// --- Liaisons ---

Liaisons::Liaisons(Drapeau_chargement& chargement, QObject* parent)
    : QObject(parent), chargement_(chargement) {}

// The flag is shared with the page, so a load the page does under its own guard also silences
// these writers.
bool Liaisons::Charge_en_cours() const { return chargement_.actif(); }

void Liaisons::Charge() {
  // The guard lives until the end of the function: the signals that the loaders' setChecked and
  // setText emit reach writers that return early, and the rules also run under it.
  Garde_chargement g(chargement_);
  for (auto& c : chargeurs_) c();
  Applique_regles();
}

void Liaisons::Recharge(const std::function<void()>& chargeur) {
  Garde_chargement g(chargement_);
  chargeur();
}

// The follow-up runs first, so the rules see whatever it changed.
void Liaisons::Ecrit_fait(const Apres& apres) {
  if (apres) apres();
  Applique_regles();
}

void Liaisons::Applique_regles() {
  for (auto& r : regles_) r();
}

void Liaisons::Actif_si(QWidget* w, std::function<bool()> regle, QWidget* legende) {
  // regle is evaluated once per pass, so the control and its caption always get the same state.
  regles_.push_back([w, regle, legende] {
    const bool actif = regle();
    w->setEnabled(actif);
    if (legende) legende->setEnabled(actif);
  });
}

void Liaisons::Visible_si(QWidget* w, std::function<bool()> regle, QWidget* legende) {
  regles_.push_back([w, regle, legende] {
    const bool visible = regle();
    w->setVisible(visible);
    if (legende) legende->setVisible(visible);
  });
}

void Liaisons::Ajoute_chargeur(std::function<void()> chargeur) {
  chargeurs_.push_back(std::move(chargeur));
}

// Shared by Bit and Drapeau. coche maps the byte to the box's state, and ecrit returns the new
// byte from the old byte and the box's state.
void Liaisons::Case_octet(QCheckBox* c, Adresse a, std::function<bool(uint8_t)> coche,
                          std::function<uint8_t(uint8_t, bool)> ecrit, Apres apres) {
  chargeurs_.push_back([c, a, coche] {
    if (uint8_t* p = a()) c->setChecked(coche(*p));
  });
  // clicked comes only from the user; setChecked in the loader does not emit it.
  connect(c, &QCheckBox::clicked, this, [this, c, a, ecrit, apres] {
    uint8_t* p = a();
    if (Charge_en_cours() || !p) return;
    *p = ecrit(*p, c->isChecked());
    Ecrit_fait(apres);
  });
}

void Liaisons::Bit(QCheckBox* c, Adresse a, int bit, Apres apres) {
  const uint8_t m = uint8_t(1u << bit);
  Case_octet(
      c, a, [m](uint8_t v) { return (v & m) != 0; },
      [m](uint8_t v, bool coche) { return coche ? uint8_t(v | m) : uint8_t(v & ~m); }, apres);
}

void Liaisons::Drapeau(QCheckBox* c, Adresse a, Apres apres) {
  Case_octet(
      c, a, [](uint8_t v) { return v != 0; },
      [](uint8_t, bool coche) { return uint8_t(coche ? 1 : 0); }, apres);
}

void Liaisons::Item(QCheckBox* c, Adresse a, int largeur, std::function<int()> item, Apres apres) {
  // item() is called at each load and each click, so the box follows whatever item is current
  // then.
  chargeurs_.push_back([c, a, largeur, item] {
    if (uint8_t* p = a()) c->setChecked(Test_item(largeur, item() - 1, p) != 0);
  });
  connect(c, &QCheckBox::clicked, this, [this, c, a, largeur, item, apres] {
    uint8_t* p = a();
    if (Charge_en_cours() || !p) return;
    Ecrit_item(largeur, c->isChecked(), item(), p);
    Ecrit_fait(apres);
  });
}

void Liaisons::Masque(const std::vector<QCheckBox*>& cases, Adresse a, int largeur,
                      std::function<void(int)> apres) {
  for (int i = 0; i < int(cases.size()); ++i) {
    QCheckBox* c = cases[i];
    const int item = i + 1;
    // The Tag property is set to the item number, from 1.
    c->setProperty("Tag", item);
    chargeurs_.push_back([c, a, largeur, item] {
      if (uint8_t* p = a()) c->setChecked(Test_item(largeur, item - 1, p) != 0);
    });
    connect(c, &QCheckBox::clicked, this, [this, c, a, largeur, item, apres] {
      uint8_t* p = a();
      if (Charge_en_cours() || !p) return;
      Ecrit_item(largeur, c->isChecked(), item, p);
      // This follow-up takes the clicked item as an argument, so the rules are applied here
      // directly rather than through Ecrit_fait.
      if (apres) apres(item);
      Applique_regles();
    });
  }
}

void Liaisons::Champ(QComboBox* c, Adresse a, int bas, int largeur, Apres apres) {
  const uint8_t m = Masque_champ(bas, largeur);
  Protege_molette(c);
  chargeurs_.push_back([c, a, bas, m] {
    // The index is the field's value: with mask 0x70 and byte 0x35, (0x30) >> 4 gives index 3.
    if (uint8_t* p = a()) c->setCurrentIndex((*p & m) >> bas);
  });
  connect(c, &QComboBox::activated, this, [this, a, bas, m, apres](int index) {
    uint8_t* p = a();
    // Refuses an index that does not fit the field: with bas 4 and largeur 3, index 8 gives 0x80,
    // which lies outside 0x70.
    if (Charge_en_cours() || !p || index < 0 || ((index << bas) & ~m)) return;
    *p = uint8_t((*p & ~m) | (index << bas));
    Ecrit_fait(apres);
  });
}

void Liaisons::Champ_valeurs(QComboBox* c, Adresse a, int bas, int largeur, Apres apres) {
  const uint8_t m = Masque_champ(bas, largeur);
  Protege_molette(c);
  chargeurs_.push_back([c, a, bas, m] {
    // findData returns -1 when no item carries the value, so no item is shown and the byte is left
    // alone.
    if (uint8_t* p = a()) c->setCurrentIndex(c->findData(int((*p & m) >> bas)));
  });
  connect(c, &QComboBox::activated, this, [this, c, a, bas, m, apres](int index) {
    uint8_t* p = a();
    bool ok = false;
    const int v = c->itemData(index).toInt(&ok);
    // The item's data must be a non-negative int that fits the field, or nothing is written.
    if (Charge_en_cours() || !p || !ok || v < 0 || ((v << bas) & ~m)) return;
    *p = uint8_t((*p & ~m) | (v << bas));
    Ecrit_fait(apres);
  });
}

void Liaisons::Groupe_radio(QButtonGroup* g, Adresse a, uint8_t masque, Apres apres) {
  chargeurs_.push_back([g, a, masque] {
    uint8_t* p = a();
    if (!p) return;
    const int v = *p & masque;
    QAbstractButton* choisi = nullptr;
    int meilleur = -1;
    for (QAbstractButton* b : g->buttons()) {
      const int id = g->id(b);
      // A button fits when all of its id's bits are set in the value. With masque 0x0C, byte 0x0C
      // and ids 4, 8 and 12, all three fit and 12 is chosen; with byte 0x04, only 4 fits (and 0,
      // if present).
      if (id >= 0 && (id & ~v) == 0 && id > meilleur) {
        meilleur = id;
        choisi = b;
      }
    }
    if (choisi) {
      choisi->setChecked(true);
    } else if (QAbstractButton* coche = g->checkedButton()) {
      // An exclusive group does not let its checked button be cleared, so exclusivity is lifted
      // just long enough to show no choice.
      const bool exclusif = g->exclusive();
      g->setExclusive(false);
      coche->setChecked(false);
      g->setExclusive(exclusif);
    }
  });
  connect(g, &QButtonGroup::idClicked, this, [this, a, masque, apres](int id) {
    uint8_t* p = a();
    // The id replaces all the bits of masque; an id with bits outside it is ignored.
    if (Charge_en_cours() || !p || id < 0 || (id & ~masque)) return;
    *p = uint8_t((*p & ~masque) | id);
    Ecrit_fait(apres);
  });
}

void Liaisons::Choix_bit(QRadioButton* zero, QRadioButton* un, Adresse a, int bit, Apres apres) {
  const uint8_t m = uint8_t(1u << bit);
  chargeurs_.push_back([zero, un, a, m] {
    // The set bit checks un and a clear bit checks zero; the exclusive pair unchecks the other
    // button.
    if (uint8_t* p = a()) ((*p & m) ? un : zero)->setChecked(true);
  });
  auto ecrit = [this, a, m, apres](bool pose) {
    uint8_t* p = a();
    if (Charge_en_cours() || !p) return;
    *p = pose ? uint8_t(*p | m) : uint8_t(*p & ~m);
    Ecrit_fait(apres);
  };
  connect(zero, &QRadioButton::clicked, this, [ecrit] { ecrit(false); });
  connect(un, &QRadioButton::clicked, this, [ecrit] { ecrit(true); });
}

void Liaisons::Nombre(QLineEdit* e, Adresse a, const Echelle& echelle, Apres apres) {
  auto charge = [e, a, echelle] {
    if (uint8_t* p = a()) e->setText(Texte_echelle(echelle, Lit_brut(p, echelle.octets)));
  };
  chargeurs_.push_back(charge);
  connect(e, &QLineEdit::editingFinished, this, [this, e, a, echelle, apres, charge] {
    uint8_t* p = a();
    if (Charge_en_cours() || !p) return;
    int64_t brut = 0;
    if (!Lit_echelle(echelle, e->text(), &brut)) {
      // A refused entry shows the stored value again before sur_refus runs, so a message from it
      // appears beside the restored text.
      Recharge(charge);
      if (echelle.sur_refus) echelle.sur_refus();
      return;
    }
    Ecrit_brut(p, echelle.octets, brut);
    // Reloading after the write shows the normalised text: "10" becomes "10,0", and a clamped
    // entry shows its bound.
    Recharge(charge);
    Ecrit_fait(apres);
  });
}

void Liaisons::Nombre(QSpinBox* s, Adresse a, const Echelle& echelle, Apres apres) {
  // The range is in shown units, cut to int: min 0, max 255, facteur 0.5 and origine -40 give
  // -40..87, since 87.5 is truncated.
  s->setRange(int(echelle.min * echelle.facteur + echelle.origine),
              int(echelle.max * echelle.facteur + echelle.origine));
  s->setKeyboardTracking(false);
  Protege_molette(s);
  // Borne moves an out-of-range typed value to the nearest bound; Refuse returns it to the
  // previous value.
  s->setCorrectionMode(echelle.hors_plage == Hors_plage::Borne
                           ? QAbstractSpinBox::CorrectToNearestValue
                           : QAbstractSpinBox::CorrectToPreviousValue);
  chargeurs_.push_back([s, a, echelle] {
    if (uint8_t* p = a())
      s->setValue(int(Lit_brut(p, echelle.octets) * echelle.facteur + echelle.origine));
  });
  // With keyboard tracking off, this fires on a confirmed entry or a step; it also fires on
  // setValue in the loader, where the guard stops it. The value goes back to raw through the same
  // text parser.
  connect(s, &QSpinBox::valueChanged, this, [this, a, echelle, apres](int v) {
    uint8_t* p = a();
    if (Charge_en_cours() || !p) return;
    int64_t brut = 0;
    if (!Lit_echelle(echelle, QString::number(v), &brut)) return;
    Ecrit_brut(p, echelle.octets, brut);
    Ecrit_fait(apres);
  });
}

void Liaisons::Texte(QLineEdit* e, Adresse a, int taille, Apres apres) {
  // taille includes the zero byte, so the edit takes taille - 1 characters.
  Regle_texte_enregistre(e, taille - 1);
  auto charge = [e, a, taille] {
    if (uint8_t* p = a()) e->setText(Lit_texte(p, std::size_t(taille)));
  };
  chargeurs_.push_back(charge);
  auto stocke = [this, e, a, taille, apres, charge] {
    // The address is read when the text is stored, not when it was typed.
    uint8_t* p = a();
    if (Charge_en_cours() || !p) return;
    // Stored once: leaving the edit afterwards stores nothing more.
    e->setModified(false);
    // A non-Ok result writes nothing here; the stored text is shown again.
    if (Ecrit_texte(p, std::size_t(taille), e->text()) != Ecriture_texte::Ok) {
      Recharge(charge);
      return;
    }
    Ecrit_fait(apres);
  };
  // Kept so that Valide and Escape in eventFilter can reach this edit's store and reload.
  textes_.push_back({e, stocke, [this, charge] { Recharge(charge); }});
  // Enter stores even an unchanged text; leaving stores a changed one.
  connect(e, &QLineEdit::returnPressed, this, stocke);
  connect(e, &QLineEdit::editingFinished, this, [e, stocke] {
    if (e->isModified()) stocke();
  });
  e->installEventFilter(this);
  // The entry is dropped when the edit is destroyed, so that Valide and eventFilter do not reach a
  // destroyed edit.
  connect(e, &QObject::destroyed, this,
          [this, e] { std::erase_if(textes_, [e](const Lien_texte& t) { return t.edit == e; }); });
}

// Stores through the same path as Enter, even an unchanged text.
void Liaisons::Valide(QLineEdit* e) {
  for (const Lien_texte& t : textes_)
    if (t.edit == e) t.stocke();
}

bool Liaisons::eventFilter(QObject* o, QEvent* ev) {
  if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Escape)
    for (const Lien_texte& t : textes_)
      if (t.edit == o) {
        // The stored text again, unchanged: leaving now stores nothing.
        t.charge();
        t.edit->setModified(false);
        // Returning true consumes Escape, so the edit and its window do not handle it too.
        return true;
      }
  return QObject::eventFilter(o, ev);
}

void Liaisons::Hexa(QLineEdit* e, Adresse a, Apres apres) {
  // ">" upper-cases the input, each "H" requires one hexadecimal digit, and "_" marks empty
  // places.
  Masque_saisie(e, QStringLiteral(">HH;_"),
                QStringLiteral("Deux chiffres hexadécimaux (0 à 9, A à F)"));
  chargeurs_.push_back([e, a] {
    if (uint8_t* p = a()) e->setText(Texte_hexa(*p));
  });
  // textChanged also fires when the loader sets the text, where the guard blocks it. Otherwise
  // every edit of the text is stored at once, with no confirmation.
  connect(e, &QLineEdit::textChanged, this, [this, e, a, apres] {
    uint8_t* p = a();
    if (Charge_en_cours() || !p) return;
    *p = Hexa_vers_octet(Texte_masque(e));
    Ecrit_fait(apres);
  });
}
