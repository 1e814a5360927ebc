#include "kit/Numero_telephone.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "core/Codecs.h"
#include "core/Regles_telephonie.h"
#include "kit/Champs_adresse.h"
#include "kit/Saisie_masquee.h"

namespace {
const QRegularExpression& Forme_numero() {
  static const QRegularExpression r(QStringLiteral("[0-9+\\-. ]{0,16}"));
  return r;
}

// The eight bytes as one value (the bound field's value).
int64_t Lit_numero(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 0; i < Taille_numero_tel; ++i) v = (v << 8) | p[i];
  return int64_t(v);
}

void Ecrit_numero(uint8_t* p, int64_t valeur) {
  uint64_t v = uint64_t(valeur);
  for (int i = Taille_numero_tel - 1; i >= 0; --i) {
    p[i] = uint8_t(v & 0xFF);
    v >>= 8;
  }
}
}  // namespace

bool Texte_numero_valide(const QString& texte) {
  return Forme_numero()
             .match(texte, 0, QRegularExpression::NormalMatch,
                    QRegularExpression::AnchorAtOffsetMatchOption)
             .capturedLength() == texte.size();
}

std::function<void()> Lie_numero_tel(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres) {
  // Sixteen positions, "." in each empty one; entering selects them all, so
  // a number typed replaces the one shown whole.
  Masque_saisie(e, QStringLiteral("xxxxxxxxxxxxxxxx;."),
                QStringLiteral("Seize chiffres au plus, « + » (pause) et « - » (tonalité)"));
  e->setValidator(new QRegularExpressionValidator(Forme_numero(), e));
  return Lie_champ(l, e, a,
                   {Lit_numero, Ecrit_numero,
                    [](const QString& t, int64_t* v) {
                      if (!Texte_numero_valide(t)) return false;
                      uint8_t tel[Taille_numero_tel];
                      Texte_vers_tel(t, tel);
                      *v = Lit_numero(tel);
                      return true;
                    },
                    [](int64_t v) {
                      uint8_t tel[Taille_numero_tel];
                      Ecrit_numero(tel, v);
                      return Tel_vers_texte(tel);
                    }},
                   std::move(apres));
}
