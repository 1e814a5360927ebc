#include "link/Moteur_scrutation.h"

#include <QDate>
#include <cstring>

#include "core/Config_centrale.h"
#include "link/Blocs_etat.h"
#include "link/Commandes.h"
#include "link/Enregistrement_radio.h"
#include "link/Etat_liaison.h"
#include "link/Journal_liaison.h"
#include "link/Trame.h"
#include "link/Transport.h"
#include "link/Vues_exploitation.h"
#include "platform/Minuterie.h"

namespace {

bool Par_modem() { return Etat_liaison.Mode_distant != 0; }

void Arme(Minuterie* t, int ms) {
  t->setInterval(ms);
  t->setEnabled(true);
}

void Arrete(Minuterie* t) { t->setEnabled(false); }

const uint8_t* Recu() { return Etat_liaison.Tampon_reception; }

// The answer in Tampon_reception is whole, its sum right and its length the
// one of its kind.
bool Reponse_valide() {
  const auto& e = Etat_liaison;
  const int l = Recu()[1];
  return e.Nb_recus > 2 && Recu()[0] == (Code_exploitation | Bit_reponse) &&
         l >= Longueur_min_trame && l <= Longueur_max_trame && e.Nb_recus == l &&
         Somme_trame(Recu(), l - 1) == Recu()[l - 1] && Longueur_exploitation_valide(Recu()[2], l);
}

// Sub-codes Decode_reponse takes.
bool Reponse_decodable(uint8_t s) {
  return (s >= 1 && s <= 5) || s == Sous_code_horloge || s == Sous_code_evenements;
}

bool Stocke_bloc(int b) { return blocs::Stocke(b, Recu() + 3, Recu()[1] - 4); }

Minuterie* Minuterie_nommee(QObject* parent, const char* nom, bool actif = false) {
  auto* t = new Minuterie(parent, 0, actif);
  t->setObjectName(QString::fromLatin1(nom));
  return t;
}

}  // namespace

Moteur_scrutation::Moteur_scrutation(QObject* parent) : QObject(parent) {
  Timer_envoi = Minuterie_nommee(this, "Timer_envoi");
  Timer_lect = Minuterie_nommee(this, "Timer_lect");
  Timer_erreur = Minuterie_nommee(this, "Timer_erreur");
  Timer_erreur_bis = Minuterie_nommee(this, "Timer_erreur_bis");
  Timer_fin_comm = Minuterie_nommee(this, "Timer_fin_comm", true);
  connect(Timer_envoi, &Minuterie::timeout, this, &Moteur_scrutation::Timer_envoiTimer);
  connect(Timer_lect, &Minuterie::timeout, this, &Moteur_scrutation::Timer_lectTimer);
  connect(Timer_erreur, &Minuterie::timeout, this, &Moteur_scrutation::Timer_erreurTimer);
  connect(Timer_erreur_bis, &Minuterie::timeout, this, &Moteur_scrutation::Timer_erreur_bisTimer);
  connect(Timer_fin_comm, &Minuterie::timeout, this, &Moteur_scrutation::Timer_fin_commTimer);
  Enregistre_moteur_exploitation(this);
}

Moteur_scrutation::~Moteur_scrutation() { Quitte(); }

Console_exploitation& Moteur_scrutation::Console() {
  static Console_exploitation muette;
  return Console_ ? *Console_ : muette;
}

void Moteur_scrutation::Quitte() {
  if (Moteur_exploitation_courant() == this) Enregistre_moteur_exploitation(nullptr);
  if (Recepteur_courant() == this) Abonne_reception(nullptr);
  for (Minuterie* t : {Timer_lect, Timer_envoi, Timer_erreur, Timer_erreur_bis}) {
    t->setInterval(0);
    t->setEnabled(false);
  }
  Timer_fin_comm->setInterval(0);
}

// --- Engagement and stop ---

void Moteur_scrutation::Engage() {
  auto& e = Etat_liaison;
  Animation = 0;
  Nb_refus = 0;
  e.Nb_erreurs = 0;
  Derniere_reponse = QTime();
  Console().Direct_engage();
  // Nothing posted before the engagement goes out.
  Vide_commandes();
  Abonne_reception(this);
  Relance_scrutation();
  Console().Active_controles_liaison(true);
}

