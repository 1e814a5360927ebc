// Address, port, text-slot and code fields stored at every edit, and the
// "En clair" boxes of secret fields. Secret values are compared without
// being printed.
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include <cstring>

#include "kit/Champ_secret.h"
#include "kit/Champs_adresse.h"
#include "kit/Page.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Zone = 6363;  // four bytes of an address, then a port

class Champs_essai : public Banc_pages {
 protected:
  Drapeau_chargement chargement;
  QWidget hote;
  Liaisons l{chargement, &hote};

  // The user selects the whole field, then types `texte` (or deletes all).
  static void Remplace(QLineEdit* e, const QString& texte) {
    e->setFocus();
    e->selectAll();
    if (texte.isEmpty())
      QTest::keyClick(e, Qt::Key_Backspace);
    else
      QTest::keyClicks(e, texte);
  }
  static void Termine(QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }
};

struct Cas_saisie {
  const char* saisie;   // typed over the whole field
  int stocke;           // value stored afterwards
  const char* affiche;  // text once editing ends
};

}  // namespace

// The digits typed are the number: one or two digits are never read as
// hundreds or tens. The whole field is replaced by select-all or by a
// double-click, then the typing is confirmed by Enter or by leaving.
TEST_F(Champs_essai, OctetsTapesParDessus) {
  const Cas_saisie cas[] = {
      {"1", 1, "001"},
      {"20", 20, "020"},
      {"120", 120, "120"},
      {"255", 255, "255"},  // the bound
      {"256", 17, "017"},   // one past: refused, the octet kept
      {"300", 17, "017"},
      {"999", 17, "017"},
      {"007", 7, "007"},
      {"", 0, "000"},
      // A letter cannot be typed: the key only clears the selection, as a delete.
      {"abc", 0, "000"},
  };
  auto* e = new QLineEdit(&hote);
  auto* autre = new QLineEdit(&hote);
  Lie_octet(l, e, A_config(Zone + 1));
  hote.show();
  QApplication::setActiveWindow(&hote);
  for (int selection = 0; selection < 2; ++selection) {
    for (const Cas_saisie& c : cas) {
      SCOPED_TRACE(std::string(selection ? "double-clic " : "tout sélectionné ") + c.saisie);
      Octet(Zone + 1) = 17;
      l.Charge();
      EXPECT_EQ(e->text(), "017");
      const auto avant = Image();
      if (selection == 0) {
        Remplace(e, c.saisie);
      } else {
        e->setFocus();
        QTest::mouseDClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
        EXPECT_EQ(e->selectedText(), "017");
        if (QString(c.saisie).isEmpty())
          QTest::keyClick(e, Qt::Key_Delete);
        else
          QTest::keyClicks(e, c.saisie);
      }
      EXPECT_EQ(Octet(Zone + 1), c.stocke);
      if (selection == 0)
        Termine(e);
      else
        autre->setFocus();  // leaving the field ends the editing too
      EXPECT_EQ(e->text(), c.affiche);
      EXPECT_EQ(Octet(Zone + 1), c.stocke);
      for (int o : Differences(avant)) EXPECT_EQ(o, Zone + 1);
    }
  }
}

// Typing from the first place overwrites digit by digit: the refused step
// "292" keeps 192, and every step that makes a valid octet stores it.
TEST_F(Champs_essai, OctetFrappeParFrappe) {
  auto* e = new QLineEdit(&hote);
  Lie_octet(l, e, A_config(Zone));
  Octet(Zone) = 192;
  l.Charge();
  e->setFocus();
  e->setCursorPosition(0);
  const int apres[3] = {192, 252, 255};
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(e, i == 0 ? Qt::Key_2 : Qt::Key_5);
    EXPECT_EQ(Octet(Zone), apres[i]) << i;
  }
  Termine(e);
  EXPECT_EQ(e->text(), "255");
}

TEST_F(Champs_essai, PortsTapes) {
  const Cas_saisie cas[] = {
      {"65535", 65535, "65535"},
      {"65536", 65535, "65535"},
      {"70000", 65535, "65535"},
      {"-3", 0, "0"},
      {"-1", 0, "0"},
      {"0080", 80, "80"},
      {"+22", 22, "22"},
      {"abc", 10001, "10001"},
      {"", 10001, "10001"},
      {"8a", 10001, "10001"},
      {"99999999", 65535, "65535"},
  };
  auto* e = new QLineEdit(&hote);
  e->setMaxLength(9);
  Lie_port(l, e, A_config(Zone + 4));
  for (const Cas_saisie& c : cas) {
    SCOPED_TRACE(c.saisie);
    Octet(Zone + 4) = 0x27;  // 10001
    Octet(Zone + 5) = 0x11;
    l.Charge();
    EXPECT_EQ(e->text(), "10001");
    const auto avant = Image();
    Remplace(e, c.saisie);
    Termine(e);
    EXPECT_EQ(Octet(Zone + 4) * 256 + Octet(Zone + 5), c.stocke);
    EXPECT_EQ(e->text(), c.affiche);
    for (int o : Differences(avant)) EXPECT_TRUE(o == Zone + 4 || o == Zone + 5) << o;
  }
}

