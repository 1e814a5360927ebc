/*
 * Tests the communication, help and "about" dialogs as the main window opens them from its menu
 * handlers. Each test first hands Dialogues().dialogue a lambda that checks and clicks the open
 * dialog and returns its result, then calls the handler that opens it. The checks show that a
 * choice takes effect in memory at once, reaches soft.log only on Ok, and is undone by Annuler.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "app/A_propos.h"
#include "app/Main.h"
#include "app/Param_Aide.h"
#include "app/Param_Comm.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "platform/Bulles.h"
#include "platform/Modems.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fichiers_test.h"

namespace {

// Reads the file again on each call, so a check sees what is on disk at that moment; byte 0 holds
// the port number and byte 8 the help duration in seconds.
QByteArray Soft_log() { return Contenu_fichier("soft.log"); }

// Finds the push button by object name and clicks it; the lambdas return d.result() right after,
// so that button decides what the dialog reports.
void Clique(QDialog& d, const char* bouton) { d.findChild<QPushButton*>(bouton)->click(); }

}  // namespace

TEST(Param_Comm, OkEcritLePortChoisiDansSoftLog) {
  TMainForm f;
  // A fresh main window starts on port 1, so the move to 12 below is a real change.
  ASSERT_EQ(Param_logiciel.Port_com, 1);
  Dialogues().dialogue([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Paramètrage ports de communication et MODEM"));
    EXPECT_TRUE(d.findChild<QRadioButton*>("Local_Com_1")->isChecked());
    auto* com12 = d.findChild<QRadioButton*>("Local_Com_12");
    EXPECT_EQ(com12->text(), QStringLiteral("Com 12"));
    com12->click();
    EXPECT_EQ(Param_logiciel.Port_com, 12);  // applied at once
    EXPECT_EQ(Soft_log()[0], 1);             // written on Ok only
    Clique(d, "Ok");
    return d.result();
  });
  // The handler opens the dialog, which runs the lambda above; only after it returns are the final
  // values checked.
  f.Zorvantel1Click();
  EXPECT_EQ(Param_logiciel.Port_com, 12);
  EXPECT_EQ(Soft_log()[0], 12);
}

TEST(Param_Comm, AnnulerRendLesReglagesDuDebut) {
  TMainForm f;
  // Sets a known modem (-1) and writes it out, so the snapshot taken next is the state Annuler
  // must bring back.
  Ecrit_num_modem(-1);
  Ecrit_param_logiciel();
  const QByteArray fichier = Soft_log();
  Remplace_liste_modems([] { return QList<Ligne_modem>{{3, QStringLiteral("Modem USB"), 57600}}; });
  Dialogues().dialogue([](QDialog& d) {
    d.findChild<QRadioButton*>("Local_Com_5")->click();
    d.findChild<QListWidget*>("MyListBox")->setCurrentRow(0);
    EXPECT_EQ(Num_modem(), 3);
    Clique(d, "Annuler");
    return d.result();
  });
  f.Zorvantel1Click();
  Remplace_liste_modems({});
  EXPECT_EQ(Param_logiciel.Port_com, 1);
  EXPECT_EQ(Num_modem(), -1);
  // Byte-for-byte equal: cancelling leaves the file as it was.
  EXPECT_EQ(Soft_log(), fichier);
}

TEST(Param_Comm, SansModemLaListeLeDitEtNeChoisitRien) {
  TMainForm f;
  Ecrit_num_modem(-1);
  TForm_Param_Comm d(&f);
  auto* liste = d.findChild<QListWidget*>("MyListBox");
  ASSERT_EQ(liste->count(), 1);
  EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Aucun modem détecté !"));
  liste->setCurrentRow(0);
  EXPECT_EQ(Num_modem(), -1);
  EXPECT_EQ(d.findChild<QLabel*>("Vitesse_modem")->text(), QStringLiteral("."));
  EXPECT_EQ(d.findChild<QLabel*>("Dernier_modem")->text(), QStringLiteral("."));
}

TEST(Param_Comm, ModemChoisiParSonNumeroDePeripherique) {
  TMainForm f;
  // Device 4 was chosen last, and it sits in row 1, so the "last modem" label is found by device
  // number, not by row.
  Ecrit_num_modem(4);
  // Device 0 is no data modem: only device 1 and 4 are listed.
  Remplace_liste_modems([] {
    return QList<Ligne_modem>{{1, QStringLiteral("Modem interne"), 33600},
                              {4, QStringLiteral("Modem USB"), 57600}};
  });
  TForm_Param_Comm d(&f);
  // Restored right after construction: the dialog reads the list only once, when it is built.
  Remplace_liste_modems({});
  auto* liste = d.findChild<QListWidget*>("MyListBox");
  ASSERT_EQ(liste->count(), 2);
  EXPECT_EQ(d.findChild<QLabel*>("Dernier_modem")->text(),
            QStringLiteral("Le Modem sélectionné en dernier est : \nModem USB"));
  // Row 0 is device 1, so its speed (33600) is shown; Vitesses_max keeps the speeds in row order.
  liste->setCurrentRow(0);
  EXPECT_EQ(Num_modem(), 1);
  EXPECT_EQ(d.findChild<QLabel*>("Vitesse_modem")->text(), QStringLiteral("33600 Bauds maximum"));
  EXPECT_EQ(d.Vitesses_max, (QList<int>{33600, 57600}));
}

// Each link type in service locks only its own controls: Serie the 18 port buttons, Modem the
// list, Tcp the address field. The Tcp note shares the "Note_modem" label.
TEST(Param_Comm, PortEnServiceNonModifiable) {
  struct Cas {
    Type_liaison_t type;
    const char* note;
    const char* texte;
  };
  const Cas cas[] = {
      {Type_liaison_t::Serie, "Note_port_local",
       " Le port local est actuellement utilisé donc non modifiable "},
      {Type_liaison_t::Modem, "Note_modem",
       " Le port Modem est actuellement utilisé donc non modifiable "},
      {Type_liaison_t::Tcp, "Note_modem",
       " Le port ethernet est actuellement utilisé donc non modifiable "},
  };
  TMainForm f;
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.type));
    // Set before the dialog is built, since the dialog reads the link state when it is created.
    Etat_liaison.Type_liaison = c.type;
    TForm_Param_Comm d(&f);
    EXPECT_EQ(d.findChild<QLabel*>(c.note)->text(), QString::fromUtf8(c.texte));
    for (int n = 1; n <= 18; ++n)
      EXPECT_EQ(d.findChild<QRadioButton*>(QStringLiteral("Local_Com_%1").arg(n))->isEnabled(),
                c.type != Type_liaison_t::Serie);
    EXPECT_EQ(d.findChild<QListWidget*>("MyListBox")->isEnabled(), c.type != Type_liaison_t::Modem);
    EXPECT_EQ(d.findChild<QLineEdit*>("Adresse_1")->isEnabled(), c.type != Type_liaison_t::Tcp);
    EXPECT_EQ(d.findChild<QLineEdit*>("Adresse_1")->text(), QStringLiteral("0"));
  }
}

TEST(Param_Aide, ReglageDeLaDureeAppliqueEtEcritSurOk) {
  {
    // A 274-byte settings file read by the main window: byte 0 is port 1, byte 7 a 2 s delay, byte
    // 8 a 15 s duration, hence 15000 ms.
    QFile s("soft.log");
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    QByteArray o(274, '\0');
    o[0] = 1;
    o[7] = 2;
    o[8] = 15;
    s.write(o);
  }
  TMainForm f;
  ASSERT_EQ(Duree_bulles_ms(), 15000);
  Dialogues().dialogue([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Paramètrage de l'aide"));
    auto* delai = d.findChild<QLabel*>("Delai_aide");
    auto* temps = d.findChild<QLabel*>("Temps_aide");
    auto* reglage = d.findChild<QScrollBar*>("Reglage_aide");
    EXPECT_EQ(delai->text(), QStringLiteral("2 s"));
    EXPECT_EQ(temps->text(), QStringLiteral("15 s"));
    EXPECT_FALSE(reglage->isEnabled());

    // The scroll bar stays disabled until a time label is clicked; the chosen label turns lime and
    // the other stays white.
    QTest::mouseClick(temps, Qt::LeftButton);
    EXPECT_TRUE(reglage->isEnabled());
    EXPECT_EQ(reglage->value(), 15);
    EXPECT_TRUE(temps->styleSheet().contains("lime"));
    EXPECT_TRUE(delai->styleSheet().contains("white"));
    // A value of 5 becomes 5 × 1000 = 5000 ms at once, while the file keeps 15 until Ok.
    reglage->setValue(5);
    EXPECT_EQ(temps->text(), QStringLiteral("5 s"));
    EXPECT_EQ(delai->text(), QStringLiteral("2 s"));
    EXPECT_EQ(Duree_bulles_ms(), 5000);
    EXPECT_EQ(Delai_bulles_ms(), 2000);
    EXPECT_EQ(Soft_log()[8], 15);
    Clique(d, "Ok");
    return d.result();
  });
  f.Utiliserlaide1Click();
  EXPECT_EQ(Param_logiciel.Duree_bulle, 5);
  EXPECT_EQ(Soft_log()[8], 5);
  EXPECT_EQ(Duree_bulles_ms(), 5000);
}

TEST(Param_Aide, AnnulerRendLesTempsDuDebut) {
  TMainForm f;
  const QByteArray fichier = Soft_log();
  Dialogues().dialogue([](QDialog& d) {
    QTest::mouseClick(d.findChild<QLabel*>("Delai_aide"), Qt::LeftButton);
    d.findChild<QScrollBar*>("Reglage_aide")->setValue(0);  // 0 is allowed
    EXPECT_EQ(Param_logiciel.Delai_bulle, 0);
    EXPECT_EQ(Delai_bulles_ms(), 0);
    Clique(d, "Annuler");
    return d.result();
  });
  f.Utiliserlaide1Click();
  // Annuler restores the 1 s delay held when the dialog opened, so 1000 ms again.
  EXPECT_EQ(Param_logiciel.Delai_bulle, 1);
  EXPECT_EQ(Delai_bulles_ms(), 1000);
  EXPECT_EQ(Soft_log(), fichier);
}

TEST(A_propos, MontreLaVersionDuProgramme) {
  TMainForm f;
  Dialogues().dialogue([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("A propos ..."));
    EXPECT_EQ(d.findChild<QLabel*>("Version")->text(),
              QStringLiteral("Version ") + Version_logiciel);
    // The version is checked as non-empty so that the comparison above cannot pass with no version
    // at all.
    EXPECT_FALSE(Version_logiciel.isEmpty());
    d.findChild<QPushButton*>("OKButton")->click();
    return d.result();
  });
  f.Apropos1Click();
}
