// Binders of the page kit, on a bare host: what a user's change stores, and
// what out-of-range input becomes.
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <array>

#include "core/Texte_champ.h"
#include "kit/Liaisons_controles.h"
#include "kit/Page.h"
#include "kit/Saisie_en_cours.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Zone = 4262;  // any free bytes of the image

class Liaisons_essai : public Banc_pages {
 protected:
  Drapeau_chargement chargement;
  QWidget hote;
  Liaisons l{chargement, &hote};
  static void Confirme(QLineEdit* e, const QString& texte) {
    e->setText(texte);
    QTest::keyClick(e, Qt::Key_Return);
  }
};

struct Cas_nombre {
  const char* nom;
  Echelle echelle;
  uint8_t avant[2];
  const char* saisie;
  uint8_t apres[2];
  const char* affiche;  // text shown afterwards
};

const Echelle Octet_refus{};
const Echelle Octet_borne{1, 0, 255, 1, 0, 0, Hors_plage::Borne};
const Echelle Temperature{2, 0, 1023, 0.1, -35.4, 1, Hors_plage::Refuse};
const Echelle Minutes{2, 1, 600, 1, 0, 0, Hors_plage::Borne};

const Cas_nombre Cas_nombres[] = {
    {"300 refusé sur un octet", Octet_refus, {17, 0}, "300", {17, 0}, "17"},
    {"300 borné à 255, jamais 44", Octet_borne, {17, 0}, "300", {255, 0}, "255"},
    {"négatif borné à 0", Octet_borne, {17, 0}, "-5", {0, 0}, "0"},
    {"pas un nombre", Octet_borne, {17, 0}, "abc", {17, 0}, "17"},
    {"dans la plage", Octet_refus, {17, 0}, "200", {200, 0}, "200"},
    {"température à la virgule", Temperature, {0, 0}, "19,0", {0x02, 0x20}, "19,0"},
    {"température au point", Temperature, {0, 0}, "19.5", {0x02, 0x25}, "19,5"},
    {"température hors plage", Temperature, {0x02, 0x20}, "90", {0x02, 0x20}, "19,0"},
    {"deux octets bornés", Minutes, {0, 5}, "70000", {0x02, 0x58}, "600"},
    {"deux octets sous le minimum", Minutes, {0, 5}, "0", {0, 1}, "1"},
};

}  // namespace

TEST_F(Liaisons_essai, NombresSurUneEchelle) {
  for (const Cas_nombre& c : Cas_nombres) {
    SCOPED_TRACE(c.nom);
    Reinitialise_config_centrale();
    Octet(Zone) = c.avant[0];
    Octet(Zone + 1) = c.avant[1];
    Drapeau_chargement d;
    QWidget h;
    Liaisons liaisons(d, &h);
    auto* e = new QLineEdit(&h);
    int refus = 0;
    Echelle ech = c.echelle;
    ech.sur_refus = [&refus] { ++refus; };
    liaisons.Nombre(e, A_config(Zone), ech);
    liaisons.Charge();
    const auto avant = Image();
    Confirme(e, c.saisie);
    EXPECT_EQ(Octet(Zone), c.apres[0]);
    if (c.echelle.octets == 2) EXPECT_EQ(Octet(Zone + 1), c.apres[1]);
    EXPECT_EQ(e->text(), c.affiche);
    for (int o : Differences(avant)) EXPECT_LT(o, Zone + c.echelle.octets);
    const bool refuse = std::memcmp(c.avant, c.apres, 2) == 0 && QString(c.saisie) != c.affiche;
    EXPECT_EQ(refus, refuse ? 1 : 0);
  }
}

TEST_F(Liaisons_essai, SpinBorneSansRepli) {
  auto* s = new QSpinBox(&hote);
  l.Nombre(s, A_config(Zone), Octet_borne);
  l.Charge();
  s->setValue(300);
  EXPECT_EQ(Octet(Zone), 255);
  s->setValue(44);
  EXPECT_EQ(Octet(Zone), 44);
}

