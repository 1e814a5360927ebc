/*
 * Runs live supervision over an open link. After the connection dialog's engagement, an Echange
 * paces one request at a time and calls back here to read, resend, ask for a repeat, send the next
 * frame or fail. Each send tick, Timer_envoiTimer picks one service (stop, memory read, radio
 * recording, orders, status) and sends one frame. Arriving bytes go through Timer_lectTimer, which
 * dispatches on the first byte; for a poll answer it checks the answer, stores the block or memory
 * chunk, and moves the exchange on. Stops go through Stoppe, which sends the end byte or hangs up
 * according to the link type and arms fin_comm_; when that expires, Timer_fin_commTimer closes the
 * transport and resets the shared link state.
 */
#include "link/Moteur_scrutation.h"

#include <QDate>
#include <algorithm>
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

namespace {

// A non-zero Mode_distant selects the modem pacing rules.
bool Par_modem() { return Etat_liaison.Mode_distant != 0; }

const uint8_t* Recu() { return Etat_liaison.Tampon_reception; }

// The answer in Tampon_reception is whole, its sum right and its length the
// one of its kind.
bool Reponse_valide() {
  const auto& e = Etat_liaison;
  // Byte 1 is the frame length; for l = 10, Nb_recus must be exactly 10 and the sum over bytes 0
  // to 8 must equal byte 9.
  const int l = Recu()[1];
  return e.Nb_recus > 2 && Recu()[0] == (Code_exploitation | Bit_reponse) &&
         l >= Longueur_min_trame && l <= Longueur_max_trame && e.Nb_recus == l &&
         Somme_trame(Recu(), l - 1) == Recu()[l - 1] && Longueur_exploitation_valide(Recu()[2], l);
}

// Sub-codes Decode_reponse takes.
bool Reponse_decodable(uint8_t s) {
  // Sub-codes 1 to 5 are the status blocks.
  return (s >= 1 && s <= 5) || s == Sous_code_horloge || s == Sous_code_evenements;
}

// The payload starts at byte 3 and leaves out the three header bytes and the sum: l = 10 stores 6
// bytes.
bool Stocke_bloc(int b) { return blocs::Stocke(b, Recu() + 3, Recu()[1] - 4); }

}  // namespace

Moteur_scrutation::Moteur_scrutation(QObject* parent) : QObject(parent) {
  // Regle_temps creates echange_ and fin_comm_, so it must run before anything else uses them.
  Regle_temps(Horloge_programme());
  Enregistre_moteur_exploitation(this);
}

Moteur_scrutation::~Moteur_scrutation() { Quitte(); }

void Moteur_scrutation::Regle_temps(Source_temps& temps) {
  // A time noted on the former clock means nothing on this one.
  if (temps_ != &temps) derniere_reponse_ms_ = -1;
  temps_ = &temps;
  Appels_echange a;
  a.Lire = [this] { Timer_lectTimer(); };
  // Both retry arguments are ignored; every resend goes through Timer_erreur_bisTimer.
  a.Renvoie = [this](int, bool) { Timer_erreur_bisTimer(); };
  // Mode 3 sends only the repeat byte.
  a.Demande_repetition = [this] { Envoi_trame_exploitation(0, 0, 0, nullptr, 3); };
  a.Envoie_suivante = [this] { Timer_envoiTimer(); };
  a.Echoue = [this](Issue_echange i) { Echec_echange(i); };
  // The exchange takes serial or modem rules from Mode_distant as it stands now;
  // Relance_scrutation sets them again at each start.
  echange_ = std::make_unique<Echange>(temps, Regles_scrutation(Par_modem()), std::move(a));
  fin_comm_ = temps.Cree_minuteur(Source_temps::Mode::Unique, [this] { Timer_fin_commTimer(); });
}

QTime Moteur_scrutation::Derniere_reponse() const {
  // An invalid QTime means no answer since the engagement or since the clock changed.
  if (derniere_reponse_ms_ < 0) return {};
  const int64_t depuis = temps_->Maintenant_ms() - derniere_reponse_ms_;
  // Turns the clock-relative time into wall time: an answer 5000 ms ago gives the current time
  // minus 5 s. The gap is capped at one day.
  return QTime::currentTime().addMSecs(-int(std::min<int64_t>(depuis, 86400000)));
}

Console_exploitation& Moteur_scrutation::Console() {
  static Console_exploitation muette;
  // Without a console, a static default Console_exploitation takes the calls.
  return Console_ ? *Console_ : muette;
}

