// Small telephony layer over Hayes-compatible data modems on a serial device
// (the devices of Modems.h): open a line, place one call, report the call's
// states, hand the device over as the data port once connected, drop the
// call and close the line.
//
// Result codes and call states: after "ATD" the dial is under way
// (dialling, then proceeding); "CONNECT..." connected, the device is then
// the data port; "BUSY" busy; "NO CARRIER", "NO ANSWER", "NO DIALTONE"
// disconnected, and "NO CARRIER" in the data stream when the far end hangs
// up; "ERROR" to the dial, or no result at all within Delai_appel_ms, idle.
// A device that vanishes reports the line removed. A pseudo-terminal has no
// DTR, so the call is always dropped with the escape "+++" between two
// silences, then "ATH".
//
// States are delivered from the event loop, like a line callback; a dropped
// call reports nothing more. The waits of the layer (answer to a command,
// guard times) run the event loop without user input; the guard times and
// the dial's delay scale like the timers (Minuterie::Echelle).
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/Modems.h"

class QSerialPort;
class Minuterie;

class Telephonie : public QObject {
  Q_OBJECT
 public:
  enum class Etat_appel {
    Repos,  // idle
    Offre,
    Accepte,
    Tonalite,
    Numerotation,
    Sonnerie_distante,
    Occupe,
    Info_speciale,
    Connecte,
    Progression,  // proceeding
    Attente,      // on hold
    Conference,
    Attente_conference,
    Attente_transfert,
    Deconnecte,
    Inconnu,
  };
  enum class Etat_ligne {
    Ouverte,
    Nb_appels,
    Signal,
    Verrou,
    Capacites,
    Configuration,
    Traduction,
    Completion_annulee,
    Retiree,
    Sonnerie,
    Autre,
  };

  static constexpr int Delai_reponse_ms = 2000;      // answer to a command
  static constexpr int Garde_echappement_ms = 1000;  // silence around "+++"
  static constexpr int Delai_appel_ms = 90000;       // dial to its result

  explicit Telephonie(QObject* parent = nullptr);
  ~Telephonie() override;

  // Takes the list of devices; false when there is none.
  bool Initialise();
  int Nb_peripheriques() const { return int(peripheriques_.size()); }
  // Closes the line and forgets the devices.
  void Arrete();

  // Opens device `id` and checks that the modem answers "AT" with "OK".
  // False when the device is not listed, cannot be opened or stays silent.
  bool Ouvre_ligne(int id);
  bool Ligne_ouverte() const;
  // Dials `numero` (digits; "-" waits for a dial tone, "+" pauses; anything
  // else is left out). False at once when the line is not free, when
  // nothing is left to dial or when the modem cannot be written to;
  // otherwise Reponse() and the call's states follow.
  bool Appelle(const QString& numero);
  // The call is connected: the device carries the data.
  bool Connecte() const;
  // Data port, while connected. Writes fail once the call is over.
  bool Ecrit_donnees(const uint8_t* octets, int n);
  int Lit_donnees(uint8_t* dest, int max);
  qint64 Donnees_en_attente();
  void Vide_donnees();
  // Drops the call, if any, and waits (bounded) for the modem to go on hook.
  void Raccroche();
  // Drops the call and closes the device.
  void Ferme_ligne();

  // What "ATD" is followed by for a number: digits, "W" for "-", "," for
  // "+".
  static QByteArray Chaine_numerotation(const QString& numero);

 signals:
  void Etat_appel_change(Telephonie::Etat_appel etat);
  void Etat_ligne_change(Telephonie::Etat_ligne etat);
  // The dial request was taken.
  void Reponse();
  // Data bytes arrived while connected.
  void Donnees_recues();

 private:
  enum class Mode { Fermee, Commande, Numerotation, Donnees };

  void Lit_port();
  void Traite(const QByteArray& recu);
  void Traite_donnees(QByteArray recu);
  void Traite_resultat(const QByteArray& ligne);
  void Erreur_port(int erreur);
  void Fin_delai_appel();
  bool Ecrit(const QByteArray& octets);
  // Sends a command and waits for "OK" (true) or "ERROR"/nothing (false).
  bool Ordre(const QByteArray& commande);
  // Runs the event loop until `fini` holds or `ms` passed.
  bool Attend(int ms, const std::function<bool()>& fini);
  void Signale(Etat_appel e);
  void Signale_ligne(Etat_ligne e);
  void Signale_reponse();

  QList<Ligne_modem> peripheriques_;
  QSerialPort* port_ = nullptr;
  Minuterie* delai_appel_;
  Mode mode_ = Mode::Fermee;
  QByteArray ligne_;
  QList<QByteArray> resultats_;
  QByteArray donnees_;
  QByteArray queue_;  // last data bytes, to find "NO CARRIER" across reads
  bool saute_lf_ = false;
  int appel_ = 0;      // generation of the call: states of an older one are dropped
  int ouverture_ = 0;  // generation of the line
  bool occupe_ = false;
};
