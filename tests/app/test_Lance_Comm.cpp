// The connection dialog: its controls, its handlers and a whole exchange
// driven through it.
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Droits.h"
#include "core/Noms_points.h"
#include "core/Texte_champ.h"
#include "link/Banc_liaison.h"
#include "platform/Module_es.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Module_manquant.h"
#include "support/Pilote_temps.h"

namespace {

// As a user starts an exchange in the dialog: TCP/IP, the code typed, the
// action chosen, then "Connexion".
void Lance(TForm_Lance_Comm& d, QRadioButton* TForm_Lance_Comm::*action, const QString& code) {
  d.open();
  d.Connex_ip->click();
  QTest::keyClicks(d.Connex_code, code);
  (d.*action)->click();
  d.Connexion->click();
}

}  // namespace

TEST(Lance_Comm, EtatALaCreationSelonLeTypeDeLiaison) {
  Pilote_temps pilote;  // nobody answers the discovery
  Ecrit_port_tcp(80);
  struct Cas {
    Type_connexion_t type;
    int double_appel;
    bool tel, appel, hote, avertissement;
  };
  using enum Type_connexion_t;
  for (const Cas& c :
       {Cas{Serie_locale, 0, false, false, false, false},
        Cas{Telephone, 1, true, true, false, true}, Cas{Telephone, 0, true, true, false, false},
        Cas{Tcp_ip, 0, false, false, true, false}}) {
    SCOPED_TRACE(int(c.type));
    Param_logiciel.Type_connexion = c.type;
    Param_logiciel.Double_appel_actif = uint8_t(c.double_appel);
    TForm_Lance_Comm d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Communication avec le système Zorvan3"));
    EXPECT_TRUE(d.exploit->isChecked());
    EXPECT_EQ(d.Connex_locale->isChecked(), c.type == Serie_locale);
    EXPECT_EQ(d.Connex_distante->isChecked(), c.type == Telephone);
    EXPECT_EQ(d.Connex_ip->isChecked(), c.type == Tcp_ip);
    EXPECT_EQ(d.Num_tel->isEnabled(), c.tel);
    EXPECT_EQ(d.Double_appel->isEnabled(), c.appel);
    EXPECT_EQ(d.Double_appel->isChecked(), c.double_appel == 1);
    EXPECT_EQ(d.choix->isEnabled(), c.hote);
    // Over TCP/IP the search runs at once; "Rafraîchir" waits for its end.
    EXPECT_FALSE(d.rafraichir->isEnabled());
    if (c.hote) EXPECT_TRUE(Attend([&d] { return d.rafraichir->isEnabled(); }));
    EXPECT_EQ(d.Port_routeur->isEnabled(), c.hote);
    EXPECT_EQ(d.Avertissement_double_appel->isVisibleTo(&d), c.avertissement);
    EXPECT_EQ(d.Port_routeur->text(), QStringLiteral("00080"));
    EXPECT_EQ(d.ProgressBar1->maximum(), 511);
  }
}

TEST(Lance_Comm, TransmissionProposeeSelonLesDroits) {
  struct Cas {
    uint8_t usine, droit;
    int acquisition;
    bool offerte;
  };
  for (const Cas& c :
       {Cas{1, 0, 0, true}, Cas{0, 0x40, 1, true}, Cas{0, 0x40, 0, false}, Cas{0, 0, 1, false}}) {
    Code_usine_saisi = c.usine;
    Droits_courants.Droit_transmission = c.droit;
    Acquisition_faite = c.acquisition;
    TForm_Lance_Comm d;
    EXPECT_EQ(d.trans->isEnabled(), c.offerte) << int(c.usine) << int(c.droit) << c.acquisition;
  }
}

TEST(Lance_Comm, SaisiesDuCodeDuTelephoneEtDuPort) {
  Param_logiciel.Type_connexion = Type_connexion_t::Telephone;
  TForm_Lance_Comm d;
  QTest::keyClicks(d.Connex_code, QStringLiteral("31415"));
  EXPECT_EQ(Code_vers_texte(Etat_liaison.Code_liaison), QStringLiteral("31415"));
  EXPECT_EQ(d.Connex_code->displayText(), QStringLiteral("#####"));
  d.Num_tel->clear();
  QTest::keyClicks(d.Num_tel, QStringLiteral("0123456789"));
  uint8_t attendu[8];
  Texte_vers_tel(QStringLiteral("0123456789"), attendu);
  EXPECT_EQ(std::memcmp(Etat_liaison.Tel_appel, attendu, 8), 0);
  EXPECT_EQ(std::memcmp(Param_logiciel.Tel_distant, attendu, 8), 0);

  Pilote_temps pilote;  // nobody answers the discovery
  d.Connex_ip->click();
  EXPECT_EQ(Param_logiciel.Type_connexion, Type_connexion_t::Tcp_ip);
  EXPECT_FALSE(d.Num_tel->isEnabled());
  d.Port_routeur->clear();
  QTest::keyClicks(d.Port_routeur, QStringLiteral("99999"));
  EXPECT_EQ(Port_tcp(), 65535);
  EXPECT_EQ(d.Port_routeur->text(), QStringLiteral("65535"));
  d.Port_routeur->clear();
  QTest::keyClicks(d.Port_routeur, QStringLiteral("x"));
  EXPECT_TRUE(d.Port_routeur->text().isEmpty());
  EXPECT_EQ(Port_tcp(), 65535);
}

