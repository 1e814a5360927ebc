// The exchange the connection dialog drives: opening the serial or TCP link,
// the login, the transmission of the configuration in 448 frames, its
// acquisition, the engagement of live supervision, resends, time-outs and
// the release of the link. It lives for the whole run; the dialog attaches
// itself as its view while it is shown and detaches when it goes.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "link/Echange.h"
#include "link/Liaison.h"

class Minuterie;
class QTimer;
class Session_comm;

// Results the dialog closes with.
constexpr int Resultat_ok = 1;      // live supervision engaged
constexpr int Resultat_annule = 0;  // after a release, or no link
// A transfer or engagement that did not complete: bad engagement answer,
// time-out, too many errors, lost link.
constexpr int Resultat_abandon = 3;

// What the exchange shows: the connection dialog, or a test's recorder.
class Vue_liaison {
 public:
  virtual ~Vue_liaison() = default;
  virtual void Ecrit_info_comm(const QString& texte) = 0;
  virtual void Ajoute_info_comm(const QString& texte) = 0;
  virtual void Affiche_octets_recus(int n) = 0;
  virtual void Affiche_octets_envoyes(int n) = 0;
  // Cp_erreur: the errors of the transfer (refused or bad answers, resends
  // on silence), painted red after a refused answer.
  virtual void Affiche_erreurs(int n) = 0;
  virtual void Erreurs_en_rouge() = 0;
  // ProgressBar1 position (0 to Progression_max).
  virtual void Affiche_progression(int valeur) = 0;
  virtual void Active_connexion(bool actif) = 0;
  virtual bool Double_appel_choisi() const = 0;
  virtual bool Est_visible() const = 0;
  // Closes the dialog with one of the results above.
  virtual void Termine(int resultat) = 0;
  // Title of the link-choice frame (a modem call that could not start).
  virtual void Ecrit_titre_mode(const QString& texte) { (void)texte; }
  // The whole connection sequence again, as the dialog's Connexion does.
  virtual void Relance_connexion(Session_comm& s);
};

// What the telephone modem adds; installed by the modem layer. Without it the
// telephone choice fails to open.
class Liaison_modem {
 public:
  virtual ~Liaison_modem() = default;
  // Opens the line (Ouvre_modem); sets Type_liaison to Modem when opened.
  virtual bool Ouvre_modem(Session_comm& s) = 0;
  // Dials Tel_appel and waits (Appel_modem): 1 connected, with the data
  // port installed as the link (Installe_transport); 2 the hang-up point of
  // a double call; 0 failed.
  virtual int Appel_modem(Session_comm& s) = 0;
  // Release while live supervision runs over the modem (Avec_exploitation 1).
  virtual void Liberation_exploitation(Session_comm& s) = 0;
  // Hang-up within an ordinary release (Type_liaison Modem).
  virtual void Raccroche(Session_comm& s) = 0;
  // Tick of Timer_double_appel.
  virtual void Double_appel(Session_comm& s) = 0;
  // Reset of the modem flags (creation of the dialog, end timer).
  virtual void Reinitialise() = 0;
  // Appel_modem waits for the call.
  virtual bool Appel_en_cours() const = 0;
  // The call of a release is being dropped and the line closed;
  // Session_comm::Fin_raccrochage follows.
  virtual bool Raccrochage_en_cours() const = 0;
  // Ends that hang-up now: the device is closed.
  virtual void Interrompt_raccrochage() = 0;
};
void Installe_liaison_modem(Liaison_modem* m);
Liaison_modem* Liaison_modem_installee();

class Session_comm : public QObject, public Recepteur_liaison {
  Q_OBJECT
 public:
  static Session_comm& Instance();

