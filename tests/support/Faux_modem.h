// Fake telephone data modem for the modem tests, on a pseudo-terminal that
// the program opens as its modem device. It answers Hayes AT commands, on
// "ATD" gives the result the test scripted (after a delay), and once
// connected relays the bytes both ways to a fake central unit. The call ends
// on the escape "+++" (between two silences) followed by "ATH", on any
// character while dialling, or when the central unit drops the connection
// ("NO CARRIER"). Faults: answers late, escapes ignored, silence, the device
// unplugged. It runs on its own thread and logs what happens with the time.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class Fausse_centrale;

class Faux_modem {
 public:
  // What a dial ends with.
  enum class Issue {
    Connexion,        // "CONNECT 9600", then the fake central unit
    Occupe,           // "BUSY"
    Pas_de_porteuse,  // "NO CARRIER"
    Erreur,           // "ERROR"
    Pas_de_reponse,   // "NO ANSWER"
    Pas_de_tonalite,  // "NO DIALTONE"
    Sans_reponse,     // nothing: it rings until the call is dropped
  };

  // One entry of the log: "ATD<number>", "ATH", "AT..." (every command line),
  // "+++" (escape taken), "+++ ignoré", "abandon" (dial ended by a
  // character), "CONNECT", "BUSY", "NO CARRIER", "NO ANSWER", "NO DIALTONE",
  // "ERROR", "raccroche" (the call ended).
  struct Evenement {
    int64_t t_ns = 0;
    QString texte;
  };

  Faux_modem();
  ~Faux_modem();
  Faux_modem(const Faux_modem&) = delete;
  Faux_modem& operator=(const Faux_modem&) = delete;

  bool Ouvre();
  QString Chemin() const;
  // Where a connected call leads.
  void Relie(Fausse_centrale* centrale);
  // The result of the next dial, `delai_ms` after it; with none scripted a
  // dial connects at once.
  void Ajoute_appel(Issue issue, int delai_ms = 0);
  // Answers nothing at all.
  void Regle_muet(bool muet);
  // Silence needed before and after "+++" (20 ms unless set).
  void Regle_garde(int ms);
  // Every answer ("OK", results) comes this late.
  void Regle_retard(int ms);
  // The next `n` escapes are not taken: "+++" goes on as data.
  void Ignore_echappements(int n);
  // The device goes away, as an unplugged modem: the program's reads fail.
  void Debranche();

  std::vector<Evenement> Journal() const;
  // Time of the n-th (from 0) log entry starting with `debut`; -1 if none.
  int64_t Instant(const QString& debut, int n = 0) const;
  int Nb(const QString& debut) const;
  QStringList Numeros() const;  // numbers dialled, in order
  bool En_ligne() const;        // dialling or in a call
  bool En_donnees() const;      // relaying data

  static int64_t Maintenant_ns();

 private:
  using Horloge = std::chrono::steady_clock;
  enum class Mode { Repos, Numerotation, Donnees, Commande_en_ligne };

  void Boucle();
  void Reveille();
  void Entree(const char* octets, int n, Horloge::time_point t);
  void Commande(const QByteArray& ligne, Horloge::time_point t);
  void Resultat(Horloge::time_point t);
  void Fin_appel(Horloge::time_point t, const char* texte);
  void Relaie(const QByteArray& octets);
  void Repond(const QByteArray& resultat);
  void Ecrit_dues(Horloge::time_point t);
  void Note(Horloge::time_point t, const QString& texte);

  struct Script {
    Issue issue;
    int delai_ms;
  };

  mutable std::recursive_mutex verrou_;
  std::atomic<bool> arret_{false};
  std::thread fil_;
  int fd_maitre_ = -1;
  int fd_esclave_ = -1;
  int fd_relais_ = -1;
  int fd_reveil_ = -1;
  QString chemin_;
  Fausse_centrale* centrale_ = nullptr;
  std::deque<Script> scripts_;
  bool muet_ = false;
  bool echo_ = true;
  std::chrono::milliseconds garde_{20};
  std::chrono::milliseconds retard_{0};
  int echappements_ignores_ = 0;
  // Answers waiting for their time.
  std::deque<std::pair<Horloge::time_point, QByteArray>> dues_;

  Mode mode_ = Mode::Repos;
  QByteArray ligne_;
  Issue issue_ = Issue::Connexion;
  Horloge::time_point echeance_{};
  bool echeance_armee_ = false;
  Horloge::time_point derniere_entree_{};
  QByteArray plus_;
  Horloge::time_point t_plus_{};
  std::vector<Evenement> journal_;
  QStringList numeros_;
};
