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
// Each end of a call comes with its cause. A device that vanishes ends the
// call under way, or reports the line removed when there is none. A pseudo-terminal has no DTR, so
// the call is always dropped with the escape "+++" between two silences, then "ATH".
//
// Nothing here waits: the opening ("AT", then the settings) and the
// hang-up (silence, "+++", silence, "ATH", then the device closed) are
// steps driven by the modem's answers and by timers, and report their end
// with a signal. States are delivered from the event loop, like a line
// callback; a dropped call reports nothing more. Every delay is a timer of
// the current clock (Minuterie).
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include "platform/Modems.h"

namespace es {
class Port_serie;
enum class Erreur_port;
}  // namespace es

class QTimer;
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
  // Why a call ended (with its Repos, Occupe or Deconnecte state).
  enum class Cause {
    Aucune,
    Occupe,             // BUSY
    Pas_de_reponse,     // NO ANSWER
    Pas_de_tonalite,    // NO DIALTONE
    Pas_de_porteuse,    // NO CARRIER (while dialling, or the far end hung up)
    Erreur,             // ERROR to the dial
    Delai,              // no result within Delai_appel_ms
    Peripherique_perdu  // the device went away
  };

  static constexpr int Delai_reponse_ms = 2000;      // answer to a command
  static constexpr int Garde_echappement_ms = 1000;  // silence around "+++"
  static constexpr int Delai_appel_ms = 90000;       // dial to its result

  explicit Telephonie(QObject* parent = nullptr);
  ~Telephonie() override;

  // Takes the list of devices; false when there is none.
  bool Initialise();
  int Nb_peripheriques() const { return int(peripheriques_.size()); }
  // Closes the line at once (no hang-up) and forgets the devices.
  void Arrete();

  // Opens device `id` and sends "AT". False at once when the device is not
  // listed or cannot be opened, or the line is still closing (Raison_echec
  // says why); otherwise Ligne_prete follows: true when the modem answered
  // "OK", false (the device closed again) when it did not.
  bool Ouvre_ligne(int id);
  QString Raison_echec() const { return raison_; }
  // The device is open (from Ouvre_ligne until it is closed).
  bool Ligne_ouverte() const;
  // Dials `numero` (digits; "-" waits for a dial tone, "+" pauses; anything
  // else is left out). False at once when the line is not ready, when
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
  // Drops the call, if any, then closes the device; Ligne_fermee follows,
  // also when there was nothing to do.
  void Ferme_ligne();
  bool Fermeture_en_cours() const { return etape_ >= Etape::Fin_numerotation; }
  // Closes the device now, a hang-up under way included (Ligne_fermee
  // follows only for that one, not confirmed).
  void Coupe();

  // What "ATD" is followed by for a number: digits, "W" for "-", "," for
  // "+"; empty when the number has no digit.
  static QByteArray Chaine_numerotation(const QString& numero);

 signals:
  void Etat_appel_change(Telephonie::Etat_appel etat, Telephonie::Cause cause);
  void Etat_ligne_change(Telephonie::Etat_ligne etat);
  // The dial request was taken.
  void Reponse();
  // Data bytes arrived while connected.
  void Donnees_recues();
  // The opening ended: the modem answered "OK", or not.
  void Ligne_prete(bool ok);
  // The device is closed after Ferme_ligne; `raccroche`: the modem
  // confirmed the end of the call (or there was none).
  void Ligne_fermee(bool raccroche);

 private:
  enum class Mode { Fermee, Commande, Numerotation, Donnees };
  // The step under way, each waiting for an answer or a timer.
  enum class Etape {
    Aucune,
    Attente_ok,        // "AT" of the opening
    Reglages,          // "ATE0V1Q0X4" of the opening
    Fin_numerotation,  // a character ended the dial, its result awaited
    Silence_avant,     // guard before "+++"
    Echappement,       // "+++" sent, "OK" awaited
    Raccrochage,       // "ATH" sent, its result awaited
  };

  void Lit_port();
  void Traite(const QByteArray& recu);
  void Traite_donnees(QByteArray recu);
  void Traite_resultat(const QByteArray& ligne);
  void Peripherique_en_erreur(es::Erreur_port erreur);
  void Fin_delai_appel();
  bool Ecrit(const QByteArray& octets);
  // The step's answer (a result line) or its time running out (empty).
  void Suite(const QByteArray& resultat);
  void Passe(Etape e, int delai_ms);
  void Echappe();
  void Envoie_ath();
  void Fin_ouverture(bool ok);
  void Fin_fermeture(bool raccroche);
  // Closes the device and clears the line's state.
  void Ferme_peripherique();
  void Signale(Etat_appel e, Cause c = Cause::Aucune);
  void Signale_ligne(Etat_ligne e);
  void Signale_reponse();

  QList<Ligne_modem> peripheriques_;
  es::Port_serie* port_ = nullptr;
  QString chemin_;
  QString raison_;
  Minuterie* delai_appel_;
  Minuterie* delai_etape_;
  Mode mode_ = Mode::Fermee;
  Etape etape_ = Etape::Aucune;
  int essais_echappement_ = 0;
  bool raccroche_ = true;  // the hang-up under way was confirmed so far
  QByteArray ligne_;
  QByteArray donnees_;
  QByteArray queue_;  // last data bytes, to find "NO CARRIER" across reads
  bool saute_lf_ = false;
  int appel_ = 0;      // generation of the call: states of an older one are dropped
  int ouverture_ = 0;  // generation of the line
};
