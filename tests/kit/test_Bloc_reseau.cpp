// The network and e-mail block, installer's and user's variants. Secret
// values are compared without being printed.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "kit/Bloc_reseau.h"
#include "kit/Page.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Ip = 9860;

class Reseau_essai : public Banc_pages {
 protected:
  Drapeau_chargement chargement;
  QWidget hote;

  Bloc_reseau* Bloc(Bloc_reseau::Variante v) {
    auto* b = new Bloc_reseau(chargement, v, &hote);
    b->Charge();
    return b;
  }
  void Adresse(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    Octet(Ip) = a;
    Octet(Ip + 1) = b;
    Octet(Ip + 2) = c;
    Octet(Ip + 3) = d;
  }
  std::vector<uint8_t> Adresse_stockee() {
    return {Octet(Ip), Octet(Ip + 1), Octet(Ip + 2), Octet(Ip + 3)};
  }
  static void Remplace(QLineEdit* e, const QString& texte) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texte);
  }
};

}  // namespace

// Filling writes nothing and chooses the addressing from the stored address.
TEST_F(Reseau_essai, Remplissage) {
  Valeurs_usine();
  const auto usine = Image();
  Bloc_reseau* b = Bloc(Bloc_reseau::Installateur);
  EXPECT_EQ(Differences(usine), std::vector<int>{});
  EXPECT_TRUE(b->Manuel->isChecked());
  EXPECT_EQ(b->ip_octet[0]->text(), "192");
  EXPECT_EQ(b->ip_octet[3]->text(), "010");
  EXPECT_EQ(b->Port_Xport->text(), "10001");
  EXPECT_EQ(b->PortWeb->text(), "80");
  EXPECT_EQ(b->SMTPPort->text(), "25");
  EXPECT_EQ(b->SMTPPassword->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(b->Modif_config_reso->isChecked());
  EXPECT_TRUE(b->passerelle_octet[3]->isEnabled());

  Image_aleatoire(3);
  Adresse(0, 0, 0, 0);
  const auto avant = Image();
  b->Charge();
  EXPECT_EQ(Differences(avant), std::vector<int>{});
  EXPECT_TRUE(b->DHCP->isChecked());
  for (auto* champs : {&b->ip_octet, &b->masc_octet, &b->passerelle_octet})
    for (QLineEdit* e : *champs) EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
  for (QLineEdit* e : b->dns_octet) EXPECT_TRUE(e->isEnabled());
}

// "Automatique (DHCP)" stores 0.0.0.0 while the fields keep their text;
// "Manuelle" afterwards on a page opened with 0.0.0.0 stores 192.168.0.0.
TEST_F(Reseau_essai, DhcpPuisManuelle) {
  Valeurs_usine();
  Bloc_reseau* b = Bloc(Bloc_reseau::Installateur);
  auto avant = Image();
  b->DHCP->click();
  EXPECT_EQ(Adresse_stockee(), (std::vector<uint8_t>{0, 0, 0, 0}));
  for (int o : Differences(avant)) EXPECT_TRUE(o >= Ip && o < Ip + 4) << o;
  EXPECT_EQ(b->ip_octet[0]->text(), "192");
  EXPECT_FALSE(b->ip_octet[0]->isEnabled());
  b->Charge();
  EXPECT_EQ(b->ip_octet[0]->text(), "000");
  EXPECT_TRUE(b->DHCP->isChecked());

  avant = Image();
  b->Manuel->click();
  EXPECT_EQ(Adresse_stockee(), (std::vector<uint8_t>{192, 168, 0, 0}));
  for (int o : Differences(avant)) EXPECT_TRUE(o >= Ip && o < Ip + 4) << o;
  EXPECT_EQ(b->ip_octet[1]->text(), "168");
  for (auto* champs : {&b->ip_octet, &b->masc_octet, &b->passerelle_octet, &b->dns_octet})
    for (QLineEdit* e : *champs) EXPECT_TRUE(e->isEnabled());
  // "Manuelle" again forces 192.168 over what was typed.
  Remplace(b->ip_octet[0], "010");
  Remplace(b->ip_octet[3], "020");
  b->Manuel->click();
  EXPECT_EQ(Adresse_stockee(), (std::vector<uint8_t>{192, 168, 0, 20}));
}

// Each control writes its own bytes: the authentication kind keeps bits
// 4-7, Modif_config_reso is bit 6 of cycle 1's flag byte, texts end with a
// zero.
TEST_F(Reseau_essai, Ecritures) {
  Image_aleatoire(11);
  Octet(Ip) = 10;
  Octet(11920) = 0xA0;
  Bloc_reseau* b = Bloc(Bloc_reseau::Installateur);
  auto avant = Image();
  Choisit(b->TypeAuthentification, 1);
  EXPECT_EQ(Octet(11920), 0xA1);
  Choisit(b->TypeAuthentification, 0);
  EXPECT_EQ(Octet(11920), 0xA0);
  EXPECT_EQ(Differences(avant), std::vector<int>{});

  const uint8_t drapeaux = Octet(1280);
  b->Modif_config_reso->click();
  EXPECT_EQ(Octet(1280), drapeaux ^ 0x40);

  const struct {
    QLineEdit* champ;
    int octet;
    const char* texte;
  } textes[] = {{b->email_source, 9874, "alarme@maison.fr"},
                {b->serveur_smtp, 9939, "smtp.ex.fr"},
                {b->SMTPUser, 11825, "moi"},
                {b->SMTPPassword, 11889, "abc"}};
  for (const auto& t : textes) {
    SCOPED_TRACE(t.octet);
    avant = Image();
    Remplace(t.champ, t.texte);
    const int n = int(strlen(t.texte));
    EXPECT_TRUE(std::equal(t.texte, t.texte + n, Octets_config() + t.octet));
    EXPECT_EQ(Octet(t.octet + n), 0);
    for (int o : Differences(avant)) EXPECT_TRUE(o >= t.octet && o <= t.octet + n) << o;
  }
  Remplace(b->SMTPPort, "587");
  QTest::keyClick(b->SMTPPort, Qt::Key_Return);
  EXPECT_EQ(Octet(11918), 0x02);
  EXPECT_EQ(Octet(11919), 0x4B);
}

// The user's variant: while the installer's bit is clear the whole block is
// disabled and neither addressing shows; set, it follows the address.
TEST_F(Reseau_essai, VarianteUtilisateur) {
  Valeurs_usine();
  Octet(1280) &= ~0x40;
  Bloc_reseau* b = Bloc(Bloc_reseau::Utilisateur);
  EXPECT_EQ(b->DHCP->objectName(), "radio_DHCP");
  EXPECT_EQ(b->SMTP_clair->objectName(), "SMTP_code");
  EXPECT_EQ(b->Modif_config_reso, nullptr);
  EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(b->DHCP->isChecked());
  EXPECT_FALSE(b->Manuel->isChecked());
  EXPECT_EQ(b->ip_octet[0]->text(), "192");

  Octet(1280) |= 0x40;
  Adresse(0, 0, 0, 0);
  b->Charge();
  EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(b->DHCP->isChecked());
  EXPECT_FALSE(b->ip_octet[0]->isEnabled());
  EXPECT_TRUE(b->dns_octet[0]->isEnabled());
}
