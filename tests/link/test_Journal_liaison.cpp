// The link's diagnostics: off by default; once turned on they tell what
// happened without ever holding the access code.
#include <QLoggingCategory>
#include <QRegularExpression>

#include "Banc_liaison.h"
#include "link/Journal_liaison.h"

namespace {

QStringList Lignes;

void Recoit(QtMsgType, const QMessageLogContext& c, const QString& m) {
  if (c.category && QByteArray(c.category) == "brivane.liaison") Lignes.append(m);
}

// The diagnostics turned on for one test, and off again whatever its end.
struct Journal_allume {
  Journal_allume() {
    Lignes.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("brivane.liaison.debug=true"));
    qInstallMessageHandler(Recoit);
  }
  ~Journal_allume() {
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules(QString());
  }
};

}  // namespace

TEST_F(Banc_liaison, LeJournalDeLaLiaisonNeMontreJamaisLeCode) {
  EXPECT_FALSE(Journal_liaison().isDebugEnabled());
  Journal_allume allume;

  // An open failure gives the system's reason.
  qputenv("BRIVANE_COM5", "/nonexistent/brivane-tty");
  Param_logiciel.Port_com = 5;
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
  Lance(Choix::Acquisition);
  ASSERT_TRUE(Attend_fin());
  EXPECT_TRUE(Lignes.filter(QStringLiteral("/nonexistent/brivane-tty")).size() == 1)
      << Lignes.join(u'\n').toStdString();

  // A login and an acquisition with a code of its own.
  const QString code = QStringLiteral("86420");
  Texte_vers_code(code, Etat_liaison.Code_liaison);
  centrale.Regle_code(code);
  Branche(Voie::Tcp);
  vue = Vue_test{};
  Lance(Choix::Acquisition);
  ASSERT_TRUE(Attend_fin());
  EXPECT_EQ(Acquisition_faite, 1);

  const QString journal = Lignes.join(u'\n');
  EXPECT_TRUE(journal.contains(QStringLiteral("trame envoyée : code 0x")));
  EXPECT_TRUE(journal.contains(QStringLiteral("réponse : en-tête 0x")));
  // Neither the code, whatever stands between its digits, nor the hidden
  // code the login frame carried.
  EXPECT_FALSE(journal.contains(QRegularExpression(QStringLiteral("8\\D*6\\D*4\\D*2\\D*0"))));
  const auto recus = centrale.Recus();
  ASSERT_FALSE(recus.empty());
  const QByteArray connexion = recus[0].mid(3, 32);
  for (int i = 0; i + 3 <= connexion.size(); ++i) {
    const QByteArray morceau = connexion.mid(i, 3);
    EXPECT_FALSE(journal.contains(QString::fromLatin1(morceau.toHex()), Qt::CaseInsensitive));
    EXPECT_FALSE(journal.contains(QString::fromLatin1(morceau.toHex(' ')), Qt::CaseInsensitive));
  }
}
