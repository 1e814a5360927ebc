/*
 * Binds line edits to fixed-size text fields and 3-byte code fields of the image, and adds a
 * password display: '#' echo through a shared proxy style, toggled by an "En clair" box. A text
 * binding registers a loader with the Liaisons and stores on each user edit; the same loader is
 * handed to the box, so toggling it shows the stored value again. Code fields go through Lie_champ
 * with a 24-bit big-endian reader and writer and a five-digit parser.
 */
#include "kit/Champ_secret.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>

#include "core/Codecs.h"
#include "core/Octets.h"
#include "core/Texte_champ.h"
#include "kit/Champs_adresse.h"
#include "kit/Saisie_masquee.h"

std::function<void()> Lie_texte_immediat(Liaisons& l, QLineEdit* e, Adresse a, int taille,
                                         Liaisons::Apres apres) {
  Regle_texte_enregistre(e, taille - 1);
  auto montre = [e, a, taille] {
    if (const uint8_t* p = a()) e->setText(Lit_texte(p, std::size_t(taille)));
  };
  l.Ajoute_chargeur(montre);
  // textEdited fires only for user edits, not for setText, so the loader's own fills never reach
  // this handler.
  QObject::connect(e, &QLineEdit::textEdited, &l, [&l, e, a, taille, apres] {
    uint8_t* p = a();
    if (l.En_chargement() || !p) return;
    // A refused text is not stored and skips both the callback and the rules; the field still
    // shows what was typed.
    if (Ecrit_texte(p, std::size_t(taille), e->text()) != Ecriture_texte::Ok) return;
    if (apres) apres();
    // Applies the page's rules after the callback, once the new value is stored.
    l.Applique_regles();
  });
  return montre;
}

bool Lit_code_champ(const QString& texte, uint8_t code[3]) {
  // Exactly five characters, each 0-9: "1234" and "12a45" are both refused.
  if (texte.size() != 5) return false;
  for (QChar c : texte)
    if (c < u'0' || c > u'9') return false;
  Texte_vers_code(texte, code);
  return true;
}

std::function<void()> Lie_code(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres) {
  // Digits only, none required: the five-digit rule is the field's own, so
  // that the end of a half-typed edit still shows the stored code again.
  Masque_saisie(e, QStringLiteral("00000;_"), QStringLiteral("Cinq chiffres"));
  return Lie_champ(l, e, a,
                   {[](const uint8_t* p) { return int64_t(octets::lit_be24(p)); },
                    [](uint8_t* p, int64_t v) { octets::ecrit_be24(p, uint32_t(v)); },
                    [](const QString& t, int64_t* v) {
                      uint8_t code[3];
                      if (!Lit_code_champ(t, code)) return false;
                      *v = octets::lit_be24(code);
                      return true;
                    },
                    [](int64_t v) {
                      uint8_t code[3];
                      octets::ecrit_be24(code, uint32_t(v));
                      return Code_vers_texte(code);
                    },
                    QStringLiteral("Cinq chiffres : le code n'a pas changé")},
                   std::move(apres));
}

void Montre_secret(QLineEdit* e, bool en_clair) {
  e->setEchoMode(en_clair ? QLineEdit::Normal : QLineEdit::Password);
}

void Lie_en_clair(QCheckBox* en_clair, QLineEdit* e, std::function<void()> recharge) {
  // Every field starts hidden, whatever state the box had before.
  en_clair->setChecked(false);
  // The connection uses the field as its context, so it ends when the field is destroyed.
  QObject::connect(en_clair, &QCheckBox::clicked, e, [en_clair, e, recharge] {
    Montre_secret(e, en_clair->isChecked());
    // The stored value is shown again after the echo mode changes.
    if (recharge) recharge();
  });
}

namespace {

// '#' for a hidden character; every other hint from the program's style. A
// style, not a style sheet: a style sheet takes the field out of its page's
// colours.
class Style_diese : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* retour) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return u'#';
    // Every other hint is passed to the application's style.
    return QApplication::style()->styleHint(hint, option, widget, retour);
  }
};

}  // namespace

void Masque_diese(QLineEdit* e) {
  // One style shared by every masked field and parented to the application; the QPointer becomes
  // null if that style is destroyed, and a new one is then made.
  static QPointer<Style_diese> style;
  if (!style) {
    style = new Style_diese;
    style->setParent(QCoreApplication::instance());
  }
  e->setStyle(style);
  Montre_secret(e, false);
}

void Lie_texte_secret(Liaisons& l, QLineEdit* e, QCheckBox* en_clair, Adresse a, int taille,
                      Liaisons::Apres apres) {
  Masque_diese(e);
  // The loader returned by the text binding doubles as the box's reload.
  Lie_en_clair(en_clair, e, Lie_texte_immediat(l, e, a, taille, std::move(apres)));
}

void Lie_code_secret(Liaisons& l, QLineEdit* e, QCheckBox* en_clair, Adresse a,
                     Liaisons::Apres apres) {
  Masque_diese(e);
  // Same pairing for a five-digit code: '#' echo, with the code's loader as the box's reload.
  Lie_en_clair(en_clair, e, Lie_code(l, e, a, std::move(apres)));
}
