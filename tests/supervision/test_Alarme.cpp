// "Alarme" tab: real-time records into the lists, the alarm image and the
// record files; memory reads, cancel and acknowledgements through the
// buttons against the live fake central; snapshots and record files.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>
#include <ostream>

#include "Banc_moteur.h"
#include "core/Decodeurs_exploitation.h"
#include "core/Texte_champ.h"
#include "core/Textes_evenements.h"
#include "kit/Images.h"
#include "supervision/Liste_evenements.h"
#include "support/Dialogues_scriptes.h"
#include "support/Disque_plein.h"
#include "support/Fichiers_test.h"

namespace {

// Gathers the text of each row, top row first, so a whole QListWidget such as Liste_al can be
// compared with one QStringList.
QStringList Lignes(const QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}

// Same gathering for a Liste_evenements, whose rows are read through Texte(i) rather than as
// widget items; the events list is checked this way.
QStringList Lignes(const Liste_evenements* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->Texte(i);
  return t;
}

// Copies the whole event memory image, Taille_memoire_evt bytes, so the tests can compare slices
// of it by offset.
QByteArray Image() {
  return QByteArray(reinterpret_cast<const char*>(Etat_liaison.Memoire_evt), Taille_memoire_evt);
}

// A real-time answer: a type-60 alarm, an event, then types 81 and 255.
const QByteArray A("\x3D\x05\x03\x0E\x07", 5);
// B, C and D end on 08, 09 and 0A where A ends on 07, and the expected lines show these as minutes
// 14H08 to 14H10, which tells the records apart in every ordering check.
const QByteArray B("\x00\x85\x03\x0E\x08", 5);
const QByteArray C("\x52\x05\x03\x0E\x09", 5);
const QByteArray D("\xFF\x05\x03\x0E\x0A", 5);

// Runs in a directory of its own: "record.evt" is relative.
class Alarme : public Banc_moteur {
 protected:
  // Removed with the fixture; SetUp makes it the current directory, so relative names such as
  // "record.evt" land inside it.
  QTemporaryDir dir;
  // The directory change comes before Banc_moteur::SetUp builds the main and supervision windows;
  // RecordEvtDansLeDossierDeDepart expects record.evt in dir even after the current directory
  // moves.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    Banc_moteur::SetUp();
  }
  // Absolute path inside dir, so it stays right after a test moves the current directory
  // elsewhere.
  QString Chemin(const char* nom) const { return dir.filePath(QString::fromUtf8(nom)); }
  // Scripts the next save dialog to answer `chemin`, then presses the "save as" button; an empty
  // path (see SecondFichierCsvSelonLeSuffixe) stands for a cancelled dialog.
  void Second_fichier(const QString& chemin) {
    Dialogues().enregistrer(chemin);
    f->Enr_Evt_Sous->click();
  }
  // A real-time answer carrying `fiches`, as the poll engine hands it over.
  void Reponse_temps_reel(const QByteArray& fiches) {
    // Byte 1 of the receive buffer gets the records' length plus 4, and the records go in from
    // byte 3; one 5-byte record gives 9. Bytes 0 and 2 keep whatever they held.
    uint8_t* t = Etat_liaison.Tampon_reception;
    t[1] = uint8_t(fiches.size() + 4);
    std::memcpy(t + 3, fiches.constData(), size_t(fiches.size()));
    // Calls the window's handler directly, with no link and no poll, so the file and list effects
    // happen before the call returns.
    f->Enregistre_evenements_fil();
  }
};

// The warning fenetre_info shows when writing to record.evt or to the second file fails.
const QString Alerte_ecriture =
    u"Attention : Erreur écriture des alarmes et des évènements au fil de l'eau"_qs;

}  // namespace