TEST_F(Liaisons_essai, BitsChampsEtMasquesGardentLeResteDeLOctet) {
  std::memset(Octets_config() + Zone, 0, 16);
  Octet(Zone) = 0xA5;
  auto* c = new QCheckBox(&hote);
  auto* combo = new QComboBox(&hote);
  for (int i = 0; i < 10; ++i) combo->addItem(QString::number(i));
  auto* zero = new QRadioButton(&hote);
  auto* un = new QRadioButton(&hote);
  std::vector<QCheckBox*> rangee;
  for (int i = 0; i < 16; ++i) rangee.push_back(new QCheckBox(&hote));
  auto* item = new QCheckBox(&hote);
  int choisi = 40;
  l.Bit(c, A_config(Zone), 1);
  l.Champ(combo, A_config(Zone), 2, 3);  // bits 2-4
  l.Choix_bit(zero, un, A_config(Zone), 7);
  l.Masque(rangee, A_config(Zone + 2), 16);
  l.Item(item, A_config(Zone + 4), 48, [&choisi] { return choisi; });
  Octet(Zone + 3) = 0x81;      // items 1 and 8 of the 16-bit row
  Octet(Zone + 4 + 0) = 0x80;  // item 48
  Octet(Zone + 4 + 1) = 0x80;  // item 40
  const auto avant = Image();
  l.Charge();
  EXPECT_TRUE(Differences(avant).empty());
  EXPECT_FALSE(c->isChecked());
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_TRUE(un->isChecked());
  EXPECT_TRUE(rangee[0]->isChecked() && rangee[7]->isChecked() && !rangee[8]->isChecked());
  EXPECT_EQ(rangee[15]->property("Tag").toInt(), 16);
  EXPECT_TRUE(item->isChecked());

  c->click();
  EXPECT_EQ(Octet(Zone), 0xA7);
  Choisit(combo, 6);
  EXPECT_EQ(Octet(Zone), 0xBB);
  Choisit(combo, 9);  // does not fit in three bits: nothing stored
  EXPECT_EQ(Octet(Zone), 0xBB);
  zero->click();
  EXPECT_EQ(Octet(Zone), 0x3B);
  rangee[15]->click();
  EXPECT_EQ(Octet(Zone + 2), 0x80);
  item->click();
  EXPECT_EQ(Octet(Zone + 5), 0x00);
  EXPECT_EQ(Octet(Zone + 4), 0x80);
  choisi = 48;
  l.Charge();
  EXPECT_TRUE(item->isChecked());

  // Nothing is stored under the loading guard.
  const auto garde = Image();
  {
    Garde_chargement g(chargement);
    c->click();
    rangee[0]->click();
    Choisit(combo, 2);
  }
  EXPECT_TRUE(Differences(garde).empty());
}

TEST_F(Liaisons_essai, EmplacementDeTexteEtOctetHexadecimal) {
  std::memcpy(Octets_config() + Zone, "ABCDEFGHIJKL", 13);
  auto* e = new QLineEdit(&hote);
  auto* h = new QLineEdit(&hote);
  l.Texte(e, A_config(Zone), 13);
  l.Hexa(h, A_config(Zone + 13));
  Octet(Zone + 13) = 0x3C;
  l.Charge();
  EXPECT_EQ(e->text(), "ABCDEFGHIJKL");
  EXPECT_EQ(h->text(), "3C");

  e->clear();
  Tape(e, "Ça été");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(std::memcmp(Octets_config() + Zone,
                        "\xC7"
                        "a \xE9t\xE9\0HIJKL",
                        13),
            0);
  Tape(e, "Ω");          // not in Windows-1252: not typed
  Tape(e, "123456789");  // only as many bytes as the slot holds
  EXPECT_EQ(e->text(), "Ça été123456");
  // A text that cannot be stored gives way to the stored one.
  e->setText("AΩ");
  l.Valide(e);
  EXPECT_EQ(e->text(), "Ça été");

  h->setText("a1");
  EXPECT_EQ(Octet(Zone + 13), 0xA1);
  EXPECT_EQ(h->text(), "A1");
}

