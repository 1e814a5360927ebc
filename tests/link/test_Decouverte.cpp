// Discovery of central units, on loopback only.
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "Banc_liaison.h"
#include "app/Lance_Comm.h"
#include "link/Decouverte.h"
#include "platform/Module_es.h"
#include "support/Pilote_temps.h"
#include "support/Repondeur_decouverte.h"

namespace {

void Vise(const Repondeur_decouverte& r) {
  qputenv("BRIVANE_DECOUVERTE_ADRESSE", "127.0.0.1");
  qputenv("BRIVANE_DECOUVERTE_PORT", QByteArray::number(r.Port()));
  qputenv("BRIVANE_DECOUVERTE_PORT_LOCAL", "0");
}

}  // namespace

TEST(Decouverte, LesReglagesParDefautSontLeBroadcastDuModule) {
  qunsetenv("BRIVANE_DECOUVERTE_ADRESSE");
  qunsetenv("BRIVANE_DECOUVERTE_PORT");
  qunsetenv("BRIVANE_DECOUVERTE_PORT_LOCAL");
  const Reglages_decouverte r = Reglages_decouverte_courants();
  EXPECT_EQ(r.cible, 0xFFFFFFFFu);
  EXPECT_EQ(r.port_cible, 30718);
  EXPECT_EQ(r.port_local, 28672);
}

TEST(Decouverte, ZeroUneEtDixSeptCentrales) {
  for (int n : {0, 1, 17}) {
    SCOPED_TRACE(n);
    Repondeur_decouverte repondeur(n);
    // The search's delays run out once every answer it keeps was read.
    int lues = 0;
    const int gardees = std::min(n, int(Max_centrales_detectees));
    Pilote_temps pilote([&] { return repondeur.Nb_servies() >= 1 && lues >= gardees; });
    ASSERT_TRUE(repondeur.Pret());
    ASSERT_EQ(repondeur.Adresses().size(), n);
    Vise(repondeur);
    Decouverte_centrales d;
    QObject::connect(&d, &Decouverte_centrales::Trouvee, [&lues] { ++lues; });
    ASSERT_TRUE(d.Lance());
    ASSERT_TRUE(Attend([&d] { return !d.En_cours(); }));
    // 10 s for the first answer, 1 s after each.
    EXPECT_EQ(pilote.horloge.Maintenant_ms(), n == 0 ? 10000 : 1000);
    EXPECT_EQ(repondeur.Nb_requetes(), 1);
    EXPECT_EQ(repondeur.Derniere_requete(), QByteArray("\x00\x00\x00\xF6", 4));
    QStringList textes;
    for (quint32 a : d.Trouvees()) textes.append(es::Texte_ipv4(a));
    EXPECT_EQ(textes, repondeur.Adresses().mid(0, 16));
  }
  // The blocking form waits for the same search.
  Repondeur_decouverte muet(0);
  Pilote_temps pilote([&muet] { return muet.Nb_servies() >= 1; });
  Vise(muet);
  EXPECT_TRUE(Detection_centrales().isEmpty());
  EXPECT_EQ(pilote.horloge.Maintenant_ms(), 10000);
  EXPECT_EQ(muet.Nb_requetes(), 1);
}

// The dialog opens at once and takes a click on Annuler while the search
// runs; the answers fill the list as they come, and "Rafraîchir" waits for
// the end of the search.
TEST(Decouverte, LaListeDuDialogueSeRemplitEnFondEtLeChoixAutoDetectees) {
  Repondeur_decouverte repondeur(2);
  // The search ends once both answers are in the list.
  int lues = 0;
  Pilote_temps pilote([&] { return repondeur.Nb_servies() >= 1 && lues >= 2; });
  Vise(repondeur);
  Ecrit_nom_hote(QStringLiteral("centrale.local"));
  Param_logiciel.Type_connexion = Type_connexion_t::Tcp_ip;
  TForm_Lance_Comm d;
  ASSERT_TRUE(d.Decouverte);
  QObject::connect(d.Decouverte, &Decouverte_centrales::Trouvee, [&lues] { ++lues; });
  d.show();
  EXPECT_EQ(d.choix->count(), 3);
  EXPECT_FALSE(d.rafraichir->isEnabled());
  ASSERT_TRUE(d.Decouverte && d.Decouverte->En_cours());
  QTest::mouseClick(d.Annuler, Qt::LeftButton);
  ASSERT_TRUE(Attend([&d] { return !d.isVisible() && d.rafraichir->isEnabled(); }));
  EXPECT_EQ(d.result(), Resultat_annule);
  QStringList items;
  for (int i = 0; i < d.choix->count(); ++i) items.append(d.choix->itemText(i));
  EXPECT_EQ(items, (QStringList{QStringLiteral("centrale.local"), QStringLiteral(" "),
                                QStringLiteral("Auto-detectées :"), QStringLiteral("127.0.0.10"),
                                QStringLiteral("127.0.0.11")}));
  EXPECT_EQ(repondeur.Nb_requetes(), 1);
  // Choosing the heading puts the host back; choosing an address keeps it.
  d.choix->setCurrentIndex(2);
  d.choixChange();
  EXPECT_EQ(d.choix->currentText(), QStringLiteral("centrale.local"));
  EXPECT_EQ(Nom_hote(), QStringLiteral("centrale.local"));
  d.choix->setCurrentIndex(4);
  d.choixChange();
  EXPECT_EQ(Nom_hote(), QStringLiteral("127.0.0.11"));
}
