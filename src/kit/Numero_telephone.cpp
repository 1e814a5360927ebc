/*
 * Makes a QLineEdit a telephone number field and binds it to eight stored bytes. The validator and
 * the paste handler both accept a text only when Numero_vers_tel can parse it. Lie_champ gets four
 * functions that convert between the bytes, a single int64 value and the displayed text.
 */
#include "kit/Numero_telephone.h"

#include <QLineEdit>
#include <QValidator>

#include "core/Codecs.h"
#include "core/Regles_telephonie.h"
#include "kit/Champs_adresse.h"
#include "kit/Saisie_masquee.h"

namespace {

const QString Refus_numero =
    QStringLiteral("Seize chiffres au plus, « + » (pause) et « - » (tonalité)");
const char* const Marque = "numero_tel";

class Validateur_numero : public QValidator {
 public:
  using QValidator::QValidator;
  // Returns only Acceptable or Invalid, never Intermediate, so a key that would make the text
  // unparsable is refused at once.
  State validate(QString& texte, int&) const override {
    uint8_t tel[Taille_numero_tel];
    return Numero_vers_tel(texte, tel) ? Acceptable : Invalid;
  }
};

// A paste replaces the selection, or goes in at the cursor, whole or not at
// all.
void Colle_numero(QLineEdit* e, const QString& colle) {
  // simplified() trims the pasted text and turns each run of white space into a single space.
  const QString t = colle.simplified();
  QString texte = e->text();
  const bool selection = e->hasSelectedText();
  // Builds the text as it would read after the paste, replacing the selection or inserting at the
  // cursor, so that the whole result can be checked before anything changes.
  texte.replace(selection ? e->selectionStart() : e->cursorPosition(),
                selection ? e->selectedText().size() : 0, t);
  uint8_t tel[Taille_numero_tel];
  if (!Numero_vers_tel(texte, tel)) {
    // The field stays unchanged, and the refusal quotes the pasted text.
    Signale_refus(e, QStringLiteral("« %1 » : %2").arg(t, Refus_numero));
    return;
  }
  e->insert(t);
}

// The eight bytes as one value (the bound field's value).
int64_t Lit_numero(const uint8_t* p) {
  uint64_t v = 0;
  // The bytes are read big-endian, so the first byte is the most significant: bytes 01 02 00 …
  // give 0x0102000….
  for (int i = 0; i < Taille_numero_tel; ++i) v = (v << 8) | p[i];
  return int64_t(v);
}

void Ecrit_numero(uint8_t* p, int64_t valeur) {
  uint64_t v = uint64_t(valeur);
  // This is the inverse of Lit_numero: the last byte gets the low eight bits.
  for (int i = Taille_numero_tel - 1; i >= 0; --i) {
    p[i] = uint8_t(v & 0xFF);
    v >>= 8;
  }
}

}  // namespace

void Saisie_numero_tel(QLineEdit* e) {
  e->setProperty(Marque, true);
  e->setValidator(new Validateur_numero(e));
  Saisie_par_dessus(e, Refus_numero);
  Detourne_collage(e, [e](const QString& t) { Colle_numero(e, t); });
}

bool Champ_numero_tel(const QLineEdit* e) { return e->property(Marque).toBool(); }

std::function<void()> Lie_numero_tel(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres) {
  Saisie_numero_tel(e);
  // The four functions are reading memory, writing memory, parsing text into a value and
  // formatting a value as text. Parsing fails, leaving *v unchanged, when Numero_vers_tel refuses
  // the text.
  return Lie_champ(l, e, a,
                   {Lit_numero, Ecrit_numero,
                    [](const QString& t, int64_t* v) {
                      uint8_t tel[Taille_numero_tel];
                      if (!Numero_vers_tel(t, tel)) return false;
                      *v = Lit_numero(tel);
                      return true;
                    },
                    [](int64_t v) {
                      uint8_t tel[Taille_numero_tel];
                      Ecrit_numero(tel, v);
                      return Tel_vers_numero(tel);
                    }},
                   std::move(apres));
}
