/*
 * Turns typed text into octets and ports, and binds line edits to image bytes through Lie_champ,
 * which stores at every edit and shows the stored value again when editing ends. For each field,
 * Lie_champ keeps the value held when the typing began, so a refused text writes that value back
 * instead of a part of a number. Octet fields add an input mask, a validator and a Frappe_octet
 * key filter. Cree_ligne_ip makes four octet fields and then gives each filter the whole row and
 * its own place in it, so "." and digits past a full octet move on to the next octet.
 */
#include "kit/Champs_adresse.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>
#include <memory>
#include <optional>
#include <vector>

#include "core/Codecs.h"
#include "core/Octets.h"
#include "kit/Controles_page.h"
#include "kit/Page.h"
#include "kit/Saisie_masquee.h"

bool Lit_octet_champ(const QString& texte, uint8_t* octet) {
  // More than three characters is refused at once. Empty or all-blank text passes the loop and
  // reads as 0.
  if (texte.size() > 3) return false;
  // The digits typed are the number wherever they stand: "1  " is 1, not 100.
  int n = 0;
  for (QChar c : texte) {
    if (c == u' ') continue;
    if (c < u'0' || c > u'9') return false;
    // Blanks are skipped wherever they stand. For example, "2 5" reads 2, then 25, and "300"
    // reaches 300, which the next check refuses.
    n = 10 * n + (c.unicode() - u'0');
  }
  if (n > 255) return false;
  *octet = uint8_t(n);
  return true;
}

bool Lit_port_champ(const QString& texte, uint16_t* port) {
  // Blanks around the text are dropped before the sign is looked at, so " -12 " reads as negative.
  QStringView t = QStringView(texte).trimmed();
  bool negatif = false;
  if (!t.isEmpty() && (t.front() == u'+' || t.front() == u'-')) {
    negatif = t.front() == u'-';
    t = t.mid(1);
  }
  // A sign alone ("+" or "-") leaves nothing to read and is refused.
  if (t.isEmpty()) return false;
  int64_t v = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return false;
    // The running value stops at 65536, so a long string of digits cannot overflow. "999999" ends
    // at 65536 and is then stored as 65535.
    v = std::min<int64_t>(v * 10 + (c.unicode() - u'0'), 65536);
  }
  *port = negatif ? 0 : uint16_t(std::min<int64_t>(v, 65535));
  return true;
}

std::function<void()> Lie_champ(Liaisons& l, QLineEdit* e, Adresse a, Format_champ f,
                                Liaisons::Apres apres) {
  // The stored value when the current typing began (none between edits).
  auto debut = std::make_shared<std::optional<int64_t>>();
  // Showing also forgets the starting value, so the next edit takes the stored value again as its
  // new start. With no record, neither the text nor the start changes.
  auto montre = [e, a, f, debut] {
    if (const uint8_t* p = a()) {
      debut->reset();
      e->setText(f.texte(f.lit(p)));
    }
  };
  l.Ajoute_chargeur(montre);
  QObject::connect(e, &QLineEdit::textEdited, &l, [&l, e, a, f, debut, apres] {
    uint8_t* p = a();
    // While loading, or with no record, edits write nothing.
    if (l.En_chargement() || !p) return;
    // The first edit after the value is shown records the stored value as the start of this
    // typing.
    if (!*debut) *debut = f.lit(p);
    int64_t v = 0;
    // Text that does not parse falls back to the start. For example, with port 80 stored, typing
    // "8" stores 8, and then "8a" stores 80 again.
    if (!f.analyse(Texte_masque(e), &v)) v = **debut;
    // An unchanged value writes nothing and runs neither `apres` nor the rules.
    if (f.lit(p) == v) return;
    f.ecrit(p, v);
    if (apres) apres();
    l.Applique_regles();
  });
  QObject::connect(e, &QLineEdit::editingFinished, &l, [&l, e, a, f, debut, montre] {
    if (l.En_chargement() || !a()) return;
    int64_t v = 0;
    // This is decided before montre replaces the text. It counts as refused only if this typing
    // edited the field, because montre clears the start.
    const bool refusee = *debut && !f.analyse(Texte_masque(e), &v);
    montre();
    // The stored value is shown first, and the hint beside it only when the format gives one.
    if (refusee && !f.fin_refusee.isEmpty()) Signale_refus(e, f.fin_refusee);
  });
  return montre;
}

namespace {

const QString Refus_octet = QStringLiteral("Un octet va de 000 à 255");

// A text that would not read as an octet is refused as it is typed.
class Validateur_octet : public QValidator {
 public:
  using QValidator::QValidator;
  // Each key's result must read as an octet, or the key is rejected, so the field never holds more
  // than 255.
  State validate(QString& texte, int&) const override {
    uint8_t o = 0;
    return Lit_octet_champ(texte, &o) ? Acceptable : Invalid;
  }
};

// Keys that carry on along the row of octets: "." or "," goes to the next
// octet, a digit typed after a full octet goes into the next one, and an
// address pasted fills the octets from this one, each replaced whole
// wherever the cursor stood. Alone, or in the last octet, a digit that does
// not fit is refused aloud.
class Frappe_octet : public QObject {
 public:
  // The filter is a child of its edit and dies with it. Pasted text goes to Colle instead of the
  // edit.
  explicit Frappe_octet(QLineEdit* e) : QObject(e), e_(e) {
    e->installEventFilter(this);
    Detourne_collage(e, [this](const QString& t) { Colle(t); });
  }
  // These are filled by Cree_ligne_ip after all four octets exist. A lone octet keeps an empty
  // row, so Suivant finds nothing.
  std::vector<QLineEdit*> rangee;
  std::size_t index = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* ev) override {
    // Returning false lets the edit handle the event itself. A read-only field gets no row
    // behaviour.
    if (o != e_ || ev->type() != QEvent::KeyPress || e_->isReadOnly()) return false;
    auto* k = static_cast<QKeyEvent*>(ev);
    const QString t = k->text();
    // The separator is used up even when there is no next octet, so it never reaches the field.
    if (t == u"." || t == u",") {
      if (QLineEdit* s = Suivant()) s->setFocus(Qt::TabFocusReason);
      return true;
    }
    // This applies to a digit typed at the end with nothing selected, that is, after a full octet.
    if (t.size() == 1 && t[0] >= u'0' && t[0] <= u'9' && !e_->hasSelectedText() &&
        e_->cursorPosition() >= e_->displayText().size()) {
      QLineEdit* s = Suivant();
      if (!s) {
        Signale_refus(e_, Refus_octet);
        return true;
      }
      s->setFocus(Qt::TabFocusReason);
      // A copy of the key goes to the next octet, so that octet's own mask, validator and store
      // handle it.
      QKeyEvent suite(QEvent::KeyPress, k->key(), k->modifiers(), t);
      QCoreApplication::sendEvent(s, &suite);
      return true;
    }
    return false;
  }