  static constexpr int Progression_max = 511;
  // Position of the last transmission frame: 14335 div 32 frames of 32 bytes.
  static constexpr int Position_derniere_trame = (14335 / 32) * 32;  // 14304
  static constexpr int Pause_ouverture_ms = 2000;
  static constexpr int Pause_fin_ms = 700;
  static constexpr int Delai_connexion_tcp_ms = 10000;
  static constexpr int Delai_fin_comm_ms = 1000;
  static constexpr int Nb_trames = 448;
  // The byte counters are shown at most this often, and once at the end:
  // over a serial line bytes arrive one by one.
  static constexpr int Periode_compteurs_ms = 50;

  // The view in use, nullptr when none. Detaching stops the exchange's
  // timers except the end timer, which still closes the link.
  void Attache_vue(Vue_liaison* v);
  Vue_liaison* Vue() const { return vue_; }

  // Creation of the dialog: counters, double-call state and modem flags.
  void Initialise();
  // Steps of the connection sequence that follow the choice of the action
  // (Action_liaison, Avec_exploitation and Seconde_moitie already set).
  void Sequence_connexion();
  bool Ouvre_port_serie();
  bool Ouvre_tcp();
  void Libere_liaison();
  void Arret_liaison();
  // The dialog's Annuler: names a call the user ends, cuts a hang-up short,
  // then releases the link.
  void Annule();
  // A release is being finished: the end timer, the modem hanging up, the
  // short pause before the dialog closes. No connection starts meanwhile.
  bool Deconnexion_en_cours() const;
  // The modem has hung up after a release (ok: it confirmed); trouble is
  // reported as such, and the end of the release goes on.
  void Fin_raccrochage(bool ok);

  // A frame of the exchange went (`renvoi`: the last one again): while the
  // dialog is shown its answer is awaited under the transfer's rules.
  void Trame_envoyee(bool renvoi = false);
  // The request/answer exchange: its timers and counts (Regles_transfert).
  Echange& Echange_transfert() { return *echange_; }
  // Stops the exchange's timers.
  void Arrete_echange() { Arrete_timers_echange(); }
  // The exchange's time from now on (the current clock by default, taken
  // again at a connection after another clock was installed). The exchange
  // starts again stopped.
  void Regle_temps(Source_temps& temps);

  // Receive path (arrival of bytes and the exchange's reading).
  void Donnees_recues() override;
  // The socket or the device was lost: the exchange fails at once, as on
  // its time-out.
  void Liaison_coupee() override;
  void Lecture();

  // From the start of Sequence_connexion to the login frame. The waits of
  // the opening take user input; a release meanwhile (Annuler) ends them
  // and the opening goes no further.
  bool Ouverture_en_cours() const { return ouverture_en_cours_; }
  // A release (Annuler) came during the opening: its waits end.
  bool Ouverture_abandonnee() const { return ouverture_abandonnee_; }
  // Why the link could not be opened, named in the final text.
  void Raison_ouverture(const QString& texte) { raison_ouverture_ = texte; }
  // The modem could not be used at all: the wiring box is shown at the end.
  void Modem_inutilisable() { modem_inutilisable_ = true; }

  // Timers of the dialog.
  Minuterie* Timer_fin_comm;
  Minuterie* Timer_double_appel;
  // Paces the display of the byte counters (not a timer of the protocol).
  Minuterie* Timer_compteurs;

  // A release is in progress (reset by Initialise and the end timer).
  uint8_t Liberation_en_cours = 0;

  // Shown texts (also recorded for the dialog's tests).
  void Info(const QString& texte);
  void Info_et_statut(const QString& texte);
  // The outcome of this connection: in Info_comm, and kept with its time in
  // status panel 1 once the dialog is gone (Note_issue_liaison).
  void Issue(const QString& texte);
  void Progression(int valeur);
  int Valeur_progression() const { return progression_; }

 private:
  Session_comm();

  void Timer_fin_commTimer();
  void Timer_double_appelTimer();

