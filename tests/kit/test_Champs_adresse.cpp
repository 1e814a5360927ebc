// Address, port, text-slot and code fields stored at every edit, and the
// "En clair" boxes of secret fields. Secret values are compared without
// being printed.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>

#include <cstring>

#include "kit/Champ_secret.h"
#include "kit/Champs_adresse.h"
#include "kit/Numero_telephone.h"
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
  // A key was refused aloud: the hint shows beside the field.
  static bool Refus_signale() { return Refus_montre().contains(QStringLiteral("255")); }
  static void Cache_bulle() { Cache_refus(); }
  // Types `texte` key by key into the control that has the focus.
  static void Frappe(const QString& texte) {
    for (QChar c : texte) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  }
  void Active() {
    hote.show();
    QApplication::setActiveWindow(&hote);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
  }
};

struct Cas_saisie {
  const char* saisie;   // typed over the whole field
  int stocke;           // value stored afterwards
  const char* affiche;  // text once editing ends
  bool refus = false;   // a key was refused aloud
};

}  // namespace

// The digits typed are the number: one or two digits are never read as
// hundreds or tens. A key that would take the octet past 255, or a letter,
// is refused aloud and changes nothing, so the field always shows what is
// stored. The whole field is replaced by select-all or by a double-click,
// then the typing is confirmed by Enter or by leaving.
TEST_F(Champs_essai, OctetsTapesParDessus) {
  const Cas_saisie cas[] = {
      {"1", 1, "001"},
      {"20", 20, "020"},
      {"120", 120, "120"},
      {"255", 255, "255"},       // the bound
      {"256", 25, "025", true},  // one past: its last key refused
      {"300", 30, "030", true},
      {"999", 99, "099", true},
      {"007", 7, "007"},
      {"", 0, "000"},
      // A letter cannot be typed, nor does it clear the selection.
      {"abc", 17, "017", true},
  };
  auto* e = new QLineEdit(&hote);
  auto* autre = new QLineEdit(&hote);
  Lie_octet(l, e, A_config(Zone + 1));
  Active();
  for (int selection = 0; selection < 2; ++selection) {
    for (const Cas_saisie& c : cas) {
      SCOPED_TRACE(std::string(selection ? "double-clic " : "tout sélectionné ") + c.saisie);
      Octet(Zone + 1) = 17;
      l.Charge();
      EXPECT_EQ(e->text(), "017");
      Cache_bulle();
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
      EXPECT_EQ(Refus_signale(), c.refus);
      EXPECT_EQ(Octet(Zone + 1), Texte_masque(e).trimmed().toInt()) << "montré et stocké";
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

namespace {

// A row of four octets between two other fields, as on the pages.
class Ligne_essai : public Champs_essai {
 protected:
  void SetUp() override {
    Champs_essai::SetUp();
    auto* h = new QHBoxLayout(&hote);
    avant_ligne = new QLineEdit(&hote);
    h->addWidget(avant_ligne);
    r = Cree_ligne_ip(l, QStringLiteral("oct%1"), A_config(Zone));
    h->addLayout(r.disposition);
    apres_ligne = new QLineEdit(&hote);
    h->addWidget(apres_ligne);
    const uint8_t ip[4] = {123, 234, 145, 156};  // every place holds a digit
    std::memcpy(Octets_config() + Zone, ip, 4);
    l.Charge();
    Active();
  }
  std::vector<int> Adresse() const {
    return {Octet(Zone), Octet(Zone + 1), Octet(Zone + 2), Octet(Zone + 3)};
  }
  QLineEdit* avant_ligne = nullptr;
  QLineEdit* apres_ligne = nullptr;
  Ligne_ip r;
};

struct Cas_ligne {
  const char* nom;
  std::function<void(Ligne_ip&, QLineEdit* avant, QLineEdit* apres)> saisie;
};

}  // namespace

// "192.168.1.20" typed every way a user types an address stores it, and
// each octet shows it on three digits once left.
TEST_F(Ligne_essai, AdresseTapeeDeToutesLesManieres) {
  const QStringList parts = {"192", "168", "1", "20"};
  const Cas_ligne cas[] = {
      {"Tab entre les octets",
       [&](Ligne_ip&, QLineEdit* avant, QLineEdit*) {
         avant->setFocus();
         for (const QString& p : parts) {
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
           Frappe(p);
         }
       }},
      {"Maj+Tab depuis la fin",
       [&](Ligne_ip&, QLineEdit*, QLineEdit* apres) {
         apres->setFocus();
         for (int k = 3; k >= 0; --k) {
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
           Frappe(parts[k]);
         }
       }},
      {"point entre les octets",
       [](Ligne_ip& r, QLineEdit*, QLineEdit*) {
         QTest::mouseClick(r.octets[0], Qt::LeftButton, {}, QPoint(3, 5));
         Frappe("192.168.1.20");
       }},
      {"virgule entre les octets",
       [](Ligne_ip& r, QLineEdit*, QLineEdit*) {
         QTest::mouseClick(r.octets[0], Qt::LeftButton, {}, QPoint(3, 5));
         Frappe("192,168,1,20");
       }},
      {"collée",
       [](Ligne_ip& r, QLineEdit*, QLineEdit*) {
         QGuiApplication::clipboard()->setText(QStringLiteral(" 192.168.1.20\n"));
         QTest::mouseClick(r.octets[0], Qt::LeftButton);
         QTest::keyClick(r.octets[0], Qt::Key_V, Qt::ControlModifier);
       }},
      {"clic puis frappe dans chacun",
       [&](Ligne_ip& r, QLineEdit*, QLineEdit*) {
         for (int k = 0; k < 4; ++k) {
           QLineEdit* e = r.octets[k];
           QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(k % 2 ? e->width() - 3 : 3, 5));
           QTest::keyClicks(e, parts[k]);
         }
       }},
      {"chiffres à la suite",
       [](Ligne_ip& r, QLineEdit*, QLineEdit*) {
         QTest::mouseClick(r.octets[0], Qt::LeftButton, {}, QPoint(r.octets[0]->width() / 2, 5));
         Frappe("192168001020");
       }},
  };
  for (const Cas_ligne& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint8_t ip[4] = {123, 234, 145, 156};
    std::memcpy(Octets_config() + Zone, ip, 4);
    l.Charge();
    Cache_bulle();
    const auto avant = Image();
    c.saisie(r, avant_ligne, apres_ligne);
    apres_ligne->setFocus();
    EXPECT_EQ(Adresse(), (std::vector<int>{192, 168, 1, 20}));
    EXPECT_FALSE(Refus_signale());
    const char* textes[4] = {"192", "168", "001", "020"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r.octets[k]->text(), textes[k]) << k;
    for (int o : Differences(avant)) EXPECT_TRUE(o >= Zone && o < Zone + 4) << o;
  }
}

// An address pasted into the first octet, however it was entered (the
// cursor placed by a correction click, a part dragged over), replaces the
// four octets whole; a single octet pasted replaces its octet whole.
TEST_F(Ligne_essai, AdresseCollee) {
  for (Entree entree : Entrees) {
    SCOPED_TRACE(Nom_entree(entree));
    const uint8_t ip[4] = {123, 234, 145, 156};
    std::memcpy(Octets_config() + Zone, ip, 4);
    l.Charge();
    Cache_bulle();
    QGuiApplication::clipboard()->setText(QStringLiteral(" 192.168.1.20\n"));
    ASSERT_TRUE(Entre(r.octets[0], entree, &hote));
    QTest::keyClick(r.octets[0], Qt::Key_V, Qt::ControlModifier);
    apres_ligne->setFocus();
    EXPECT_EQ(Adresse(), (std::vector<int>{192, 168, 1, 20}));
    EXPECT_FALSE(Refus_signale());

    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    ASSERT_TRUE(Entre(r.octets[1], entree, &hote));
    QTest::keyClick(r.octets[1], Qt::Key_V, Qt::ControlModifier);
    apres_ligne->setFocus();
    EXPECT_EQ(Adresse(), (std::vector<int>{192, 7, 1, 20}));
    EXPECT_EQ(r.octets[1]->text(), "007");
  }
}

// One octet typed after a click at its end; what cannot be an octet, or a
// digit past the last octet's three, is refused aloud and never stored.
TEST_F(Ligne_essai, UnOctetAuBordEtAuDela) {
  const Cas_saisie cas[] = {{"1", 1, "001"},
                            {"20", 20, "020"},
                            {"255", 255, "255"},
                            {"256", 25, "025", true},
                            {"2555", 255, "255", true}};
  for (const Cas_saisie& c : cas) {
    SCOPED_TRACE(c.saisie);
    Octet(Zone + 3) = 156;
    l.Charge();
    Cache_bulle();
    QLineEdit* e = r.octets[3];
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, 5));
    QTest::keyClicks(e, c.saisie);
    EXPECT_EQ(Refus_signale(), c.refus);
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(Octet(Zone + 3), c.stocke);
    EXPECT_EQ(e->text(), c.affiche);
    EXPECT_EQ(Adresse()[2], 145) << "l'octet d'avant est resté";
  }
  // A pasted address that does not fit the octets left is refused whole.
  Cache_bulle();
  QGuiApplication::clipboard()->setText(QStringLiteral("10.0.0.1"));
  QTest::mouseClick(r.octets[2], Qt::LeftButton);
  QTest::keyClick(r.octets[2], Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Refus_montre(), "« 10.0.0.1 » : Un octet va de 000 à 255");
  EXPECT_EQ(Adresse(), (std::vector<int>{123, 234, 145, 255}));
}

