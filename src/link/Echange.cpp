/*
 * Builds the two rule sets used by the link and implements the exchange machine on four timers
 * taken from a Source_temps: periodic reading, a one-shot resend, a one-shot time-out and a
 * periodic next-request timer. Each user report arms or stops some of these timers and updates the
 * refusal, bad-answer and resend counters. Each timer tick calls back into Appels_echange. Every
 * failure goes through Echec, which stops all timers before calling Echoue.
 */
#include "link/Echange.h"

#include <utility>

Regles_echange Regles_transfert() {
  Regles_echange r;
  r.Lecture_ms = 10;
  r.Lecture_renvoi_ms = 10;
  r.Renvoi_silence_ms = 2000;
  r.Renvoi_refus_ms = 1000;
  r.Delai_ms = 5000;
  r.Delai_par_renvoi = true;
  r.Renvois_armant_delai = 30;
  r.Refus_toleres = 5;
  // -1 routes each bad answer through Refusee, so bad and refused answers share the one tolerance
  // of five.
  r.Mauvaises_tolerees = -1;
  r.Periode_envoi_ms = 0;
  return r;
}

Regles_echange Regles_scrutation(bool modem) {
  Regles_echange r;
  r.Lecture_ms = 10;
  r.Lecture_renvoi_ms = 500;
  r.Renvoi_silence_ms = 0;
  r.Renvoi_refus_ms = 1;
  r.Delai_ms = modem ? 12000 : 5000;
  r.Delai_par_renvoi = false;
  // renvois_ can never reach INT_MAX, so every send re-arms the time-out.
  r.Renvois_armant_delai = INT_MAX;
  r.Refus_toleres = 5;
  r.Mauvaises_tolerees = 5;
  r.Periode_envoi_ms = modem ? 400 : 200;
  return r;
}

Echange::Echange(Source_temps& h, const Regles_echange& r, Appels_echange a)
    : regles_(r), appels_(std::move(a)) {
  using Mode = Source_temps::Mode;
  // The callbacks capture this; the timers are owned by the Echange through unique_ptr.
  lecture_ = h.Cree_minuteur(Mode::Periodique, [this] { Tic_lecture(); });
  renvoi_ = h.Cree_minuteur(Mode::Unique, [this] { Tic_renvoi(); });
  delai_ = h.Cree_minuteur(Mode::Unique, [this] { Tic_delai(); });
  envoi_ = h.Cree_minuteur(Mode::Periodique, [this] { Tic_envoi(); });
}

Echange::~Echange() = default;

void Echange::Arme_apres_envoi(int lecture_ms) {
  lecture_->Arme(lecture_ms);
  // With Renvoi_silence_ms at 0, a resend left armed, for example by a refusal, is stopped rather
  // than left pending.
  if (regles_.Renvoi_silence_ms > 0)
    renvoi_->Arme(regles_.Renvoi_silence_ms);
  else
    renvoi_->Arrete();
}

void Echange::Envoye() {
  envoi_->Arrete();
  Arme_apres_envoi(regles_.Lecture_ms);
  // With Renvois_armant_delai at 30, sends re-arm the time-out while renvois_ is 0 to 29; from 30
  // on, the last armed time-out is left to run out.
  if (renvois_ < regles_.Renvois_armant_delai) delai_->Arme(regles_.Delai_ms);
}

void Echange::Renvoye() {
  Arme_apres_envoi(regles_.Lecture_renvoi_ms);
  if (regles_.Delai_par_renvoi && renvois_ < regles_.Renvois_armant_delai)
    delai_->Arme(regles_.Delai_ms);
}

void Echange::Prise() {
  renvois_ = 0;
  mauvaises_ = 0;
  // refus_ is kept here, so refusals count across the whole transfer until Oublie_refus.
  apres_refus_ = false;
}

void Echange::Suivante() {
  lecture_->Arrete();
  envoi_->Arrete();
  // envoi_ is periodic: if the user sends nothing on a tick, it fires again one period later,
  // until Envoye stops it.
  if (regles_.Periode_envoi_ms > 0) envoi_->Arme(regles_.Periode_envoi_ms);
}

void Echange::Demarre() {
  envoi_->Arrete();
  renvoi_->Arrete();
  delai_->Arrete();
  if (regles_.Periode_envoi_ms > 0) envoi_->Arme(regles_.Periode_envoi_ms);
  // Unlike Envoye, this arms the time-out whatever renvois_ is.
  delai_->Arme(regles_.Delai_ms);
}

bool Echange::Refusee() {
  // The count is checked before it is raised: with Refus_toleres at 5, refusals 1 to 5 return
  // true, and the 6th raises refus_ to 6 and fails.
  if (refus_ >= regles_.Refus_toleres) {
    ++refus_;
    Echec(Issue_echange::Trop_de_refus);
    return false;
  }
  ++refus_;
  apres_refus_ = true;
  // The resend is delayed; when it fires, Tic_renvoi tells Renvoie that it follows a refusal.
  if (regles_.Renvoi_refus_ms > 0) renvoi_->Arme(regles_.Renvoi_refus_ms);
  return true;
}

bool Echange::Mauvaise() {
  if (regles_.Mauvaises_tolerees < 0) return Refusee();
  // The count is raised before it is compared: with 5 tolerated, the 6th bad answer in a row
  // fails, and Prise resets the count to 0.
  if (++mauvaises_ > regles_.Mauvaises_tolerees) {
    Echec(Issue_echange::Trop_de_mauvaises);
    return false;
  }
  if (appels_.Demande_repetition) appels_.Demande_repetition();
  return true;
}

void Echange::Coupee() { Echec(Issue_echange::Liaison_perdue); }

void Echange::Arrete() {
  lecture_->Arrete();
  renvoi_->Arrete();
  delai_->Arrete();
  envoi_->Arrete();
}

bool Echange::En_cours() const {
  // True while any timer runs; Echec and Arrete both make it false.
  return lecture_->Actif() || renvoi_->Actif() || delai_->Actif() || envoi_->Actif();
}

void Echange::Echec(Issue_echange i) {
  Arrete();
  if (appels_.Echoue) appels_.Echoue(i);
}

void Echange::Tic_lecture() {
  if (appels_.Lire) appels_.Lire();
}

void Echange::Tic_renvoi() {
  // The timer is stopped before the callback, so a resend re-armed inside Renvoie through Renvoye
  // is not cancelled afterwards.
  renvoi_->Arrete();
  ++renvois_;
  const bool apres = apres_refus_;
  // The flag is cleared before the callback, so a refusal reported during Renvoie keeps its flag
  // for the next resend.
  apres_refus_ = false;
  if (appels_.Renvoie) appels_.Renvoie(renvois_, apres);
}

void Echange::Tic_delai() { Echec(Issue_echange::Delai_depasse); }

void Echange::Tic_envoi() {
  if (appels_.Envoie_suivante) appels_.Envoie_suivante();
}
