/*
 * Tests the file menu of the main window on 14926-byte configuration files: opening, saving,
 * "Nouveau" and leaving. Each test queues the expected dialogs and their answers on Dialogues()
 * before calling the menu handler. Fichier_temoin builds a file in which nearly every byte differs
 * from its neighbours, and the tests compare it with Memoire(), the bytes a save would write.
 * Failure cases check that memory, the current file name and the modified flag stay as they were.
 * Sans_privileges leaves root so that file-mode cases behave as for an ordinary user.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <cstring>

#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Fichier_config.h"
#include "link/Banc_liaison.h"
#include "supervision/Exploitation.h"
#include "support/Dialogues_scriptes.h"
#include "support/Disque_plein.h"
#include "support/Fichiers_test.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

using dialogues::Annuler;
using dialogues::Non;
using dialogues::Ok;
using dialogues::Oui;

namespace {

// Dialog scripts, status texts and Nom_fichier_courant all carry absolute paths, so the expected
// values are built the same way.
QString Chemin(const QString& nom) { return QDir::current().absoluteFilePath(nom); }

// A configuration file laid out by hand: every byte has a value of its own,
// with readable texts where the caption shows them.
QByteArray Fichier_temoin(uint8_t graine = 3) {
  // 14926 bytes: the 14335-byte image followed by the customer record, which starts at 14335, as
  // the record and image cases below show.
  QByteArray f(14926, '\0');
  // Adjacent bytes differ by 7, so a shift of one byte shows. With graine 3 the bytes run 3, 10,
  // 17, …, and byte 40 is (280 + 3) & 0xFF = 27. Different seeds give different files.
  for (int i = 0; i < f.size(); ++i) f[i] = char((i * 7 + graine) & 0xFF);
  // The whole field is zeroed before the copy, so the text ends in a zero and the rest of the
  // field is zero.
  auto texte = [&f](int offset, int taille, const char* t) {
    std::memset(f.data() + offset, 0, taille);
    std::memcpy(f.data() + offset, t, std::strlen(t));
  };
  // Byte 0 onward holds the version the title shows after "Version logicielle".
  texte(0, 32, "V3.21");                 // firmware version of the central
  texte(9829, 31, "Villa");              // Nom_systeme
  // 14335 is where the customer record starts. The field offsets are those of the record: 0 for
  // the name, 193 for the phone.
  texte(14335 + 0, 31, "Dupont");        // Nom of the customer record
  texte(14335 + 193, 17, "0102030405");  // Telephone
  return f;
}

QByteArray Memoire() { return Octets_fichier_config(); }

const QString Question_nouveau =
    QStringLiteral("La configuration actuelle sera perdue confirmez-vous ?");
const QString Question_sauver =
    QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?");
const QString Annulation =
    QStringLiteral("Annulation de l'opération d'ouverture d'un nouveau fichier");

// The status bar shows this text. The message box adds the reason in brackets on a second line.
QString Echec_lecture(const QString& chemin) {
  return QStringLiteral("Impossible de lire le fichier [%1]").arg(chemin);
}

// Opens `chemin` through the menu, the current configuration being unchanged.
void Ouvre(TMainForm& f, const QString& chemin) {
  // Only an open dialog is queued and no save question, so this fits only when the configuration
  // is unchanged.
  Dialogues().ouvrir(chemin);
  f.Ouvrir1Click();
}

// Runs its scope under an unprivileged user when the tests run as root, so
// that file permissions apply.
class Sans_privileges {
 public:
  // Without root, file modes already apply and nothing is changed.
  Sans_privileges() {
    if (::geteuid() != 0) return;
    ::chmod(QDir::currentPath().toLocal8Bit().constData(), 0777);
    // Real and effective ids both, since access() checks the real one; the
    // saved id lets the destructor come back.
    actif_ = ::setresuid(65534, 65534, 0) == 0;
  }
  // Root is restored through the saved id 0, and only if the switch succeeded.
  ~Sans_privileges() {
    if (actif_) (void)::setresuid(0, 0, 0);
  }

 private:
  bool actif_ = false;
};

}  // namespace

// A hand-made file must load byte for byte. The title is built from the texts at 9829 and 14335
// and from the version at 0. A save-as must then write the same bytes back.
TEST(Fichier_config, FichierEcritALaMainSOuvreEtSeReenregistreALIdentique) {
  TMainForm f;
  const QByteArray temoin = Fichier_temoin();
  ASSERT_TRUE(Ecrit_fichier("temoin.fcv", temoin));
  Ouvre(f, Chemin("temoin.fcv"));

  EXPECT_EQ(Memoire(), temoin);
  EXPECT_EQ(f.Texte_statut(1),
            QStringLiteral("Succès de la lecture du fichier [%1]").arg(Chemin("temoin.fcv")));
  EXPECT_TRUE(
      f.windowTitle().endsWith(" [Villa, Dupont].   Version logicielle de Zorvan3 : V3.21"));
  EXPECT_EQ(Nom_fichier_courant, Chemin("temoin.fcv"));
  EXPECT_EQ(Config_sans_nom, 0);
  EXPECT_EQ(f.Config_chargee, 1);
  EXPECT_FALSE(Config_modifiee());
  EXPECT_NE(Form_Exploitation, nullptr);

  Dialogues().enregistrer(Chemin("copie.fcv"));
  f.Enregistrersous1Click();
  EXPECT_EQ(Contenu_fichier("copie.fcv"), temoin);
}

// The last byte of the record (file byte 14925) and the last image byte (14334) are both set, so a
// save that drops either one fails the comparison.
TEST(Fichier_config, SauvegardeDe14926OctetsRelueALIdentique) {
  TMainForm f;
  std::memcpy(Fiche_client.Coor_install, "Zone artisanale", 16);
  Fiche_client.Coor_install[80] = 0x7E;  // last byte of the record
  Octets_config()[14334] = 0xA5;         // last byte of the image
  const QByteArray avant = Memoire();
  Dialogues().enregistrer(Chemin("a.fcv"));
  f.Enregistrer1Click();
  const QByteArray fichier = Contenu_fichier("a.fcv");
  ASSERT_EQ(fichier.size(), 14926);
  EXPECT_EQ(fichier, avant);
  EXPECT_FALSE(Config_modifiee());

  std::memset(&Config_centrale, 0, sizeof Config_centrale);
  std::memset(&Fiche_client, 0, sizeof Fiche_client);
  // Memory was just zeroed. The save question is answered Non, so the reopened file alone must
  // restore every byte.
  Dialogues().ouvrir(Chemin("a.fcv")).message(Question_sauver, Non);
  f.Ouvrir1Click();
  EXPECT_EQ(Memoire(), avant);
}

// Right after start the configuration has no file name, so the first save shows the save dialog.
TEST(Fichier_config, EnregistrerApresLeDemarrageDemandeUnNom) {
  TMainForm f;
  Dialogues().enregistrer(QString());  // cancelled: nothing written
  f.Enregistrer1Click();
  EXPECT_TRUE(QDir::current().entryList({"*.fcv"}).isEmpty());

  Dialogues().enregistrer(Chemin("neuf.fcv"));
  f.Enregistrer1Click();
  EXPECT_EQ(Contenu_fichier("neuf.fcv"), Memoire());
  // The file named is the configuration's own now: the next save goes there.
  EXPECT_EQ(Config_sans_nom, 0);
  EXPECT_EQ(Nom_fichier_courant, Chemin("neuf.fcv"));
  Config_centrale.Calibrage_horloge[0] = 61;
  f.Enregistrer1Click();
  // File byte 32 holds Calibrage_horloge[0], so this shows the second save went to the same file
  // without a dialog.
  EXPECT_EQ(uint8_t(Contenu_fichier("neuf.fcv")[32]), 61);
}

// The name confirmed in "Enregistrer sous" becomes the current file: a later
// "Enregistrer" writes the new edits there and the file opened first stays
// as it was. A cancelled or failed "Enregistrer sous" changes nothing.
TEST(Fichier_config, EnregistrerApresEnregistrerSousEcritLeNouveauFichier) {
  TMainForm f;
  ASSERT_TRUE(Ecrit_fichier("a.fcv", Fichier_temoin(3)));
  Ouvre(f, Chemin("a.fcv"));
  Config_centrale.Calibrage_horloge[0] = 99;
  Dialogues().enregistrer(Chemin("b.fcv"));
  f.Enregistrersous1Click();
  EXPECT_EQ(uint8_t(Contenu_fichier("b.fcv")[32]), 99);
  EXPECT_EQ(Nom_fichier_courant, Chemin("b.fcv"));
  EXPECT_EQ(Config_sans_nom, 0);

  Config_centrale.Calibrage_horloge[0] = 42;
  f.Enregistrer1Click();  // no dialog: written to the file saved last
  EXPECT_EQ(uint8_t(Contenu_fichier("b.fcv")[32]), 42);
  EXPECT_EQ(Contenu_fichier("a.fcv"), Fichier_temoin(3));
  EXPECT_FALSE(Config_modifiee());

  // A cancelled save-as, then a save-as onto a directory. message(QString()) accepts the failure
  // box whatever its wording. Neither changes the current file.
  Dialogues().enregistrer(QString());
  f.Enregistrersous1Click();
  QDir().mkdir("rep.fcv");
  Dialogues().enregistrer(Chemin("rep.fcv")).message(QString());
  f.Enregistrersous1Click();
  EXPECT_EQ(Nom_fichier_courant, Chemin("b.fcv"));
}

TEST(Fichier_config, NouveauRefuseNeChangeRien) {
  // Non and Annuler both refuse. Each pass builds its own window and file, so one pass cannot
  // affect the other.
  for (auto reponse : {Non, Annuler}) {
    TMainForm f;
    ASSERT_TRUE(Ecrit_fichier("a.fcv", Fichier_temoin()));
    Ouvre(f, Chemin("a.fcv"));
    const QString titre = f.windowTitle();
    Dialogues().message(Question_nouveau, reponse, "Brivane");
    f.Nouveau1Click();
    EXPECT_EQ(Memoire(), Fichier_temoin());
    EXPECT_EQ(Config_sans_nom, 0);
    EXPECT_EQ(f.windowTitle(), titre);
  }
}

// After "Nouveau" the image is zeroed and then given its factory values: byte 43 stays 0 while
// byte 32 becomes 13. Each of the 96 five-byte entries from 11047 has bit 1 set in its third byte.
// The record is cleared, and the configuration has no name, so a save asks for one.
TEST(Fichier_config, NouveauChargeLaConfigurationDeFabrique) {
  TMainForm f;
  ASSERT_TRUE(Ecrit_fichier("a.fcv", Fichier_temoin()));
  Ouvre(f, Chemin("a.fcv"));
  f.RadioButton_Inst->setChecked(true);
  Dialogues().message(Question_nouveau, Oui, "Brivane");
  f.Nouveau1Click();

  EXPECT_EQ(Config_centrale.Version_centrale[0], 0);
  EXPECT_EQ(Octets_config()[32], 13);
  EXPECT_EQ(Octets_config()[43], 0);  // zeroed before the factory values
  for (int s = 0; s < 96; ++s) EXPECT_EQ(Octets_config()[11047 + 5 * s + 2] & 2, 2);
  const Fiche_client_t vide{};
  EXPECT_EQ(std::memcmp(&Fiche_client, &vide, sizeof vide), 0);
  EXPECT_EQ(f.Config_chargee, 1);
  EXPECT_EQ(Config_sans_nom, 1);
  EXPECT_FALSE(Config_modifiee());
  EXPECT_FALSE(f.RadioButton_Inst->isChecked());
  EXPECT_TRUE(f.windowTitle().endsWith(" [, ].   Version logicielle de Zorvan3 : Inconnue"));
  // A save now asks for a name.
  Dialogues().enregistrer(QString());
  f.Enregistrer1Click();
}

// The seven bytes at 12153 restrict the unidentified user, as described here. The windows must
// follow the rights of whichever configuration is loaded.
TEST(Fichier_config, NouveauAppliqueLesDroitsDeLaConfigurationDeFabrique) {
  TMainForm f;
  QByteArray t = Fichier_temoin();
  // Unidentified user: installation tab 0 only, no user tab, no supervision.
  const char droits[7] = {0, 0x00, 0x01, 0, 0, 0, 0};
  std::memcpy(t.data() + 12153, droits, 7);
  ASSERT_TRUE(Ecrit_fichier("restreint.fcv", t));
  Ouvre(f, Chemin("restreint.fcv"));
  EXPECT_TRUE(f.PageControl2->isTabVisible(0));
  EXPECT_FALSE(f.PageControl2->isTabVisible(1));
  EXPECT_FALSE(f.RadioButton_Util->isEnabled());

  Dialogues().message(Question_nouveau, Oui);
  f.Nouveau1Click();
  // The factory image lets the unidentified user see every tab: the windows
  // show the rights now in force.
  EXPECT_TRUE(f.PageControl2->isTabVisible(1));
  EXPECT_TRUE(f.RadioButton_Util->isEnabled());
  EXPECT_EQ(f.Nom_util->text(), QStringLiteral("Utilisateur : Inconnu"));
}

// Opening another file after an edit asks about saving. Annuler, or Oui followed by a cancelled
// save dialog, aborts the opening and keeps the edits. Oui with a name saves and then opens. Non
// discards the edits.
TEST(Fichier_config, OuvrirApresEditionDemandeSiLOnSauvegarde) {
  TMainForm f;
  ASSERT_TRUE(Ecrit_fichier("a.fcv", Fichier_temoin(3)));
  ASSERT_TRUE(Ecrit_fichier("b.fcv", Fichier_temoin(5)));
  Ouvre(f, Chemin("a.fcv"));
  Config_centrale.Calibrage_horloge[0] = 77;
  const QByteArray edite = Memoire();

  // Annuler, and Oui with the save dialog cancelled, keep the edits.
  Dialogues().ouvrir(Chemin("b.fcv")).message(Question_sauver, Annuler, "Brivane");
  f.Ouvrir1Click();
  EXPECT_EQ(Memoire(), edite);
  EXPECT_EQ(f.Texte_statut(1), Annulation);
  Dialogues().ouvrir(Chemin("b.fcv")).message(Question_sauver, Oui).enregistrer(QString());
  f.Ouvrir1Click();
  EXPECT_EQ(Memoire(), edite);
  EXPECT_EQ(f.Texte_statut(1), Annulation);
  EXPECT_EQ(Nom_fichier_courant, Chemin("a.fcv"));

  // Oui with a name: the edits go there, then the other file opens.
  Dialogues().ouvrir(Chemin("b.fcv")).message(Question_sauver, Oui).enregistrer(Chemin("c.fcv"));
  f.Ouvrir1Click();
  EXPECT_EQ(Contenu_fichier("c.fcv"), edite);
  EXPECT_EQ(Memoire(), Fichier_temoin(5));
  EXPECT_EQ(Nom_fichier_courant, Chemin("b.fcv"));

  // Non drops the edits.
  Config_centrale.Calibrage_horloge[0] = 1;
  Dialogues().ouvrir(Chemin("a.fcv")).message(Question_sauver, Non);
  f.Ouvrir1Click();
  EXPECT_EQ(Memoire(), Fichier_temoin(3));

  // A cancelled open dialog asks nothing.
  Config_centrale.Calibrage_horloge[0] = 1;
  // A cancelled open dialog returns before the save question, so nothing else is scripted and the
  // edit at byte 32 stays.
  Dialogues().ouvrir(QString());
  f.Ouvrir1Click();
  EXPECT_EQ(Octets_config()[32], 1);
}

// An acquired image exists on no disk: "Nouveau", "Ouvrir..." and leaving
// offer to save it, and a save names it.
TEST(Fichier_config, ConfigurationAcquiseProposeeALaSauvegarde) {
  // Each pass acquires an image from a fake central unit over local TCP and then leaves the
  // program. Non quits without saving. Oui saves to a new file first.
  for (auto reponse : {Non, Oui}) {
    SCOPED_TRACE(reponse == Oui ? "Oui" : "Non");
    TMainForm f;
    ASSERT_TRUE(Ecrit_fichier("a.fcv", Fichier_temoin()));
    Ouvre(f, Chemin("a.fcv"));
    Fausse_centrale centrale;
    centrale.Regle_code(QStringLiteral("27182"));
    centrale.Remplit_image(77);
    ASSERT_TRUE(centrale.Ecoute_tcp());
    Regle_tcp_locale(centrale.Port());
    // Per its comment, the discovery step gets no reply, so the connection goes straight to the
    // local TCP port.
    Pilote_temps pilote(Sans_reponse_attendue);  // nobody answers the discovery
    Dialogues().dialogue([](QDialog& d) {
      auto& l = static_cast<TForm_Lance_Comm&>(d);
      l.open();
      // The code typed matches the one the fake central expects, so acquisition can start.
      QTest::keyClicks(l.Connex_code, QStringLiteral("27182"));
      l.acqu->click();
      l.Connexion->click();
      // Waits up to 20000 ms for the dialog to close itself once the acquisition ends.
      Attend([&l] { return !l.isVisible(); }, 20000);
      return l.result();
    });
    f.ConnexionClick();
    ASSERT_TRUE(Dialogues().tout_consomme());
    const QByteArray acquise = Memoire();
    // Only the first Taille_config bytes are compared. Byte 64 is expected as 0 in memory whatever
    // the central sent.
    ASSERT_EQ(acquise.left(Taille_config), [&] {
      QByteArray i = centrale.Image().left(Taille_config);
      i[64] = 0;
      return i;
    }());
    EXPECT_EQ(Config_sans_nom, 1);
    EXPECT_TRUE(Config_modifiee());
    // Waits until the fake central has seen the link end once, so the connection is over before
    // the file menu runs.
    ASSERT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));

    // Cancelled, "Nouveau" and "Ouvrir..." keep it.
    Dialogues().message(Question_sauver, Annuler, "Brivane");
    f.Nouveau1Click();
    Dialogues().ouvrir(Chemin("a.fcv")).message(Question_sauver, Annuler);
    f.Ouvrir1Click();
    EXPECT_EQ(Memoire(), acquise);

    f.show();
    Dialogues().message(QStringLiteral("Voulez-vous sauvegarder avant la fermeture ?"), reponse);
    if (reponse == Oui) Dialogues().enregistrer(Chemin("acquise.fcv"));
    // The window is shown first. The Oui path must write a file with the acquired bytes before the
    // window hides.
    f.Quitter1Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(QDir::current().entryList({"*.fcv"}),
              reponse == Oui ? QStringList({"a.fcv", "acquise.fcv"}) : QStringList{"a.fcv"});
    if (reponse == Oui) EXPECT_EQ(Contenu_fichier("acquise.fcv"), acquise);
    EXPECT_EQ(Contenu_fichier("a.fcv"), Fichier_temoin());
    // The transport is closed, the files are removed and the current name is cleared, so the next
    // pass starts from the same state.
    Ferme_transport();
    QFile::remove("a.fcv");
    QFile::remove("acquise.fcv");
    Nom_fichier_courant.clear();
  }
}

// Each unreadable case is opened after a good file is loaded. The box gives the reason, the status
// shows the failure, and memory, the current name and the modified flag keep the good file's
// state.
TEST(Fichier_config, FichierIlliblePrevientEtNeChangeRien) {
  struct Cas {
    const char* nom;
    std::function<void(const QString&)> prepare;
    const char* raison;
  };
  const Cas cas[] = {
      {"court.fcv",
       [](const QString& p) { ASSERT_TRUE(Ecrit_fichier(p, Fichier_temoin().left(100))); },
       "fichier trop court : 100 octets au lieu de 14926"},
      // The image alone: the customer record is missing.
      {"image.fcv",
       [](const QString& p) { ASSERT_TRUE(Ecrit_fichier(p, Fichier_temoin().left(14335))); },
       "fichier trop court : 14335 octets au lieu de 14926"},
      {"vide.fcv", [](const QString& p) { ASSERT_TRUE(Ecrit_fichier(p, {})); }, "fichier vide"},
      {"dossier.fcv", [](const QString& p) { QDir().mkdir(p); }, "c'est un dossier"},
      {"tube.fcv", [](const QString& p) { ::mkfifo(p.toLocal8Bit().constData(), 0644); },
       "ce n'est pas un fichier"},
      {"absent.fcv", [](const QString&) {}, "fichier introuvable"},
  };
  TMainForm f;
  ASSERT_TRUE(Ecrit_fichier("bon.fcv", Fichier_temoin()));
  Ouvre(f, Chemin("bon.fcv"));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const QString p = Chemin(c.nom);
    c.prepare(p);
    Dialogues().ouvrir(p).message(Echec_lecture(p) + "\n(" + c.raison + ")", Ok, "Brivane");
    f.Ouvrir1Click();
    EXPECT_EQ(f.Texte_statut(1), Echec_lecture(p));
    EXPECT_EQ(Memoire(), Fichier_temoin());
    EXPECT_EQ(Nom_fichier_courant, Chemin("bon.fcv"));
    EXPECT_FALSE(Config_modifiee());
  }
}

// The file gets mode 0, and Sans_privileges leaves root so the mode is enforced. Nothing was
// loaded before, so the configuration stays without a name.
TEST(Fichier_config, FichierSansDroitDeLecture) {
  TMainForm f;
  const QByteArray avant = Memoire();
  ASSERT_TRUE(Ecrit_fichier("prive.fcv", Fichier_temoin()));
  ::chmod("prive.fcv", 0);
  Sans_privileges s;
  const QString p = Chemin("prive.fcv");
  Dialogues().ouvrir(p).message(Echec_lecture(p) + "\n(accès refusé)", Ok);
  f.Ouvrir1Click();
  EXPECT_EQ(Memoire(), avant);
  EXPECT_EQ(Config_sans_nom, 1);
}

// Ten extra bytes make 14936. Only the first 14926 are read, and the file still becomes the
// current one.
TEST(Fichier_config, FichierTropLongSOuvreEtLeSignale) {
  TMainForm f;
  QByteArray long_ = Fichier_temoin() + QByteArray(10, '\x55');
  ASSERT_TRUE(Ecrit_fichier("long.fcv", long_));
  const QString p = Chemin("long.fcv");
  Dialogues().ouvrir(p).message(
      QStringLiteral("Le fichier [%1] est plus long qu'un fichier de configuration (14936 "
                     "octets au lieu de 14926) : seuls les 14926 premiers octets ont été lus.")
          .arg(p),
      Ok, "Brivane");
  f.Ouvrir1Click();
  EXPECT_EQ(Memoire(), Fichier_temoin());
  EXPECT_EQ(Nom_fichier_courant, p);
}

// Texts that fill their field with no zero are read within their size: 31 characters each. The
// "rue" that follows the name in the next field must not join it.
TEST(Fichier_config, TextesSansZeroLusDansLeurTaille) {
  TMainForm f;
  QByteArray t = Fichier_temoin();
  std::memset(t.data() + 9829, 'S', 31);   // Nom_systeme without its zero
  std::memset(t.data() + 14335, 'N', 31);  // Nom without its zero, Adresse follows
  std::memcpy(t.data() + 14335 + 31, "rue", 4);
  ASSERT_TRUE(Ecrit_fichier("plein.fcv", t));
  Ouvre(f, Chemin("plein.fcv"));
  EXPECT_TRUE(f.windowTitle().contains(
      QStringLiteral(" [%1, %2].").arg(QString(31, 'S'), QString(31, 'N'))));
  EXPECT_EQ(Memoire(), t);
}

// Three save targets that cannot be written. Each box gives its reason, an existing target keeps
// its old bytes, and the configuration stays modified.
TEST(Fichier_config, SauvegardeImpossibleGardeLAncienFichier) {
  struct Cas {
    const char* nom;
    std::function<QString()> prepare;  // gives the target
    const char* raison;
  };
  const QByteArray ancien = Fichier_temoin(9);
  const Cas cas[] = {
      {"cible protégée",
       [&] {
         EXPECT_TRUE(Ecrit_fichier("protege.fcv", ancien));
         ::chmod("protege.fcv", 0444);
         return Chemin("protege.fcv");
       },
       "fichier protégé en écriture"},
      {"dossier protégé",
       [&] {
         QDir().mkdir("ferme");
         EXPECT_TRUE(Ecrit_fichier("ferme/a.fcv", ancien));
         ::chmod("ferme/a.fcv", 0666);  // the file itself may be replaced
         ::chmod("ferme", 0555);
         return Chemin("ferme/a.fcv");
       },
       "accès refusé"},
      {"cible dossier",
       [&] {
         QDir().mkdir("rep.fcv");
         return Chemin("rep.fcv");
       },
       "c'est un dossier"},
  };
  TMainForm f;
  Config_centrale.Calibrage_horloge[0] = 50;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const QString p = c.prepare();
    // Created after prepare(), so setup runs with the test's own rights and only the save runs
    // without privileges.
    Sans_privileges s;
    Dialogues().enregistrer(p).message(
        QStringLiteral("Impossible d'enregistrer le fichier [%1] : %2.").arg(p, c.raison), Ok,
        "Brivane");
    f.Enregistrersous1Click();
    if (QFileInfo(p).isFile()) EXPECT_EQ(Contenu_fichier(p), ancien);
    EXPECT_TRUE(Config_modifiee());  // not counted as saved
  }
  // Only the old file is in the protected folder, hidden files included: a failed save leaves
  // nothing else behind.
  EXPECT_EQ(QDir("ferme").entryList(QDir::Files | QDir::Hidden), QStringList{"a.fcv"});
}

TEST(Fichier_config, DisquePleinGardeLAncienFichier) {
  TMainForm f;
  ASSERT_TRUE(Ecrit_fichier("a.fcv", Fichier_temoin()));
  Ouvre(f, Chemin("a.fcv"));
  Config_centrale.Calibrage_horloge[0] = 50;
  // Files cannot grow past 4 KiB from here on.
  Disque_plein plein(4096);
  ASSERT_TRUE(plein.actif());
  Dialogues().message(QString());  // the failure, whatever its wording
  f.Enregistrer1Click();
  ASSERT_EQ(Dialogues().vus.size(), 1);
  EXPECT_TRUE(Dialogues().vus[0].startsWith(
      QStringLiteral("Impossible d'enregistrer le fichier [%1] : ").arg(Chemin("a.fcv"))));
  EXPECT_EQ(Contenu_fichier("a.fcv"), Fichier_temoin());
  EXPECT_TRUE(Config_modifiee());
  // The pattern "*.fcv*" with hidden files also catches any leftover file named after the target.
  EXPECT_EQ(QDir::current().entryList({"*.fcv*"}, QDir::Files | QDir::Hidden),
            QStringList{"a.fcv"});

  // Opening another file: the failed save stops the opening, the edits stay.
  ASSERT_TRUE(Ecrit_fichier("b.fcv", Fichier_temoin().left(10)));
  // The save that opening asks for fails, so the 10-byte b.fcv is never read and the edited byte
  // 32 stays.
  Dialogues()
      .ouvrir(Chemin("b.fcv"))
      .message(Question_sauver, Oui)
      .enregistrer(Chemin("a.fcv"))
      .message(QString());
  f.Ouvrir1Click();
  EXPECT_EQ(Octets_config()[32], 50);
  EXPECT_EQ(f.Texte_statut(1), Annulation);

  // Leaving: the failed save keeps the program open.
  f.show();
  // The save asked for on leaving fails, so the window must stay visible.
  Dialogues()
      .message(QStringLiteral("Voulez-vous sauvegarder avant la fermeture ?"), Oui)
      .enregistrer(Chemin("a.fcv"))
      .message(QString());
  f.Quitter1Click();
  EXPECT_TRUE(f.isVisible());
}