// A key or a paste that would not fit the slot, or that holds a character
// the slot cannot, is refused whole and told; what is shown is what Enter
// stores.
TEST_F(Liaisons_essai, UnTexteQuiNeTientPasEstRefuseEtDit) {
  const QString plein = QStringLiteral("12 caractères au plus");
  const QString colle_refuse = QStringLiteral(" : le texte collé n'a pas été pris");
  const struct {
    const char* nom;
    bool tout_choisi;  // the whole text selected first, else the cursor at its end
    const char* tape;  // typed key by key, else pasted
    const char* colle;
    const char* montre;
    QString refus;
  } cas[] = {
      {"lettre hors jeu tapée", false, "Ω", nullptr, "Salon",
       "Ce caractère ne peut pas être enregistré"},
      {"treizième caractère tapé", false, "12345678", nullptr, "Salon1234567", plein},
      {"collé trop long", true, nullptr, "Chambre des parents", "Salon", plein + colle_refuse},
      {"collé trop long au bout", false, nullptr, " des parents", "Salon", plein + colle_refuse},
      {"collé avec une lettre hors jeu", true, nullptr, "Łódź", "Salon",
       "Un caractère collé ne peut pas être enregistré" + colle_refuse},
      {"collé sur le texte choisi", true, nullptr, "Chambre", "Chambre", QString()},
      {"collé au curseur", false, nullptr, " bleu", "Salon bleu", QString()},
  };
  auto* e = new QLineEdit(&hote);
  l.Texte(e, A_config(Zone), 13);
  hote.show();
  QApplication::setActiveWindow(&hote);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::memcpy(Octets_config() + Zone, "Salon\0", 6);
    l.Charge();
    Cache_refus();
    e->setFocus();
    if (c.tout_choisi)
      e->selectAll();
    else
      e->end(false);
    if (c.tape) {
      Tape(e, QString::fromUtf8(c.tape));
    } else {
      QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colle));
      QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(e->text(), QString::fromUtf8(c.montre));
    EXPECT_EQ(Refus_montre(), c.refus);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(Lit_texte(Octets_config() + Zone, 13), QString::fromUtf8(c.montre));
  }
}

// A typed text is stored when the edit is left changed, into the slot the
// address gives then; Escape gives back the stored text and leaving then
// stores nothing; Enter stores even an unchanged text.
TEST_F(Liaisons_essai, TexteGardeEnQuittantEchapRendLeTexteStocke) {
  uint8_t* fiche = Octets_config() + Zone;
  std::memcpy(fiche, "Salon\0\0\0\0\0\0\0\0Cuisine\0", 21);
  int apres = 0;
  auto* e = new QLineEdit(&hote);
  auto* autre = new QLineEdit(&hote);
  l.Texte(e, A_fiche(fiche, 0), 13, [&apres] { ++apres; });
  l.Charge();
  hote.show();
  QApplication::setActiveWindow(&hote);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));

  e->setFocus();
  e->selectAll();
  Tape(e, "Salle");
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_EQ(e->text(), "Salon");
  EXPECT_TRUE(e->hasFocus());
  autre->setFocus();
  EXPECT_EQ(Lit_texte(fiche, 13), "Salon");
  EXPECT_EQ(apres, 0);

  e->setFocus();
  e->selectAll();
  Tape(e, "Salle");
  autre->setFocus();
  EXPECT_EQ(Lit_texte(fiche, 13), "Salle");
  EXPECT_EQ(apres, 1);
  fiche += 13;
  l.Charge();
  EXPECT_EQ(e->text(), "Cuisine");
  e->setFocus();
  autre->setFocus();  // left unchanged: nothing stored
  EXPECT_EQ(apres, 1);
  e->setFocus();
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(apres, 2);
  EXPECT_EQ(Lit_texte(fiche, 13), "Cuisine");
}

// An address that gives no record (no element selected) loads and stores nothing.
TEST_F(Liaisons_essai, SansFicheRienNEstEcrit) {
  uint8_t* fiche = nullptr;
  auto* c = new QCheckBox(&hote);
  l.Bit(c, A_fiche(fiche, 0), 0);
  l.Charge();
  const auto avant = Image();
  c->click();
  EXPECT_TRUE(Differences(avant).empty());
  fiche = Octets_config() + Zone;
  c->click();
  EXPECT_EQ(Octet(Zone) & 1, 0);
  c->click();
  EXPECT_EQ(Octet(Zone) & 1, 1);
}

// Enabled and shown states follow a rule after loading and after every bound
// write, captions with them; a write of the page's own is applied on demand.
TEST_F(Liaisons_essai, EtatsSelonUneRegle) {
  Octet(Zone) = 0x00;
  auto* c = new QCheckBox(&hote);
  auto* cible = new QCheckBox(&hote);
  auto* legende = new QLabel(&hote);
  auto* cachee = new QCheckBox(&hote);
  l.Bit(c, A_config(Zone), 0);
  l.Actif_si(
      cible, [] { return (Octet(Zone) & 1) != 0; }, legende);
  l.Visible_si(cachee, [] { return (Octet(Zone) & 1) == 0; });
  l.Charge();
  EXPECT_FALSE(cible->isEnabled());
  EXPECT_FALSE(legende->isEnabled());
  EXPECT_TRUE(cachee->isVisibleTo(&hote));

  c->click();
  EXPECT_TRUE(cible->isEnabled());
  EXPECT_TRUE(legende->isEnabled());
  EXPECT_FALSE(cachee->isVisibleTo(&hote));

  Octet(Zone) = 0x00;
  l.Charge();
  EXPECT_FALSE(cible->isEnabled());
  Octet(Zone) = 0x01;
  l.Applique_regles();
  EXPECT_TRUE(cible->isEnabled());
  EXPECT_FALSE(cachee->isVisibleTo(&hote));
}