void Moteur_scrutation::Relance_scrutation() {
  // The engagement answer was checked by the connection dialog.
  if (Reponse_valide()) Derniere_reponse = QTime::currentTime();
  if (Reponse_valide() && Reponse_decodable(Recu()[2])) Decode_reponse();
  Arrete(Timer_envoi);
  Arrete(Timer_erreur_bis);
  Arrete(Timer_erreur);
  Arme(Timer_envoi, Par_modem() ? Periode_envoi_modem_ms : Periode_envoi_ms);
  Arme(Timer_erreur, Par_modem() ? Delai_timeout_modem_ms : Delai_timeout_ms);
}

bool Moteur_scrutation::En_direct() const {
  return Etat_liaison.Action_liaison == Action_liaison_t::Exploitation || Timer_envoi->enMarche() ||
         Timer_lect->enMarche() || Timer_erreur->enMarche() || Timer_erreur_bis->enMarche();
}

void Moteur_scrutation::Arret_communication(const QString& texte) {
  auto& e = Etat_liaison;
  const bool engage = Timer_envoi->enMarche() || Timer_lect->enMarche() ||
                      Timer_erreur->enMarche() || Timer_erreur_bis->enMarche();
  Arrete(Timer_lect);
  Arrete(Timer_erreur);
  Arrete(Timer_erreur_bis);
  Arrete(Timer_envoi);
  Console().Tag_connexion(0);
  if (Recepteur_courant() == this) Abonne_reception(nullptr);
  Vide_commandes();
  switch (e.Type_liaison) {
    case Type_liaison_t::Serie:
      Console().Statut(texte);
      if (Transport_courant()) Envoi_octet(Octet_fin);
      Arme(Timer_fin_comm, Delai_fin_comm_ms);
      break;
    case Type_liaison_t::Modem:
      Console().Statut(texte);
      Libere_liaison();
      Arme(Timer_fin_comm, Delai_fin_comm_modem_ms);
      break;
    case Type_liaison_t::Tcp:
      Console().Statut(texte);
      // A failed send releases the link at once.
      if (Transport_courant()) Envoi_octet(Octet_fin);
      Arme(Timer_fin_comm, Delai_fin_comm_ms);
      break;
    default:
      // The link was lost under a running poll: end it on screen too.
      if (engage) {
        Console().Statut(texte);
        Arme(Timer_fin_comm, Delai_fin_comm_ms);
      }
      break;
  }
}

void Moteur_scrutation::Arret_imprevu(const QString& texte) {
  qCDebug(Journal_liaison, "exploitation arrêtée : %s", qPrintable(texte));
  Arret_communication(texte);
  Cause_arret = Note_issue_liaison(texte);
  Annonce_direct_interrompu(texte);
}

void Moteur_scrutation::Liaison_coupee() {
  if (Recepteur_courant() != this) return;
  // Nothing more can go over a lost port or socket, not even the stop
  // byte; a modem call is still hung up by the stop.
  if (Etat_liaison.Type_liaison != Type_liaison_t::Modem) Ferme_transport();
  Arret_imprevu(QStringLiteral("Arrêt de la communication (liaison perdue)"));
}

void Moteur_scrutation::Arret_manuel() {
  Console().Active_controles_liaison(false);
  Arme(Timer_fin_comm, Delai_fin_comm_ms);
}

bool Moteur_scrutation::Deconnexion_en_cours() const { return Timer_fin_comm->enMarche(); }

void Moteur_scrutation::Ferme_liaison() {
  auto& e = Etat_liaison;
  if (e.Dialogue_actif == 1) {
    if (e.Avec_exploitation == 1) Libere_liaison();
    return;
  }
  if (En_direct() && !Deconnexion_en_cours()) {
    e.Requete_en_attente = Requete_arret;
    Arret_communication(QStringLiteral("Arrêt manuel de la communication"));
    Console().Active_controles_liaison(false);
  }
  // The end timer goes with the engine's host: the end runs now.
  if (Deconnexion_en_cours() || Transport_courant()) Timer_fin_commTimer();
}