void Moteur_scrutation::Quitte() {
  // Unregisters only while it is still the one registered, so a newer engine or receiver stays in
  // place.
  if (Moteur_exploitation_courant() == this) Enregistre_moteur_exploitation(nullptr);
  if (Recepteur_courant() == this) Abonne_reception(nullptr);
  echange_->Arrete();
  fin_comm_->Arrete();
  Scrutation_lancee_ = false;
}

// --- Engagement and stop ---

void Moteur_scrutation::Engage() {
  auto& e = Etat_liaison;
  Animation = 0;
  echange_->Prise();
  echange_->Oublie_refus();
  // The new poll starts with no tolerated repeats and no time of last answer.
  e.Nb_erreurs = 0;
  derniere_reponse_ms_ = -1;
  Console().Direct_engage();
  // Nothing posted before the engagement goes out.
  Vide_commandes();
  Abonne_reception(this);
  // The views take their live layout before the first answer is decoded.
  Direct_annonce_ = true;
  Annonce_direct(true);
  Relance_scrutation();
  Console().Active_controles_liaison(true);
}

// The engagement answer still in Tampon_reception is noted and, if Decode_reponse handles its
// sub-code, decoded before the first tick.
void Moteur_scrutation::Relance_scrutation() {
  // The engagement answer was checked by the connection dialog.
  if (Reponse_valide()) Note_reponse();
  if (Reponse_valide() && Reponse_decodable(Recu()[2])) Decode_reponse();
  echange_->Regle(Regles_scrutation(Par_modem()));
  echange_->Demarre();
  Scrutation_lancee_ = true;
}

bool Moteur_scrutation::En_direct() const {
  // Live while the link's action is supervision or the exchange is still running.
  return Etat_liaison.Action_liaison == Action_liaison_t::Exploitation || echange_->En_cours();
}

void Moteur_scrutation::Arret_communication(const QString& texte) {
  Stoppe(texte);
  // A requested stop: Fin_du_direct gets true, and no cause is kept in the status bar, unlike
  // Arret_imprevu.
  Fin_du_direct(texte, true);
}

void Moteur_scrutation::Stoppe(const QString& texte) {
  auto& e = Etat_liaison;
  // Read before the exchange stops, so a link lost under a running poll still ends on screen.
  const bool engage = Scrutation_lancee_ || echange_->En_cours();
  echange_->Arrete();
  Scrutation_lancee_ = false;
  Console().Tag_connexion(0);
  if (Recepteur_courant() == this) Abonne_reception(nullptr);
  Vide_commandes();
  switch (e.Type_liaison) {
    case Type_liaison_t::Serie:
      Console().Statut(texte);
      // The end byte goes only while a transport exists; each link type then arms its own end
      // delay.
      if (Transport_courant()) Envoi_octet(Octet_fin);
      fin_comm_->Arme(Delai_fin_comm_ms);
      break;
    case Type_liaison_t::Modem:
      Console().Statut(texte);
      Libere_liaison();
      fin_comm_->Arme(Delai_fin_comm_modem_ms);
      break;
    case Type_liaison_t::Tcp:
      Console().Statut(texte);
      // A failed send releases the link at once.
      if (Transport_courant()) Envoi_octet(Octet_fin);
      fin_comm_->Arme(Delai_fin_comm_ms);
      break;
    default:
      // The link was lost under a running poll: end it on screen too.
      if (engage) {
        Console().Statut(texte);
        fin_comm_->Arme(Delai_fin_comm_ms);
      }
      break;
  }
}

void Moteur_scrutation::Arret_imprevu(const QString& texte) {
  qCDebug(Journal_liaison, "exploitation arrêtée : %s", qPrintable(texte));
  Stoppe(texte);
  // The cause is kept as written, with its time, for the status bar.
  Cause_arret = Note_issue_liaison(texte);
  Fin_du_direct(texte, false);
}

void Moteur_scrutation::Fin_du_direct(const QString& texte, bool demandee) {
  // Only views that were told live supervision started: a connection that
  // never engaged leaves them as they are.
  if (!Direct_annonce_) return;
  // Cleared first, so the views hear of the end once per engagement.
  Direct_annonce_ = false;
  Annonce_direct_interrompu({texte, demandee, QTime::currentTime(), Derniere_reponse()});
}

void Moteur_scrutation::Liaison_coupee() {
  // Ignored unless this engine is the receiver, that is, between Engage and a stop.
  if (Recepteur_courant() != this) return;
  // Nothing more can go over a lost port or socket, not even the stop
  // byte; a modem call is still hung up by the stop.
  if (Etat_liaison.Type_liaison != Type_liaison_t::Modem) Ferme_transport();
  echange_->Coupee();
}

