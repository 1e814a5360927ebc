// SNMP and Syslog page. Secret fields are compared without being printed.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <cstring>

#include "install_power/Inst_Telec.h"
#include "install_power/info_SNMP.h"
#include "install_power/info_Syslog.h"
#include "kit/Fenetre_aide.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

// Tab index given to Rouvre_onglet; every Ouvre rebuilds the page from the configuration bytes.
constexpr int Onglet_telec = 13;

// Ouvre hands back the form built by the reopening, so a pointer must be taken again after each
// reopening, as the tests do with p = Ouvre() or Form_Inst_Telec.
class Telec : public Banc_pages {
 protected:
  TForm_Inst_Telec* Ouvre() {
    Rouvre_onglet(Onglet_telec);
    EXPECT_NE(Form_Inst_Telec, nullptr);
    return Form_Inst_Telec;
  }
};

}  // namespace

// 0 minutes means "Jamais inhibé"; otherwise the text is hours, "h" and two-digit minutes, so 90
// gives "1h30" and the top value 255 gives "4h15".
TEST(Texte_inhibition, Temps) {
  const struct {
    int minutes;
    const char* texte;
  } cas[] = {{0, "Jamais inhibé"}, {1, "0h01"},  {5, "0h05"},
             {60, "1h00"},         {90, "1h30"}, {255, "4h15"}};
  for (const auto& c : cas) EXPECT_EQ(Texte_inhibition(c.minutes), QString::fromUtf8(c.texte));
}

// Factory values give each of the 8 managers a 5-minute timer and zero addresses. With SNMP off,
// only the SNMP and QUARVEL switches are enabled.
TEST_F(Telec, ConfigurationNeuve) {
  Valeurs_usine();
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->windowTitle(), "Paramètrage SNMP/Syslog et Quarvel");
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(p->timer[n]->text(), "0h05");
    EXPECT_EQ(p->Reglage_timer[n]->value(), 5);
    for (QLineEdit* e : p->ip[n]) EXPECT_EQ(e->text(), "000");
  }
  EXPECT_EQ(p->SNMPCodeAccess->echoMode(), QLineEdit::Password);
  // EXPECT_TRUE on == is used so that a failure does not print the hidden code.
  EXPECT_TRUE(p->SNMPCodeAccess->text() == "00000");
  EXPECT_EQ(p->SNMPPortAuthentification->text(), "0");
  EXPECT_EQ(p->Combo_Facilite->currentText(), "local0");
  EXPECT_FALSE(p->Valid_SNMP->isChecked());
  // Only the two protocol switches can be used.
  EXPECT_TRUE(p->Valid_SNMP->isEnabled());
  EXPECT_TRUE(p->valid_quarvel->isEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{
           p->read_community, p->SNMPCodeAccess, p->CodeAccess_en_clair,
           p->SNMPPortAuthentification, p->ip[7][3], p->Reglage_timer[0], p->authentification[0],
           p->Utilisation[7], p->syslog_enable, p->Combo_Facilite, p->syslog_ip[0],
           p->syslog2_ip[3]})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// Bit 7 of 42 is SNMP and 0x10 of 6040 is QUARVEL. Opening with both set shows both ticked,
