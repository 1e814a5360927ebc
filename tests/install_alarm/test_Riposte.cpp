// Output-reaction editor on two bank layouts: the radio-supervision triple of
// the loops page (Riposte_alarme, banks in bits 7-5 of its byte 10), and a
// scenario-like record (masks at 0, 3 and 9, banks in byte 13 bits 7, 6, 4).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "core/Noms_points.h"
#include "core/Octets.h"
#include "core/Texte_champ.h"
#include "install_alarm/Inst_Boucle.h"
#include "kit/Riposte.h"
#include "support/Banc_pages.h"

namespace {

// A page of another subsystem would host a triple this way.
class Hote_scenario : public QWidget {
 public:
  // Masks sit at Fiche+0, +3 and +9, and the shared bank byte at +13, matching the scenario
  // disposition 4262/4265/4271/4275.
  static constexpr int Fiche = 4262;
  Hote_scenario() {
    auto* l = new QVBoxLayout(this);
    const char* roles[3] = {"ON", "OFF", "Tempo"};
    const int masques[3] = {0, 3, 9};
    const uint8_t bits[3] = {0x80, 0x40, 0x10};
    const char* textes[3] = {" -> Universelle ON N° ", " -> Universelle OFF N° ",
                             " -> Universelle Temporisée N° "};
    Ligne_universelles* r[3];
    for (int i = 0; i < 3; ++i) {
      Description_ligne d;
      // The role is substituted first and the item placeholder "%1" is appended afterwards, so the
      // test's later .arg(t) fills in the box number, giving for example Scenar_aux_ON_5.
      d.nom_cases = QStringLiteral("Scenar_aux_%1_").arg(roles[i]) + QStringLiteral("%1");
      d.nom_banque = QStringLiteral("Scenar_aux_") + roles[i];
      d.masque = A_config(Fiche + masques[i]);
      d.banque = A_config(Fiche + 13);
      d.bit_banque = bits[i];
      d.texte_survol = QString::fromUtf8(textes[i]);
      r[i] = new Ligne_universelles(d, chargement, this);
      r[i]->Decrit(
          survol, [] { return QStringLiteral("Scénario 1"); }, nullptr);
      l->addWidget(r[i]);
    }
    // The triple is built only after all three rows exist. Charge then fills the boxes and radios
    // from the stored bytes.
    triple = std::make_unique<Triple_universelles>(r[0], r[1], r[2]);
    triple->Charge();
  }
  Drapeau_chargement chargement;
  Survol survol;
  std::unique_ptr<Triple_universelles> triple;
};

struct Disposition {
  const char* nom;
  int masques[3];  // ON, OFF, timed
  int banque;
  uint8_t bits[3];
  const char* cases[3];   // box names, %1 = item
  const char* radios[3];  // radio base names
  const char* prefixe;    // hover prefix
};

// The supervision masks are 2389/2392/2395, with bank bits 0x80/0x40/0x20 of 2399. The scenario
// masks come from Hote_scenario, with bank bits 0x80/0x40/0x10 of 4275.
const Disposition Dispositions[] = {
    {"supervision",
     {2389, 2392, 2395},
     2399,
     {0x80, 0x40, 0x20},
     {"Sup_ON_aux_%1", "Sup_OFF_aux_%1", "Sup_tempo_aux_%1"},
     {"sup_aux_ON", "sup_aux_OFF", "sup_aux_tempo"},
     "Alarme supervision"},
    {"scénario",
     {4262, 4265, 4271},
     4275,
     {0x80, 0x40, 0x10},
     {"Scenar_aux_ON_%1", "Scenar_aux_OFF_%1", "Scenar_aux_Tempo_%1"},
     {"Scenar_aux_ON", "Scenar_aux_OFF", "Scenar_aux_Tempo"},
     "Scénario 1"},
};

enum Ligne { ON, OFF, TEMPO };
enum class Action { Coche, Decoche, Banque };

// A bank of 0 means items 1-24 and 1 means items 25-48. The masks and banks are written before the
// action, and the _apres arrays are the expected state after it.
struct Cas_riposte {
  const char* nom;
  uint32_t masques[3];
  int banques[3];
  Action action;
  Ligne ligne;
  // For Action::Banque, valeur 0 clicks the _1_24 radio and 1 clicks the _25_48 radio. Otherwise
  // it is the item ticked or unticked.
  int valeur;  // item, or the new bank
  uint32_t masques_apres[3];
  int banques_apres[3];
};

// Item t is bit t-1: I(1) = 1 and I(24) = 1<<23.
constexpr uint32_t I(int t) { return 1u << (t - 1); }

// Ticking an item clears it only from lines in the same bank. A line moved to another bank keeps
// its mask, and the other lines lose any items they share with it. For example, timed moves to
// bank 1 with items {2,9} and ON in bank 1 drops 2, keeping only I(3).
const Cas_riposte Cas[] = {
    {"ON 5 coché, OFF sur l'autre banque garde son 5",
     {0, I(5), 0},
     {1, 0, 0},
     Action::Coche,
     ON,
     5,
     {I(5), I(5), 0},
     {1, 0, 0}},
    {"ON 7 coché dans la même banque décoche OFF 7",
     {0, I(7), 0},
     {0, 0, 0},
     Action::Coche,
     ON,
     7,
     {I(7), 0, 0},
     {0, 0, 0}},
    {"Temporisé coché décoche OFF et ON de la même banque",
     {I(1), I(1), 0},
     {0, 0, 0},
     Action::Coche,
     TEMPO,
     1,
     {0, 0, I(1)},
     {0, 0, 0}},
    {"Temporisé passé en 25-48 ne retire que ON 2",
     {I(2) | I(3), 0, I(2) | I(9)},
     {1, 0, 0},
     Action::Banque,
     TEMPO,
     1,
     {I(3), 0, I(2) | I(9)},
     {1, 0, 1}},
    {"Temporisé passé dans la banque de ON et OFF : les deux perdent ses items",
     {I(1) | I(2), I(2) | I(3), I(2)},
     {0, 0, 1},
     Action::Banque,
     TEMPO,
     0,
     {I(1), I(3), I(2)},
     {0, 0, 0}},
    {"OFF passé dans la banque de ON : ON perd le doublon",
     {I(5), I(5), 0},
     {1, 0, 0},
     Action::Banque,
     OFF,
     1,
     {0, I(5), 0},
     {1, 1, 0}},
    {"ON revenu en 1-24 retire OFF et temporisé",
     {I(1) | I(2), I(1), I(2)},
     {1, 0, 0},
     Action::Banque,
     ON,
     0,
     {I(1) | I(2), 0, 0},
     {0, 0, 0}},
    {"Changer de banque ne déplace pas le masque",
     {I(3) | I(5), 0, 0},
     {0, 0, 0},
     Action::Banque,
     ON,
     1,
     {I(3) | I(5), 0, 0},
     {1, 0, 0}},
    {"Décocher ne touche jamais une autre ligne",
     {I(4), I(4), I(4)},
     {0, 0, 0},
     Action::Decoche,
     OFF,
     4,
     {I(4), 0, I(4)},
     {0, 0, 0}},
    {"Item 24 et banques mêlées",
     {0, I(24), I(24)},
     {0, 0, 1},
     Action::Coche,
     ON,
     24,
     {I(24), 0, I(24)},
     {0, 0, 1}},
};

class Riposte : public Banc_pages {
 protected:
  // Writes the record, then opens its host; returns it.
  QWidget* Ouvre(const Disposition& d) {
    hote_.reset();
    // Supervision is recognised by its first mask offset. Its triple lives on the loops page,
    // reopened on tab 3, while any other disposition gets a new Hote_scenario. Either way, the
    // page is opened after Ecrit, so it loads the stored bytes.
    if (d.masques[0] == 2389) {
      Rouvre_onglet(3);
      return Form_Inst_Boucle;
    }
    hote_ = std::make_unique<Hote_scenario>();
    return hote_.get();
  }
  void Ecrit(const Disposition& d, const uint32_t m[3], const int b[3]) {
    // Setting the four low bits shows that bank changes keep the bits that are not bank bits. For
    // example, scenario banks {1,0,1} give 0x0F|0x80|0x10 = 0x9F.
    uint8_t banque = 0x0F;  // bits of the record that are no bank bit
    for (int i = 0; i < 3; ++i) {
      // Each mask is three bytes, big-endian, with item 1 in the lowest bit of the last byte.
      octets::ecrit_be24(Octets_config() + d.masques[i], m[i]);
      if (b[i]) banque |= d.bits[i];
    }
    Octet(d.banque) = banque;
  }
  std::unique_ptr<Hote_scenario> hote_;
};

}  // namespace

