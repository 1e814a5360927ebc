// Fake central unit for the link tests and benchmarks. It speaks the
// central's side of the protocol on its own thread, over a loopback TCP port
// it picks, a pseudo-terminal, or any connected stream it is given: login
// with its access code, the 448 frames of transmission and acquisition, the
// engagement, and live requests through a virtual the live tests fill. It
// keeps its own 14336-byte image (448 frames of 32 bytes), logs every
// exchange with its time, and injects faults scripted per frame. No test
// framework here: bench/ uses it too.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class Fausse_centrale {
 public:
  static constexpr int Taille_image = 448 * 32;

  // What a frame received is, for the fault scripts.
  enum class Phase { Toute, Connexion, Transmission, Acquisition, Exploitation };

  // Which frames a fault applies to; -1 is any.
  struct Cible {
    Phase phase = Phase::Toute;
    int code = -1;
    int sous_code = -1;
    // Frame 1 to 448 of a transfer: 0x01 / n-1 up to 256, then 0x21 / n-257.
    static Cible Trame(Phase p, int numero);
  };

  struct Defaut {
    enum class Genre {
      Silence,            // no answer
      Retard,             // the answer `ms` later
      Mauvaise_somme,     // last byte of the answer frame off by one
      Mauvaise_longueur,  // answer frame rebuilt with length byte `valeur`
      Mauvais_code,       // code byte replaced by `valeur`
      Mauvais_sous_code,  // sub-code plus one
      Coupee,             // `valeur` bytes, then the rest `ms` later
      Parasites,          // `valeur` bytes of garbage instead
      Coupure,            // the connection is dropped instead
      Octet,              // the single byte `valeur` instead
    };
    Genre genre = Genre::Silence;
    int valeur = 0;
    int ms = 0;
    static Defaut Silence() { return {Genre::Silence}; }
    static Defaut Retard(int ms) { return {Genre::Retard, 0, ms}; }
    static Defaut Mauvaise_somme() { return {Genre::Mauvaise_somme}; }
    static Defaut Mauvaise_longueur(int l) { return {Genre::Mauvaise_longueur, l}; }
    static Defaut Mauvais_code(int code) { return {Genre::Mauvais_code, code}; }
    static Defaut Mauvais_sous_code() { return {Genre::Mauvais_sous_code}; }
    static Defaut Coupee(int premiers, int ms) { return {Genre::Coupee, premiers, ms}; }
    static Defaut Parasites(int n) { return {Genre::Parasites, n}; }
    static Defaut Coupure() { return {Genre::Coupure}; }
    static Defaut Octet(uint8_t b) { return {Genre::Octet, b}; }
  };

  // One entry of the log: bytes received (a frame or a single byte, once
  // whole; the time they were there to read) or written (the time just
  // before the write), with the time of the steady clock in nanoseconds.
  struct Echange {
    bool recu = true;
    int64_t t_ns = 0;
    QByteArray octets;
    bool valide = true;  // received: length and sum right
  };

  Fausse_centrale();
  virtual ~Fausse_centrale();
  Fausse_centrale(const Fausse_centrale&) = delete;
  Fausse_centrale& operator=(const Fausse_centrale&) = delete;

  // Listens on 127.0.0.1, on `port` or one the system picks (0); one client
  // at a time (a new one replaces the old). Listening again keeps the port.
  bool Ecoute_tcp(uint16_t port = 0);
  uint16_t Port() const;
  // A pseudo-terminal: the program opens Chemin_pty() as its serial port.
  bool Ouvre_pty();
  QString Chemin_pty() const;
  // Serves an already connected stream (a fake modem's relay); owns `fd`.
  void Attache(int fd);

  // Image, access code, line pacing.
  QByteArray Image() const;
  void Ecrit_image(const QByteArray& image);
  void Remplit_image(uint32_t graine);
  void Regle_code(const QString& cinq_chiffres);
  // Paces every byte, both ways, at this rate (0: no pacing).
  void Regle_debit(int bauds);

  // The next `fois` frames matching `cible` get `defaut`; rules are tried in
  // the order they were added.
  void Ajoute_defaut(const Cible& cible, const Defaut& defaut, int fois = 1);
  // Writes bytes unasked (a stop byte 0x0A, 0x0B, 0x0C...).
  void Envoie(const QByteArray& octets);
  // Drops the connection now.
  void Coupe();

  std::vector<Echange> Journal() const;
  // Frames received whole and valid, in order (single bytes included).
  std::vector<QByteArray> Recus() const;
  int Nb_connexions() const;
  bool Client_connecte() const;
  bool Session_ouverte() const;  // login accepted and not ended by 0x0A
  int Nb_fins() const;           // 0x0A bytes received
  // Nothing to read, nothing half read, nothing left to send: the fake
  // answers nothing more until the program writes.
  bool Au_repos() const;
  // The same for every fake alive.
  static bool Toutes_au_repos();

  static int64_t Maintenant_ns();
  // A whole frame: code, length, sub-code, data, sum.
  static QByteArray Trame(uint8_t code, uint8_t sous_code, const QByteArray& donnees);

 protected:
  // Answer to a live request (code 0x41); empty for no answer. Runs on the
  // fake's thread with its lock held: use the members below directly.
  // By default the plain state request (sub-code 0) gets block 1.
  virtual QByteArray Reponse_exploitation(const QByteArray& requete);

  QByteArray image_;
  QByteArray bloc_1_;
  // The last answer written, sent again when the program sends 0x04.
  QByteArray derniere_reponse_;
  mutable std::recursive_mutex verrou_;

 private:
  using Horloge = std::chrono::steady_clock;
  struct Sortie {
    Horloge::time_point t;
    QByteArray octets;
    bool coupure = false;
    QByteArray journal;  // logged when written (the whole part, on its last byte)
  };
  struct Regle {
    Cible cible;
    Defaut defaut;
    int restant;
  };

  void Boucle();
  void Reveille();
  void Ferme_client();
  void Nouveau_client(int fd);
  void Recoit();
  void Traite_entree(Horloge::time_point maintenant);
  void Traite_sorties(Horloge::time_point maintenant);
  void Traite_trame(const QByteArray& trame, Horloge::time_point t);
  void Repond(const QByteArray& octets, Horloge::time_point maintenant, int delai_ms = 0);
  void Journalise(bool recu, Horloge::time_point t, const QByteArray& octets, bool valide);
  Horloge::time_point Prochain_reveil(Horloge::time_point maintenant) const;

  int fd_ecoute_ = -1;
  int fd_client_ = -1;
  int fd_esclave_ = -1;
  int fd_reveil_ = -1;
  uint16_t port_ = 0;
  QString chemin_pty_;
  std::atomic<bool> arret_{false};
  std::thread fil_;

  uint8_t code_[3] = {0, 0, 0};
  int64_t duree_octet_ns_ = 0;
  QByteArray entree_;
  std::vector<Horloge::time_point> arrivees_;
  Horloge::time_point derniere_arrivee_{};
  std::deque<Sortie> sorties_;
  Horloge::time_point occupe_jusqu_a_{};
  bool session_ = false;
  QByteArray derniere_connexion_;
  std::vector<Regle> regles_;
  std::vector<Echange> journal_;
  int nb_connexions_ = 0;
  int nb_fins_ = 0;
  uint32_t alea_ = 12345;
};
