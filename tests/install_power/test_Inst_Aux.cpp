// Universal-output delays and pictures page.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "install_power/Inst_Aux.h"
#include "kit/Images.h"
#include "kit/Panneaux_valeur.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Onglet_aux = 6;
// Tempos and Genres have one byte per output, at offset n-1. Unit bits run downward: Unites+5
// holds outputs 1-8 in bits 0-7 and Unites+4 holds outputs 9-16. A clear bit means seconds, so
// 0xFB puts output 3 in seconds.
constexpr int Tempos = 3531, Unites = 3579, Genres = 3585;

class Sorties_aux : public Banc_pages {
 protected:
  TForm_Inst_Aux* Ouvre() {
    Rouvre_onglet(Onglet_aux);
    EXPECT_NE(Form_Inst_Aux, nullptr);
    return Form_Inst_Aux;
  }
  static void Clic(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mouseClick(w, Qt::LeftButton, m);
  }
  // A selected delay panel is drawn with a pure green (0,255,0) background.
  static bool Lime(QWidget* w) { return w->palette().color(QPalette::Window) == QColor(0, 255, 0); }
};

}  // namespace

TEST(Genres_sortie, TextesEtImages) {
  const struct {
    int genre;
    const char* texte;
    const char* image;
  } cas[] = {{0, "On/Off", "IMG_OFF"},
             {1, "Eclairage", "IMG_LAMPE_ON"},
             {2, "Persienne X10 / KNX", "IMG_PERSIENNE_OFF"},
             {3, "Persienne 1 haut", "IMG_PERSIENNE_ON"},
             {4, "Persienne 1 bas", "IMG_PERSIENNE_OFF"},
             {33, "Persienne 16 haut", "IMG_PERSIENNE_ON"},
             {34, "Persienne 16 bas", "IMG_PERSIENNE_OFF"},
             {35, "", nullptr},
             {-1, "", nullptr}};
  for (const auto& c : cas) {
    EXPECT_EQ(Texte_genre_sortie(c.genre), c.texte) << c.genre;
    EXPECT_STREQ(Image_genre_sortie(c.genre), c.image) << c.genre;
  }
}

TEST_F(Sorties_aux, DelaisDeSortiesChoisiesEnsemble) {
  Valeurs_usine();
  Octet(Unites + 5) = 0xFB;  // output 3 in seconds, the others in minutes
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  // The delay bar and unit radios stay disabled until a panel is selected.
  EXPECT_FALSE(p->Reglage_tempo_aux->isEnabled());
  EXPECT_FALSE(p->aux_min->isEnabled());
  const auto avant = Image();

  Clic(p->Val_temp_aux[2]);
  EXPECT_TRUE(p->aux_sec->isChecked());
  // Shift-click adds outputs 7 and 12 to the selection, and the selection alone writes nothing. A
  // later setValue then writes the same delay to all three Tempos bytes.
  Clic(p->Val_temp_aux[6], Qt::ShiftModifier);
  Clic(p->Val_temp_aux[11], Qt::ShiftModifier);
  EXPECT_TRUE(p->aux_min->isChecked());
  EXPECT_TRUE(Differences(avant).empty());
  p->Reglage_tempo_aux->setValue(90);
  for (int n : {3, 7, 12}) EXPECT_EQ(Octet(Tempos + n - 1), 90) << n;
  EXPECT_EQ(p->Val_temp_aux[2]->text(), Texte_delai_sortie(90, false));
  // Output 7 is in minutes, so 90 is shown as "1H30".
  EXPECT_EQ(p->Val_temp_aux[6]->text(), "1H30");
  EXPECT_EQ(Differences(avant), (std::vector<int>{Tempos + 2, Tempos + 6, Tempos + 11}));

  // Minutes for the three: the delays stay, only output 3's unit bit changes.
  p->aux_min->click();
  // Switching all three to minutes sets output 3's bit: 0xFB becomes 0xFF.
  EXPECT_EQ(Octet(Unites + 5), 0xFF);
  EXPECT_EQ(p->Val_temp_aux[2]->text(), "1H30");
  p->aux_sec->click();  // all three in seconds
  // Seconds clears bits 2 and 6 of Unites+5 (outputs 3 and 7) and bit 3 of Unites+4 (output 12).
  EXPECT_EQ(Octet(Unites + 5), 0xBB);
  EXPECT_EQ(Octet(Unites + 4), 0xF7);  // output 12
  EXPECT_EQ(Octet(Tempos + 2), 90);

  // A click without Shift leaves only the new panel selected.
  Clic(p->Val_temp_aux[20]);
  EXPECT_TRUE(Lime(p->Val_temp_aux[20]));
  EXPECT_FALSE(Lime(p->Val_temp_aux[2]));
  // The bar shows the delay of the single output now selected, output 21.
  EXPECT_EQ(p->Reglage_tempo_aux->value(), 3);
  p->Reglage_tempo_aux->setValue(0);
  EXPECT_EQ(Octet(Tempos + 20), 0);
  EXPECT_EQ(Octet(Tempos + 2), 90);

  // The page is reopened to check that the displays are read back from the stored delays.
  p = Ouvre();
  EXPECT_EQ(p->Val_temp_aux[6]->text(), Texte_delai_sortie(90, false));
  EXPECT_EQ(p->Val_temp_aux[20]->text(), Texte_delai_sortie(0, true));
}

TEST_F(Sorties_aux, GenresEtImage) {
  Valeurs_usine();
  // Byte 6040 with bit 5 clear leaves Nack_all_DT checked. Ack sets bit 5 (0x03 to 0x23) and Nack
  // clears it again.
  Octet(6040) = 0x03;
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Image_S[0]->currentText(), "Eclairage");
  EXPECT_TRUE(p->Nack_all_DT->isChecked());
  Clic(p->Val_temp_aux[4]);  // output 5 selected, delay 3
  const struct {
    int sortie, index;
    const char* image;
    int delai;
  } cas[] = {{5, 2, "IMG_PERSIENNE_OFF", 0},
             {6, 34, "IMG_PERSIENNE_OFF", 3},
             {7, 3, "IMG_PERSIENNE_ON", 3},
             {8, 1, "IMG_LAMPE_ON", 3}};
  for (const auto& c : cas) {
    Choisit(p->Image_S[c.sortie - 1], c.index);
    EXPECT_EQ(Octet(Genres + c.sortie - 1), c.index);
    EXPECT_EQ(Image_de(p->Image), c.image);
    EXPECT_EQ(Octet(Tempos + c.sortie - 1), c.delai);
  }
  EXPECT_EQ(p->Val_temp_aux[4]->text(), Texte_delai_sortie(0, true));

  p->Ack_all_DT->click();
  EXPECT_EQ(Octet(6040), 0x23);
  p->Nack_all_DT->click();
  EXPECT_EQ(Octet(6040), 0x03);
}

TEST_F(Sorties_aux, UneImageQuelconqueParcourueNeChangeAucunOctet) {
  // Two random seeds are used. Shift-clicking every panel and then closing the page must leave all
  // bytes as they were.
  for (uint32_t graine : {21u, 22u}) {
    SCOPED_TRACE(graine);
    Image_aleatoire(graine);
    const auto avant = Image();
    auto* p = Ouvre();
    ASSERT_NE(p, nullptr);
    for (QLabel* l : p->Val_temp_aux) Clic(l, Qt::ShiftModifier);
    Ferme_page_active();
    EXPECT_EQ(Differences(avant), std::vector<int>{});
  }
}
