// Replays a byte stream from the central unit into the connection dialog's
// exchange (Session_comm), through the real link layer: a transport that
// hands out what the input gives, in the pieces the input chooses, with
// ticks of the exchange's timers in between.
//
// Input: 4 header bytes, then operations.
//   0: action (0-2: transmission, acquisition, engagement), bit 2 login
//      pending, bit 3 second half, bit 4 live supervision after acquisition
//   1-2: Num_trame (little-endian, modulo 258, brought within what a send
//        leaves)
//   3: Nb_erreurs (modulo 6)
// Each operation is one byte o: o % 8 below 5 feeds the next (o >> 3) + 1
// bytes of the input and signals their arrival; 5 ticks the exchange's
// resend, 6 its reading, 7 its time-out (o & 8) or Timer_fin_comm.
#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>

#include "Harnais.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "link/Session_comm.h"
#include "link/Trame.h"
#include "link/Transport.h"
#include "platform/Minuterie.h"

namespace fuzz {

class Transport_rejeu : public Transport {
 public:
  QByteArray attente;
  Type_liaison_t Type() const override { return Type_liaison_t::Serie; }
  bool Ouvert() const override { return true; }
  bool Ecrit(const uint8_t*, int) override { return true; }
  int Lit(uint8_t* dest, int max) override {
    const int n = std::min<int>(max, int(attente.size()));
    if (n <= 0) return 0;
    std::memcpy(dest, attente.constData(), size_t(n));
    attente.remove(0, n);
    return n;
  }
  qint64 En_attente() const override { return attente.size(); }
  void Vide() override { attente.clear(); }
  void Ferme() override {}
};

// The dialog's side, reduced to what the exchange asks of it.
class Vue_rejeu : public Vue_liaison {
 public:
  int resultat = -1;
  void Ecrit_info_comm(const QString&) override {}
  void Ajoute_info_comm(const QString&) override {}
  void Affiche_octets_recus(int) override {}
  void Affiche_octets_envoyes(int) override {}
  void Affiche_erreurs(int) override {}
  void Erreurs_en_rouge() override {}
  void Affiche_progression(int) override {}
  void Active_connexion(bool) override {}
  bool Double_appel_choisi() const override { return false; }
  bool Est_visible() const override { return false; }
  void Termine(int r) override { resultat = r; }
};

inline void Arrete_minuteries(Session_comm& s) {
  s.Arrete_echange();
  for (Minuterie* t : {s.Timer_fin_comm, s.Timer_double_appel, s.Timer_compteurs})
    t->setEnabled(false);
}

// Returns the dialog's result (-1 while it stays open).
inline int Rejeu_liaison(const uint8_t* donnees, size_t taille) {
  Lecteur in(donnees, taille);
  Session_comm& s = Session_comm::Instance();
  s.Attache_vue(nullptr);
  Arrete_minuteries(s);
  Reinitialise_etat_liaison();
  s.Initialise();
  s.Progression(0);

  Vue_rejeu vue;
  auto& e = Etat_liaison;
  const uint8_t choix = in.octet();
  const int n = (in.octet() | in.octet() << 8) % 258;
  e.Nb_erreurs = in.octet() % 6;
  s.Echange_transfert().Regle_refus(e.Nb_erreurs);
  e.Action_liaison = Action_liaison_t(1 + choix % 4 % 3);
  const bool connexion = choix & 4;
  e.Seconde_moitie = (choix >> 3) & 1;
  e.Avec_exploitation = (choix >> 4) & 1;
  e.Dialogue_actif = 1;
  e.Type_liaison = Type_liaison_t::Serie;

  auto t = std::make_unique<Transport_rejeu>();
  Transport_rejeu* lien = t.get();
  Installe_transport(std::move(t));
  s.Attache_vue(&vue);
  Abonne_reception(&s);

  // The frame the answer replies to has just gone.
  bool parti;
  if (connexion && e.Action_liaison != Action_liaison_t::Exploitation) {
    e.Num_trame = 0;
    parti = Envoi_connexion(Code_config_1);
  } else if (e.Action_liaison == Action_liaison_t::Transmission) {
    e.Num_trame = std::clamp(n, 1, 256);
    const uint8_t vide[32] = {};
    parti = Envoi_trame(e.Seconde_moitie ? Code_config_2 : Code_config_1, uint8_t(e.Num_trame - 1),
                        32, vide);
  } else if (e.Action_liaison == Action_liaison_t::Acquisition) {
    e.Num_trame = std::max(n, 1);
    parti =
        Envoi_requete(e.Seconde_moitie ? Code_config_2 : Code_config_1, uint8_t(e.Num_trame - 1));
  } else {
    parti = Envoi_requete(Code_exploitation, 0);
  }
  if (parti) s.Trame_envoyee();

  while (!in.fini()) {
    const uint8_t o = in.octet();
    switch (o % 8) {
      case 5:
        s.Echange_transfert().Tic_renvoi();
        break;
      case 6:
        s.Echange_transfert().Tic_lecture();
        break;
      case 7:
        if (o & 8)
          s.Echange_transfert().Tic_delai();
        else
          emit s.Timer_fin_comm->timeout();
        break;
      default: {
        const uint8_t* p;
        const size_t k = in.morceau(size_t(o >> 3) + 1, &p);
        // The link may have been closed meanwhile: bytes then go nowhere.
        if (Transport_courant() == lien) {
          lien->attente.append(reinterpret_cast<const char*>(p), qsizetype(k));
          emit lien->Donnees_recues();
        }
        break;
      }
    }
  }

  s.Attache_vue(nullptr);
  Arrete_minuteries(s);
  Abonne_reception(nullptr);
  Ferme_transport();
  Libere_differes();
  return vue.resultat;
}

}  // namespace fuzz
