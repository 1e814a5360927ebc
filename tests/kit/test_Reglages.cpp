// Value panels and bars of the page kit on a bare host: values held in part
// of a byte or over two bytes, bars bound to a field, sets of panels that know
// each other, the twilight choice and the reaction rows taken out of their
// triple's exclusion.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "kit/Barre_liee.h"
#include "kit/Choix_crepuscule.h"
#include "kit/Ensemble_reglages.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Riposte.h"
#include "kit/Valeurs_bits.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Zone = 4262;  // any free bytes of the image

QString Nombre(int v) { return QString::number(v); }

class Reglages : public Banc_pages {
 protected:
  Drapeau_chargement chargement;
  QWidget hote;
};

struct Cas_valeur {
  const char* nom;
  Valeur_panneau v;
  uint8_t avant[2];
  int lu;
  int ecrit;
  uint8_t apres[2];
};

}  // namespace

TEST_F(Reglages, ValeursDansUnePartieDOctetOuSurDixBits) {
  const Adresse a = A_config(Zone);
  const Cas_valeur cas[] = {
      {"délai en bits 0-6, e-mail gardé",
       Valeur_champ(a, 0, 7, 1, 127, Nombre),
       {0x9E, 0x55},
       30,
       127,
       {0xFF, 0x55}},
      {"voix en bits 4-7, nom gardé",
       Valeur_champ(a, 4, 4, 0, 15, Nombre),
       {0x38, 0},
       3,
       15,
       {0xF8, 0}},
      {"scénario en bits 0-5, banques gardées",
       Valeur_champ(a, 0, 6, 0, 48, Nombre),
       {0xC5, 0},
       5,
       0,
       {0xC0, 0}},
      {"dix bits", Valeur_10_bits(a, 0, 1023, Nombre), {0xFE, 0x10}, 0x210, 1023, {0xFF, 0xFF}},
      {"dix bits, les bits hauts de l'octet gardés",
       Valeur_10_bits(a, 0, 1023, Nombre),
       {0xAF, 0x00},
       0x300,
       512,
       {0xAE, 0x00}},
      {"huit bits sur dix: l'octet bas seul",
       Valeur_8_sur_10_bits(a, 0, 100, Nombre),
       {0xA7, 0x28},
       40,
       50,
       {0xA4, 50}},
  };
  for (const Cas_valeur& c : cas) {
    SCOPED_TRACE(c.nom);
    Octet(Zone) = c.avant[0];
    Octet(Zone + 1) = c.avant[1];
    const auto avant = Image();
    EXPECT_EQ(c.v.lit(), c.lu);
    c.v.ecrit(c.ecrit);
    EXPECT_EQ(Octet(Zone), c.apres[0]);
    EXPECT_EQ(Octet(Zone + 1), c.apres[1]);
    for (int o : Differences(avant)) EXPECT_TRUE(o == Zone || o == Zone + 1) << o;
  }
  // Without a record nothing is read or stored.
  uint8_t* aucune = nullptr;
  const Valeur_panneau v = Valeur_10_bits(A_fiche(aucune, 0), 0, 1023, Nombre);
  EXPECT_EQ(v.lit(), 0);
  v.ecrit(5);
}

TEST_F(Reglages, BarreLieeAUnChamp) {
  QScrollBar barre(Qt::Vertical, &hote);
  QLabel legende(&hote);
  Barre_liee b(&barre, &legende, chargement, &hote);
  int ecrites = 0;
  QObject::connect(&b, &Barre_liee::Ecrite, [&ecrites] { ++ecrites; });
  // Reversed: the position is the maximum minus the value.
  Octet(Zone) = 0x01;
  Octet(Zone + 1) = 0x00;
  b.Definit(Valeur_10_bits(A_config(Zone), 0, 1023, Nombre), true);
  EXPECT_EQ(barre.maximum(), 1023);
  EXPECT_EQ(barre.value(), 1023 - 256);
  EXPECT_EQ(legende.text(), "256");
  EXPECT_EQ(ecrites, 0);

  barre.setValue(1023 - 700);  // the user's move
  EXPECT_EQ(Octet(Zone), 0x02);
  EXPECT_EQ(Octet(Zone + 1), 700 - 512);
  EXPECT_EQ(legende.text(), "700");
  EXPECT_EQ(ecrites, 1);

  // Another kind: a narrower range; a stored 200 is shown as stored, the bar
  // at its end, and nothing is written back.
  Octet(Zone + 1) = 200;
  const auto avant = Image();
  b.Definit(Valeur_8_sur_10_bits(A_config(Zone), 0, 100, Nombre), true);
  EXPECT_EQ(barre.maximum(), 100);
  EXPECT_EQ(barre.value(), 0);
  EXPECT_EQ(legende.text(), "200");
  {
    Garde_chargement g(chargement);
    barre.setValue(30);
  }
  b.Charge();
  EXPECT_TRUE(Differences(avant).empty());
  EXPECT_EQ(ecrites, 1);
  barre.setValue(60);  // value 40
  EXPECT_EQ(Octet(Zone), 0x00);
  EXPECT_EQ(Octet(Zone + 1), 40);
}