// "N° Téléphone RTC / GSM" takes a number as people write it, typed or
// pasted, and keeps it right-aligned for the modem and in "soft.log"; a
// letter, or a paste that does not fit, is refused aloud and changes
// nothing.
TEST(Lance_Comm, NumeroDeTelephoneCommeOnLEcrit) {
  using Octets = std::vector<uint8_t>;
  ASSERT_TRUE(Ouvre_param_logiciel());
  Param_logiciel.Type_connexion = Type_connexion_t::Telephone;
  ASSERT_TRUE(Numero_vers_tel(QStringLiteral("0477889900"), Param_logiciel.Tel_distant));
  TForm_Lance_Comm d;
  d.open();
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QLineEdit* n = d.Num_tel;
  EXPECT_EQ(n->text(), QStringLiteral("0477889900"));
  auto stocke = [] {
    const Octets appel(Etat_liaison.Tel_appel, Etat_liaison.Tel_appel + 8);
    const Octets distant(Param_logiciel.Tel_distant, Param_logiciel.Tel_distant + 8);
    EXPECT_EQ(appel, distant);
    return distant;
  };
  const QString Refus = QStringLiteral("Seize chiffres au plus, « + » (pause) et « - » (tonalité)");
  auto entre = [&] {
    d.Connex_code->setFocus();
    QTest::mouseClick(n, Qt::LeftButton);
    EXPECT_EQ(n->selectedText(), n->text());
    Cache_refus();
  };

  entre();
  QTest::keyClicks(n, QStringLiteral("06 12 34 56 78"));
  const Octets tape = {0xFF, 0xFF, 0xFF, 0x06, 0x12, 0x34, 0x56, 0x78};
  EXPECT_EQ(stocke(), tape);
  QTest::keyClick(n, Qt::Key_Tab);
  EXPECT_EQ(n->text(), QStringLiteral("0612345678"));

  entre();
  QTest::keyClick(n, Qt::Key_A);
  EXPECT_EQ(n->selectedText(), QStringLiteral("0612345678"));
  EXPECT_EQ(Refus_montre(), Refus);
  EXPECT_EQ(stocke(), tape);

  entre();
  const QString trop_long = QStringLiteral("+33 6 12 34 56 78 90 12 34");
  QGuiApplication::clipboard()->setText(trop_long);
  QTest::keyClick(n, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(n->text(), QStringLiteral("0612345678"));
  EXPECT_EQ(Refus_montre(), QStringLiteral("« %1 » : %2").arg(trop_long, Refus));
  EXPECT_EQ(stocke(), tape);

  QGuiApplication::clipboard()->setText(QStringLiteral("+33 6 12 34 56 78"));
  QTest::keyClick(n, Qt::Key_V, Qt::ControlModifier);
  const Octets colle = {0xFF, 0xFF, 0xE3, 0x36, 0x12, 0x34, 0x56, 0x78};
  EXPECT_EQ(stocke(), colle);
  d.reject();
  QFile f(QStringLiteral("soft.log"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray s = f.readAll();
  ASSERT_EQ(s.size(), 274);
  EXPECT_EQ(Octets(s.begin() + 9, s.begin() + 17), colle);  // Tel_distant
}

TEST(Lance_Comm, TransmissionRefuseeApresUnEnregistrementRadio) {
  Code_usine_saisi = 1;
  Enregistrement_radio = 1;
  TForm_Lance_Comm d;
  const QString texte = QStringLiteral(
      "Il est interdit de 'transmettre' après l'enregistrement d'un périphérique radio ou d'un "
      "badge afin de ne pas écraser l'information dans la centrale");
  Dialogues().message(texte, dialogues::Ok, QStringLiteral("Brivane"));
  Etat_liaison.Avec_exploitation = 1;
  d.trans->click();
  EXPECT_TRUE(d.acqu->isChecked());
  EXPECT_EQ(Etat_liaison.Avec_exploitation, 0);
  // Only the first time warns.
  d.trans->click();
  EXPECT_TRUE(d.acqu->isChecked());
  EXPECT_EQ(Dialogues().vus.size(), 1);
}

// Annuler during a wait of the opening (TCP connect, pause after opening)
// ends it there: no login goes, the link is released and the dialog closes.
TEST(Lance_Comm, AnnulerPendantLOuverture) {
  // Time stands still while the link opens: only Annuler ends the opening.
  Pilote_temps pilote([] { return !Session_comm::Instance().Ouverture_en_cours(); });
  Fausse_centrale f;
  ASSERT_TRUE(f.Ecoute_tcp());
  Regle_tcp_locale(f.Port());
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;  // no search in the way
  TForm_Lance_Comm d;
  d.Connex_ip->click();
  ASSERT_TRUE(Attend([&d] { return d.rafraichir->isEnabled(); }));
  d.show();
  bool clique = false;
  QTimer::singleShot(0, &d, [&] {
    clique = Session_comm::Instance().Ouverture_en_cours();
    // Closing the window is Annuler too while the link opens.
    d.close();
  });
  QTest::mouseClick(d.Connexion, Qt::LeftButton);
  EXPECT_TRUE(clique);
  EXPECT_FALSE(Session_comm::Instance().Ouverture_en_cours());
  ASSERT_TRUE(Attend([&d] { return !d.isVisible(); }));
  EXPECT_EQ(d.result(), Resultat_annule);
  EXPECT_TRUE(f.Recus().empty());
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
  EXPECT_TRUE(d.Connexion->isEnabled());
}

// Failures to open the link: the reason, then the general text that keeps
// it (for a serial port, the device and the system's reason), also in status
// panel 1 with the time; the dialog closes about a second later and nothing
// was written on any link.
TEST(Lance_Comm, EchecsDOuverture) {
  Pilote_temps pilote(Sans_reponse_attendue);
  Fausse_centrale pty;
  ASSERT_TRUE(pty.Ouvre_pty());
  qputenv("BRIVANE_COM3", pty.Chemin_pty().toLocal8Bit());
  qputenv("BRIVANE_COM5", "/nonexistent/brivane-tty");
  QSerialPort tenu(pty.Chemin_pty());
  ASSERT_TRUE(tenu.open(QIODevice::ReadWrite));
  // A loopback port where nobody listens.
  uint16_t libre;
  {
    Fausse_centrale f;
    ASSERT_TRUE(f.Ecoute_tcp());
    libre = f.Port();
  }
  struct Cas {
    Type_connexion_t type;
    int port_com;
    QString hote;
    QString raison;
    QString cause;  // what the final text keeps
  };
  const QString port = QStringLiteral("Défaut d'ouverture du port : ");
  const Cas cas[] = {
      {Type_connexion_t::Serie_locale,
       3,
       {},
       port + QStringLiteral("COM3:"),
       port + QStringLiteral("COM3: ") + pty.Chemin_pty() +
           QStringLiteral(" (déjà utilisé par un autre programme)")},
      {Type_connexion_t::Serie_locale,
       5,
       {},
       port + QStringLiteral("COM5:"),
       port + QStringLiteral("COM5: /nonexistent/brivane-tty (le périphérique n'existe pas)")},
      {Type_connexion_t::Tcp_ip, 1, QString(),
       QStringLiteral("Impossible de résoudre l'URL. Veuillez la vérifier"),
       QStringLiteral("Impossible de résoudre l'URL. Veuillez la vérifier")},
      // IPv6 is not for the central's module.
      {Type_connexion_t::Tcp_ip, 1, QStringLiteral("::1"),
       QStringLiteral("Impossible de résoudre l'URL. Veuillez la vérifier"),
       QStringLiteral("Impossible de résoudre l'URL. Veuillez la vérifier")},
      {Type_connexion_t::Tcp_ip, 1, QStringLiteral("127.0.0.1"),
       QStringLiteral("Défaut d'ouverture de la communication"),
       QStringLiteral("Défaut d'ouverture de la communication")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.raison.toStdString());
    Vue_test vue;
    Session_comm::Instance().Attache_vue(&vue);
    Session_comm::Instance().Initialise();
    Etat_liaison.Dialogue_actif = 1;
    Param_logiciel.Type_connexion = c.type;
    Param_logiciel.Port_com = uint8_t(c.port_com);
    Ecrit_nom_hote(c.hote);
    Ecrit_port_tcp(libre);
    Etat_liaison.Action_liaison = Action_liaison_t::Acquisition;
    Session_comm::Instance().Sequence_connexion();
    ASSERT_GE(vue.infos.size(), 2);
    EXPECT_EQ(vue.infos[vue.infos.size() - 2], c.raison);
    const QString texte = QStringLiteral("Impossibilité d'ouvrir une connexion : ") + c.cause;
    EXPECT_TRUE(vue.info.startsWith(texte)) << vue.info.toStdString();
    EXPECT_TRUE(Issue_gardee(texte)) << Issue_liaison().toStdString();
    EXPECT_TRUE(Attend([&vue] { return vue.resultat.has_value(); }, 5000));
    EXPECT_EQ(Transport_courant(), nullptr);
    EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
    EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
    Session_comm::Instance().Attache_vue(nullptr);
  }
  EXPECT_TRUE(pty.Journal().empty());
}

// Without the devices module every link says so, with where the module was
// looked for and what the loader said: the search of the central units, and
// the reason a serial or TCP link does not open (not a bad address).
TEST(Lance_Comm, SansLeModuleChaqueLiaisonDitQuIlManque) {
  Pilote_temps pilote(Sans_reponse_attendue);
  Fausse_centrale pty;
  ASSERT_TRUE(pty.Ouvre_pty());
  qputenv("BRIVANE_COM3", pty.Chemin_pty().toLocal8Bit());
  Module_manquant manquant;
  const QString raison = es::Erreur_module();
  ASSERT_TRUE(raison.contains(manquant.Chemin())) << raison.toStdString();
  {
    Param_logiciel.Type_connexion = Type_connexion_t::Tcp_ip;
    TForm_Lance_Comm d;
    EXPECT_EQ(d.Info_comm->text(), raison);
    EXPECT_TRUE(d.rafraichir->isEnabled());
  }
  const struct {
    Type_connexion_t type;
    QString cause;
  } cas[] = {
      {Type_connexion_t::Serie_locale, QStringLiteral("Défaut d'ouverture du port : COM3: ") +
                                           pty.Chemin_pty() + QStringLiteral(" (") + raison + u')'},
      {Type_connexion_t::Tcp_ip, raison},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(int(c.type));
    Vue_test vue;
    Session_comm::Instance().Attache_vue(&vue);
    Session_comm::Instance().Initialise();
    Etat_liaison.Dialogue_actif = 1;
    Param_logiciel.Type_connexion = c.type;
    Param_logiciel.Port_com = 3;
    Ecrit_nom_hote(QStringLiteral("127.0.0.1"));
    Etat_liaison.Action_liaison = Action_liaison_t::Acquisition;
    Session_comm::Instance().Sequence_connexion();
    const QString texte = QStringLiteral("Impossibilité d'ouvrir une connexion : ") + c.cause;
    EXPECT_TRUE(vue.info.startsWith(texte)) << vue.info.toStdString();
    EXPECT_TRUE(Issue_gardee(texte)) << Issue_liaison().toStdString();
    EXPECT_TRUE(Attend([&vue] { return vue.resultat.has_value(); }, 5000));
    EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
    Session_comm::Instance().Attache_vue(nullptr);
  }
  EXPECT_TRUE(pty.Journal().empty());
}

TEST(Lance_Comm, AcquisitionParLeDialogueEtSoftLogALaFermeture) {
  Pilote_temps pilote(Sans_reponse_attendue);
  ASSERT_TRUE(Ouvre_param_logiciel());
  Fausse_centrale centrale;
  centrale.Regle_code(QStringLiteral("27182"));
  centrale.Remplit_image(99);
  ASSERT_TRUE(centrale.Ecoute_tcp());
  Regle_tcp_locale(centrale.Port());
  TForm_Lance_Comm d;
  d.open();
  EXPECT_EQ(Etat_liaison.Dialogue_actif, 1);
  QTest::keyClicks(d.Connex_code, QStringLiteral("27182"));
  d.acqu->click();
  d.Connexion->click();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Acquérir le paramètrage de la centrale Zorvan3"));
  ASSERT_TRUE(Attend([&d] { return !d.isVisible(); }));
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(Etat_liaison.Dialogue_actif, 0);
  QByteArray attendu = centrale.Image().left(Taille_config);
  attendu[64] = 0;
  EXPECT_EQ(Config_octets(), attendu);
  EXPECT_EQ(d.Info_comm->text(),
            QStringLiteral("Acquisition terminée  Déconnexion du système en cours Déconnexion du "
                           "système terminée"));
  EXPECT_EQ(d.ProgressBar1->value(), 511);
  EXPECT_EQ(d.Oct_env->text(), QString::number(36 + 448 * 4));
  EXPECT_FALSE(d.trans->isEnabled());
  EXPECT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));
  QFile f(QStringLiteral("soft.log"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray s = f.readAll();
  ASSERT_EQ(s.size(), 274);
  EXPECT_EQ(uint8_t(s[5]), 2);  // Type_connexion
  EXPECT_EQ(uint8_t(s[17]) | (uint8_t(s[18]) << 8), centrale.Port());
}

// Each link choice keeps its byte in "soft.log" (offset 5), and that byte
// read back selects the same choice.
TEST(Lance_Comm, LeChoixDeLiaisonGardeSonOctetDansSoftLog) {
  const struct {
    QRadioButton* TForm_Lance_Comm::*choix;
    uint8_t octet;
  } cas[] = {
      {&TForm_Lance_Comm::Connex_distante, 1},
      {&TForm_Lance_Comm::Connex_ip, 2},
      {&TForm_Lance_Comm::Connex_locale, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(int(c.octet));
    ASSERT_TRUE(Ouvre_param_logiciel());
    {
      TForm_Lance_Comm d;
      d.open();
      (d.*c.choix)->click();
      d.reject();
    }
    QFile f(QStringLiteral("soft.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray s = f.readAll();
    ASSERT_EQ(s.size(), 274);
    EXPECT_EQ(uint8_t(s[5]), c.octet);
    Reinitialise_param_logiciel();
    ASSERT_TRUE(Ouvre_param_logiciel());
    TForm_Lance_Comm d;
    EXPECT_TRUE((d.*c.choix)->isChecked());
    Reinitialise_param_logiciel();
  }
}

TEST(Lance_Comm, AnnulerPendantUneAcquisitionLaisseLImage) {
  Fausse_centrale centrale;
  // Time moves on while frame 200 is awaited, once the fake has it: the
  // display shows the frame.
  Pilote_temps pilote([&centrale] {
    if (Sans_reponse_attendue()) return true;
    const auto j = centrale.Journal();
    return !j.empty() && j.back().recu && j.back().octets.size() >= 3 &&
           uint8_t(j.back().octets[2]) == 199;
  });
  ASSERT_TRUE(centrale.Ecoute_tcp());
  // Frame 200 never comes: the exchange waits there.
  centrale.Ajoute_defaut(Fausse_centrale::Cible::Trame(Fausse_centrale::Phase::Acquisition, 200),
                         Fausse_centrale::Defaut::Silence(), 100);
  Regle_tcp_locale(centrale.Port());
  Image_motif(5);
  const QByteArray avant = Config_octets();
  TForm_Lance_Comm d;
  d.open();
  d.acqu->click();
  d.Connexion->click();
  ASSERT_TRUE(Attend([&d] {
    return d.Info_comm->text() == QStringLiteral("Acquisition du paramètrage, trame : 200");
  }));
  EXPECT_FALSE(d.Connexion->isEnabled());
  d.Annuler->click();
  EXPECT_TRUE(d.Connexion->isEnabled());
  ASSERT_TRUE(Attend([&d] { return !d.isVisible(); }));
  EXPECT_EQ(Config_octets(), avant);
  EXPECT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
}

// Annuler under a transfer, from the main window: the dialog, then status
// panel 1 with the time, say at which frame it stopped, how many the other
// side took and what it left. The central got nothing after the frame in
// flight but the end byte: after a transmission it holds the frames it
// acknowledged over its old image; an acquisition leaves memory as it was.
TEST(Lance_Comm, AnnulerUnTransfertDitOuIlSArreteEtCeQuIlLaisse) {
  using Phase = Fausse_centrale::Phase;
  struct Cas {
    const char* nom;
    QRadioButton* TForm_Lance_Comm::*action;
    int trame;  // the frame in flight when Annuler is clicked, 0 the login
    QString en_cours;
    QString texte;
    bool echap = false;  // the dialog closed by Escape instead
  };
  const Cas cas[] = {
      {"transmission", &TForm_Lance_Comm::trans, 133,
       QStringLiteral("Transmission du paramètrage, trame : 133"),
       QStringLiteral("Transmission arrêtée à la trame 133 sur 448 (132 trames acquittées) : la "
                      "centrale garde une configuration incomplète")},
      {"transmission à la connexion", &TForm_Lance_Comm::trans, 0,
       QStringLiteral("Connexion distante via ethernet en cours"),
       QStringLiteral("Transmission arrêtée avant la première trame : la configuration de la "
                      "centrale n'a pas changé")},
      {"acquisition", &TForm_Lance_Comm::acqu, 200,
       QStringLiteral("Acquisition du paramètrage, trame : 200"),
       QStringLiteral("Acquisition arrêtée à la trame 200 sur 448 (199 trames reçues) : la "
                      "configuration en mémoire n'a pas changé")},
      // The first frame of the second part: the first part is whole.
      {"exploitation", &TForm_Lance_Comm::exploit, 257,
       QStringLiteral("Acquisition du paramètrage, trame : 257"),
       QStringLiteral("Acquisition arrêtée à la trame 257 sur 448 (256 trames reçues) : la "
                      "configuration en mémoire n'a pas changé")},
      {"transmission fermée par Échap", &TForm_Lance_Comm::trans, 448,
       QStringLiteral("Transmission du paramètrage, trame : 448"),
       QStringLiteral("Transmission arrêtée à la trame 448 sur 448 (447 trames acquittées) : la "
                      "centrale garde une configuration incomplète"),
       true},
  };
  const Cas* c = nullptr;
  std::optional<Fausse_centrale> centrale;
  // The frame in flight reached the fake (which keeps silent).
  const auto en_vol = [&] {
    const auto r = centrale->Recus();
    if (int(r.size()) != c->trame + 1) return false;
    const bool transmission = c->action == &TForm_Lance_Comm::trans;
    const QByteArray& t = r.back();
    const int n = c->trame == 0 ? 1 : c->trame;
    return t.size() == (transmission || c->trame == 0 ? 36 : 4) &&
           uint8_t(t[0]) == (n <= 256 ? 0x01 : 0x21) && uint8_t(t[2]) == (n - 1) % 256;
  };
  // Time moves while no answer is awaited, and once the frame is in flight
  // until the dialog shows it: nothing is sent again meanwhile.
  Pilote_temps pilote([&] {
    return Sans_reponse_attendue() ||
           (c && en_vol() && Form_Lance_Comm && Form_Lance_Comm->Info_comm->text() != c->en_cours);
  });
  TMainForm f;
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;  // no search in the way
  Code_usine_saisi = 1;                                            // "Transmission" offered
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    centrale.emplace();
    centrale->Regle_code(QStringLiteral("31415"));
    centrale->Remplit_image(7);
    ASSERT_TRUE(centrale->Ecoute_tcp());
    Regle_tcp_locale(centrale->Port());
    const QByteArray ancienne = centrale->Image();
    const Phase phase =
        k.action == &TForm_Lance_Comm::trans ? Phase::Transmission : Phase::Acquisition;
    centrale->Ajoute_defaut(k.trame == 0 ? Fausse_centrale::Cible{Phase::Connexion}
                                         : Fausse_centrale::Cible::Trame(phase, k.trame),
                            Fausse_centrale::Defaut::Silence(), 100);
    Image_motif(5);
    const QByteArray avant = Config_octets();
    Acquisition_faite = 0;
    c = &k;
    QString info;
    Dialogues().dialogue([&](QDialog& dlg) {
      auto& d = static_cast<TForm_Lance_Comm&>(dlg);
      Lance(d, k.action, QStringLiteral("31415"));
      EXPECT_TRUE(Attend([&d, &k] { return d.Info_comm->text() == k.en_cours; }));
      if (k.echap)
        QTest::keyClick(&d, Qt::Key_Escape);
      else
        d.Annuler->click();
      EXPECT_TRUE(Attend([&d] { return !d.isVisible(); }));
      info = d.Info_comm->text();
      return d.result();
    });
    // The image in memory is a change: an acquisition goes on over it.
    if (phase == Phase::Acquisition)
      Dialogues().message(QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?"),
                          dialogues::Non);
    f.ConnexionClick();
    ASSERT_TRUE(Dialogues().tout_consomme());
    c = nullptr;
    if (!k.echap)
      EXPECT_TRUE(info.startsWith(k.texte + QStringLiteral("  Déconnexion du système en cours")))
          << info.toStdString();
    EXPECT_TRUE(Issue_gardee(k.texte)) << Issue_liaison().toStdString();
    EXPECT_EQ(f.Texte_statut(1), Issue_liaison());
    EXPECT_EQ(f.Texte_statut(2), QStringLiteral("Pas connecté au système"));

    // The login, each frame up to the one in flight once, the end byte.
    ASSERT_TRUE(Attend([&] { return centrale->Nb_fins() == 1; }, 5000));
    const auto recus = centrale->Recus();
    EXPECT_EQ(int(recus.size()), k.trame + 2);
    EXPECT_EQ(recus.back(), QByteArray(1, char(0x0A)));
    const int prises = std::max(k.trame - 1, 0) * 32;
    if (phase == Phase::Transmission)
      EXPECT_EQ(centrale->Image(), avant.left(prises) + ancienne.mid(prises));
    else
      EXPECT_EQ(centrale->Image(), ancienne);
    EXPECT_EQ(Config_octets(), avant);
    EXPECT_EQ(Acquisition_faite, 0);
    EXPECT_TRUE(Attend([] { return Transport_courant() == nullptr; }, 5000));
  }
}

TEST(Lance_Comm, PendantUneDeconnexionLaConnexionAttend) {
  TForm_Lance_Comm d;
  Session_comm::Instance().Timer_fin_comm->setInterval(60000);
  Session_comm::Instance().Timer_fin_comm->setEnabled(true);
  d.Connexion->click();
  EXPECT_EQ(d.Info_comm->text(), QStringLiteral("Veuillez patienter, déconnexion en cours"));
  EXPECT_EQ(Transport_courant(), nullptr);
  Session_comm::Instance().Timer_fin_comm->setEnabled(false);
}

// From the main window: what the exchange said stays in status panel 1 with
// its time once the dialog is gone, until the next connection.
TEST(Lance_Comm, LaCauseResteDansLaBarreDEtatJusquALaConnexionSuivante) {
  Pilote_temps pilote(Sans_reponse_attendue);
  TMainForm f;
  Fausse_centrale centrale;
  centrale.Regle_code(QStringLiteral("27182"));
  ASSERT_TRUE(centrale.Ecoute_tcp());
  Regle_tcp_locale(centrale.Port());
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;  // no search in the way
  Dialogues().dialogue([](QDialog& dlg) {
    auto& d = static_cast<TForm_Lance_Comm&>(dlg);
    Lance(d, &TForm_Lance_Comm::acqu, QStringLiteral("31415"));
    Attend([&d] { return !d.isVisible(); });
    return d.result();
  });
  f.ConnexionClick();
  const QString texte = QStringLiteral("Code d'accès erroné, veuillez le modifier");
  EXPECT_TRUE(Issue_gardee(texte)) << Issue_liaison().toStdString();
  EXPECT_EQ(f.Texte_statut(1), Issue_liaison());
  EXPECT_EQ(f.Texte_statut(2), QStringLiteral("Pas connecté au système"));

  // The next connection starts without it.
  Dialogues().dialogue([](QDialog&) { return int(Resultat_annule); });
  f.ConnexionClick();
  EXPECT_TRUE(f.Texte_statut(1).isEmpty()) << f.Texte_statut(1).toStdString();
  EXPECT_TRUE(Issue_liaison().isEmpty());
}

// An acquisition over a changed configuration asks first, over the
// connection dialog: Annuler, or Oui with the save dialog cancelled, stop
// with nothing sent and the image kept; Non goes on; Oui saves, then goes
// on. Live supervision starts with an acquisition and asks the same.
TEST(Lance_Comm, UneAcquisitionNeRemplacePasLesModificationsSansDemander) {
  using namespace dialogues;
  const struct {
    const char* nom;
    Bouton reponse;
    bool enregistre;  // the save dialog gets a name
    bool exploitation;
    bool acquiert;
  } cas[] = {
      {"Annuler", Annuler, false, false, false},
      {"Annuler, exploitation", Annuler, false, true, false},
      {"Oui, enregistrement annulé", Oui, false, false, false},
      {"Non", Non, false, false, true},
      {"Oui", Oui, true, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Reinitialise_config_centrale();
    Pilote_temps pilote(Sans_reponse_attendue);
    TMainForm f;
    Fausse_centrale centrale;
    centrale.Regle_code(QStringLiteral("27182"));
    centrale.Remplit_image(99);
    ASSERT_TRUE(centrale.Ecoute_tcp());
    Regle_tcp_locale(centrale.Port());
    Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;  // no search in the way
    // A loop named since the configuration was last saved.
    Ecrit_texte(Config_centrale.Noms_boucles, Taille_libelle, QStringLiteral("Cuisine"));
    const QByteArray modifiee = Config_octets();
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("client.fcv"));

    QString info;
    Dialogues().dialogue([&](QDialog& dlg) {
      auto& d = static_cast<TForm_Lance_Comm&>(dlg);
      Lance(d, c.exploitation ? &TForm_Lance_Comm::exploit : &TForm_Lance_Comm::acqu,
            QStringLiteral("27182"));
      info = d.Info_comm->text();
      if (!c.acquiert) {
        // The dialog stays for another choice; the link never opened.
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.Connexion->isEnabled());
        EXPECT_EQ(Transport_courant(), nullptr);
        d.reject();
      }
      Attend([&d] { return !d.isVisible(); });
      return d.result();
    });
    Dialogues().message(QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?"),
                        c.reponse);
    if (c.reponse == Oui) Dialogues().enregistrer(c.enregistre ? fichier : QString());
    f.ConnexionClick();
    EXPECT_TRUE(Dialogues().tout_consomme());

    if (!c.acquiert) {
      EXPECT_EQ(info, QStringLiteral("Acquisition non lancée : la configuration en mémoire est "
                                     "gardée, rien n'a été envoyé à la centrale"));
      EXPECT_EQ(Config_octets(), modifiee);
      EXPECT_EQ(centrale.Nb_connexions(), 0);
      EXPECT_TRUE(centrale.Journal().empty());
      EXPECT_TRUE(Config_modifiee());
      continue;
    }
    QByteArray attendu = centrale.Image().left(Taille_config);
    attendu[64] = 0;
    EXPECT_EQ(Config_octets(), attendu);
    EXPECT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));
    QFile sauve(fichier);
    EXPECT_EQ(sauve.exists(), c.enregistre);
    if (c.enregistre) {
      ASSERT_TRUE(sauve.open(QIODevice::ReadOnly));
      EXPECT_EQ(sauve.read(Taille_config), modifiee);
    }
  }
}

// What the unit gave is in the unit still, and an acquisition keeps the
// customer record: a new acquisition asks nothing until the image is edited.
TEST(Lance_Comm, UneImageAcquiseNonModifieeNeDemandeRien) {
  Pilote_temps pilote(Sans_reponse_attendue);
  TMainForm f;
  Fausse_centrale centrale;
  centrale.Regle_code(QStringLiteral("27182"));
  centrale.Remplit_image(99);
  ASSERT_TRUE(centrale.Ecoute_tcp());
  Regle_tcp_locale(centrale.Port());
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
  auto acquiert = [&](bool lance) {
    Dialogues().dialogue([lance](QDialog& dlg) {
      auto& d = static_cast<TForm_Lance_Comm&>(dlg);
      Lance(d, &TForm_Lance_Comm::acqu, QStringLiteral("27182"));
      if (!lance) d.reject();
      Attend([&d] { return !d.isVisible(); });
      return d.result();
    });
  };
  acquiert(true);
  f.ConnexionClick();
  ASSERT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));
  ASSERT_TRUE(Config_modifiee());  // on no disk yet

  Ecrit_texte(Fiche_client.Nom, sizeof Fiche_client.Nom, QStringLiteral("Martin"));
  acquiert(true);
  f.ConnexionClick();
  ASSERT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 2; }, 5000));
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(Lit_texte(Fiche_client.Nom, sizeof Fiche_client.Nom), QStringLiteral("Martin"));

  Ecrit_texte(Config_centrale.Noms_boucles, Taille_libelle, QStringLiteral("Cuisine"));
  const QByteArray modifiee = Config_octets();
  acquiert(false);
  Dialogues().message(QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?"),
                      dialogues::Annuler);
  f.ConnexionClick();
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(Config_octets(), modifiee);
  EXPECT_EQ(centrale.Nb_connexions(), 2);
}

