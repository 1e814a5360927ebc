// The telephone modem of the connection dialog: the modem's line opened,
// Tel_appel dialled and waited for while the windows keep running, the data
// port handed to the frame layer, the double call (call, hang up, wait, call
// again) and the hang-up. It runs over the telephony layer of
// platform/Telephonie.h and is installed in the exchange with
// Installe_modem_telephonique(). The opening and the dial wait taking user
// input (Annuler ends them); the hang-up goes on by itself and tells the
// exchange when it is over, so nothing waits for it.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>

#include "link/Session_comm.h"
#include "platform/Telephonie.h"

class Minuterie;
class Transport_modem;

class Liaison_modem_at : public QObject, public Liaison_modem {
  Q_OBJECT
 public:
  static Liaison_modem_at& Instance();
  ~Liaison_modem_at() override;

  // Wait between the drop of the first call and the second call.
  static constexpr int Attente_second_appel_ms = 20000;

  bool Ouvre_modem(Session_comm& s) override;
  int Appel_modem(Session_comm& s) override;
  void Liberation_exploitation(Session_comm& s) override;
  void Raccroche(Session_comm& s) override;
  void Double_appel(Session_comm& s) override;
  void Reinitialise() override;
  bool Appel_en_cours() const override { return attente_appel_; }
  bool Raccrochage_en_cours() const override { return raccrochage_ && signale_; }
  void Interrompt_raccrochage() override;

  // Texts of a call's end while it is dialled; empty for none.
  static QString Texte_fin_appel(Telephonie::Cause c);

  // Drains the input, then writes n bytes of Tampon_emission on the data
  // port and waits for them to leave.
  void Ecrit_modem(int n);

  Telephonie& Ligne() { return tel_; }

  // Modem flags.
  uint8_t Port_modem_pret = 0;    // the data port of the call was obtained
  uint8_t Appel_actif = 1;        // the call is alive
  uint8_t Reponse_ligne = 0;      // the dial request was answered
  uint8_t Appel_progression = 0;  // the call reached the proceeding state

 private:
  Liaison_modem_at();
  // Line callback: texts of the call and line states, and the flags.
  void Rappel_ligne(Telephonie::Etat_appel etat, Telephonie::Cause cause);
  // The dial's outcome, named in the dialog and kept in the status bar.
  void Issue_appel(Telephonie::Cause cause);
  void Rappel_ligne_peripherique(Telephonie::Etat_ligne etat);
  // On connection: the data port.
  void Startup();
  // The frame layer loses the data port; the call is dropped and the line
  // closed in the background. `signale`: the exchange hears of its end
  // (Session_comm::Fin_raccrochage); not for the double call's first call.
  void Libere_ligne(bool signale);
  void Ligne_fermee(bool raccroche);

  Telephonie tel_;
  QPointer<Transport_modem> donnees_;
  Minuterie* compte_appel_;
  int secondes_appel_ = 0;
  bool attente_appel_ = false;
  bool raccrochage_ = false;
  bool signale_ = false;
  bool interrompu_ = false;
};

// Makes the telephone choice of the connection dialog use the modem.
void Installe_modem_telephonique();
