#include "kit/Champs_adresse.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <optional>

#include "core/Codecs.h"
#include "core/Octets.h"
#include "kit/Controles_page.h"
#include "kit/Page.h"

bool Lit_octet_champ(const QString& texte, uint8_t* octet) {
  if (texte.size() > 3) return false;
  // The digits typed are the number wherever they stand: "1  " is 1, not 100.
  int n = 0;
  for (QChar c : texte) {
    if (c == u' ') continue;
    if (c < u'0' || c > u'9') return false;
    n = 10 * n + (c.unicode() - u'0');
  }
  if (n > 255) return false;
  *octet = uint8_t(n);
  return true;
}

bool Lit_port_champ(const QString& texte, uint16_t* port) {
  QStringView t = QStringView(texte).trimmed();
  bool negatif = false;
  if (!t.isEmpty() && (t.front() == u'+' || t.front() == u'-')) {
    negatif = t.front() == u'-';
    t = t.mid(1);
  }
  if (t.isEmpty()) return false;
  int64_t v = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return false;
    v = std::min<int64_t>(v * 10 + (c.unicode() - u'0'), 65536);
  }
  *port = negatif ? 0 : uint16_t(std::min<int64_t>(v, 65535));
  return true;
}

std::function<void()> Lie_champ(Liaisons& l, QLineEdit* e, Adresse a, Format_champ f,
                                Liaisons::Apres apres) {
  // The stored value when the current typing began (none between edits).
  auto debut = std::make_shared<std::optional<int64_t>>();
  auto montre = [e, a, f, debut] {
    if (const uint8_t* p = a()) {
      debut->reset();
      e->setText(f.texte(f.lit(p)));
    }
  };
  l.Ajoute_chargeur(montre);
  QObject::connect(e, &QLineEdit::textEdited, &l, [&l, e, a, f, debut, apres] {
    uint8_t* p = a();
    if (l.En_chargement() || !p) return;
    if (!*debut) *debut = f.lit(p);
    int64_t v = 0;
    if (!f.analyse(Texte_masque(e), &v)) v = **debut;
    if (f.lit(p) == v) return;
    f.ecrit(p, v);
    if (apres) apres();
    l.Applique_regles();
  });
  QObject::connect(e, &QLineEdit::editingFinished, &l, [&l, a, montre] {
    if (l.En_chargement() || !a()) return;
    montre();
  });
  return montre;
}

void Lie_octet(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres) {
  e->setInputMask(QStringLiteral("000"));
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
}

void Lie_port(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres) {
  Lie_champ(l, e, a,
            {[](const uint8_t* p) { return int64_t(octets::lit_be16(p)); },
             [](uint8_t* p, int64_t v) { octets::ecrit_be16(p, uint16_t(v)); },
             [](const QString& t, int64_t* v) {
               uint16_t port = 0;
               if (!Lit_port_champ(t, &port)) return false;
               *v = port;
               return true;
             },
             [](int64_t v) { return QString::number(v); }},
            std::move(apres));
}

Ligne_ip Cree_ligne_ip(Liaisons& l, const QString& nom, Adresse a, Liaisons::Apres apres) {
  Ligne_ip r;
  r.disposition = new QHBoxLayout;
  r.disposition->setSpacing(2);
  for (int k = 0; k < 4; ++k) {
    if (k > 0) r.disposition->addWidget(Legende(QStringLiteral(".")));
    auto* e = Nomme(new QLineEdit, nom.arg(k + 1));
    Lie_octet(
        l, e,
        [a, k]() -> uint8_t* {
          uint8_t* p = a();
          return p ? p + k : nullptr;
        },
        apres);
    r.octets[k] = e;
    r.disposition->addWidget(e);
  }
  return r;
}