TEST_F(Alarme, ReponseTempsReelDansLesListesLImageEtLesFichiers) {
  Second_fichier(Chemin("suivi.csv"));
  EXPECT_EQ(Contenu_fichier(Chemin("suivi.csv")), QByteArray("Date;Alarme;Information\r\n"));
  // The fake central hands back A, B, C and D in one real-time answer once the engine polls.
  centrale.Regle_evenements(A + B + C + D);
  centrale.Regle_rotation({0x80, 1});
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend([this] { return f->Liste_evt->count() >= 4; }));

  // Files get the answer's records last first; the first ends on top.
  EXPECT_TRUE(Contenu_fichier(u"record.evt"_qs).startsWith(D + C + B + A));
  const QStringList l = Lignes(f->Liste_evt);
  EXPECT_EQ(l.mid(0, 4), QStringList({u"Le 05/03 à 14H07 : ALARME ! Alarme manque secteur "_qs,
                                      u"Le 05/03 à 14H08 : Délestage de l'installation"_qs,
                                      u"Le 05/03 à 14H09 : ALARME ! Alarme inconnue "_qs,
                                      u"Le 05/03 à 14H10 : ALARME ! Alarme inconnue "_qs}));
  // Only slot 60 changed: types 81 and 255 have none.
  QByteArray attendu(Taille_memoire_evt, 0);
  // The memory image is one leading byte, then 8-byte alarm slots: slot 60 starts at 1 + 8 * 60 =
  // 481, and the four bytes after A's first byte are expected there.
  attendu.replace(1 + 8 * 60, 4, A.mid(1));
  const QByteArray image = Image();
  // Everything up to byte 484 and from byte 489 on must stay zero; bytes 485 to 488, the rest of
  // slot 60, are not checked.
  EXPECT_EQ(image.left(1 + 8 * 60 + 4), attendu.left(1 + 8 * 60 + 4));
  EXPECT_EQ(image.mid(1 + 8 * 60 + 8), attendu.mid(1 + 8 * 60 + 8));
  // Only A gives an alarm line; the event B and the records that have no slot add none.
  ASSERT_EQ(f->Liste_al->count(), 1);
  EXPECT_TRUE(
      f->Liste_al->item(0)->text().startsWith(u"Le 05/03 à 14H07 : Alarme manque secteur "_qs));

  // CSV: one header, then Windows-1252 lines ending with LF.
  const QByteArray csv = Contenu_fichier(Chemin("suivi.csv"));
  // The header written when the file was chosen is not written again when records are appended.
  EXPECT_EQ(csv.count("Date;Alarme"), 1);
  // The header ends with CR LF and each record line with LF alone; the records come newest first,
  // as in record.evt, and \xE9 is the Windows-1252 é.
  EXPECT_TRUE(
      csv.startsWith("Date;Alarme;Information\r\n"
                     "05/03 14:10;X;Alarme inconnue \n"
                     "05/03 14:09;X;Alarme inconnue \n"
                     "05/03 14:08;;D\xE9lestage de l'installation\n"
                     "05/03 14:07;X;Alarme manque secteur \n"));
}

// With the auto-refresh box unticked, the answer still reaches both files but neither the list nor
// the memory image.
TEST_F(Alarme, SansActualisationSeulsLesFichiersChangent) {
  f->auto_actualisation_evt->setChecked(false);
  Second_fichier(Chemin("brut.evt"));
  centrale.Regle_evenements(A + B);
  centrale.Regle_rotation({0x80, 1});
  ASSERT_TRUE(Connecte(Voie::Tcp));
  // 10 bytes is the two 5-byte records A and B.
  ASSERT_TRUE(Attend([] { return Contenu_fichier(u"record.evt"_qs).size() >= 10; }));
  // A name that does not end in ".csv" gets the raw records, last first, as record.evt does.
  EXPECT_TRUE(Contenu_fichier(Chemin("brut.evt")).startsWith(B + A));
  EXPECT_EQ(f->Liste_evt->count(), 0);
  EXPECT_EQ(Image(), QByteArray(Taille_memoire_evt, 0));
}

TEST_F(Alarme, RecordEvtImpossibleLeSecondFichierEstEcritQuandMeme) {
  // A directory named record.evt makes the program's own file impossible to open.
  ASSERT_TRUE(QDir().mkdir(u"record.evt"_qs));
  Second_fichier(Chemin("brut.evt"));
  centrale.Regle_evenements(A);
  centrale.Regle_rotation({0x80, 1});
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend([this] { return f->Liste_evt->count() >= 1; }));
  EXPECT_EQ(principale->fenetre_info->text(),
            u"Attention : Erreur écriture des alarmes et des évènements au fil de l'eau"_qs);
  // The failure of record.evt does not stop the second file from getting A.
  EXPECT_TRUE(Contenu_fichier(Chemin("brut.evt")).startsWith(A));
}

// A full disk in the middle of an answer: both files are cut back to the
// records they held (never part of one), the warning shows, and the next
// answer is written whole after them.
TEST_F(Alarme, DisquePleinLesFichiersGardentDesFichesEntieres) {
  // Starting sizes: record.evt 5 bytes, brut.evt 10 bytes.
  ASSERT_TRUE(Ecrit_fichier(u"record.evt"_qs, A));
  ASSERT_TRUE(Ecrit_fichier(Chemin("brut.evt"), A + B));
  Second_fichier(Chemin("brut.evt"));
  {
    Disque_plein plein(12);  // room for 7 and 2 more bytes: part of a record
    ASSERT_TRUE(plein.actif());
    // C + D is 10 bytes for each file, more than the limit leaves room for.
    Reponse_temps_reel(C + D);
  }
  // Both files are back at their sizes from before the answer, 5 and 10 bytes.
  EXPECT_EQ(Contenu_fichier(u"record.evt"_qs), A);
  EXPECT_EQ(Contenu_fichier(Chemin("brut.evt")), A + B);
  EXPECT_EQ(principale->fenetre_info->text(), Alerte_ecriture);
  // The answer is still shown.
  EXPECT_EQ(f->Liste_evt->count(), 2);

  // Cleared so the next check shows whether a new write raises the warning again.
  principale->fenetre_info->clear();
  // B is appended whole to each file: record.evt reaches 10 bytes, brut.evt 15.
  Reponse_temps_reel(B);
  EXPECT_EQ(Contenu_fichier(u"record.evt"_qs), A + B);
  EXPECT_EQ(Contenu_fichier(Chemin("brut.evt")), A + B + B);
  EXPECT_TRUE(principale->fenetre_info->text().isEmpty());

  // The second file alone failing warns too; record.evt is written.
  {
    // A limit that lets record.evt's record through but not brut.evt's.
    Disque_plein plein(17);
    Reponse_temps_reel(C);
  }
  // record.evt grows from 10 to 15 bytes while brut.evt stays at 15.
  EXPECT_EQ(Contenu_fichier(u"record.evt"_qs), A + B + C);
  EXPECT_EQ(Contenu_fichier(Chemin("brut.evt")), A + B + B);
  EXPECT_EQ(principale->fenetre_info->text(), Alerte_ecriture);
}

