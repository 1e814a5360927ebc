// Answers the discovery query on loopback, as the Ethernet modules of several
// central units would: each query gets `nb_reponses` answers, each from its
// own loopback address (127.0.0.10, 127.0.0.11, ...). Its own thread.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class Repondeur_decouverte {
 public:
  explicit Repondeur_decouverte(int nb_reponses);
  ~Repondeur_decouverte();
  Repondeur_decouverte(const Repondeur_decouverte&) = delete;
  Repondeur_decouverte& operator=(const Repondeur_decouverte&) = delete;

  bool Pret() const { return fd_ >= 0; }
  uint16_t Port() const { return port_; }  // on 127.0.0.1
  int Nb_requetes() const;
  // Queries whose answers are all sent.
  int Nb_servies() const;
  QByteArray Derniere_requete() const;
  // Source addresses of the answers, in the order they are sent.
  QStringList Adresses() const;

 private:
  void Boucle();
  int fd_ = -1;
  int fd_reveil_ = -1;
  uint16_t port_ = 0;
  std::vector<int> sources_;
  QStringList adresses_;
  std::atomic<bool> arret_{false};
  mutable std::mutex verrou_;
  int nb_requetes_ = 0;
  int nb_servies_ = 0;
  QByteArray derniere_;
  std::thread fil_;
};