void Moteur_scrutation::Timer_fin_commTimer() {
  auto& e = Etat_liaison;
  if (e.Type_liaison == Type_liaison_t::Modem) Libere_dialogue_connexion();
  Ferme_transport();
  for (Minuterie* t : {Timer_lect, Timer_envoi, Timer_erreur}) {
    t->setInterval(0);
    t->setEnabled(false);
  }
  Timer_fin_comm->setInterval(0);
  if (Recepteur_courant() == this) Abonne_reception(nullptr);
  e.Type_liaison = Type_liaison_t::Fermee;
  e.Action_liaison = Action_liaison_t::Aucune;
  e.Num_trame = 0;
  e.Avec_exploitation = 0;
  Console().Statut(QStringLiteral("Déconnexion du système terminée"));
  Console().Tag_connexion(0);
  Console().Glyphe_connexion("IMG_COMM_REPOS");
}

void Moteur_scrutation::Timer_erreurTimer() {
  Arret_imprevu(QStringLiteral("Arrêt de la communication (Timeout)"));
}

// --- Sending ---

void Moteur_scrutation::Envoi_trame_exploitation(uint8_t code, uint8_t sous_code, int n,
                                                 const uint8_t* donnees, int mode) {
  Vide_reception();
  switch (mode) {
    case 1:
      Envoi_trame(code, sous_code, n, donnees);
      break;
    case 2:
      Envoi_requete(code, sous_code);
      break;
    default:
      Envoi_octet(Octet_repetition);
      break;
  }
  Arrete(Timer_envoi);
  Arrete(Timer_lect);
  Arrete(Timer_erreur_bis);
  Arrete(Timer_erreur);
  // A send that found the link lost has stopped the connection.
  if (!Transport_courant() || Deconnexion_en_cours()) return;
  Arme(Timer_lect, Periode_lecture_ms);
  Arme(Timer_erreur, Par_modem() ? Delai_timeout_modem_ms : Delai_timeout_ms);
}

void Moteur_scrutation::Timer_envoiTimer() {
  static const QString Textes[4] = {
      QStringLiteral("Exploitation en cours -"), QStringLiteral("Exploitation en cours \\"),
      QStringLiteral("Exploitation en cours |"), QStringLiteral("Exploitation en cours /")};
  Console().Glyphe_connexion(Animation & 1 ? "IMG_COMM_PC_OXLO" : "IMG_COMM_OXLO_PC");
  Console().Statut(Textes[Animation & 3]);
  ++Animation;

  auto& e = Etat_liaison;
  switch (Service_du_moment()) {
    case Service::Arret:
      Debut_trame();
      Vide_reception();
      Arret_communication(QStringLiteral("Arrêt manuel de la communication"));
      return;
    case Service::Memoire: {
      const uint8_t a = e.Acquittement_demande;
      if (a != 0) {
        e.Bloc_courant = (a & 0x80) && !(a & 0x40) ? 53 : (a & 0x40) ? 55 : 54;
        Envoi_trame_exploitation(Code_exploitation, uint8_t(Sous_code_memoire + e.Bloc_courant), 0,
                                 nullptr, 2);
      } else if (e.Bloc_courant >= 1 && e.Bloc_courant <= e.Dernier_bloc &&
                 e.Bloc_courant <= Nb_blocs_memoire) {
        Envoi_trame_exploitation(Code_exploitation, uint8_t(Sous_code_memoire + e.Bloc_courant), 0,
                                 nullptr, 2);
      } else {
        // The read is over; nothing goes on this tick.
        Fin_requete_memoire();
      }
      return;
    }
    case Service::Enregistrement: {
      const uint8_t genre = Genre_enregistrement_du();
      const bool valide = genre >= 1 && genre <= 6;
      const uint8_t arg = e.Arg_requete;
      Enregistrement_parti(valide);
      if (valide)
        Envoi_trame_exploitation(Code_exploitation, uint8_t(Requete_radio + genre), 1, &arg, 1);
      return;
    }
    case Service::Ordres:
      // One frame a tick, so that one answer is awaited at a time.
      if (e.Requete_en_attente & Requete_sorties) {
        e.Requete_en_attente &= uint8_t(~Requete_sorties);
        Envoi_sorties();
      } else if (e.Requete_en_attente & Requete_commandes) {
        e.Requete_en_attente &= uint8_t(~Requete_commandes);
        Envoi_commandes();
      } else {
        e.Requete_en_attente &= uint8_t(~Requete_horloge);
        Envoi_horloge();
      }
      return;
    case Service::Etat:
      Envoi_trame_exploitation(Code_exploitation, Sous_code_etat, 0, nullptr, 2);
      return;
  }
}