// "record.evt" is a file of the program: it goes to the start directory,
// whatever the current directory became, and the reset empties that one.
TEST_F(Alarme, RecordEvtDansLeDossierDeDepart) {
  // ailleurs is removed when the test ends.
  QTemporaryDir ailleurs;
  ASSERT_TRUE(QDir::setCurrent(ailleurs.path()));
  Reponse_temps_reel(A);
  EXPECT_FALSE(QFile::exists(ailleurs.filePath(u"record.evt"_qs)));
  EXPECT_EQ(Contenu_fichier(Chemin("record.evt")), A);
  // Scripts "Oui" for the confirmation that the reset button asks.
  Dialogues().message(
      u"Etes vous sûr de vouloir effacer le fichier contenant tous les évènements?"_qs,
      dialogues::Oui);
  f->Raz_Evt_Fil->click();
  EXPECT_EQ(Contenu_fichier(Chemin("record.evt")), QByteArray());
  EXPECT_FALSE(QFile::exists(ailleurs.filePath(u"record.evt"_qs)));
  // Puts the current directory back on dir before ailleurs is removed at the end of the scope.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
}

// Evt_fil_csv is 1 only for the lowercase ".csv" suffix; ".CSV" counts as raw. The header goes
// only into a file that was empty.
TEST_F(Alarme, SecondFichierCsvSelonLeSuffixe) {
  struct Cas {
    const char* nom;
    int csv;
    QByteArray avant, apres;
  } cas[] = {
      {"neuf.csv", 1, {}, "Date;Alarme;Information\r\n"},
      {"ancien.csv", 1, "x\n", "x\n"},  // no second header
      {"majuscules.CSV", 0, {}, {}},
      {"brut.evt", 0, {}, {}},
  };
  for (const Cas& c : cas) {
    // A file with earlier content is written first, so its lack of a second header can be checked.
    if (!c.avant.isEmpty()) ASSERT_TRUE(Ecrit_fichier(Chemin(c.nom), c.avant));
    Second_fichier(Chemin(c.nom));
    // Fichier_evt_fil holds the chosen path from the moment it is picked.
    EXPECT_EQ(Fichier_evt_fil, Chemin(c.nom));
    EXPECT_EQ(Evt_fil_csv, c.csv) << c.nom;
    EXPECT_EQ(Contenu_fichier(Chemin(c.nom)), c.apres) << c.nom;
  }
  // Cancelling keeps the file; the default button forgets it.
  Dialogues().enregistrer(QString());
  f->Enr_Evt_Sous->click();
  EXPECT_EQ(Fichier_evt_fil, Chemin("brut.evt"));
  f->Enr_Evt_Defaut->click();
  // The default button sets the file to "0" and the format back to raw.
  EXPECT_EQ(Fichier_evt_fil, u"0"_qs);
  EXPECT_EQ(Evt_fil_csv, 0);
}

// premier and dernier are the first and last block numbers expected in the 0xC0 sub-codes; mini
// and maxi are the progress bar's range.
struct Cas_lecture {
  const char* nom;
  bool alarmes, evenements;
  int premier, dernier, mini, maxi;
};

class Lecture_memoire : public Banc_moteur, public testing::WithParamInterface<Cas_lecture> {};

