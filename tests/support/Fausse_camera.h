// Fake HTTP network camera for the tests and benchmarks. It listens on
// loopback addresses (127.0.0.1, 127.0.0.2...) on ports the system picks and
// serves on its own thread, answering each request from a script: a JPEG
// still, any status and body, a redirect, silence, a slow or cut answer, a
// huge Content-Length. It can ask for Basic or Digest credentials first, and
// records every request. No test framework here: bench/ uses it too.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class Fausse_camera {
 public:
  struct Reponse {
    enum class Genre {
      Corps,            // status, headers, whole body
      Silence,          // nothing, the connection stays open
      Fermeture,        // the connection closed without an answer
      Corps_coupe,      // the first `coupe` bytes of the body, then closed
      Longueur_enorme,  // Content-Length of 1 TB, `coupe` bytes, then silence
      Sans_longueur,    // no Content-Length: the body, then closed
      Brute,            // the body alone, no status nor header, then closed
    };
    Genre genre = Genre::Corps;
    int statut = 200;
    QByteArray corps;
    QByteArray type = "image/jpeg";
    QByteArray location;  // sent as Location when not empty
    QByteArray entetes;   // further header lines, each ending with CR LF
    int coupe = 0;
    int delai_ms = 0;       // before the first byte
    int paquets = 1;        // the answer in this many pieces...
    int intervalle_ms = 0;  // ...this far apart

    static Reponse Image(const QByteArray& jpeg);
    static Reponse Statut(int statut, const QByteArray& corps = "erreur",
                          const QByteArray& type = "text/plain");
    static Reponse Redirection(const QByteArray& vers);
    static Reponse Muette();
    static Reponse Fermee();
    static Reponse Coupee(const QByteArray& jpeg, int premiers);
    static Reponse Enorme();
    static Reponse Non_bornee(const QByteArray& corps);
    // `octets` as they are, in place of an HTTP answer.
    static Reponse Brute(const QByteArray& octets);
    // This answer `delai_ms` late, then in `paquets` pieces `intervalle_ms` apart.
    Reponse Lente(int delai, int nb_paquets = 1, int intervalle = 0) const;
  };

  // What a request was. Credentials are never kept: only the scheme the
  // request used and whether they were the right ones.
  struct Requete {
    QString adresse_locale;  // where it arrived
    uint16_t port_local = 0;
    QString chemin;
    QString requete;  // query, without "?"
    QString schema;   // "Basic", "Digest" or empty
    bool identifiants_corrects = false;
  };

  enum class Schema { Aucun, Basic, Digest };

  Fausse_camera();
  ~Fausse_camera();
  Fausse_camera(const Fausse_camera&) = delete;
  Fausse_camera& operator=(const Fausse_camera&) = delete;

  // Listens on `adresse` on a port the system picks; 0 on failure. Can be
  // called for several addresses.
  uint16_t Ecoute(const char* adresse = "127.0.0.1");

  // Answer given when no scripted answer waits (a 320 x 240 still at first).
  void Regle_defaut(const Reponse& r);
  // Closes the connections held by a Muette answer (the client sees the
  // camera go away); later requests get their answers as usual.
  void Ferme_muettes();
  // The next `fois` requests get `r`; scripted answers go in order.
  void Ajoute(const Reponse& r, int fois = 1);
  // Requests without the right credentials get a 401 with this scheme's
  // challenge (they consume no scripted answer); Aucun stops asking.
  void Exige(Schema s, const QString& utilisateur, const QString& mot_de_passe);

  std::vector<Requete> Requetes() const;
  int Nb_requetes() const;
  int Nb_connexions() const;
  // Pieces of answers written so far (an answer sent slowly is in several).
  int Nb_envois() const { return nb_envois_; }
  // Requests whose path (query excluded) is `chemin`.
  int Nb_requetes(const QString& chemin) const;
  void Oublie_requetes();

 private:
  using Horloge = std::chrono::steady_clock;
  struct Sortie {
    Horloge::time_point t;
    QByteArray octets;
    bool fermer = false;
  };
  struct Connexion {
    int fd = -1;
    QString adresse;
    uint16_t port = 0;
    QByteArray entree;
    std::deque<Sortie> sorties;
    bool muette = false;
    bool silence = false;  // held by a Muette answer
  };

  void Boucle();
  void Reveille();
  void Accepte(int fd_ecoute);
  bool Lit(Connexion& c);
  void Traite(Connexion& c, Horloge::time_point maintenant);
  bool Ecrit_sorties(Connexion& c, Horloge::time_point maintenant);
  void Repond(Connexion& c, const Reponse& r, Horloge::time_point maintenant);
  bool Verifie(const QByteArray& autorisation, const QByteArray& methode, QString* schema) const;
  QByteArray Defi() const;

  mutable std::mutex verrou_;
  std::vector<int> ecoutes_;
  std::map<int, Connexion> connexions_;  // by descriptor, loop thread only
  std::deque<std::pair<Reponse, int>> script_;
  Reponse defaut_;
  Schema schema_ = Schema::Aucun;
  QString utilisateur_;
  QString mot_de_passe_;
  QByteArray nonce_;
  std::vector<Requete> requetes_;
  int nb_connexions_ = 0;
  int fd_reveil_ = -1;
  std::atomic<int> nb_envois_{0};
  std::atomic<bool> arret_{false};
  std::atomic<bool> ferme_muettes_{false};
  std::thread fil_;
};