TEST_F(Reglages, LesEnsemblesDePanneauxSeConnaissent) {
  QScrollBar barre_a(Qt::Horizontal, &hote), barre_b(Qt::Horizontal, &hote);
  auto* a1 = new QLabel(&hote);
  auto* b1 = new QLabel(&hote);
  auto* b2 = new QLabel(&hote);
  Panneaux_valeur a(&barre_a, chargement, &hote), b(&barre_b, chargement, &hote);
  a.Ajoute(a1, Valeur_champ(A_config(Zone), 0, 7, 1, 127, Nombre));
  b.Ajoute(b1, Valeur_champ(A_config(Zone + 1), 0, 6, 0, 48, Nombre));
  b.Ajoute(b2, Valeur_champ(A_config(Zone + 2), 0, 8, 2, 255, Nombre));
  Ensemble_reglages ensemble(&hote);
  ensemble.Ajoute(&a);
  ensemble.Ajoute(&b);
  std::vector<int> selections;
  QObject::connect(&b, &Panneaux_valeur::Selection_faite,
                   [&selections](int i) { selections.push_back(i); });
  Octet(Zone) = 0x80;      // 0: below the range of its bar
  Octet(Zone + 1) = 0xC7;  // 7, banks above
  Octet(Zone + 2) = 1;     // below the minimum of 2
  const auto avant = Image();
  const QColor fond = a1->palette().color(QPalette::Window);

  a.Selectionne(0);
  EXPECT_TRUE(barre_a.isEnabled());
  EXPECT_EQ(a1->palette().color(QPalette::Window), QColor(0, 255, 0));
  b.Selectionne(1);
  EXPECT_FALSE(barre_a.isEnabled());
  EXPECT_EQ(a.Selection(), -1);
  EXPECT_EQ(a1->palette().color(QPalette::Window), fond);
  EXPECT_TRUE(barre_b.isEnabled());
  EXPECT_EQ(barre_b.value(), 2);
  b.Selectionne(0);
  EXPECT_EQ(barre_b.value(), 7);
  EXPECT_EQ(b.Valeur(0), 7);
  EXPECT_EQ(selections, (std::vector<int>{1, 0}));
  // Selecting stores nothing, even where the bar cannot show the value.
  EXPECT_TRUE(Differences(avant).empty());
  barre_b.setValue(12);
  EXPECT_EQ(Octet(Zone + 1), 0xCC);

  ensemble.Deselectionne();
  EXPECT_FALSE(barre_b.isEnabled());
  EXPECT_EQ(b.Selection(), -1);
}

TEST_F(Reglages, ChoixCrepusculeSurDeuxBits) {
  Liaisons l(chargement, &hote);
  Choix_crepuscule c("AsservCell", "", l, A_config(Zone), 2, &hote);
  struct {
    uint8_t octet;
    int affiche;
  } const charges[] = {{0x00, 0}, {0x04, 1}, {0x08, 2}, {0x0C, 2}, {0xF3, 0}};
  for (const auto& ch : charges) {
    Octet(Zone) = ch.octet;
    l.Charge();
    EXPECT_EQ(c.Choix(), ch.affiche) << int(ch.octet);
    EXPECT_EQ(Octet(Zone), ch.octet);
  }
  struct {
    int choix;
    uint8_t avant, apres;
  } const choix[] = {{1, 0xF8, 0xF4}, {2, 0x0C, 0x08}, {0, 0xFF, 0xF3}, {1, 0x08, 0x04}};
  for (const auto& ch : choix) {
    Octet(Zone) = ch.avant;
    c.Items[ch.choix]->click();
    EXPECT_EQ(Octet(Zone), ch.apres) << ch.choix;
  }
  EXPECT_EQ(c.Items[2]->objectName(), "AsservCell_2");
  EXPECT_EQ(c.Items[1]->text(), "Seuil 1");
}

TEST_F(Reglages, LignesHorsDeLExclusionDuTriple) {
  auto ligne = [this](int octet, uint8_t bit, const char* nom) {
    Description_ligne d;
    d.nom_cases = QString::fromUtf8(nom) + "%1";
    d.nom_banque = nom;
    d.masque = A_config(Zone + octet);
    d.banque = A_config(Zone + 9);
    d.bit_banque = bit;
    return new Ligne_universelles(d, chargement, &hote);
  };
  Ligne_universelles* on = ligne(0, 0x80, "on");
  Ligne_universelles* off = ligne(3, 0x40, "off");
  Ligne_universelles* tempo = ligne(6, 0x20, "tempo");
  Triple_universelles t(on, off, tempo);
  Octet(Zone + 2) = 0x10;  // ON item 5: a counter's data, not a mask
  Octet(Zone + 5) = 0x10;  // OFF item 5
  t.Charge();
  on->Exclusion(false);
  off->Exclusion(false);
  const auto avant = Image();
  tempo->Case(5)->click();
  tempo->Bouton_25_48->click();
  tempo->Bouton_1_24->click();
  EXPECT_EQ(Differences(avant), (std::vector<int>{Zone + 8}));
  EXPECT_EQ(Octet(Zone + 8), 0x10);
  // Back in: the exclusion applies again.
  on->Exclusion(true);
  tempo->Case(5)->click();
  tempo->Case(5)->click();
  EXPECT_EQ(Octet(Zone + 2), 0x00);
  EXPECT_EQ(Octet(Zone + 5), 0x10);
}