TEST_P(Lecture_memoire, BlocsBarreEtListes) {
  const Cas_lecture c = GetParam();
  // Slot 35 (scenario bit) and events 0 and 2.
  QByteArray m(52 * 32, 0);
  m.replace(8 * 35, 4, QByteArray("\x25\x23\x0E\x87", 4));
  // Events are 4 bytes from offset 640 = 20 * 32, so 640 is event 0 and 648 event 2; the cases
  // read events from block 21 on.
  m.replace(640, 4, QByteArray("\x85\x03\x0E\x07", 4));
  m.replace(648, 4, QByteArray("\xA5\x03\x0E\x08", 4));
  centrale.Regle_memoire(m);
  ASSERT_TRUE(Connecte(Voie::Tcp));
  // Names are read when the lines are built, after the acquisition.
  ASSERT_EQ(Ecrit_texte(Config_centrale.Noms_groupes + 13 * 3, 13, u"Combles"_qs),
            Ecriture_texte::Ok);
  ASSERT_EQ(Ecrit_texte(Config_centrale.Noms_scenarios + 13 * 18, 13, u"Départ"_qs),
            Ecriture_texte::Ok);
  f->alarmes->setChecked(c.alarmes);
  f->evenements->setChecked(c.evenements);
  // While the read runs the button reads "Annuler", and the choice boxes and the acknowledge
  // button are disabled.
  f->Button_lect_evt->click();
  EXPECT_EQ(f->Button_lect_evt->text(), u"Annuler"_qs);
  EXPECT_EQ(f->Bar_lect_evt->minimum(), c.mini);
  EXPECT_EQ(f->Bar_lect_evt->maximum(), c.maxi);
  EXPECT_FALSE(f->alarmes->isEnabled());
  EXPECT_FALSE(f->Button_acquit->isEnabled());
  ASSERT_TRUE(Attend([this] { return f->Button_lect_evt->text() == u"Ok"_qs; }));
  EXPECT_TRUE(f->alarmes->isEnabled());
  EXPECT_TRUE(f->Button_acquit->isEnabled());

  // Only sub-codes with both top bits set are block requests; the checks expect each block from
  // premier to dernier once, in order.
  std::vector<uint8_t> demandes;
  for (uint8_t s : centrale.Sous_codes())
    if ((s & 0xC0) == 0xC0) demandes.push_back(s);
  ASSERT_FALSE(demandes.empty());
  EXPECT_EQ(demandes.front(), 0xC0 + c.premier);
  EXPECT_EQ(demandes.back(), 0xC0 + c.dernier);
  EXPECT_EQ(int(demandes.size()), c.dernier - c.premier + 1);

  if (c.evenements) {
    EXPECT_EQ(Lignes(f->Liste_evt),
              QStringList({u"Le 05/03 à 14H07 : Délestage de l'installation"_qs,
                           u"Le 05/03 à 14H08 : Connexion locale au système"_qs}));
    EXPECT_EQ(f->Nbr_evt->text(), u"2"_qs);
    // Index_memoire ends at the count of events found, here 2.
    EXPECT_EQ(Etat_liaison.Index_memoire, 2);
  } else {
    EXPECT_EQ(f->Liste_evt->count(), 0);
  }
  if (c.alarmes) {
    ASSERT_EQ(f->Liste_al->count(), 1);
    EXPECT_EQ(f->Liste_al->item(0)->text(),
              u"Le 05/03 à 14H07 : Alarme (par scénario) du groupe 4 [Combles] par le scénario : "
              u"19 [Départ]"_qs);
  } else {
    EXPECT_EQ(f->Liste_al->count(), 0);
  }
}

// Each instance is named after its case's nom.
INSTANTIATE_TEST_SUITE_P(Alarme, Lecture_memoire,
                         testing::Values(Cas_lecture{"Les_deux", true, true, 1, 52, 0, 53},
                                         Cas_lecture{"Alarmes", true, false, 1, 21, 0, 21},
                                         Cas_lecture{"Evenements", false, true, 21, 52, 21, 53}),
                         [](const auto& i) { return std::string(i.param.nom); });

// Each refusal holds until its cause ends: not connected until live
// supervision starts, nothing ticked until Alarmes or Evènements is.
TEST_F(Alarme, LectureRefuseeSansConnexionOuSansChoix) {
  // Kept so the check after connecting can show that connecting leaves Info as it was before the
  // refusals.
  const bool cachee = f->Info->isHidden();
  const QString avant = f->Info->text();
  // Enabled by hand so the click reaches the handler while not connected.
  f->Button_lect_evt->setEnabled(true);
  f->Button_lect_evt->click();
  EXPECT_EQ(f->Info->text(), u"Lecture impossible : \nVous n'êtes pas connecté au système"_qs);
  f->Button_acquit->setEnabled(true);
  f->Button_acquit->click();
  EXPECT_EQ(f->Info->text(), u"Acquittement impossible :\nVous n'êtes pas connecté au système"_qs);
  // Neither refusal queues a request.
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);

  ASSERT_TRUE(Connecte(Voie::Tcp));
  EXPECT_EQ(f->Info->isHidden(), cachee);
  EXPECT_EQ(f->Info->text(), avant);
  f->alarmes->setChecked(false);
  f->evenements->setChecked(false);
  f->Button_lect_evt->click();
  EXPECT_EQ(f->Info->text(),
            u"Lecture impossible : \nVeuillez sélectionner Alarmes et/ou Evènements"_qs);
  EXPECT_FALSE(f->Bar_lect_evt->isVisibleTo(f));
  EXPECT_EQ(Etat_liaison.Requete_en_attente & Requete_memoire_evt, 0);
  EXPECT_FALSE(f->Info->isHidden());
  // Ticking Evènements hides the refusal; ending its cause clears it.
  f->evenements->click();
  EXPECT_TRUE(f->Info->isHidden());
}