  void Reponse_transmission();
  void Reponse_acquisition();
  void Reponse_engagement();
  void Envoi_trame_config();
  bool Demande_trame(uint8_t code);
  void Recoit_acquisition(bool seconde);
  void Fin_acquisition();
  void Verifie_engagement();
  void Erreur_reponse();
  void Code_errone();
  void Centrale_bloquee();
  void Reponse_acceptee();
  void Arrete_timers_echange();
  // What the exchange asks: the last frame again; the end of a failed one.
  void Renvoi(int numero, bool apres_refus);
  void Echec_echange(Issue_echange issue);
  // After a send of the exchange.
  void Apres_envoi(bool parti);
  // The byte counters, the frame text or the progress changed: shown now if
  // they were not shown in the last Periode_compteurs_ms, else at the end of
  // that period. Over a serial line a transfer lasts seconds; showing every
  // frame would cost more than the link itself.
  void Compteurs_changes();
  void Affiche_compteurs();
  // The frame under way; with `statut`, also in the main window's status.
  void Info_trame(const QString& texte, bool statut);
  // Anything waiting for the period is shown first, so texts keep their order.
  void Vide_affichage() {
    if (!compteurs_affiches_) Affiche_compteurs();
  }
  void Timer_compteursTimer();
  // Closes the view with `resultat`, its counters shown as they are.
  void Termine_vue(int resultat);
  // The exchange's outcome is decided: its timers stop, and nothing that
  // comes later (a late time-out, a lost link while hanging up) changes it.
  void Fixe_issue();
  // A transfer answer that is no answer of the protocol at all.
  void Illisible() { illisible_ = true; }
  // "... (cause)" of a failure, naming unreadable answers when they came.
  QString Texte_echec(const QString& debut, const QString& cause) const;

  Vue_liaison* vue_ = nullptr;
  int progression_ = 0;
  int progression_affichee_ = 0;
  QString trame_texte_;
  bool trame_statut_ = false;
  // The answer in Tampon_reception was decided (taken, refused or ignored);
  // later bytes wait for the next send.
  bool reponse_decidee_ = false;
  bool compteurs_affiches_ = true;
  bool ouverture_en_cours_ = false;
  bool ouverture_abandonnee_ = false;
  // The transfer under way failed; the dialog closes with Resultat_abandon.
  bool echec_ = false;
  bool issue_fixee_ = false;
  // Frame 1 to 448 last sent or asked; 0 before the first.
  int trame_en_cours_ = 0;
  // Unreadable bytes came since the last answer taken.
  bool illisible_ = false;
  QString raison_ouverture_;
  bool modem_inutilisable_ = false;
  // The end timer ticked while the modem was still hanging up.
  bool fin_attend_raccrochage_ = false;
  // The short pause after " Déconnexion du système terminée".
  Minuterie* pause_fin_ = nullptr;
  uint64_t generation_temps_ = 0;
  int resultat_fin_ = Resultat_annule;
  // Resends on silence in this transfer; a resend after a refused answer is
  // not counted twice.
  int renvois_sur_silence_ = 0;
  std::unique_ptr<Echange> echange_;
  void Affiche_erreurs();
  // Ends the exchange after a failure: `texte` in Info_comm, release.
  void Echec(const QString& texte);
  // A transfer under way that stops before its last frame: the frame it
  // stopped at, the frames taken before it and where the configuration then
  // stands (the central's, or the one in memory, which an acquisition
  // replaces only once whole). Empty when no transfer is under way.
  QString Texte_arret() const;
  // The outcome of an exchange stopped early: `cause` (none for Annuler),
  // then what the transfer left, in view and kept. During the engagement
  // the acquisition's outcome stays, with `cause` after it.
  void Issue_arret(const QString& cause);
  // "Communication impossible" (the modem could not be used), then the
  // dialog closes.
  void Boite_modem();
  // The configuration being acquired; it replaces Config_centrale only once
  // whole.
  std::array<uint8_t, 448 * 32> acquis_{};
};