void Moteur_scrutation::Arret_manuel() {
  Console().Active_controles_liaison(false);
  fin_comm_->Arme(Delai_fin_comm_ms);
}

bool Moteur_scrutation::Deconnexion_en_cours() const { return fin_comm_->Actif(); }

void Moteur_scrutation::Ferme_liaison() {
  auto& e = Etat_liaison;
  // While the connection dialog runs, the dialog owns the link; only a connection that included
  // supervision is released here.
  if (e.Dialogue_actif == 1) {
    if (e.Avec_exploitation == 1) Libere_liaison();
    return;
  }
  // A live poll not already stopping posts Requete_arret and stops as a manual stop.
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
  // A modem link keeps its connection dialog until here. The link state ends closed, with no
  // action and frame number 0.
  if (e.Type_liaison == Type_liaison_t::Modem) Libere_dialogue_connexion();
  Ferme_transport();
  echange_->Arrete();
  fin_comm_->Arrete();
  Scrutation_lancee_ = false;
  if (Recepteur_courant() == this) Abonne_reception(nullptr);
  e.Type_liaison = Type_liaison_t::Fermee;
  e.Action_liaison = Action_liaison_t::Aucune;
  e.Num_trame = 0;
  e.Avec_exploitation = 0;
  Console().Statut(QStringLiteral("Déconnexion du système terminée"));
  Console().Tag_connexion(0);
  Console().Glyphe_connexion("IMG_COMM_REPOS");
  Annonce_direct(false);
}

void Moteur_scrutation::Timer_erreurTimer() {
  Arret_imprevu(QStringLiteral("Arrêt de la communication (Timeout)"));
}

void Moteur_scrutation::Echec_echange(Issue_echange issue) {
  switch (issue) {
    // Each failure of the exchange becomes an unrequested stop with its own text.
    case Issue_echange::Delai_depasse:
      Timer_erreurTimer();
      return;
    case Issue_echange::Trop_de_refus:
    case Issue_echange::Trop_de_mauvaises:
      Arret_imprevu(QStringLiteral("Erreur de communication avec le système Oxlo"));
      return;
    case Issue_echange::Liaison_perdue:
      Arret_imprevu(QStringLiteral("Arrêt de la communication (liaison perdue)"));
      return;
  }
}

// --- Sending ---

void Moteur_scrutation::Envoi_trame_exploitation(uint8_t code, uint8_t sous_code, int n,
                                                 const uint8_t* donnees, int mode) {
  // Envoi_trame and Envoi_requete empty the reception themselves.
  switch (mode) {
    // Mode 1 sends a frame with n data bytes, mode 2 a request without data, and any other value
    // (3 from Demande_repetition) only the repeat byte after emptying reception.
    case 1:
      Envoi_trame(code, sous_code, n, donnees);
      break;
    case 2:
      Envoi_requete(code, sous_code);
      break;
    default:
      Vide_reception();
      Envoi_octet(Octet_repetition);
      break;
  }
  // A send that found the link lost has stopped the connection.
  if (!Transport_courant() || Deconnexion_en_cours()) {
    echange_->Arrete();
    return;
  }
  echange_->Envoye();
}