TEST_F(Alarme, AnnulerGardeLaLiaisonEtLesBlocsLus) {
  QByteArray m(52 * 32, 0);
  // Every byte is nonzero (1 to 200), so blocks read before the cancel show in the image.
  for (int i = 0; i < m.size(); ++i) m[i] = char(1 + i % 200);
  centrale.Regle_memoire(m);
  ASSERT_TRUE(Connecte(Voie::Tcp));
  f->Button_lect_evt->click();
  ASSERT_TRUE(Attend([] { return Etat_liaison.Bloc_courant >= 4; }));
  // Second click on "Annuler" cancels after at least four blocks have started.
  f->Button_lect_evt->click();
  EXPECT_EQ(f->Button_lect_evt->text(), u"Ok"_qs);
  // The cancel clears the top three bits of the pending requests.
  EXPECT_EQ(Etat_liaison.Requete_en_attente & 0xE0, 0);
  EXPECT_EQ(f->Bar_lect_evt->value(), 0);
  EXPECT_TRUE(f->Button_acquit->isEnabled());
  EXPECT_TRUE(f->evenements->isEnabled());
  // The poll goes on with state requests.
  ASSERT_TRUE(Attend_requetes(6));
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
  // The cancel sends no end to the central.
  EXPECT_EQ(centrale.Nb_fins(), 0);
  // The first three blocks, 96 bytes, stay in the image after its leading byte.
  EXPECT_EQ(Image().mid(1, 3 * 32), m.left(3 * 32));
}

// The ways live supervision ends under a memory read or an acknowledgement.
enum class Fin { Arret_centrale, Deconnexion, Liaison_perdue, Delai };

struct Cas_coupure {
  const char* nom;
  Fin fin;
  bool acquittement;  // else a read of the whole memory
  // Gives gtest the case's name when it prints a parameter.
  friend void PrintTo(const Cas_coupure& c, std::ostream* os) { *os << c.nom; }
};

class Memoire_coupee : public Banc_moteur, public testing::WithParamInterface<Cas_coupure> {
 protected:
  // Ends live supervision one of four ways: the central sends byte 0x0A in place of its answer,
  // the Connexion button with "Oui" scripted for its question, the connection cut, or the central
  // falling silent in the supervision phase.
  void Termine(Fin fin) {
    switch (fin) {
      case Fin::Arret_centrale:
        centrale.Octet_a_la_place(0x0A);
        break;
      case Fin::Deconnexion:
        Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                            dialogues::Oui);
        principale->ConnexionClick();
        break;
      case Fin::Liaison_perdue:
        centrale.Coupe();
        break;
      case Fin::Delai:
        centrale.Ajoute_defaut({Fausse_centrale::Phase::Exploitation},
                               Fausse_centrale::Defaut::Silence());
        break;
    }
  }
};

// The engine drops what it was doing when live supervision ends: the window
// shows it ended as a cancel does, and after the next engagement a new read
// can be chosen and runs.
TEST_P(Memoire_coupee, LaFinDuDirectLaTermineCommeUnAnnuler) {
  const Cas_coupure& c = GetParam();
  QByteArray m(52 * 32, 0);
  for (int i = 0; i < m.size(); ++i) m[i] = char(1 + i % 200);
  centrale.Regle_memoire(m);
  ASSERT_TRUE(Connecte(Voie::Tcp));
  if (c.acquittement) {
    f->Button_acquit->click();
    ASSERT_FALSE(f->Bar_lect_evt->isHidden());
  } else {
    f->Button_lect_evt->click();
    ASSERT_EQ(f->Button_lect_evt->text(), u"Annuler"_qs);
    ASSERT_TRUE(Attend([] { return Etat_liaison.Bloc_courant >= 4; }));
  }
  Termine(c.fin);
  // The checks after this wait show the window returned to idle, as after a cancel.
  ASSERT_TRUE(Attend_fermeture());
  EXPECT_EQ(f->Button_lect_evt->text(), u"Ok"_qs);
  EXPECT_NE(Couleur_texte_de(f->Button_lect_evt), couleurs::Rouge);
  EXPECT_TRUE(f->alarmes->isEnabled());
  EXPECT_TRUE(f->evenements->isEnabled());
  // After the end both buttons share one enabled state, whichever it is.
  EXPECT_EQ(f->Button_acquit->isEnabled(), f->Button_lect_evt->isEnabled());
  EXPECT_TRUE(f->Bar_lect_evt->isHidden());
  EXPECT_EQ(f->Bar_lect_evt->value(), f->Bar_lect_evt->minimum());

  ASSERT_TRUE(Connecte(Voie::Tcp));
  // Two requests on the new engagement before a new read is chosen.
  ASSERT_TRUE(Attend_requetes(2));
  EXPECT_TRUE(f->Button_acquit->isEnabled());
  // With only Alarmes ticked, the new read still runs to "Ok".
  f->evenements->setChecked(false);
  f->Button_lect_evt->click();
  EXPECT_EQ(f->Button_lect_evt->text(), u"Annuler"_qs);
  EXPECT_FALSE(f->Bar_lect_evt->isHidden());
  EXPECT_TRUE(Attend([this] { return f->Button_lect_evt->text() == u"Ok"_qs; }));
}