TEST_F(Champs_essai, LigneIpNommeeEtChargementMuet) {
  const uint8_t ip[4] = {192, 168, 1, 7};
  std::memcpy(Octets_config() + Zone, ip, 4);
  Ligne_ip r = Cree_ligne_ip(l, QStringLiteral("ip3_%1"), A_config(Zone));
  hote.setLayout(r.disposition);
  const auto avant = Image();
  l.Charge();
  EXPECT_TRUE(Differences(avant).empty());
  const char* textes[4] = {"192", "168", "001", "007"};
  for (int k = 0; k < 4; ++k) {
    auto* e = hote.findChild<QLineEdit*>(QStringLiteral("ip3_%1").arg(k + 1));
    ASSERT_EQ(e, r.octets[k]);
    EXPECT_EQ(e->text(), textes[k]);
  }
  Remplace(r.octets[2], "010");
  EXPECT_EQ(Octet(Zone + 2), 10);
  EXPECT_EQ(Differences(avant), std::vector<int>{Zone + 2});
  // Under the loading guard nothing is stored.
  {
    Garde_chargement g(chargement);
    Remplace(r.octets[0], "001");
  }
  EXPECT_EQ(Octet(Zone), 192);
}

TEST_F(Champs_essai, TexteSecretStockeAChaqueFrappeEtEnClairNeStockeRien) {
  std::memcpy(Octets_config() + Zone, "public\0XYZ", 10);
  auto* e = new QLineEdit(&hote);
  auto* clair = new QCheckBox(&hote);
  Lie_texte_secret(l, e, clair, A_config(Zone), 10);
  l.Charge();
  EXPECT_EQ(e->echoMode(), QLineEdit::Password);
  EXPECT_EQ(e->maxLength(), 9);
  EXPECT_TRUE(e->text() == "public");

  Remplace(e, "abc");  // stored at each key, no editing end needed
  EXPECT_EQ(std::memcmp(Octets_config() + Zone, "abc\0ic\0XYZ", 10), 0);
  QTest::keyClicks(e, "defghijkl");  // only nine characters fit
  EXPECT_EQ(std::memcmp(Octets_config() + Zone, "abcdefghi\0", 10), 0);

  const auto avant = Image();
  clair->click();
  EXPECT_EQ(e->echoMode(), QLineEdit::Normal);
  EXPECT_TRUE(e->text() == "abcdefghi");
  clair->click();
  EXPECT_EQ(e->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(Differences(avant).empty());
}

TEST_F(Champs_essai, CodeSecretCinqChiffresSeulement) {
  const uint8_t initial[3] = {0x02, 0x46, 0x80};  // 24680
  std::memcpy(Octets_config() + Zone, initial, 3);
  auto* e = new QLineEdit(&hote);
  auto* clair = new QCheckBox(&hote);
  Lie_code_secret(l, e, clair, A_config(Zone));
  l.Charge();
  EXPECT_EQ(e->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(e->text() == "24680");
  const auto avant = Image();

  // A half-typed code is never written and the stored one comes back.
  Remplace(e, "135");
  EXPECT_EQ(std::memcmp(Octets_config() + Zone, initial, 3), 0);
  clair->click();
  EXPECT_TRUE(e->text() == "24680");
  EXPECT_TRUE(Differences(avant).empty());
  Remplace(e, "9");
  Termine(e);
  EXPECT_TRUE(e->text() == "24680");
  EXPECT_TRUE(Differences(avant).empty());

  // Five digits are stored as they are typed.
  Remplace(e, "13579");
  const uint8_t nouveau[3] = {0x01, 0x35, 0x79};
  EXPECT_EQ(std::memcmp(Octets_config() + Zone, nouveau, 3), 0);
  EXPECT_EQ(Differences(avant), (std::vector<int>{Zone, Zone + 1, Zone + 2}));
  // Overwriting from the first place keeps five digits at every step.
  e->setCursorPosition(0);
  QTest::keyClick(e, Qt::Key_0);
  const uint8_t zero[3] = {0x00, 0x35, 0x79};
  EXPECT_EQ(std::memcmp(Octets_config() + Zone, zero, 3), 0);
}