TEST_F(Riposte, ExclusionEtBanquesSurDeuxDispositions) {
  for (const Disposition& d : Dispositions) {
    for (const Cas_riposte& c : Cas) {
      SCOPED_TRACE(std::string(d.nom) + " : " + c.nom);
      Ecrit(d, c.masques, c.banques);
      QWidget* page = Ouvre(d);
      // Loading shows every tick as stored, overlaps included, and writes nothing.
      const auto avant = Image();
      for (int l = 0; l < 3; ++l) {
        for (int t = 1; t <= 24; ++t) {
          auto* b = page->findChild<QCheckBox*>(QString::fromUtf8(d.cases[l]).arg(t));
          ASSERT_NE(b, nullptr);
          EXPECT_EQ(b->isChecked(), (c.masques[l] & I(t)) != 0);
        }
        const QString r = QString::fromUtf8(d.radios[l]);
        EXPECT_TRUE(
            Controle<QAbstractButton>(page, r + (c.banques[l] ? "_25_48" : "_1_24"))->isChecked());
        EXPECT_EQ(Controle<QLabel>(page, "Label_" + r + "_1_12")->text(),
                  c.banques[l] ? "25 à 36 :" : "1 à 12 :");
      }
      EXPECT_TRUE(Differences(avant).empty());

      const QString r = QString::fromUtf8(d.radios[c.ligne]);
      if (c.action == Action::Banque) {
        Controle<QAbstractButton>(page, r + (c.valeur ? "_25_48" : "_1_24"))->click();
        EXPECT_EQ(Controle<QLabel>(page, "Label_" + r + "_13_24")->text(),
                  c.valeur ? "37 à 48 :" : "13 à 24 :");
      } else {
        auto* b = Controle<QCheckBox>(page, QString::fromUtf8(d.cases[c.ligne]).arg(c.valeur));
        // Checks that the box is ticked exactly when the action is to untick it, so the single
        // click performs the intended gesture.
        ASSERT_EQ(b->isChecked(), c.action == Action::Decoche);
        b->click();
      }
      // The expected bank byte is rebuilt the same way Ecrit builds it, from 0x0F plus the bit of
      // each line in bank 1.
      uint8_t banque = 0x0F;
      for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(octets::lit_be24(Octets_config() + d.masques[l]), c.masques_apres[l]) << l;
        if (c.banques_apres[l]) banque |= d.bits[l];
        for (int t = 1; t <= 24; ++t)
          EXPECT_EQ(page->findChild<QCheckBox*>(QString::fromUtf8(d.cases[l]).arg(t))->isChecked(),
                    (c.masques_apres[l] & I(t)) != 0);
      }
      EXPECT_EQ(Octet(d.banque), banque);
    }
  }
}

TEST_F(Riposte, SurvolNommeLaSortieSelonLaBanqueStockee) {
  // Names take 13 bytes each. With ON in bank 1, box 24 names output 48 (slot 47). With timed in
  // bank 0, box 3 names output 3 (slot 2).
  Ecrit_texte(Config_centrale.Noms_universelles + 13 * 47, 13, "Arrosage");
  Ecrit_texte(Config_centrale.Noms_universelles + 13 * 2, 13, "Volet");
  for (const Disposition& d : Dispositions) {
    SCOPED_TRACE(d.nom);
    const uint32_t m[3] = {0, 0, 0};
    const int b[3] = {1, 0, 0};
    Ecrit(d, m, b);
    QWidget* page = Ouvre(d);
    Survole(Controle(page, QString::fromUtf8(d.cases[0]).arg(24)));
    EXPECT_EQ(f->fenetre_info->text(),
              QString::fromUtf8(d.prefixe) + " -> Universelle ON N° 48 [Arrosage]");
    Survole(Controle(page, QString::fromUtf8(d.cases[2]).arg(3)));
    EXPECT_EQ(f->fenetre_info->text(),
              QString::fromUtf8(d.prefixe) + " -> Universelle Temporisée N° 3 [Volet]");
  }
}