INSTANTIATE_TEST_SUITE_P(
    Alarme, Memoire_coupee,
    testing::Values(Cas_coupure{"ArretCentrale", Fin::Arret_centrale, false},
                    Cas_coupure{"Deconnexion", Fin::Deconnexion, false},
                    Cas_coupure{"LiaisonPerdue", Fin::Liaison_perdue, false},
                    Cas_coupure{"Delai", Fin::Delai, false},
                    Cas_coupure{"AcquittementArretCentrale", Fin::Arret_centrale, true},
                    Cas_coupure{"AcquittementDeconnexion", Fin::Deconnexion, true}),
    [](const auto& i) { return std::string(i.param.nom); });

struct Cas_acquit {
  const char* nom;
  // Pointer to the radio button that picks the acknowledgement mode for the case.
  QRadioButton* TForm_Exploitation::*radio;
  bool alarmes_effacees, evenements_effaces;
};

class Acquit_bouton : public Banc_moteur, public testing::WithParamInterface<Cas_acquit> {};

TEST_P(Acquit_bouton, ImageEtListesEffacesAussitot) {
  const Cas_acquit c = GetParam();
  ASSERT_TRUE(Connecte(Voie::Tcp));
  // Every byte 0x21 makes every slot look used; the two display calls fill both lists before the
  // click.
  std::memset(Etat_liaison.Memoire_evt, 0x21, Taille_memoire_evt);
  f->Affiche_memoire_alarmes();
  f->Affiche_memoire_evenements();
  (f.data()->*c.radio)->setChecked(true);
  f->Button_acquit->click();
  const QByteArray image = Image();
  // Bytes 1 to 640 are the alarm slots and bytes from 641 the events; the check happens right
  // after the click, before any answer.
  EXPECT_EQ(image.mid(1, 640) == QByteArray(640, 0), c.alarmes_effacees);
  EXPECT_EQ(image.mid(641) == QByteArray(Taille_memoire_evt - 641, 0), c.evenements_effaces);
  EXPECT_EQ(f->Liste_al->count() == 0, c.alarmes_effacees);
  EXPECT_EQ(f->Liste_evt->count() == 0, c.evenements_effaces);
  // The success text comes only once the central has answered.
  ASSERT_TRUE(Attend([this] { return f->Info->text() == u"Acquittement réussi"_qs; }));
  EXPECT_EQ(f->Nbr_evt->text() == u"0"_qs, c.alarmes_effacees || c.evenements_effaces);
}