 private:
  QLineEdit* Suivant() const {
    QLineEdit* s = index + 1 < rangee.size() ? rangee[index + 1] : nullptr;
    // A disabled or read-only next octet counts as none.
    return s && s->isEnabled() && !s->isReadOnly() ? s : nullptr;
  }

  void Colle(const QString& colle) {
    static const QRegularExpression separateur(QStringLiteral("[.,]"));
    static const QRegularExpression octet(QStringLiteral("\\d{1,3}"));
    const QString texte = colle.trimmed();
    const QStringList parts = texte.split(separateur);
    bool ok = parts.size() <= qsizetype(std::max<std::size_t>(rangee.size(), 1) - index);
    for (const QString& p : parts) {
      uint8_t o = 0;
      ok = ok &&
           octet.match(p, 0, QRegularExpression::NormalMatch,
                       QRegularExpression::AnchorAtOffsetMatchOption)
                   .capturedLength() == p.size() &&
           Lit_octet_champ(p, &o);
    }
    if (!ok) {
      Signale_refus(e_, QStringLiteral("« %1 » : %2").arg(texte, Refus_octet));
      return;
    }
    for (qsizetype k = 0; k < parts.size(); ++k) {
      // The count check above keeps index + k inside the row.
      QLineEdit* c = k == 0 ? e_ : rangee[index + std::size_t(k)];
      if (k > 0) c->setFocus(Qt::TabFocusReason);
      // Selecting first makes each piece replace its whole octet, wherever the cursor stood.
      c->selectAll();
      c->insert(parts[k]);
    }
  }

  QLineEdit* e_;
};

Frappe_octet* Lie_frappe_octet(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres) {
  Masque_saisie(e, QStringLiteral("000"), Refus_octet);
  e->setValidator(new Validateur_octet(e));
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
  Lie_champ(
      l, e, a,
      {[](const uint8_t* p) { return int64_t(*p); }, [](uint8_t* p, int64_t v) { *p = uint8_t(v); },
       [](const QString& t, int64_t* v) {
         uint8_t o = 0;
         if (!Lit_octet_champ(t, &o)) return false;
         *v = o;
         return true;
       },
       [](int64_t v) { return Complete_3_chiffres(QString::number(v)); }},
      std::move(apres));
  // The filter is returned so that Cree_ligne_ip can give it the row.
  return new Frappe_octet(e);
}

}  // namespace

void Lie_octet(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres) {
  // The filter is left without a row, so "." is swallowed and a digit past a full octet is refused
  // aloud.
  Lie_frappe_octet(l, e, std::move(a), std::move(apres));
}

void Lie_port(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres) {
  // The two bytes are high byte first. Unlike an octet, a port has no validator, so refused text
  // falls back to the start and gets the hint when editing ends.
  Lie_champ(l, e, a,
            {[](const uint8_t* p) { return int64_t(octets::lit_be16(p)); },
             [](uint8_t* p, int64_t v) { octets::ecrit_be16(p, uint16_t(v)); },
             [](const QString& t, int64_t* v) {
               uint16_t port = 0;
               if (!Lit_port_champ(t, &port)) return false;
               *v = port;
               return true;
             },
             [](int64_t v) { return QString::number(v); },
             QStringLiteral("Un port va de 0 à 65535 : le port n'a pas changé")},
            std::move(apres));
}

Ligne_ip Cree_ligne_ip(Liaisons& l, const QString& nom, Adresse a, Liaisons::Apres apres) {
  Ligne_ip r;
  r.disposition = new QHBoxLayout;
  r.disposition->setSpacing(2);
  std::vector<Frappe_octet*> frappes;
  for (int k = 0; k < 4; ++k) {
    if (k > 0) r.disposition->addWidget(Legende(QStringLiteral(".")));
    auto* e = Nomme(new QLineEdit, nom.arg(k + 1));
    frappes.push_back(Lie_frappe_octet(
        l, e,
        [a, k]() -> uint8_t* {
          uint8_t* p = a();
          return p ? p + k : nullptr;
        },
        apres));
    r.octets[k] = e;
    r.disposition->addWidget(e);
  }
  // The four octets stay together, whatever the width given to the row.
  r.disposition->addStretch();
  // Every octet gets the same row of four and its own index, which lets Suivant find the octet to
  // its right.
  for (std::size_t k = 0; k < frappes.size(); ++k) {
    frappes[k]->rangee.assign(r.octets.begin(), r.octets.end());
    frappes[k]->index = k;
  }
  return r;
}