void Moteur_scrutation::Timer_envoiTimer() {
  static const QString Textes[4] = {
      QStringLiteral("Exploitation en cours -"), QStringLiteral("Exploitation en cours \\"),
      QStringLiteral("Exploitation en cours |"), QStringLiteral("Exploitation en cours /")};
  // The glyph alternates each tick and the text cycles every four: Animation 5 shows Textes[1].
  Console().Glyphe_connexion(Animation & 1 ? "IMG_COMM_PC_OXLO" : "IMG_COMM_OXLO_PC");
  Console().Statut(Textes[Animation & 3]);
  ++Animation;

  auto& e = Etat_liaison;
  switch (Service_du_moment()) {
    case Service::Arret:
      // A stop sends no frame on this tick.
      Debut_trame();
      Vide_reception();
      Arret_communication(QStringLiteral("Arrêt manuel de la communication"));
      return;
    case Service::Memoire: {
      const uint8_t a = e.Acquittement_demande;
      if (a != 0) {
        // For example, a = 0x80 gives 53; any value with 0x40 set gives 55; any other non-zero
        // value gives 54. The request goes out as Sous_code_memoire plus that number.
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
      // Only kinds 1 to 6 send a frame, carrying the one byte Arg_requete; Enregistrement_parti is
      // told either way.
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
        // Outputs come first, then commands; the clock goes when neither flag is set, and its own
        // flag is cleared.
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
  // Each builder fills a zeroed 32-byte buffer, which is sent with the fixed data count of its
  // kind.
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
  // Bytes are read at once only when the exchange expects an answer; otherwise they wait.
  if (echange_->Lecture_armee()) Timer_lectTimer();
}

void Moteur_scrutation::Timer_lectTimer() {
  // A read started while one is under way returns at once.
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
        // Any answer with the poll's code, even one still incomplete or refused, clears the count
        // of repeats.
        echange_->Oublie_refus();
        Etat_liaison.Nb_erreurs = 0;
        break;
      default:
        Refus_reponse();
        break;
    }
  }
  Lecture_en_cours_ = false;
}

// A bad, unexpected or out-of-turn answer: the central is asked to repeat
// it; the sixth in a row ends the link.
void Moteur_scrutation::Refus_reponse() { echange_->Mauvaise(); }

void Moteur_scrutation::Reponse_acceptee() { echange_->Prise(); }

void Moteur_scrutation::Verifie_reponse() {
  auto& e = Etat_liaison;
  const int nb = e.Nb_recus;
  // With two bytes or fewer the length is not known yet, so the engine waits for more.
  if (nb <= 2) return;
  const int l = Recu()[1];
  // A plausible length not yet reached waits: l = 12 with 8 bytes in hand.
  if (l >= Longueur_min_trame && l <= Longueur_max_trame && nb < l) return;
  if (!Reponse_valide()) {
    Refus_reponse();
    return;
  }
  Note_reponse();
  const uint8_t s = Recu()[2];
  // 0x61 goes to radio recording, 0xC3 to memory block 3 (its low six bits), and 0x02 to the
  // status decode.
  if ((s & 0x60) == 0x60 && (s & 0xC0) != 0xC0) {
    Reponse_acceptee();
    Resultat_enregistrement_radio(s);
  } else if ((s & 0xC0) == 0xC0) {
    Recoit_bloc_memoire();
  } else if (Decode_reponse()) {
    // After a decoded status answer, Garde_affichage is cleared and the acknowledgement's answers
    // are counted.
    e.Garde_affichage = 0;
    Fin_acquittement();
  }
  // The exchange moves on only if the link is still up and no stop is running.
  if (Deconnexion_en_cours() || !Transport_courant()) return;
  echange_->Suivante();
}

bool Moteur_scrutation::Decode_reponse() {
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
      return false;
  }
  Reponse_acceptee();
  return true;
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
  // The low three bits of the block's first byte give the programme processed; a non-zero second
  // byte is shown as the running scenario and passed on.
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
  // Byte 0 is the year counted from 2000, then month, day, hour and minute; the seconds are set to
  // 0.
  Console().Horloge_recue(QDate(2000 + d[0], d[1], d[2]), QTime(d[3], d[4], 0));
}

void Moteur_scrutation::Recoit_bloc_memoire() {
  auto& e = Etat_liaison;
  const int n = Recu()[2] & 0x3F;
  // Taken only while a memory read is posted, no acknowledgement is pending, and the block is the
  // current one within 1 to Nb_blocs_memoire.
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
  // The next block goes on a later tick; the last block ends the read.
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
  // The first counted answer only sets Acquittement_envoye; the second clears the request and
  // reports success with the request value.
  if (e.Acquittement_envoye == 1) {
    const uint8_t demande = e.Acquittement_demande;
    e.Acquittement_demande = 0;
    e.Bloc_courant = 0;
    Fin_requete_memoire();
    Console().Acquittement_reussi(demande);
  }
  e.Acquittement_envoye = 1;
}

// A repeat request of the central: the frame goes again shortly; the sixth
// since the last answer of the poll's code ends the link (Nb_erreurs keeps
// the ones tolerated).
void Moteur_scrutation::Traite_NAK() {
  // A repeat request that the exchange does not take is ignored.
  if (!echange_->Refusee()) return;
  auto& e = Etat_liaison;
  // Nb_erreurs mirrors the exchange's count of refusals.
  e.Nb_erreurs = uint8_t(echange_->Refus());
  qCDebug(Journal_liaison, "répétition %d demandée par la centrale", e.Nb_erreurs);
}

void Moteur_scrutation::Timer_erreur_bisTimer() {
  Console().Glyphe_connexion("IMG_COMM_PC_OXLO");
  // The exchange is told of the resend only if the link survived it.
  Renvoi_trame();
  // A resend that found the link lost has stopped the connection.
  if (!Transport_courant() || Deconnexion_en_cours()) return;
  echange_->Renvoye();
}