INSTANTIATE_TEST_SUITE_P(
    Alarme, Acquit_bouton,
    testing::Values(Cas_acquit{"Avec_RAZ", &TForm_Exploitation::avec_RAZ, true, false},
                    Cas_acquit{"Sans_RAZ", &TForm_Exploitation::sans_RAZ, false, false},
                    Cas_acquit{"Evenements", &TForm_Exploitation::LMDRadioButton1, false, true}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Alarme, InstantaneSauveEtRestaure) {
  auto& m = Etat_liaison.Memoire_evt;
  // Byte i is 1 + i % 31 when i is a multiple of 3 and 0 otherwise: byte 0 is 1, byte 3 is 4,
  // bytes 1 and 2 are 0.
  for (int i = 0; i < Taille_memoire_evt; ++i) m[i] = uint8_t(i % 3 ? 0 : 1 + i % 31);
  // The save writes the low byte of Index_memoire as byte 0: 0x107 gives 0x07, replacing the 1 set
  // above.
  Etat_liaison.Index_memoire = 0x107;
  const QString chemin = Chemin("instant.evt");
  Dialogues().enregistrer(chemin);
  f->Sauve_evt->click();
  const QByteArray sauve = Contenu_fichier(chemin);
  // 1800 bytes, the whole image: the restore below compares equal with Image().
  ASSERT_EQ(sauve.size(), 1800);
  EXPECT_EQ(uint8_t(sauve[0]), 0x07);

  std::memset(m, 0, sizeof m);
  Dialogues().ouvrir(chemin);
  f->Restaure_evt->click();
  EXPECT_EQ(Image(), sauve);
  EXPECT_EQ(principale->Texte_statut(1), u"Succès de la lecture du fichier ["_qs + chemin + u']');
  int utilises = 0;
  // Counts the 256 four-byte events from offset 641 whose first byte is nonzero.
  for (int i = 0; i < 256; ++i) utilises += sauve[641 + 4 * i] != 0;
  EXPECT_EQ(f->Nbr_evt->text(), QString::number(utilises));
  // The restore recounts Index_memoire from the file instead of taking byte 0.
  EXPECT_EQ(Etat_liaison.Index_memoire, utilises);
  EXPECT_EQ(f->PageExploitation->tabText(Onglet_alarme),
            QString::number(utilises) + u" Alarme(s)"_qs);
  EXPECT_EQ(Fichier_evt, chemin);

  // A shorter file: the failure text, the image unchanged.
  for (int taille : {100, 1799}) {
    const QString autre = Chemin("autre.evt");
    ASSERT_TRUE(Ecrit_fichier(autre, QByteArray(taille, '\x55')));
    Dialogues().ouvrir(autre);
    f->Restaure_evt->click();
    EXPECT_EQ(principale->Texte_statut(1), u"Impossible de lire le fichier ["_qs + autre + u']');
    EXPECT_EQ(Image(), sauve) << taille;
  }
  // A longer one is read for its first 1800 bytes.
  {
    const QString longue = Chemin("longue.evt");
    // 1000 extra bytes after a valid image are ignored.
    ASSERT_TRUE(Ecrit_fichier(longue, sauve + QByteArray(1000, '\x55')));
    std::memset(m, 0, sizeof m);
    Dialogues().ouvrir(longue);
    f->Restaure_evt->click();
    EXPECT_EQ(principale->Texte_statut(1), u"Succès de la lecture du fichier ["_qs + longue + u']');
    EXPECT_EQ(Image(), sauve);
    EXPECT_EQ(f->Nbr_evt->text(), QString::number(utilises));
  }
  // A save that fails says so, in the status bar and in a box, and keeps
  // the old snapshot whole, a full disk included.
  const QString absent = Chemin("absent/instant.evt");
  // Scripts the save dialog's answer, then the box expected with its text, button and title.
  Dialogues().enregistrer(absent).message(
      u"Impossible d'écrire le fichier ["_qs + absent + u"] : dossier introuvable."_qs,
      dialogues::Ok, u"Brivane"_qs);
  f->Sauve_evt->click();
  EXPECT_EQ(principale->Texte_statut(1), u"Impossible d'écrire le fichier ["_qs + absent + u']');
  // The memory changes so that a partial write would differ from sauve.
  std::memset(m, 0x33, sizeof m);
  {
    // Room for 1000 bytes, less than the 1800 the save needs.
    Disque_plein plein(1000);
    ASSERT_TRUE(plein.actif());
    Dialogues().enregistrer(chemin).message(
        u"Impossible d'écrire le fichier ["_qs + chemin +
        u"] : erreur d'écriture (disque plein ou protégé ?)."_qs);
    f->Sauve_evt->click();
  }
  EXPECT_EQ(principale->Texte_statut(1), u"Impossible d'écrire le fichier ["_qs + chemin + u']');
  // The failed save leaves the old snapshot whole and no other file starting with "instant",
  // hidden ones included.
  EXPECT_EQ(Contenu_fichier(chemin), sauve);
  EXPECT_EQ(QDir(dir.path()).entryList({u"instant*"_qs}, QDir::Files | QDir::Hidden),
            QStringList{u"instant.evt"_qs});
}

TEST_F(Alarme, LectureDUnFichierDEnregistrement) {
  // A line already in the list, gone once a file is read.
  f->Liste_evt->Ajoute(u"ancienne"_qs);
  const QString douze = Chemin("douze.evt");
  // Two records and two extra bytes: the extra bytes give no line, and the last record ends on
  // top.
  ASSERT_TRUE(Ecrit_fichier(douze, A + B + "\x01\x02"));
  Dialogues().ouvrir(douze);
  f->Ouvrir_Evt_Fil->click();
  EXPECT_EQ(Lignes(f->Liste_evt),
            QStringList({u"Le 05/03 à 14H08 : Délestage de l'installation"_qs,
                         u"Le 05/03 à 14H07 : ALARME ! Alarme manque secteur "_qs}));
  EXPECT_EQ(f->Nbr_evt->text(), u"2"_qs);
  EXPECT_EQ(principale->Texte_statut(1), u"Succès de la lecture du fichier ["_qs + douze + u']');

  const QString quatre = Chemin("quatre.evt");
  // Four bytes are less than one record, so the list shows only the "Aucun" line.
  ASSERT_TRUE(Ecrit_fichier(quatre, "\x01\x02\x03\x04"));
  Dialogues().ouvrir(quatre);
  f->Ouvrir_Evt_Fil->click();
  EXPECT_EQ(Lignes(f->Liste_evt), QStringList({u"Aucun évènements dans ce fichier"_qs}));
  EXPECT_EQ(f->Nbr_evt->text(), u"0"_qs);

  // Cancelling does nothing; a file that does not open says so.
  Dialogues().ouvrir(QString());
  f->Ouvrir_Evt_Fil->click();
  EXPECT_EQ(principale->Texte_statut(1), u"Succès de la lecture du fichier ["_qs + quatre + u']');
  Dialogues().ouvrir(Chemin("absent.evt"));
  f->Ouvrir_Evt_Fil->click();
  EXPECT_EQ(principale->Texte_statut(1),
            u"Impossible de lire le fichier ["_qs + Chemin("absent.evt") + u']');
  // Every scripted dialog answer was used.
  EXPECT_TRUE(Dialogues().tout_consomme());
}

// A large record file is read as it is scrolled: the first block at once
// (last record on top), the next ones when the view reaches the end, the
// count of all at once; lines put on top stay above the file's records.
TEST_F(Alarme, GrandFichierLuAuFilDuDefilement) {
  // N records of 5 bytes, then one trailing byte that makes no record.
  constexpr int N = 2500;
  QByteArray contenu;
  for (int i = 0; i < N; ++i) {
    // An event a minute: day 1-28, hour and minute tell the records apart.
    const char r[5] = {0, char(0x01 + i / 1440 % 28), 0x03, char(i / 60 % 24), char(i % 60)};
    contenu.append(r, 5);
  }
  const QString chemin = Chemin("grand.evt");
  ASSERT_TRUE(Ecrit_fichier(chemin, contenu + "\x01"));
  // The text the window builds for record i, to compare with its rows.
  auto ligne = [&contenu](int i) {
    return Ligne_evt_fil(Config_centrale,
                         reinterpret_cast<const uint8_t*>(contenu.constData()) + 5 * i);
  };
  // Shown, with the alarm tab current, so the list has a view that can scroll to the end.
  principale->show();
  f->PageExploitation->setCurrentIndex(Onglet_alarme);
  Dialogues().ouvrir(chemin);
  f->Ouvrir_Evt_Fil->click();
  EXPECT_EQ(f->Nbr_evt->text(), QString::number(N));
  EXPECT_EQ(f->Liste_evt->count(), Modele_evenements::Fiches_par_lecture);
  EXPECT_EQ(f->Liste_evt->Texte(0), ligne(N - 1));
  EXPECT_EQ(f->Liste_evt->Texte(999), ligne(N - 1000));

  f->Liste_evt->scrollToBottom();
  ASSERT_TRUE(Attend([this] { return f->Liste_evt->count() > 1000; }));
  EXPECT_EQ(f->Liste_evt->Texte(1000), ligne(N - 1001));
  // The live record is put on top while the file is still partly loaded.
  Reponse_temps_reel(A);  // on top, the file below
  while (f->Liste_evt->Modele().canFetchMore({})) f->Liste_evt->Modele().fetchMore({});
  // N rows of the file plus the one live record.
  ASSERT_EQ(f->Liste_evt->count(), N + 1);
  EXPECT_EQ(f->Liste_evt->Texte(0), u"Le 05/03 à 14H07 : ALARME ! Alarme manque secteur "_qs);
  EXPECT_EQ(f->Liste_evt->Texte(1), ligne(N - 1));
  EXPECT_EQ(f->Liste_evt->Texte(N), ligne(0));
  // The model's data gives the same text as Texte for the last row.
  EXPECT_EQ(f->Liste_evt->model()->data(f->Liste_evt->model()->index(N, 0)).toString(), ligne(0));

  // A file that cannot be read leaves the list as it was.
  Dialogues().ouvrir(dir.path());
  f->Ouvrir_Evt_Fil->click();
  EXPECT_EQ(f->Liste_evt->count(), N + 1);
  EXPECT_EQ(principale->Texte_statut(1), u"Impossible de lire le fichier ["_qs + dir.path() + u']');
}

TEST_F(Alarme, RemiseAZeroDeRecordEvt) {
  ASSERT_TRUE(Ecrit_fichier(u"record.evt"_qs, A));
  const QString question =
      u"Etes vous sûr de vouloir effacer le fichier contenant tous les évènements?"_qs;
  // "Non" keeps record.evt as it is.
  Dialogues().message(question, dialogues::Non, u"Oxlo Control"_qs);
  f->Raz_Evt_Fil->click();
  EXPECT_EQ(Contenu_fichier(u"record.evt"_qs), A);
  Dialogues().message(question, dialogues::Oui, u"Oxlo Control"_qs);
  f->Raz_Evt_Fil->click();
  // "Oui" empties the file but leaves it in place.
  EXPECT_TRUE(QFile::exists(u"record.evt"_qs));
  EXPECT_EQ(Contenu_fichier(u"record.evt"_qs), QByteArray());
  EXPECT_EQ(f->Info->text(), u"Remise à zéro effectuée correctement"_qs);
}