// Typing from the first place overwrites digit by digit: a key that would
// make more than 255 ("292") is refused aloud and the octet stays; every
// other step stores the octet the field shows.
TEST_F(Champs_essai, OctetFrappeParFrappe) {
  auto* e = new QLineEdit(&hote);
  Lie_octet(l, e, A_config(Zone));
  Octet(Zone) = 192;
  l.Charge();
  Active();
  e->setFocus();
  e->setCursorPosition(0);
  Cache_bulle();
  QTest::keyClick(e, Qt::Key_2);
  EXPECT_EQ(Octet(Zone), 192);
  EXPECT_EQ(e->text(), "192");
  EXPECT_TRUE(Refus_signale());
  const struct {
    Qt::Key touche;
    int octet;
    const char* texte;
  } pas[] = {{Qt::Key_0, 92, "092"}, {Qt::Key_5, 52, "052"}, {Qt::Key_5, 55, "055"}};
  for (const auto& p : pas) {
    QTest::keyClick(e, p.touche);
    EXPECT_EQ(Octet(Zone), p.octet);
    EXPECT_EQ(e->text(), p.texte);
  }
  Termine(e);
  EXPECT_EQ(e->text(), "055");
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
      {"abc", 10001, "10001", true},
      {"", 10001, "10001", true},
      {"8a", 10001, "10001", true},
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
    Cache_bulle();
    Remplace(e, c.saisie);
    Termine(e);
    EXPECT_EQ(Octet(Zone + 4) * 256 + Octet(Zone + 5), c.stocke);
    EXPECT_EQ(e->text(), c.affiche);
    // A text that is no port says the port stayed.
    EXPECT_EQ(Refus_montre() == QStringLiteral("Un port va de 0 à 65535 : le port n'a pas changé"),
              c.refus);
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

// A code changes only when its five places hold digits. Left with four
// typed, whichever way the field was entered and however it is left, it
// keeps the stored code, shows it, and says so beside the field; five
// typed replace it whole. After a correction click a digit overwrites its
// place (five digits: stored); over a dragged part it leaves a half code.
TEST_F(Champs_essai, CodeQuatreChiffresGardeLeCodeEtLeDit) {
  auto* avant = new QLineEdit(&hote);
  auto* e = new QLineEdit(&hote);
  auto* clair = new QCheckBox(&hote);
  auto* layout = new QHBoxLayout(&hote);
  layout->addWidget(avant);
  layout->addWidget(e);
  layout->addWidget(clair);
  Lie_code_secret(l, e, clair, A_config(Zone));
  Active();
  const uint8_t initial[3] = {0x02, 0x46, 0x80};  // 24680
  const QString Pas_change = QStringLiteral("Cinq chiffres : le code n'a pas changé");
  auto code = [] { return Code_vers_texte(Octets_config() + Zone); };
  for (Entree entree : Entrees) {
    SCOPED_TRACE(Nom_entree(entree));
    for (bool par_clic : {false, true}) {
      SCOPED_TRACE(par_clic ? "quitté par un clic" : "quitté par Tab");
      auto quitte = [&] {
        if (par_clic)
          QTest::mouseClick(avant, Qt::LeftButton);
        else
          QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_FALSE(e->hasFocus());
      };
      std::memcpy(Octets_config() + Zone, initial, 3);
      l.Charge();
      Cache_bulle();
      ASSERT_TRUE(Entre(e, entree));
      if (Selectionne_tout(entree)) {
        QTest::keyClicks(e, "1357");
        quitte();
        EXPECT_EQ(std::memcmp(Octets_config() + Zone, initial, 3), 0);
        EXPECT_TRUE(Texte_masque(e) == "24680");
        EXPECT_EQ(Refus_montre(), Pas_change);
        Cache_bulle();
        ASSERT_TRUE(Entre(e, entree));
        QTest::keyClicks(e, "13579");
        quitte();
        EXPECT_TRUE(code() == "13579");
        EXPECT_EQ(Refus_montre(), "");
      } else {
        QTest::keyClick(e, Qt::Key_1);
        quitte();
        const bool correction = entree == Entree::Clic_correction;
        EXPECT_TRUE(code() == (correction ? "24180" : "24680"));
        EXPECT_TRUE(Texte_masque(e) == code());
        EXPECT_EQ(Refus_montre(), correction ? QString() : Pas_change);
      }
    }
  }
}
