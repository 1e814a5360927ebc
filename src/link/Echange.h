// One request/answer exchange with the central unit, as a state machine with
// no widget and no event loop: a frame goes; its answer is read, taken,
// refused or bad, or never comes, or the link is lost; the frame goes again
// after its delay, up to its limits; a failure is given as the outcome. The
// timing and the counts are data of each use (Regles_echange); the user
// sends, classifies answers and says what happened, the machine keeps the
// time through a Source_temps (platform/Horloge.h) and says when to read, resend, send the next
// request or give up.
#pragma once

#include <climits>
#include <functional>
#include <memory>

#include "platform/Horloge.h"

struct Regles_echange {
  // The answer is read this often after a send, and after a resend.
  int Lecture_ms = 10;
  int Lecture_renvoi_ms = 10;
  // The last frame goes again this long after a send or resend when no
  // answer was taken meanwhile (0: never), and this long after a refused
  // answer (0: never; the refusal is only counted).
  int Renvoi_silence_ms = 0;
  int Renvoi_refus_ms = 0;
  // The exchange fails this long after the send that last armed the time-out.
  int Delai_ms = 5000;
  // Resends arm the time-out again, as sends do.
  bool Delai_par_renvoi = false;
  // Sends and resends arm the time-out only while fewer resends than this
  // were made since the last answer taken.
  int Renvois_armant_delai = INT_MAX;
  // Refused answers tolerated; the next one ends the exchange. They count
  // until Oublie_refus.
  int Refus_toleres = 5;
  // Bad answers tolerated in a row, each answered by a request to repeat
  // (the peer sends its answer again); the next one ends the exchange.
  // -1: a bad answer is a refused one.
  int Mauvaises_tolerees = -1;
  // The next request goes this long after an answer taken (Suivante), and
  // as long again each time nothing was sent; 0: the user sends at once.
  int Periode_envoi_ms = 0;
};

// The transfer of the connection dialog: login, 448 frames, acquisition,
// engagement. Resend every 2 s without an answer, 1 s after a refused or
// bad answer; time-out 5 s after the last send, re-armed by each send and
// resend up to the 29th resend; five refused or bad answers tolerated in
// the whole transfer, the sixth ends it.
Regles_echange Regles_transfert();
// The live poll: the next request 200 ms after an answer (400 ms over a
// modem); reading every 10 ms, every 500 ms after a resend; no resend on
// silence: the time-out 5 s (12 s over a modem) after the last send ends
// it, resends not re-arming it; a repeat request of the central unit makes
// the frame go again 1 ms later, five in a row tolerated; five bad answers
// in a row tolerated, each answered by the repeat byte.
Regles_echange Regles_scrutation(bool modem);

enum class Issue_echange {
  Delai_depasse,      // no answer taken within the time-out
  Trop_de_refus,      // one refused answer past the tolerated count
  Trop_de_mauvaises,  // one bad answer past the tolerated count
  Liaison_perdue,     // Coupee
};

// What the machine asks of its user.
struct Appels_echange {
  // Read what arrived and classify it.
  std::function<void()> Lire;
  // Send the last frame again (Renvoye once it went). `numero`: resends
  // since the last answer taken, this one included; `apres_refus`: this
  // resend follows a refused answer.
  std::function<void(int numero, bool apres_refus)> Renvoie;
  // Ask the peer to repeat its answer (a send: Envoye once it went).
  std::function<void()> Demande_repetition;
  // Time for the next request (Envoye once one went; nothing sent: asked
  // again a period later).
  std::function<void()> Envoie_suivante;
  // The exchange failed; every timer is stopped.
  std::function<void(Issue_echange)> Echoue;
};

class Echange {
 public:
  Echange(Source_temps& h, const Regles_echange& r, Appels_echange a);
  ~Echange();
  Echange(const Echange&) = delete;
  Echange& operator=(const Echange&) = delete;

  const Regles_echange& Regles() const { return regles_; }
  // New rules for what follows (running timers keep their periods).
  void Regle(const Regles_echange& r) { regles_ = r; }

  // --- What the user says ---
  // A frame went (not a resend).
  void Envoye();
  // The last frame went again.
  void Renvoye();
  // An answer was taken: resends and bad answers count from 0 again.
  void Prise();
  // After an answer: the next request in Periode_envoi_ms, reading stops.
  void Suivante();
  // The poll starts: the next request in Periode_envoi_ms, the time-out armed.
  void Demarre();
  // A refused answer. False when it ended the exchange (Echoue was called).
  bool Refusee();
  // A bad answer (unreadable, wrong length or sum). False when it ended the
  // exchange.
  bool Mauvaise();
  // Refused answers count from 0 again.
  void Oublie_refus() { refus_ = 0; }
  // Refused answers counted so far (the failing one included).
  int Refus() const { return refus_; }
  void Regle_refus(int n) { refus_ = n; }
  int Renvois() const { return renvois_; }
  void Regle_renvois(int n) { renvois_ = n; }
  // The link was lost: every timer stops, Echoue(Liaison_perdue).
  void Coupee();
  // Every timer stops; nothing more happens until the next send.
  void Arrete();

  bool En_cours() const;
  bool Lecture_armee() const { return lecture_->Actif(); }
  bool Renvoi_arme() const { return renvoi_->Actif(); }
  bool Delai_arme() const { return delai_->Actif(); }
  bool Envoi_arme() const { return envoi_->Actif(); }
  // Periods last armed (ms).
  int Periode_lecture() const { return lecture_->Periode(); }
  int Periode_renvoi() const { return renvoi_->Periode(); }

  // The timers' own handlers, also for replays that tick them by hand.
  void Tic_lecture();
  void Tic_renvoi();
  void Tic_delai();
  void Tic_envoi();

 private:
  void Arme_apres_envoi(int lecture_ms);
  void Echec(Issue_echange i);

  Regles_echange regles_;
  Appels_echange appels_;
  std::unique_ptr<Minuteur> lecture_;
  std::unique_ptr<Minuteur> renvoi_;
  std::unique_ptr<Minuteur> delai_;
  std::unique_ptr<Minuteur> envoi_;
  int refus_ = 0;
  int mauvaises_ = 0;
  int renvois_ = 0;
  bool apres_refus_ = false;
};