// disables the QUARVEL box and leaves 6040 unchanged.
TEST_F(Telec, ValidationSnmpEtQuarvelSExcluent) {
  Octet(42) = 0x80 | 0x05;
  Octet(6040) = 0x10 | 0x03;
  Octet(41) = 0x80;
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  // Both bits loaded as stored; nothing clears the QUARVEL bit yet.
  EXPECT_TRUE(p->Valid_SNMP->isChecked());
  EXPECT_TRUE(p->valid_quarvel->isChecked());
  EXPECT_FALSE(p->valid_quarvel->isEnabled());
  EXPECT_TRUE(p->syslog_ip[0]->isEnabled());
  EXPECT_EQ(Octet(6040), 0x13);

  // Turning SNMP off clears only bit 7 of 42 and leaves the Syslog bit (41) and 6040 as they were.
  // The Syslog controls are disabled with SNMP.
  p->Valid_SNMP->click();  // off: the Syslog bit stays, QUARVEL usable again
  EXPECT_EQ(Octet(42), 0x05);
  EXPECT_EQ(Octet(41), 0x80);
  EXPECT_EQ(Octet(6040), 0x13);
  EXPECT_TRUE(p->valid_quarvel->isEnabled());
  EXPECT_FALSE(p->syslog_enable->isEnabled());
  EXPECT_FALSE(p->syslog_ip[0]->isEnabled());

  // Turning SNMP on clears QUARVEL's 0x10, so 0x13 becomes 0x03.
  p->Valid_SNMP->click();  // on: QUARVEL unchecked and its bit cleared
  EXPECT_EQ(Octet(42), 0x85);
  EXPECT_EQ(Octet(6040), 0x03);
  EXPECT_FALSE(p->valid_quarvel->isChecked());
  EXPECT_FALSE(p->valid_quarvel->isEnabled());

  // The Syslog switch enables its own controls.
  p->syslog_enable->click();
  EXPECT_EQ(Octet(41), 0x00);
  EXPECT_FALSE(p->Combo_Facilite->isEnabled());
  EXPECT_FALSE(p->syslog2_ip[2]->isEnabled());
  EXPECT_TRUE(p->ip[0][0]->isEnabled());
  p->syslog_enable->click();
  EXPECT_EQ(Octet(41), 0x80);
  EXPECT_TRUE(p->Combo_Facilite->isEnabled());

  // After SNMP is turned off, QUARVEL can be ticked again and stores 0x10 once more.
  p->Valid_SNMP->click();
  p->valid_quarvel->click();
  EXPECT_EQ(Octet(6040), 0x13);
  EXPECT_TRUE(p->Valid_SNMP->isEnabled());  // QUARVEL does not lock SNMP out
}