void Moteur_scrutation::Envoi_sorties() {
  uint8_t d[32] = {};
  Trame_sorties(d);
  Envoi_trame_exploitation(Code_exploitation, Sous_code_sorties, Donnees_sorties, d, 1);
}

void Moteur_scrutation::Envoi_commandes() {
  uint8_t d[32] = {};
  Trame_commandes(d);
  Envoi_trame_exploitation(Code_exploitation, Sous_code_commandes, Donnees_commandes, d, 1);
}

void Moteur_scrutation::Envoi_horloge() {
  uint8_t d[32] = {};
  QDate date;
  QTime heure;
  Console().Horloge_a_envoyer(date, heure);
  Trame_horloge(date, heure, d);
  Envoi_trame_exploitation(Code_exploitation, Sous_code_horloge, Donnees_horloge, d, 1);
}

// --- Receiving ---

void Moteur_scrutation::Donnees_recues() {
  if (Timer_lect->enMarche()) Timer_lectTimer();
}

void Moteur_scrutation::Timer_lectTimer() {
  if (Lecture_en_cours_) return;
  Lecture_en_cours_ = true;
  // Only new bytes are looked at: byte 0 keeps the last answer's first byte.
  if (Lit_reception() > 0) {
    switch (Recu()[0]) {
      case Reponse_repetition:
        Traite_NAK();
        break;
      case Reponse_arret:
        Arret_imprevu(QStringLiteral("Le système a stoppé la communication"));
        break;
      case Reponse_appel_entrant:
        Arret_imprevu(QStringLiteral("Fin de communication : communication entrante"));
        break;
      case Reponse_renvoi_alarme:
        Arret_imprevu(QStringLiteral("Fin de communication : retransmission alarme"));
        break;
      case Code_exploitation | Bit_reponse:
        Verifie_reponse();
        Etat_liaison.Nb_erreurs = 0;
        break;
      default:
        Refus_reponse();
        break;
    }
  }
  Lecture_en_cours_ = false;
}

void Moteur_scrutation::Refus_reponse() {
  if (++Nb_refus > Max_repetitions) {
    Arret_imprevu(QStringLiteral("Erreur de communication avec le système Oxlo"));
    return;
  }
  Envoi_trame_exploitation(0, 0, 0, nullptr, 3);
}

void Moteur_scrutation::Reponse_acceptee() { Nb_refus = 0; }

void Moteur_scrutation::Verifie_reponse() {
  auto& e = Etat_liaison;
  const int nb = e.Nb_recus;
  if (nb <= 2) return;
  const int l = Recu()[1];
  if (l >= Longueur_min_trame && l <= Longueur_max_trame && nb < l) return;
  if (!Reponse_valide()) {
    Refus_reponse();
    return;
  }
  Derniere_reponse = QTime::currentTime();
  const uint8_t s = Recu()[2];
  if ((s & 0x60) == 0x60 && (s & 0xC0) != 0xC0) {
    Reponse_acceptee();
    Resultat_enregistrement_radio(s);
  } else if ((s & 0xC0) == 0xC0) {
    Recoit_bloc_memoire();
  } else {
    Decode_reponse();
    if (Nb_refus == 0) {
      e.Garde_affichage = 0;
      Fin_acquittement();
    }
  }
  if (Deconnexion_en_cours() || !Transport_courant()) return;
  Arrete(Timer_lect);
  Arrete(Timer_envoi);
  Arme(Timer_envoi, Par_modem() ? Periode_envoi_modem_ms : Periode_envoi_ms);
}

void Moteur_scrutation::Decode_reponse() {
  switch (Recu()[2]) {
    case 1:
      Recoit_bloc1();
      break;
    case 2:
      Recoit_bloc2();
      break;
    case 3:
      Recoit_bloc3();
      break;
    case 4:
      Recoit_bloc4();
      break;
    case 5:
      Recoit_bloc5();
      break;
    case Sous_code_horloge:
      Recoit_horloge();
      break;
    case Sous_code_evenements:
      Console().Evenements_fil();
      break;
    default:
      Refus_reponse();
      return;
  }
  Reponse_acceptee();
}

