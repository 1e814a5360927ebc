// Reaction rows whose bank bits share their byte with other data, and a
// single row (the tariff's "ET" row) beside a triple, outside its exclusion.
#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "kit/Riposte.h"
#include "support/Banc_pages.h"

namespace {

// Rows of the tariff contact (masks 3634, 3637, 3640, ET 3643; banks in
// 3633 bits 7-4, bits 0-1 the tariff's own) and of the frost mode (masks
// 3650, 3653, 3656; banks in 3649 bits 7-5, bits 0-3 the frost set point).
class Hote_energie : public QWidget {
 public:
  Hote_energie() {
    auto* l = new QVBoxLayout(this);
    auto ligne = [&](const QString& nom, int masque, int banque, uint8_t bit) {
      Description_ligne d;
      d.nom_cases = nom + QStringLiteral("_%1");
      d.nom_banque = nom;
      d.masque = A_config(masque);
      d.banque = A_config(banque);
      d.bit_banque = bit;
      auto* r = new Ligne_universelles(d, chargement, this);
      l->addWidget(r);
      return r;
    };
    tarif = std::make_unique<Triple_universelles>(ligne("Tarif_aux_ON", 3634, 3633, 0x80),
                                                  ligne("Tarif_aux_OFF", 3637, 3633, 0x40),
                                                  ligne("Tarif_aux_Tempo", 3640, 3633, 0x20));
    et = ligne("Tarif_aux_ET", 3643, 3633, 0x10);
    gel = std::make_unique<Triple_universelles>(ligne("Gel_aux_ON", 3650, 3649, 0x80),
                                                ligne("Gel_aux_OFF", 3653, 3649, 0x40),
                                                ligne("Gel_aux_Tempo", 3656, 3649, 0x20));
    Charge();
  }
  void Charge() {
    tarif->Charge();
    et->Charge();
    gel->Charge();
  }
  Drapeau_chargement chargement;
  std::unique_ptr<Triple_universelles> tarif, gel;
  Ligne_universelles* et = nullptr;
};

class Rangees : public Banc_pages {};

}  // namespace

TEST_F(Rangees, LesBitsDeBanqueLaissentLeResteDeLOctet) {
  Octet(3633) = 0x03;
  Octet(3649) = 0x0F;
  Hote_energie h;
  const auto avant = Image();
  for (Ligne_universelles* r :
       {h.tarif->on, h.tarif->off, h.tarif->tempo, h.et, h.gel->on, h.gel->off, h.gel->tempo}) {
    r->Bouton_25_48->click();
    EXPECT_EQ(Octet(3633) & 0x03, 0x03);
    EXPECT_EQ(Octet(3649) & 0x0F, 0x0F);
  }
  EXPECT_EQ(Octet(3633), 0xF3);
  EXPECT_EQ(Octet(3649), 0xEF);
  for (Ligne_universelles* r : {h.tarif->on, h.et, h.gel->tempo}) r->Bouton_1_24->click();
  EXPECT_EQ(Octet(3633), 0x63);
  EXPECT_EQ(Octet(3649), 0xCF);
  EXPECT_EQ(Differences(avant), (std::vector<int>{3633, 3649}));
  // Loading shows the banks and writes nothing.
  const auto charge = Image();
  h.Charge();
  EXPECT_TRUE(h.tarif->off->Bouton_25_48->isChecked());
  EXPECT_TRUE(h.et->Bouton_1_24->isChecked());
  EXPECT_TRUE(Differences(charge).empty());
}

TEST_F(Rangees, LaLigneEtGardeSesSortiesAcoteDuTriple) {
  Hote_energie h;
  h.tarif->on->Case(5)->click();
  h.et->Case(5)->click();  // the same output ON and as a condition
  EXPECT_TRUE(h.tarif->on->Case(5)->isChecked());
  EXPECT_EQ(Octet(3634 + 2), 0x10);
  EXPECT_EQ(Octet(3643 + 2), 0x10);
  h.tarif->off->Case(5)->click();  // the triple's exclusion leaves ET alone
  EXPECT_FALSE(h.tarif->on->Case(5)->isChecked());
  EXPECT_EQ(Octet(3634 + 2), 0x00);
  EXPECT_EQ(Octet(3637 + 2), 0x10);
  EXPECT_EQ(Octet(3643 + 2), 0x10);
  // Changing the ET row's bank neither clears nor is cleared by the triple.
  h.tarif->tempo->Case(5)->click();
  h.et->Bouton_25_48->click();
  h.et->Bouton_1_24->click();
  EXPECT_TRUE(h.et->Case(5)->isChecked());
  EXPECT_TRUE(h.tarif->tempo->Case(5)->isChecked());
  EXPECT_EQ(Octet(3640 + 2), 0x10);
}