TEST_F(Telec, ChampsDesManagersEtDuSyslog) {
  // SNMP on, and Syslog on with facility 3 in the low bits of 41.
  Octet(42) = 0x80;
  Octet(41) = 0x83;
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  const auto avant = Image();

  // Manager 3's authentication box sets bit 2 of 2207, and manager 8's use box sets bit 7 of 2219.
  p->authentification[2]->click();
  p->Utilisation[7]->click();
  EXPECT_EQ(Octet(2207), 0x04);
  EXPECT_EQ(Octet(2219), 0x80);

  Choisit(p->Combo_Facilite, 5);  // facility local5, Syslog bit kept
  EXPECT_EQ(Octet(41), 0x85);

  // Timer of manager 4: one step, then a page step; every step is stored.
  Octet(2214) = 89;
  // The timer bytes are 2211 plus the manager index, so manager 4 is at 2214. The page is reopened
  // so that the bar loads 89 before stepping.
  Rouvre_onglet(Onglet_telec);
  p = Form_Inst_Telec;
  p->Reglage_timer[3]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Octet(2214), 90);
  EXPECT_EQ(p->timer[3]->text(), "1h30");
  // setValue itself stores 5. A page step of 10 from 5 stops at 0, which is shown as "Jamais
  // inhibé".
  p->Reglage_timer[3]->setValue(5);
  p->Reglage_timer[3]->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(Octet(2214), 0);
  EXPECT_EQ(p->timer[3]->text(), "Jamais inhibé");

  // Address octets of manager 2 and of both Syslog servers.
  const struct {
    QLineEdit* e;
    int offset;
  } octets[] = {
      {p->ip[1][0], 6367}, {p->ip[7][3], 6394}, {p->syslog_ip[1], 38}, {p->syslog2_ip[3], 1011}};
  // Each octet is typed and confirmed with Return. Manager addresses are 4 bytes each from 6363,
  // so manager 2's first octet is 6367 and manager 8's last is 6394.
  for (const auto& o : octets) {
    o.e->setFocus();
    o.e->selectAll();
    QTest::keyClicks(o.e, "192");
    QTest::keyClick(o.e, Qt::Key_Return);
    EXPECT_EQ(Octet(o.offset), 192) << o.offset;
  }

  // A community of nine characters, the port big-endian.
  p->read_write_community->setFocus();
  // Ten characters are typed, but only nine are kept; comparing 10 bytes also checks the
  // terminating zero after them.
  QTest::keyClicks(p->read_write_community, "abcdefghij");
  EXPECT_EQ(std::memcmp(Octets_config() + 54, "abcdefghi", 10), 0);
  p->SNMPPortAuthentification->setFocus();
  p->SNMPPortAuthentification->selectAll();
  // 70000 does not fit in 16 bits and is stored as 65535 (FF FF), which the page shows on
  // reopening.
  QTest::keyClicks(p->SNMPPortAuthentification, "70000");
  QTest::keyClick(p->SNMPPortAuthentification, Qt::Key_Return);
  EXPECT_EQ(Octet(2205), 0xFF);
  EXPECT_EQ(Octet(2206), 0xFF);

  // Everything survives closing and opening the page again.
  p = Ouvre();
  EXPECT_TRUE(p->authentification[2]->isChecked());
  EXPECT_TRUE(p->Utilisation[7]->isChecked());
  EXPECT_EQ(p->Combo_Facilite->currentIndex(), 5);
  EXPECT_EQ(p->timer[3]->text(), "Jamais inhibé");
  EXPECT_EQ(p->ip[1][0]->text(), "192");
  EXPECT_EQ(p->syslog2_ip[3]->text(), "192");
  EXPECT_EQ(p->SNMPPortAuthentification->text(), "65535");
  EXPECT_TRUE(p->read_write_community->text() == "abcdefghi");
  // Every changed byte lies in a range touched above: facility 41, the Syslog addresses, the
  // community 54-63, the manager bytes 2205-2219 and the manager addresses 6363-6394.
  for (int o : Differences(avant))
    EXPECT_TRUE(o == 41 || o == 38 || o == 1011 || (o >= 54 && o < 64) ||
                (o >= 2205 && o <= 2219) || (o >= 6363 && o < 6395))
        << o;
}

// Three scripted dialogs record their titles and accept. Each click opens a new help window held
// by the page, and the global Form_info_SNMP and Form_info_Syslog stay as they were.
TEST_F(Telec, LesAidesAppartiennentALaPage) {
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  const QPointer<QWidget> depart[] = {Form_info_SNMP, Form_info_Syslog};
  QStringList titres;
  auto note = [&](QDialog& d) {
    titres << d.windowTitle();
    EXPECT_TRUE(static_cast<Fenetre_aide&>(d).Texte()->isReadOnly());
    return int(QDialog::Accepted);
  };
  Dialogues().dialogue(note).dialogue(note).dialogue(note);
  p->Info_Syslog->click();
  QPointer<QWidget> premiere = p->Aide_Syslog;
  p->Info_Syslog->click();
  QPointer<QWidget> seconde = p->Aide_Syslog;
  p->Info_SNMP->click();
  QPointer<QWidget> snmp = p->Aide_SNMP;
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(titres, QStringList({"Informations sur les fonctionnalités SYSLOG",
                                 "Informations sur les fonctionnalités SYSLOG",
                                 "Informations sur les fonctionnalités SNMP"}));
  EXPECT_NE(premiere, seconde);
  EXPECT_EQ(Form_info_SNMP, depart[0]);
  EXPECT_EQ(Form_info_Syslog, depart[1]);

  Ferme_page_active();
  // Windows deleted with deleteLater go only when DeferredDelete events are processed, so the
  // QPointers are checked after this call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(premiere);
  EXPECT_FALSE(seconde);
  EXPECT_FALSE(snmp);
  EXPECT_FALSE(Form_info_SNMP || Form_info_Syslog) << "a page's windows stay the page's";
}