// A transmission sends what is in memory: nothing to ask.
TEST(Lance_Comm, UneTransmissionNeDemandeRien) {
  Pilote_temps pilote(Sans_reponse_attendue);
  TMainForm f;
  Code_usine_saisi = 1;  // "Transmission" offered
  Fausse_centrale centrale;
  centrale.Regle_code(QStringLiteral("27182"));
  ASSERT_TRUE(centrale.Ecoute_tcp());
  Regle_tcp_locale(centrale.Port());
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
  Ecrit_texte(Config_centrale.Noms_boucles, Taille_libelle, QStringLiteral("Cuisine"));
  Dialogues().dialogue([&](QDialog& dlg) {
    auto& d = static_cast<TForm_Lance_Comm&>(dlg);
    Lance(d, &TForm_Lance_Comm::trans, QStringLiteral("27182"));
    Attend([&d] { return !d.isVisible(); });
    return d.result();
  });
  f.ConnexionClick();
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(centrale.Image().left(Taille_config), Config_octets());
}

// The main window's dialog has one owner: a modem dialog stays after it
// closed until the end of the call; that end never frees the dialog being
// shown, and frees nothing once the window is gone.
TEST(Lance_Comm, LeDialogueDeLaFenetrePrincipaleAUnSeulProprietaire) {
  Pilote_temps pilote;  // no fake: nothing is awaited in real time
  auto f = std::make_unique<TMainForm>();
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;  // no search
  // A modem live connection that failed keeps its dialog, until the live
  // side has ended the call.
  QPointer<QDialog> premier, second;
  Dialogues().dialogue([&premier](QDialog& d) {
    premier = &d;
    Etat_liaison.Avec_exploitation = 1;
    Etat_liaison.Type_liaison = Type_liaison_t::Modem;
    return int(QDialog::Rejected);
  });
  f->ConnexionClick();
  ASSERT_TRUE(premier);
  EXPECT_EQ(Form_Lance_Comm, premier.data());
  EXPECT_TRUE(Attend([&premier] { return premier.isNull(); }, 5000));
  EXPECT_EQ(Form_Lance_Comm, nullptr);
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);

  Dialogues().dialogue([&second](QDialog& d) {
    second = &d;
    EXPECT_EQ(Form_Lance_Comm, &d);
    // The end of a modem call while the dialog is shown.
    Libere_dialogue_connexion();
    EXPECT_TRUE(second);
    Etat_liaison.Avec_exploitation = 1;
    Etat_liaison.Type_liaison = Type_liaison_t::Modem;
    return int(QDialog::Rejected);
  });
  f->ConnexionClick();
  EXPECT_TRUE(Dialogues().tout_consomme());
  ASSERT_TRUE(second);

  // The window goes while the end of that call is pending.
  f.reset();
  EXPECT_FALSE(second);
  EXPECT_EQ(Form_Lance_Comm, nullptr);
  Libere_dialogue_connexion();
}
