// The live poll engine: one request goes out, its answer is read, checked,
// stored and handed to the live views, and the next request follows a fixed
// time later; the mailbox (Commandes.h) decides what each request is. No
// widget: what it shows outside the views goes through its console.
#pragma once

#include <QObject>
#include <QString>
#include <QTime>
#include <cstdint>
#include <memory>

#include "link/Echange.h"
#include "link/Liaison.h"
#include "platform/Horloge.h"

class QDate;

// What the engine shows beside the live views: the main window's status
// panel and Connexion button, and the controls of the supervision window
// (clock editors, memory read and acknowledgement). The supervision window
// is the console; without one nothing of it is shown, and a clock order
// carries no date.
class Console_exploitation {
 public:
  virtual ~Console_exploitation() = default;
  // Panel 2 of the main window's status bar.
  virtual void Statut(const QString& texte) { (void)texte; }
  // Picture and Tag (1 live, 0 not connected) of the Connexion button.
  virtual void Glyphe_connexion(const char* nom) { (void)nom; }
  virtual void Tag_connexion(int tag) { (void)tag; }
  // The clock editors and the memory buttons: enabled at the engagement,
  // disabled by a manual stop.
  virtual void Active_controles_liaison(bool actif) { (void)actif; }
  // At the engagement, before its answer is decoded.
  virtual void Direct_engage() {}
  // The date and time a clock order carries, read when it is sent.
  virtual void Horloge_a_envoyer(QDate& date, QTime& heure) { (void)date, (void)heure; }
  // Clock answer: `date` is invalid for a date that does not exist, `heure`
  // for an hour or minute out of range.
  virtual void Horloge_recue(const QDate& date, const QTime& heure) { (void)date, (void)heure; }
  // Scenario in progress of block 4 (not 0), before the views get it.
  virtual void Scenario_en_cours(int n) { (void)n; }
  // Real-time records: the answer in Tampon_reception, sub-code 0x80.
  virtual void Evenements_fil() {}
  // A memory block was stored; the read is over.
  virtual void Bloc_memoire_lu() {}
  virtual void Lecture_memoire_finie() {}
  // The acknowledgement `demande` (Acquittement_...) was answered twice.
  virtual void Acquittement_reussi(uint8_t demande) { (void)demande; }
};

// Registers as the live side (Moteur_exploitation_courant) while it exists,
// and as the receiver of the link while engaged. The request/answer timing
// (poll period, reading, resends, time-out, tolerated counts) is an Echange
// with the poll's rules (Regles_scrutation).
class Moteur_scrutation : public QObject, public Moteur_exploitation, public Recepteur_liaison {
  Q_OBJECT
 public:
  explicit Moteur_scrutation(QObject* parent = nullptr);
  ~Moteur_scrutation() override;

  // The end of the link this long after a stop (ms); the second over a modem.
  static constexpr int Delai_fin_comm_ms = 1000;
  static constexpr int Delai_fin_comm_modem_ms = 2000;

  // Every timer of the engine on `temps` (the program's clock by default);
  // only while no poll runs.
  void Regle_temps(Source_temps& temps);
  // The exchange the poll drives (its timers and counts).
  Echange& Echange_scrutation() { return *echange_; }
  const Echange& Echange_scrutation() const { return *echange_; }

  // nullptr: nothing shown.
  void Regle_console(Console_exploitation* c) { Console_ = c; }
  // No longer the live side nor the receiver, and every timer stopped (the
  // engine's host goes).
  void Quitte();

  // Moteur_exploitation.
  void Engage() override;
  void Arret_communication(const QString& texte) override;
  void Arret_manuel() override;
  bool Deconnexion_en_cours() const override;
  // Recepteur_liaison: bytes are read as they arrive while an answer is
  // awaited (the exchange reads); a link that the central or the device
  // drops ends the live connection at once.
  void Donnees_recues() override;
  void Liaison_coupee() override;
  // A stop the user did not ask for (time-out, repeat limit, stop byte of
  // the central, lost link): the stop of Arret_communication, and the cause
  // goes to the main window's message panel with the time, where it stays
  // until the next connection. Every stop of live supervision tells the
  // views (Direct_interrompu), this one with its cause, the user's own as a
  // normal end.
  void Arret_imprevu(const QString& texte);
  // Whether a poll runs: live supervision or any timer of the exchange.
  bool En_direct() const;
  // Ends the link at once as a manual stop does, then as its end timer does:
  // the end byte over a serial or TCP link (unless a stop already sent it),
  // the modem call released, the port or socket closed, the status bar and
  // the Connexion button back to not connected. While the connection dialog
  // drives the link, a live engagement asked for is given up as by its
  // Annuler, and a transfer alone is left to run.
  void Ferme_liaison();

  // What the message panel was given by the last such stop; empty when none.
  QString Cause_arret;
  // Time of the last answer taken (null before the first). Kept on the
  // engine's steady clock and turned into the time of day when asked: no
  // time-zone work per answer.
  QTime Derniere_reponse() const;
  // Status animation counter, 0 at engagement.
  uint8_t Animation = 0;

  // Decodes the answer in Tampon_reception and (re)starts the poll.
  void Relance_scrutation();
  // The one sending path: mode 1 a data frame, 2 a short request, 3 the
  // byte 0x04.
  void Envoi_trame_exploitation(uint8_t code, uint8_t sous_code, int n, const uint8_t* donnees,
                                int mode);
  // What the exchange asks: the next request (Timer_envoi), a read
  // (Timer_lect), the resend after a repeat request (Timer_erreur_bis), and
  // its outcome; the time-out (Timer_erreur) is one of them.
  void Timer_envoiTimer();
  void Timer_lectTimer();
  void Timer_erreurTimer();
  void Timer_erreur_bisTimer();
  // The end of the link after a stop.
  void Timer_fin_commTimer();
  // Receive path.
  void Verifie_reponse();
  // False when the answer was refused.
  bool Decode_reponse();
  void Recoit_bloc1();
  void Recoit_bloc2();
  void Recoit_bloc3();
  void Recoit_bloc4();
  void Recoit_bloc5();
  void Recoit_horloge();
  void Recoit_bloc_memoire();
  void Traite_NAK();
  // Order frames of the mailbox.
  void Envoi_sorties();
  void Envoi_commandes();
  void Envoi_horloge();

 private:
  void Echec_echange(Issue_echange issue);
  // The stop itself (timers, end byte, end timer), without the views.
  void Stoppe(const QString& texte);
  // The views told once that live supervision ended.
  void Fin_du_direct(const QString& texte, bool demandee);
  bool Direct_annonce_ = false;
  void Refus_reponse();
  void Reponse_acceptee();
  void Fin_lecture_memoire();
  void Fin_acquittement();
  Console_exploitation* Console_ = nullptr;
  // The console shows nothing when there is none.
  Console_exploitation& Console();
  bool Lecture_en_cours_ = false;
  // A poll was started and not stopped since: a failure of the exchange
  // stops its timers before the stop that follows.
  bool Scrutation_lancee_ = false;
  // Note_reponse: the engine's clock at the last answer taken (< 0: none).
  void Note_reponse() { derniere_reponse_ms_ = temps_->Maintenant_ms(); }
  Source_temps* temps_ = nullptr;
  int64_t derniere_reponse_ms_ = -1;
  std::unique_ptr<Echange> echange_;
  std::unique_ptr<Minuteur> fin_comm_;
};