TEST_F(Telec, UneImageQuelconqueOuverteNeChangeAucunOctet) {
  for (uint32_t graine : {3u, 4u, 5u}) {
    SCOPED_TRACE(graine);
    Image_aleatoire(graine);
    // With SNMP on, every control is enabled. Ticking the three clear-text boxes twice must change
    // only the display and write no byte.
    Octet(42) |= 0x80;  // every control enabled
    const auto avant = Image();
    auto* p = Ouvre();
    ASSERT_NE(p, nullptr);
    for (QCheckBox* c : {p->Lect_en_clair, p->Ecrit_en_clair, p->CodeAccess_en_clair}) {
      c->click();
      c->click();
    }
    Ferme_page_active();
    EXPECT_EQ(Differences(avant), std::vector<int>{});
  }
}

// The four octets of each address sit together, whatever the page width:
// between two octets only their "." caption.
TEST_F(Telec, LesOctetsDUneAdresseSeSuivent) {
  f->resize(1280, 720);
  f->show();
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  std::vector<std::array<QLineEdit*, 4>> lignes(p->ip.begin(), p->ip.end());
  lignes.push_back(p->syslog_ip);
  lignes.push_back(p->syslog2_ip);
  // Two octet fields may be at most the width of "." plus 12 px apart, and the second must start
  // after the first ends.
  const int point = p->fontMetrics().horizontalAdvance(QStringLiteral(".")) + 12;
  for (const auto& l : lignes) {
    SCOPED_TRACE(l[0]->objectName().toStdString());
    for (int k = 0; k + 1 < 4; ++k) {
      const int fin = l[k]->mapTo(p, QPoint(l[k]->width(), 0)).x();
      const int debut = l[k + 1]->mapTo(p, QPoint(0, 0)).x();
      EXPECT_GT(debut, fin);
      EXPECT_LE(debut - fin, point) << "entre les octets " << k + 1 << " et " << k + 2;
    }
  }
}

// The inhibition bars by keyboard: Tab reaches each; the arrows, Page
// Up/Down, Home and End store its manager's time alone, within 0-255.
TEST_F(Telec, TempsDInhibitionAuClavier) {
  // The opening of the page must write nothing here, because the snapshots are taken per key after
  // it.
  Octet(42) = 0x80;  // SNMP and Syslog on: the managers' rows enabled
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  f->show();
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const struct {
    int n;
    Qt::Key touche;
    int minutes;
    const char* texte;
  } cas[] = {
      {1, Qt::Key_End, 255, "4h15"},         {1, Qt::Key_Right, 255, "4h15"},
      {1, Qt::Key_Home, 0, "Jamais inhibé"}, {1, Qt::Key_Left, 0, "Jamais inhibé"},
      {1, Qt::Key_Right, 1, "0h01"},         {1, Qt::Key_PageDown, 11, "0h11"},
      {8, Qt::Key_End, 255, "4h15"},         {8, Qt::Key_PageUp, 245, "4h05"},
      {8, Qt::Key_Left, 244, "4h04"},
  };
  // Holds the manager whose bar has focus, so that Tab is walked only when the case moves to
  // another bar.
  int atteinte = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.n) + " " + QKeySequence(c.touche).toString().toStdString());
    QScrollBar* b = p->Reglage_timer[c.n - 1];
    if (c.n != atteinte) ASSERT_TRUE(Atteint_par_tab(b));
    atteinte = c.n;
    const auto avant = Image();
    QTest::keyClick(b, c.touche);
    // Manager n's time is at 2211 + n - 1. A single step moves 1 and a page step 10 (1 to 11, 255
    // to 245), and only that byte may change.
    const int offset = 2211 + c.n - 1;
    EXPECT_EQ(Octet(offset), c.minutes);
    EXPECT_EQ(p->timer[c.n - 1]->text(), QString::fromUtf8(c.texte));
    for (int o : Differences(avant)) EXPECT_EQ(o, offset);
  }
}
