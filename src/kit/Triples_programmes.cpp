/*
 * Reads and writes, for three program families, a state held in two bits of one byte, and binds
 * each family to a box of three radio buttons. Charge ticks the buttons from the byte under the
 * loading guard. A click calls Choisit, which writes that family's bits unless a load is under
 * way, then calls apres_changement.
 */
#include "kit/Triples_programmes.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kit/Controles_page.h"
#include "kit/Page.h"

Etat_programme Lit_etat_programme(uint8_t octet, int famille) {
  // The low bit is tested first, so a byte with both bits set reads as Traite. Example: family 1
  // with 0x22 is Traite.
  if (octet & (1u << famille)) return Etat_programme::Traite;
  if (octet & (1u << (famille + 4))) return Etat_programme::Non_traite;
  return Etat_programme::Inchange;
}

uint8_t Ecrit_etat_programme(uint8_t octet, int famille, Etat_programme e) {
  // For family 2, bas is 0x04 and haut is 0x40. Both are cleared first, so Inchange leaves neither
  // bit set, and the other families' bits are kept.
  const uint8_t bas = uint8_t(1u << famille), haut = uint8_t(1u << (famille + 4));
  octet = uint8_t(octet & ~(bas | haut));
  if (e == Etat_programme::Traite) octet |= bas;
  if (e == Etat_programme::Non_traite) octet |= haut;
  return octet;
}

Triples_programmes::Triples_programmes(Drapeau_chargement& chargement, Adresse octet,
                                       const Textes_triples& textes, QWidget* parent)
    : QObject(parent), chargement_(chargement), octet_(std::move(octet)) {
  static const char* const prefixes[3] = {"Prog_aux", "Prog_util", "Prog_En_Hors"};
  for (int f = 0; f < 3; ++f) {
    Triple_programme& t = Familles[f];
    const QString p = QString::fromLatin1(prefixes[f]);
    // The box is a child of `parent`, and its three buttons are children of the box.
    t.cadre = Cadre(p, textes.titres[f], parent);
    t.traite = Radio(p + QStringLiteral("_traite"), textes.traite, t.cadre);
    t.non_traite = Radio(p + QStringLiteral("_non_traite"), textes.non_traite, t.cadre);
    t.inch = Radio(p + QStringLiteral("_inch"), textes.inch, t.cadre);
    auto* l = new QVBoxLayout(t.cadre);
    for (QRadioButton* r : {t.traite, t.non_traite, t.inch}) l->addWidget(r);
    connect(t.traite, &QRadioButton::clicked, this,
            [this, f] { Choisit(f, Etat_programme::Traite); });
    connect(t.non_traite, &QRadioButton::clicked, this,
            [this, f] { Choisit(f, Etat_programme::Non_traite); });
    connect(t.inch, &QRadioButton::clicked, this,
            [this, f] { Choisit(f, Etat_programme::Inchange); });
  }
}

void Triples_programmes::Charge() {
  const uint8_t* p = octet_();
  // Without a record the buttons stay as they are.
  if (!p) return;
  Garde_chargement g(chargement_);
  for (int f = 0; f < 3; ++f) {
    const Triple_programme& t = Familles[f];
    switch (Lit_etat_programme(*p, f)) {
      case Etat_programme::Traite:
        t.traite->setChecked(true);
        break;
      case Etat_programme::Non_traite:
        t.non_traite->setChecked(true);
        break;
      case Etat_programme::Inchange:
        t.inch->setChecked(true);
        break;
    }
  }
}

void Triples_programmes::Choisit(int famille, Etat_programme e) {
  uint8_t* p = octet_();
  // Nothing is written while the loading flag is raised, when there is no record, or when the
  // family lies outside 0..2.
  if (chargement_ || !p || famille < 0 || famille > 2) return;
  *p = Ecrit_etat_programme(*p, famille, e);
  if (apres_changement) apres_changement();
}