// Items that carry their value, and a group of buttons on a bit field; a
// value no item or button has shows none and loading keeps it.
TEST_F(Liaisons_essai, ListeAValeursEtGroupeDeBoutons) {
  Octet(Zone) = 0xA5;  // bits 4-6: 2; bits 6-7: 2
  auto* liste = new QComboBox(&hote);
  for (auto [texte, valeur] : {std::pair{"cinq", 5}, {"deux", 2}, {"zéro", 0}, {"neuf", 9}})
    liste->addItem(QString::fromUtf8(texte), valeur);
  QButtonGroup seuils;
  std::array<QRadioButton*, 3> b{};
  for (int i = 0; i < 3; ++i) {
    b[i] = new QRadioButton(&hote);
    seuils.addButton(b[i], i == 0 ? 0 : 0x20 << i);  // 0, bit 6, bit 7
  }
  l.Champ_valeurs(liste, A_config(Zone), 4, 3);
  l.Groupe_radio(&seuils, A_config(Zone + 1), 0xC0);
  Octet(Zone + 1) = 0x45;
  l.Charge();
  EXPECT_EQ(liste->currentIndex(), 1);
  EXPECT_TRUE(b[1]->isChecked());

  Choisit(liste, 0);
  EXPECT_EQ(Octet(Zone), 0xD5);
  Choisit(liste, 3);  // 9 does not fit in three bits: nothing stored
  EXPECT_EQ(Octet(Zone), 0xD5);
  b[2]->click();
  EXPECT_EQ(Octet(Zone + 1), 0x85);
  b[0]->click();
  EXPECT_EQ(Octet(Zone + 1), 0x05);

  // Both bits set: the last button whose bits are all set; value 7: no item.
  Octet(Zone) = 0x70;
  Octet(Zone + 1) = 0xC0;
  const auto avant = Image();
  l.Charge();
  EXPECT_EQ(liste->currentIndex(), -1);
  EXPECT_TRUE(b[2]->isChecked());
  EXPECT_TRUE(Differences(avant).empty());
}

// A value typed and not yet confirmed is stored by Confirme_saisie, from the
// focused editor of the zone only.
TEST_F(Liaisons_essai, LaSaisieEnCoursEstConfirmee) {
  auto* e = new QLineEdit(&hote);
  auto* s = new QSpinBox(&hote);
  l.Nombre(e, A_config(Zone), Octet_refus);
  l.Nombre(s, A_config(Zone + 1), Octet_borne);
  Octet(Zone) = 17;
  Octet(Zone + 1) = 3;
  l.Charge();

  e->setFocus();
  e->selectAll();
  Tape(e, "42");
  EXPECT_EQ(Octet(Zone), 17);
  QWidget ailleurs;
  Confirme_saisie(&ailleurs);
  EXPECT_EQ(Octet(Zone), 17);
  Confirme_saisie(&hote);
  EXPECT_EQ(Octet(Zone), 42);

  s->setFocus();
  s->selectAll();
  Tape(s, "99");
  EXPECT_EQ(Octet(Zone + 1), 3);
  Confirme_saisie(&hote);
  EXPECT_EQ(Octet(Zone + 1), 99);
}

TEST_F(Liaisons_essai, DrapeauEcritTout_LOctet) {
  auto* c = new QCheckBox(&hote);
  int apres = 0;
  l.Drapeau(c, A_config(Zone), [&apres] { ++apres; });
  for (uint8_t v : {uint8_t(0x00), uint8_t(0x07), uint8_t(0x80)}) {
    Octet(Zone) = v;
    const auto avant = Image();
    l.Charge();
    EXPECT_TRUE(Differences(avant).empty());
    EXPECT_EQ(c->isChecked(), v != 0) << int(v);
    c->click();
    EXPECT_EQ(Octet(Zone), v ? 0 : 1) << int(v);
    c->click();
    EXPECT_EQ(Octet(Zone), v ? 1 : 0) << int(v);
  }
  EXPECT_EQ(apres, 6);
}
