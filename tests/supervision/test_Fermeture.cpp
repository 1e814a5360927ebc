// Closing the supervision window ends live supervision as a manual stop
// does, from the main window against the live fake central unit over
// loopback TCP: the central gets the end byte and nothing more, nothing on
// screen claims a link afterwards, and the next connection starts clean.
#include <gtest/gtest.h>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include "app/Demarrage.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Param_logiciel.h"
#include "kit/Images.h"
#include "kit/Pages.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "supervision/Exploitation.h"
#include "support/Attente.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

namespace {

using Phase = Fausse_centrale::Phase;
using Defaut = Fausse_centrale::Defaut;

enum class Fermeture { Sous_fenetre, Fenetre };

class Fermeture_en_direct : public testing::TestWithParam<Fermeture> {
 protected:
  Fausse_centrale_exploitation centrale;
  TMainForm* f = nullptr;

  void SetUp() override {
    f = Cree_fenetres_depart();
    ASSERT_TRUE(centrale.Ecoute_tcp());
    Regle_tcp_locale(centrale.Port());
  }
  void TearDown() override {
    Detruit_fenetres_depart();
    Ferme_transport();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The program's time moves on whenever the fake central is at rest (the
  // discovery at the dialog's creation finds nobody).
  Pilote_temps pilote{Liaison_au_repos};

  // The connection dialog as the user drives it for "Exploitation"; then
  // `pendant` runs while the dialog is still shown, once `quand` holds.
  void Script_exploitation(std::function<bool()> quand = {}, std::function<void()> pendant = {}) {
    Dialogues().dialogue([quand, pendant](QDialog& d) {
      auto& l = static_cast<TForm_Lance_Comm&>(d);
      l.open();
      l.exploit->click();
      l.Connexion->click();
      if (quand) {
        Attend([&] { return quand() || !l.isVisible(); });
        if (pendant) pendant();
      }
      Attend([&l] { return !l.isVisible(); });
      return l.result();
    });
  }
  // Connection from the tool bar's button, engaged.
  bool Connecte() {
    Script_exploitation();
    f->ConnexionClick();
    return Tag() == 1 && Form_Exploitation &&
           Etat_liaison.Action_liaison == Action_liaison_t::Exploitation;
  }
  bool Attend_requetes(int n) {
    const int cible = centrale.Nb_requetes() + n;
    return Attend([&] { return centrale.Nb_requetes() >= cible; });
  }
  void Ferme(Fermeture comment) {
    ASSERT_NE(Form_Exploitation, nullptr);
    if (comment == Fermeture::Fenetre) {
      Form_Exploitation->close();
    } else {
      auto* cadre = qobject_cast<QMdiSubWindow*>(Form_Exploitation->parentWidget());
      ASSERT_NE(cadre, nullptr);
      cadre->close();
    }
  }
  int Tag() const { return f->Connexion->property("Tag").toInt(); }

  // The link is down and nothing says otherwise.
  void Verifie_arretee(const QString& statut) {
    EXPECT_EQ(Form_Exploitation, nullptr);
    EXPECT_EQ(Transport_courant(), nullptr);
    EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
    EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
    EXPECT_EQ(Etat_liaison.Num_trame, 0);
    EXPECT_EQ(Etat_liaison.Avec_exploitation, 0);
    EXPECT_EQ(Tag(), 0);
    EXPECT_EQ(Image_de(f->Connexion), QStringLiteral("IMG_COMM_REPOS"));
    EXPECT_EQ(f->Texte_statut(2), statut);
    // The central ended its session on the end byte, and got nothing after it.
    EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() >= 1 && !centrale.Client_connecte(); }));
    EXPECT_EQ(centrale.Nb_fins(), 1);
    bool fin = false;
    for (const auto& x : centrale.Journal()) {
      if (!x.recu) continue;
      if (x.octets == QByteArray(1, '\x0A'))
        fin = true;
      else if (fin)
        ADD_FAILURE() << "reçu après l'octet de fin : " << x.octets.toHex().toStdString();
    }
  }
};

}  // namespace

TEST_P(Fermeture_en_direct, ArretCommeManuelPuisNouvelleConnexionPropre) {
  ASSERT_TRUE(Connecte());
  ASSERT_TRUE(Attend_requetes(2));
  Ferme(GetParam());
  Verifie_arretee(QStringLiteral("Déconnexion du système terminée"));
  // The window's own close duties: the first user page comes.
  EXPECT_EQ(f->PageControl1->currentIndex(), 0);
  EXPECT_EQ(Page_active, 17);
  // The next Connexion asks nothing (an unexpected question would fail the
  // test) and starts a new connection.
  ASSERT_TRUE(Connecte());
  EXPECT_EQ(centrale.Nb_connexions(), 2);
  ASSERT_TRUE(Attend_requetes(2));
  EXPECT_TRUE(f->Texte_statut(2).startsWith(QStringLiteral("Exploitation en cours")));
}

// The window closed while the connection dialog waits for the answer to the
// engagement: the engagement is given up as by the dialog's Annuler.
TEST_P(Fermeture_en_direct, PendantLEngagementLAbandonne) {
  // The engagement request gets no answer.
  centrale.Ajoute_defaut({Phase::Exploitation}, Defaut::Silence());
  const Fermeture comment = GetParam();
  Script_exploitation([] { return Etat_liaison.Action_liaison == Action_liaison_t::Exploitation; },
                      [this, comment] { Ferme(comment); });
  f->ConnexionClick();
  EXPECT_EQ(Etat_liaison.Dialogue_actif, 0);
  Verifie_arretee(QStringLiteral("Pas connecté au système"));
  EXPECT_EQ(centrale.Nb_requetes(), 1);

  ASSERT_TRUE(Connecte());
  ASSERT_TRUE(Attend_requetes(2));
}

INSTANTIATE_TEST_SUITE_P(Exploitation, Fermeture_en_direct,
                         testing::Values(Fermeture::Sous_fenetre, Fermeture::Fenetre),
                         [](const auto& i) {
                           return i.param == Fermeture::Fenetre ? "Fenetre" : "SousFenetre";
                         });
