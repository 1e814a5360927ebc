// The telephone modem of the connection dialog: the modem's line opened,
// Tel_appel dialled and waited for while the windows keep running, the data
// port handed to the frame layer, the double call (call, hang up, wait, call
// again) and the hang-up. It runs over the telephony layer of
// platform/Telephonie.h and is installed in the exchange with
// Installe_modem_telephonique().
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>

#include "link/Session_comm.h"
#include "platform/Telephonie.h"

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
  void Rappel_ligne(Telephonie::Etat_appel etat);
  void Rappel_ligne_peripherique(Telephonie::Etat_ligne etat);
  // On connection: the data port.
  void Startup();
  // Drops the call, closes the line and the data port, shuts the layer down.
  void Libere_ligne();

  Telephonie tel_;
  QPointer<Transport_modem> donnees_;
  bool liberation_ligne_ = false;
};

// Makes the telephone choice of the connection dialog use the modem.
void Installe_modem_telephonique();