void Moteur_scrutation::Recoit_bloc1() {
  if (Stocke_bloc(1)) Annonce_bloc(1);
}

void Moteur_scrutation::Recoit_bloc2() {
  if (Stocke_bloc(2)) Annonce_bloc(2);
}

void Moteur_scrutation::Recoit_bloc3() {
  if (Stocke_bloc(3)) Annonce_bloc(3);
}

void Moteur_scrutation::Recoit_bloc4() {
  if (!Stocke_bloc(4)) return;
  const uint8_t* b = Etat_liaison.Bloc_etat_4;
  Config_centrale.Programmes_traites[0] = b[0] & 7;
  if (b[1] != 0) {
    Console().Scenario_en_cours(b[1]);
    Transmet_perso(0, 140, b[1], QString());
  }
  Annonce_bloc(4);
}

void Moteur_scrutation::Recoit_bloc5() {
  if (Stocke_bloc(5)) Annonce_bloc(5);
}

void Moteur_scrutation::Recoit_horloge() {
  Etat_liaison.Garde_affichage = 4;
  const uint8_t* d = Recu() + 3;
  Console().Horloge_recue(QDate(2000 + d[0], d[1], d[2]), QTime(d[3], d[4], 0));
}

void Moteur_scrutation::Recoit_bloc_memoire() {
  auto& e = Etat_liaison;
  const int n = Recu()[2] & 0x3F;
  const bool attendu = (e.Requete_en_attente & Requete_memoire_evt) == Requete_memoire_evt &&
                       e.Acquittement_demande == 0 && n == e.Bloc_courant && n >= 1 &&
                       n <= Nb_blocs_memoire;
  if (!attendu) {
    Refus_reponse();
    return;
  }
  Reponse_acceptee();
  // Block n has its own place, whatever the read started with.
  std::memcpy(e.Memoire_evt + 1 + 32 * (n - 1), Recu() + 3, 32);
  e.Index_memoire += 8;
  Console().Bloc_memoire_lu();
  if (e.Bloc_courant < e.Dernier_bloc)
    ++e.Bloc_courant;
  else
    Fin_lecture_memoire();
}

void Moteur_scrutation::Fin_lecture_memoire() {
  auto& e = Etat_liaison;
  Fin_requete_memoire();
  e.Bloc_courant = 0;
  e.Dernier_bloc = 0;
  Console().Lecture_memoire_finie();
}

void Moteur_scrutation::Fin_acquittement() {
  auto& e = Etat_liaison;
  if (e.Acquittement_demande == 0) return;
  // Only the answers to the acknowledgement request count, so that it goes
  // out twice whatever was in flight when it was posted.
  if (e.Code_renvoi != Code_exploitation || e.Sous_code_renvoi < Sous_code_memoire + 53 ||
      e.Sous_code_renvoi > Sous_code_memoire + 55)
    return;
  if (e.Acquittement_envoye == 1) {
    const uint8_t demande = e.Acquittement_demande;
    e.Acquittement_demande = 0;
    e.Bloc_courant = 0;
    Fin_requete_memoire();
    Console().Acquittement_reussi(demande);
  }
  e.Acquittement_envoye = 1;
}

void Moteur_scrutation::Traite_NAK() {
  auto& e = Etat_liaison;
  if (e.Nb_erreurs < Max_repetitions) {
    ++e.Nb_erreurs;
    qCDebug(Journal_liaison, "répétition %d demandée par la centrale", e.Nb_erreurs);
    Arme(Timer_erreur_bis, Delai_renvoi_ms);
  } else {
    Arret_imprevu(QStringLiteral("Erreur de communication avec le système Oxlo"));
  }
}

void Moteur_scrutation::Timer_erreur_bisTimer() {
  Console().Glyphe_connexion("IMG_COMM_PC_OXLO");
  Renvoi_trame();
  Arrete(Timer_erreur_bis);
  Arrete(Timer_lect);
  Arme(Timer_lect, Delai_lecture_renvoi_ms);
}
