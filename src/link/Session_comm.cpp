/*
 * Runs the connection dialog's exchange with the central: it opens a serial port, a TCP socket or
 * a modem call, sends the access frame, then either transmits the configuration image frame by
 * frame, acquires it frame by frame, or acquires it and engages live supervision. An Echange sets
 * the pace and calls back Lecture to read, Renvoi to resend and Echec_echange on failure, while
 * bytes arriving go through Donnees_recues to Lecture, which dispatches on
 * Etat_liaison.Action_liaison. Every outcome goes through Libere_liaison and Arret_liaison: the
 * end byte, then Timer_fin_comm closes the transport and ends the view. issue_fixee_ keeps the
 * first outcome from being overwritten by the texts of the stop that follows it.
 */
#include "link/Session_comm.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Fichier_config.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "link/Journal_liaison.h"
#include "link/Trame.h"
#include "link/Transport_serie.h"
#include "link/Transport_tcp.h"
#include "platform/Attente_evenements.h"
#include "platform/Dialogues.h"
#include "platform/Minuterie.h"
#include "platform/Module_es.h"
#include "platform/Ports_serie.h"
#include "platform/Telephonie.h"

namespace {

// The modem link set by Installe_liaison_modem; while it is null a telephone connection reports
// the line as unusable and never opens.
Liaison_modem* Modem = nullptr;

// First IPv4 address of a dotted address or a name (host order); none when
// there is none or when `abandon` became true meanwhile.
std::optional<quint32> Resout_ipv4(const QString& hote, const std::function<bool()>& abandon) {
  // An empty host name resolves to nothing and launches no lookup.
  if (hote.isEmpty()) return std::nullopt;
  // Without the devices module neither parsing nor lookup is possible; the module's error goes to
  // the link log.
  const es::Module* m = es::Module_es();
  if (!m) {
    qCDebug(Journal_liaison, "adresse introuvable : %s", qPrintable(es::Erreur_module()));
    return std::nullopt;
  }
  quint32 v4 = 0;
  // A literal IPv4 address returns at once with no lookup; an address of another protocol gives
  // none, since only four bytes fit Adresse_centrale; only a name falls through to the lookup.
  switch (m->Analyse_adresse(hote, &v4)) {
    case es::Genre_adresse::Ipv4:
      return v4;
    case es::Genre_adresse::Autre_protocole:
      return std::nullopt;
    case es::Genre_adresse::Pas_une_adresse:
      break;
  }
  QObject contexte;
  bool fini = false;
  QList<quint32> adresses;
  // The lookup's callback logs any error and sets `adresses` and `fini`; the wait below polls
  // those two locals.
  m->Cherche_hote(hote, &contexte, [&](const QList<quint32>& ipv4, const QString& erreur) {
    if (!erreur.isEmpty()) qCDebug(Journal_liaison, "adresse introuvable : %s", qPrintable(erreur));
    adresses = ipv4;
    fini = true;
  });
  // Events keep running for up to 10000 ms; the wait ends early when the answer comes or `abandon`
  // turns true, which is how Annuler cuts a slow lookup.
  Attente_evenements(
      10000, [&] { return fini || abandon(); }, Saisie::Prise);
  // A time-out, an abandon or an empty list give none; otherwise the first address is used, e.g. a
  // name with two addresses connects to the first.
  if (!fini || adresses.isEmpty()) return std::nullopt;
  return adresses.front();
}

// Byte 0 of this buffer is the answer code; in a data answer byte 2 is the sub-code and the data
// start at byte 3, as the receive path below reads them.
const uint8_t* Recu() { return Etat_liaison.Tampon_reception; }

// Where a lost link left the exchange; under a transfer, the frame is named
// with what the transfer left.
QString Texte_liaison_perdue(Action_liaison_t action, int trame) {
  // The engagement is named first; a frame above 0 gives the short text because Issue_arret
  // appends the transfer's own Texte_arret, and frame 0 means the access answer was still awaited.
  if (action == Action_liaison_t::Exploitation)
    return QStringLiteral("Liaison perdue pendant l'engagement en exploitation");
  if (trame > 0) return QStringLiteral("Liaison perdue");
  return QStringLiteral("Liaison perdue pendant la connexion au système");
}

// "1 trame reçue", "2 trames reçues".
QString Nb_trames_texte(int n, const char* participe) {
  // The plural adds "s" to both words when n > 1: 2 with "reçue" gives "2 trames reçues"; 0 and 1
  // stay singular, e.g. "0 trame acquittée".
  const QString p = QString::fromUtf8(participe);
  return n > 1 ? QStringLiteral("%1 trames %2s").arg(n).arg(p)
               : QStringLiteral("%1 trame %2").arg(n).arg(p);
}

}  // namespace

// Passing nullptr removes the modem, and telephone connections then fail at opening.
void Installe_liaison_modem(Liaison_modem* m) { Modem = m; }
Liaison_modem* Liaison_modem_installee() { return Modem; }

Session_comm& Session_comm::Instance() {
  // Built on first use and never deleted here; the constructor parents it to the application
  // object when one exists, and Qt then deletes it with that object.
  static Session_comm* s = new Session_comm;
  return *s;
}

Session_comm::Session_comm() {
  setParent(QCoreApplication::instance());
  // Each timer is a Minuterie with interval 0, named for debugging and connected to its handler;
  // it only runs when armed with a delay.
  auto cree = [this](Minuterie*& t, const char* nom, void (Session_comm::*geste)()) {
    t = new Minuterie(this, 0);
    t->setObjectName(nom);
    connect(t, &Minuterie::timeout, this, geste);
  };
  cree(Timer_fin_comm, "Timer_fin_comm", &Session_comm::Timer_fin_commTimer);
  cree(Timer_double_appel, "Timer_double_appel", &Session_comm::Timer_double_appelTimer);
  cree(Timer_compteurs, "Timer_compteurs", &Session_comm::Timer_compteursTimer);
  pause_fin_ = new Minuterie(this, 0);
  // The final pause stops itself before ending the view, so it fires once, with the result
  // Timer_fin_commTimer stored in resultat_fin_.
  connect(pause_fin_, &Minuterie::timeout, this, [this] {
    pause_fin_->arrete();
    Termine_vue(resultat_fin_);
  });
  Regle_temps(Horloge_courante());
  // Libere_liaison and Arret_liaison are registered as the release and stop hooks of the link.
  Regle_liberation_liaison([this] { Libere_liaison(); }, [this] { Arret_liaison(); });
}

void Session_comm::Regle_temps(Source_temps& temps) {
  // A new Echange is built on each call, so the old one and its timers go with it; the recorded
  // clock generation lets Sequence_connexion see a clock installed later and rebuild.
  Appels_echange a;
  a.Lire = [this] { Lecture(); };
  a.Renvoie = [this](int numero, bool apres_refus) { Renvoi(numero, apres_refus); };
  a.Echoue = [this](Issue_echange i) { Echec_echange(i); };
  echange_ = std::make_unique<Echange>(temps, Regles_transfert(), std::move(a));
  generation_temps_ = Generation_horloge();
}

void Session_comm::Attache_vue(Vue_liaison* v) {
  // Attaching the same view again changes nothing.
  if (v == vue_) return;
  vue_ = v;
  if (!v) {
    // The dialog closed under a transfer: what it left is kept all the same.
    if (Liberation_en_cours != 1 && !issue_fixee_ && !Texte_arret().isEmpty()) {
      issue_fixee_ = true;
      Note_issue_liaison(Texte_arret());
    }
    // Nobody drives the exchange any more; only the end timer may still
    // close the link.
    Arrete_timers_echange();
    Timer_double_appel->arrete();
    pause_fin_->arrete();
    // The subscription is dropped only while this session holds it; another receiver keeps its
    // own.
    if (Recepteur_courant() == this) Abonne_reception(nullptr);
  }
}

void Session_comm::Compteurs_changes() {
  // Counter updates are throttled: the first change is shown at once and arms the timer for
  // Periode_compteurs_ms; later changes only clear compteurs_affiches_, the next tick shows them,
  // and a tick with nothing new stops the timer.
  compteurs_affiches_ = false;
  if (Timer_compteurs->enMarche()) return;
  Affiche_compteurs();
  Timer_compteurs->arme(Periode_compteurs_ms);
}

void Session_comm::Affiche_compteurs() {
  compteurs_affiches_ = true;
  // std::exchange empties the pending frame text, so each text is written once even when the
  // counters are shown again.
  const QString texte = std::exchange(trame_texte_, QString());
  // Only acquisition frames reach the status bar: Demande_trame passes true, Envoi_trame_config
  // false.
  if (!texte.isEmpty() && trame_statut_) Ecrit_statut_liaison(texte);
  if (!vue_) return;
  vue_->Affiche_octets_recus(Total_octets_recus);
  vue_->Affiche_octets_envoyes(Total_octets_envoyes);
  if (!texte.isEmpty()) vue_->Ecrit_info_comm(texte);
  // The progress bar is repainted only when its value changed since it was last shown.
  if (progression_affichee_ != progression_) {
    progression_affichee_ = progression_;
    vue_->Affiche_progression(progression_);
  }
}

void Session_comm::Info_trame(const QString& texte, bool statut) {
  trame_texte_ = texte;
  trame_statut_ = statut;
  Compteurs_changes();
}

void Session_comm::Timer_compteursTimer() {
  if (compteurs_affiches_)
    Timer_compteurs->arrete();
  else
    Affiche_compteurs();
}

void Session_comm::Termine_vue(int resultat) {
  if (!vue_) return;
  // Pending counters are flushed before the view ends, so the final byte counts are what stays
  // visible.
  if (!compteurs_affiches_) Affiche_compteurs();
  Timer_compteurs->arrete();
  vue_->Termine(resultat);
}

void Session_comm::Arrete_timers_echange() { echange_->Arrete(); }

void Session_comm::Info(const QString& texte) {
  Vide_affichage();
  if (vue_) vue_->Ecrit_info_comm(texte);
}

void Session_comm::Info_et_statut(const QString& texte) {
  Info(texte);
  Ecrit_statut_liaison(texte);
}

void Session_comm::Issue(const QString& texte) {
  Info(texte);
  Note_issue_liaison(texte);
}

void Session_comm::Fixe_issue() {
  issue_fixee_ = true;
  Arrete_timers_echange();
}

QString Session_comm::Texte_echec(const QString& debut, const QString& cause) const {
  // Example: "Impossible de communiquer avec le système" with "timeout" gives "... (timeout)", but
  // gives "... (données illisibles)" once an unreadable answer came since the last accepted one.
  return debut + QStringLiteral(" (") +
         (illisible_ ? QStringLiteral("données illisibles") : cause) + u')';
}

void Session_comm::Progression(int valeur) {
  // Values are clamped to 0..Progression_max; the two ends are shown at once, bypassing the
  // throttle, and every other value waits for the counter timer.
  progression_ = std::clamp(valeur, 0, Progression_max);
  if (progression_ == 0 || progression_ == Progression_max) {
    Vide_affichage();
    progression_affichee_ = progression_;
    if (vue_) vue_->Affiche_progression(progression_);
  } else {
    Compteurs_changes();
  }
}

void Session_comm::Initialise() {
  // Resets counters and the modem's state and clears the previous dialog's end: a release no
  // longer counts as under way and a former failure does not colour this dialog's result.
  Total_octets_recus = Total_octets_envoyes = 0;
  Nb_renvois = 0;
  echange_->Regle_renvois(0);
  Etat_liaison.Etat_double_appel = 0;
  if (Modem) Modem->Reinitialise();
  Liberation_en_cours = 0;
  // An earlier dialog's end no longer waits for anything, and its failure
  // is not this dialog's.
  fin_attend_raccrochage_ = false;
  echec_ = false;
  pause_fin_->arrete();
}

// --- Opening ---

void Vue_liaison::Relance_connexion(Session_comm& s) { s.Sequence_connexion(); }

void Session_comm::Sequence_connexion() {
  auto& e = Etat_liaison;
  // The event waits below let the user click Connexion again; a second call while opening returns
  // at once.
  if (ouverture_en_cours_) return;
  e.Nb_erreurs = 0;
  echange_->Oublie_refus();
  // While the previous link is still ending (end timer, hang-up or final pause) a new connection
  // is refused; the user retries once it is over.
  if (Deconnexion_en_cours()) {
    Info(QStringLiteral("Veuillez patienter, déconnexion en cours"));
    return;
  }
  const Type_connexion_t choix = Param_logiciel.Type_connexion;
  // A number without a digit calls nobody: refused before the modem is
  // opened, the dialog stays for the number to be typed.
  if (choix == Type_connexion_t::Telephone &&
      Telephonie::Chaine_numerotation(Tel_vers_texte(Param_logiciel.Tel_distant)).isEmpty()) {
    Issue(QStringLiteral("Numéro de téléphone vide"));
    e.Action_liaison = Action_liaison_t::Aucune;
    if (vue_) vue_->Active_connexion(true);
    return;
  }
  // Every per-connection flag, frame number and count starts fresh, so nothing of an earlier
  // transfer leaks into this one's texts or frames.
  echec_ = false;
  issue_fixee_ = false;
  trame_en_cours_ = 0;
  illisible_ = false;
  raison_ouverture_.clear();
  modem_inutilisable_ = false;
  renvois_sur_silence_ = 0;
  e.Num_trame = 0;
  e.Mode_distant = 0;
  e.Acquisition_complete = 0;
  e.Derniere_trame = 0;
  Nb_renvois = 0;
  // A clock installed since: the exchange takes its time from it.
  if (generation_temps_ != Generation_horloge()) Regle_temps(Horloge_courante());
  echange_->Prise();
  reponse_decidee_ = false;
  acquis_.fill(0);
  Progression(0);

  bool ouvert = false;
  // The window keeps answering while the link opens; only Annuler acts.
  ouverture_en_cours_ = true;
  ouverture_abandonnee_ = false;
  if (vue_) vue_->Active_connexion(false);
  if (choix == Type_connexion_t::Telephone) {
    if (Modem) {
      ouvert = Modem->Ouvre_modem(*this);
    } else {
      Info(QStringLiteral("erreur à l'initialisation de la ligne"));
      Info(QStringLiteral("vérifiez les branchements et votre matériel"));
      Modem_inutilisable();
    }
  } else if (choix == Type_connexion_t::Tcp_ip) {
    ouvert = Ouvre_tcp();
  } else {
    ouvert = Ouvre_port_serie();
  }

  // A short pause of Pause_ouverture_ms lets the link settle while events run; Libere_liaison (via
  // Annuler) sets ouverture_abandonnee_ and cuts it short.
  if (!ouverture_abandonnee_)
    Attente_evenements(
        Pause_ouverture_ms, [this] { return ouverture_abandonnee_; }, Saisie::Prise);
  ouverture_en_cours_ = false;
  // Released meanwhile: the release did all there was to do.
  if (ouverture_abandonnee_) return;

  // The outcome is fixed before the release so the stop cannot replace it; e.g. a busy port gives
  // "Impossibilité d'ouvrir une connexion : le port COM3: est déjà ouvert".
  if (!ouvert) {
    // The reason stays in view with the general text.
    issue_fixee_ = true;
    Issue(raison_ouverture_.isEmpty()
              ? QStringLiteral("Impossibilité d'ouvrir une connexion")
              : QStringLiteral("Impossibilité d'ouvrir une connexion : ") + raison_ouverture_);
    Libere_liaison();
    if (modem_inutilisable_) Boite_modem();
    return;
  }
  // Counters are reset only now, so they count this link's bytes alone, and are shown at once.
  Total_octets_recus = Total_octets_envoyes = 0;
  Timer_compteurs->arrete();
  Affiche_compteurs();
  // Reception is subscribed before the first send so the access answer cannot arrive unheard.
  Abonne_reception(this);

  if (choix == Type_connexion_t::Telephone) {
    // 1 is a connected call: Mode_distant 0x20 marks the modem, which later turns a time-out into
    // "occupation", and the access frame goes out. 2 starts the double call, retried through
    // Timer_double_appel after 14000 ms. Anything else is a failed call.
    switch (Modem->Appel_modem(*this)) {
      case 1:
        Info_et_statut(QStringLiteral("Connexion distante via MODEM en cours"));
        e.Mode_distant = 0x20;
        Apres_envoi(Envoi_connexion(Code_config_1));
        break;
      case 2:
        Info_et_statut(QStringLiteral("Procédure de Double Appel en cours"));
        Timer_double_appel->arme(14000);
        break;
      default:
        // The call's outcome is named already (busy, no answer, cancelled,
        // ...); only a modem that could not be used gets the wiring box.
        issue_fixee_ = true;
        Libere_liaison();
        // With live supervision asked for, the link type is marked Modem and the view always ends
        // as cancelled; otherwise the view only ends through Boite_modem when the modem was
        // unusable.
        if (e.Avec_exploitation == 1) {
          e.Type_liaison = Type_liaison_t::Modem;
          if (modem_inutilisable_) Boite_modem();
          Termine_vue(Resultat_annule);
          return;
        }
        if (modem_inutilisable_) Boite_modem();
        return;
    }
  } else if (choix == Type_connexion_t::Tcp_ip) {
    Info_et_statut(QStringLiteral("Connexion distante via ethernet en cours"));
    Apres_envoi(Envoi_connexion(Code_config_1));
  } else {
    Info_et_statut(QStringLiteral("Connexion locale du système en cours"));
    Apres_envoi(Envoi_connexion(Code_config_1));
  }

  // The first send found the link lost: its release says why.
}

void Session_comm::Boite_modem() {
  // A warning box about wiring and modem setup, then the dialog ends as cancelled.
  dialogues::Avertissement(nullptr, QStringLiteral("Oxlo Control"),
                           QStringLiteral("\t Communication impossible !\n Vérifiez les "
                                          "branchements et la configuration de votre modem . "));
  Termine_vue(Resultat_annule);
}

bool Session_comm::Ouvre_port_serie() {
  auto& e = Etat_liaison;
  // The shown name is built from the port number, e.g. 3 gives "COM3:", while the device opened is
  // the path Peripherique_port gives; the failure text names both.
  const QString nom = QStringLiteral("COM%1:").arg(Param_logiciel.Port_com);
  // Any link type other than Fermee counts as the port already being in use.
  if (e.Type_liaison != Type_liaison_t::Fermee) {
    if (vue_) vue_->Active_connexion(false);
    Info(QStringLiteral("Le port : ") + nom + QStringLiteral(" est déjà ouvert en communication"));
    Raison_ouverture(QStringLiteral("le port ") + nom + QStringLiteral(" est déjà ouvert"));
    return false;
  }
  auto t = std::make_unique<Transport_serie>(Type_liaison_t::Serie);
  const QString chemin = Peripherique_port(Param_logiciel.Port_com);
  if (!t->Ouvre(chemin)) {
    Info(QStringLiteral("Défaut d'ouverture du port : ") + nom);
    Raison_ouverture(QStringLiteral("Défaut d'ouverture du port : ") + nom + u' ' + chemin +
                     QStringLiteral(" (") + t->Raison_echec() + u')');
    return false;
  }
  if (vue_) vue_->Active_connexion(false);
  e.Type_liaison = Type_liaison_t::Serie;
  Info(QStringLiteral("Ouverture correcte du port ") + nom +
       QStringLiteral(", tentative de connexion au système"));
  // The transport is installed even when its configuration fails, so the release that follows the
  // failure can still close the port.
  const bool ok = t->Configure();
  Installe_transport(std::move(t));
  return ok;
}

bool Session_comm::Ouvre_tcp() {
  auto& e = Etat_liaison;
  // Neither name lookup nor socket without the devices module.
  if (!es::Module_es()) {
    Info(QStringLiteral("Défaut d'ouverture de la communication"));
    Raison_ouverture(es::Erreur_module());
    return false;
  }
  // One predicate serves the name lookup and the socket connection, so Annuler cuts either wait.
  const auto abandon = [this] { return ouverture_abandonnee_; };
  const std::optional<quint32> adresse = Resout_ipv4(Nom_hote().trimmed(), abandon);
  if (ouverture_abandonnee_) return false;
  if (!adresse) {
    Info(QStringLiteral("Impossible de résoudre l'URL. Veuillez la vérifier"));
    Raison_ouverture(QStringLiteral("Impossible de résoudre l'URL. Veuillez la vérifier"));
    return false;
  }
  const quint32 v4 = *adresse;
  // The address is stored most significant byte first: 0x0A000005 in host order gives 10, 0, 0, 5.
  e.Adresse_centrale[0] = uint8_t(v4 >> 24);
  e.Adresse_centrale[1] = uint8_t(v4 >> 16);
  e.Adresse_centrale[2] = uint8_t(v4 >> 8);
  e.Adresse_centrale[3] = uint8_t(v4);
  // A link that is already open keeps its socket; only the stored address is refreshed and success
  // returned.
  if (e.Type_liaison != Type_liaison_t::Fermee) return true;
  auto t = std::make_unique<Transport_tcp>();
  // The connection waits at most Delai_connexion_tcp_ms and stops early on abandon.
  const bool connecte = t->Connecte(v4, Port_tcp(), Delai_connexion_tcp_ms, abandon);
  if (ouverture_abandonnee_) return false;
  if (!connecte) {
    Info(QStringLiteral("Défaut d'ouverture de la communication"));
    Raison_ouverture(QStringLiteral("Défaut d'ouverture de la communication"));
    return false;
  }
  if (vue_) vue_->Active_connexion(false);
  e.Type_liaison = Type_liaison_t::Tcp;
  Info(QStringLiteral("Tentative de connexion au système"));
  Installe_transport(std::move(t));
  return true;
}

// --- Release ---

void Session_comm::Libere_liaison() {
  auto& e = Etat_liaison;
  // A release during Sequence_connexion's waits makes that function return without doing more.
  if (ouverture_en_cours_) ouverture_abandonnee_ = true;
  // A second release while one is under way does nothing, unless live supervision was asked for.
  if (Liberation_en_cours == 1 && e.Avec_exploitation != 1) return;
  // A modem call carrying live supervision is handed to the modem's Liberation_exploitation rather
  // than hung up here.
  if (e.Avec_exploitation == 1 && e.Type_liaison == Type_liaison_t::Modem) {
    // Nothing more goes over the call being dropped.
    Arrete_timers_echange();
    if (Modem) Modem->Liberation_exploitation(*this);
  } else {
    // Marks the release, hangs up a modem call, sends the end byte or closes at once through
    // Arret_liaison, and gives the Connexion button back.
    Liberation_en_cours = 1;
    if (e.Type_liaison == Type_liaison_t::Modem && Modem) Modem->Raccroche(*this);
    Arret_liaison();
    Timer_double_appel->arrete();
    e.Mode_distant = 0;
    if (vue_) vue_->Active_connexion(true);
    // The live-supervision request survives the release only while the view has the double call
    // chosen.
    if (!(vue_ && vue_->Double_appel_choisi())) e.Avec_exploitation = 0;
    // A double-call state of 2 goes back to 0; other states are kept.
    if (e.Etat_double_appel == 2) e.Etat_double_appel = 0;
  }
  // The socket closes here, after any end byte Arret_liaison sent, rather than waiting for the end
  // timer.
  if (e.Type_liaison == Type_liaison_t::Tcp) {
    Ferme_transport();
    e.Type_liaison = Type_liaison_t::Fermee;
  }
  e.Action_liaison = Action_liaison_t::Aucune;
}

void Session_comm::Annule() {
  // During a hang-up the only thing left to cut is the wait for the modem's confirmation.
  if (Modem && Modem->Raccrochage_en_cours()) {
    // Nothing left to wait for but the modem's confirmation.
    Modem->Interrompt_raccrochage();
    return;
  }
  // A call still dialling is named "Appel annulé"; a transfer under way is named by its stop text,
  // e.g. the frame reached and what the central or memory kept.
  if (Modem && Modem->Appel_en_cours() && Liberation_en_cours != 1) {
    issue_fixee_ = true;
    Issue(QStringLiteral("Appel annulé"));
  } else if (Liberation_en_cours != 1 && !issue_fixee_ && !Texte_arret().isEmpty()) {
    // A transfer stopped under way says where, and what it left.
    Fixe_issue();
    Issue_arret({});
  }
  Libere_liaison();
}

QString Session_comm::Texte_arret() const {
  // Empty outside a transmission or acquisition. Example: a transmission stopped at frame 5 gives
  // "Transmission arrêtée à la trame 5 sur <Nb_trames> (4 trames acquittées) : la centrale garde
  // une configuration incomplète".
  const Action_liaison_t action = Etat_liaison.Action_liaison;
  const bool transmission = action == Action_liaison_t::Transmission;
  if (!transmission && action != Action_liaison_t::Acquisition) return {};
  const QString debut =
      transmission ? QStringLiteral("Transmission arrêtée") : QStringLiteral("Acquisition arrêtée");
  const QString memoire = QStringLiteral("la configuration en mémoire n'a pas changé");
  if (trame_en_cours_ == 0)
    return debut + QStringLiteral(" avant la première trame : ") +
           (transmission ? QStringLiteral("la configuration de la centrale n'a pas changé")
                         : memoire);
  // The frame in flight was not taken; those before it were.
  const int prises = trame_en_cours_ - 1;
  return debut +
         QStringLiteral(" à la trame %1 sur %2 (%3) : ")
             .arg(trame_en_cours_)
             .arg(Nb_trames)
             .arg(transmission ? Nb_trames_texte(prises, "acquittée")
                               : Nb_trames_texte(prises, "reçue")) +
         (transmission ? QStringLiteral("la centrale garde une configuration incomplète")
                       : memoire);
}

void Session_comm::Issue_arret(const QString& cause) {
  // After the acquisition the action is Exploitation: the cause is appended to the outcome
  // "Acquisition terminée" rather than replacing it.
  if (Etat_liaison.Action_liaison == Action_liaison_t::Exploitation) {
    // The acquisition is whole and in memory: its outcome stays, with what
    // followed.
    Info(cause);
    Complete_issue_liaison(cause);
    return;
  }
  // A failure before the first frame names its cause alone.
  const QString arret = cause.isEmpty() || trame_en_cours_ > 0 ? Texte_arret() : QString();
  if (cause.isEmpty())
    Issue(arret);
  else if (arret.isEmpty())
    Issue(cause);
  else
    Issue(cause + QStringLiteral(" ; ") + arret);
}

bool Session_comm::Deconnexion_en_cours() const {
  // The link is still ending while the end timer runs, while that timer waits for the modem's
  // hang-up, or during the final pause.
  return Timer_fin_comm->enMarche() || fin_attend_raccrochage_ || pause_fin_->enMarche();
}

void Session_comm::Fin_raccrochage(bool ok) {
  // An unconfirmed hang-up is added to the outcome and, when the dialog is visible, shown under
  // the last text.
  if (!ok) {
    const QString t = QStringLiteral("Raccrochage du modem : pas de réponse");
    qCDebug(Journal_liaison, "le modem n'a pas confirmé le raccrochage");
    if (vue_ && vue_->Est_visible()) {
      Vide_affichage();
      vue_->Ajoute_info_comm(QStringLiteral("  ") + t);
    }
    Complete_issue_liaison(t);
  }
  // When the end timer already fired and was waiting for the hang-up, the end of the link runs
  // now.
  if (fin_attend_raccrochage_) Timer_fin_commTimer();
}

void Session_comm::Arret_liaison() {
  auto& e = Etat_liaison;
  // With the dialog active the stop is graceful: timers stop, the end byte goes out, and the
  // transport closes in Timer_fin_commTimer after Delai_fin_comm_ms. Otherwise the transport
  // closes and the state is reset at once.
  if (e.Dialogue_actif == 1) {
    Arrete_timers_echange();
    Timer_double_appel->arrete();
    // The end byte only goes over a link that is open.
    if (Transport_courant()) Envoi_octet(Octet_fin);
    Vide_affichage();
    if (vue_) vue_->Ajoute_info_comm(QStringLiteral("  Déconnexion du système en cours"));
    Timer_fin_comm->arme(Delai_fin_comm_ms);
  } else {
    Ferme_transport();
    Arrete_timers_echange();
    e.Type_liaison = Type_liaison_t::Fermee;
    e.Action_liaison = Action_liaison_t::Aucune;
    e.Num_trame = 0;
  }
}

// --- Timers ---

void Session_comm::Trame_envoyee(bool renvoi) {
  // The next answer is undecided again so Lecture dispatches it; the exchange is told whether this
  // was a first send or a resend.
  reponse_decidee_ = false;
  Compteurs_changes();
  if (renvoi)
    echange_->Renvoye();
  else
    echange_->Envoye();
}

void Session_comm::Apres_envoi(bool parti) {
  // A send that did not leave arms no answer wait; the release the failed send caused names the
  // cause.
  if (parti && Etat_liaison.Dialogue_actif == 1) Trame_envoyee();
}

void Session_comm::Echec_echange(Issue_echange issue) {
  auto& e = Etat_liaison;
  switch (issue) {
    case Issue_echange::Delai_depasse:
      // A time-out after the outcome was fixed says nothing more.
      if (issue_fixee_) return;
      qCDebug(Journal_liaison, "délai de réponse dépassé");
      Echec(
          e.Mode_distant == 0x20
              ? Texte_echec(QStringLiteral("Défaut de communication"), QStringLiteral("occupation"))
              : Texte_echec(QStringLiteral("Impossible de communiquer avec le système"),
                            QStringLiteral("timeout")));
      return;
    case Issue_echange::Trop_de_refus:
    case Issue_echange::Trop_de_mauvaises:
      // The refusal count of the exchange becomes the error count shown in the dialog.
      e.Nb_erreurs = uint8_t(echange_->Refus());
      Affiche_erreurs();
      Echec(illisible_
                ? Texte_echec(QStringLiteral("Erreur de communication avec le système Oxlo"), {})
                : QStringLiteral("Erreur de communication avec le système Oxlo"));
      if (vue_) vue_->Active_connexion(true);
      return;
    case Issue_echange::Liaison_perdue:
      // Nothing more can go over a lost port or socket, not even the end byte.
      if (e.Type_liaison != Type_liaison_t::Modem) Ferme_transport();
      Echec(Texte_liaison_perdue(e.Action_liaison, trame_en_cours_));
      return;
  }
}

void Session_comm::Echec(const QString& texte) {
  // The order matters: the failure flag makes the dialog end as Resultat_abandon, the outcome is
  // fixed and timers stopped before the text, and only then is the link released.
  echec_ = true;
  Fixe_issue();
  Issue_arret(texte);
  Libere_liaison();
}

void Session_comm::Liaison_coupee() {
  // Ignored when another receiver holds the link, a release is under way, or the outcome is fixed;
  // otherwise the exchange decides what the loss leads to.
  if (Recepteur_courant() != this || Liberation_en_cours == 1 || issue_fixee_) return;
  qCDebug(Journal_liaison, "liaison perdue pendant l'échange");
  echange_->Coupee();
}

void Session_comm::Affiche_erreurs() {
  // The shown count adds refused answers and resends after silence.
  if (vue_) vue_->Affiche_erreurs(Etat_liaison.Nb_erreurs + renvois_sur_silence_);
}

void Session_comm::Renvoi(int numero, bool apres_refus) {
  if (issue_fixee_) return;
  // Example: resend number 2 after silence during frame 7 shows "La centrale ne répond pas (trame
  // 7), essai 3" when not one byte came.
  Nb_renvois = numero;
  qCDebug(Journal_liaison, "renvoi %d de la trame", Nb_renvois);
  if (!apres_refus) {
    ++renvois_sur_silence_;
    // The frame goes again at the same pace; when nothing at all came, the
    // user sees that the central is silent, and which attempt this is.
    if (Etat_liaison.Nb_recus == 0)
      Info(QStringLiteral("La centrale ne répond pas (") +
           (trame_en_cours_ > 0 ? QStringLiteral("trame %1").arg(trame_en_cours_)
                                : QStringLiteral("connexion au système")) +
           QStringLiteral("), essai %1").arg(Nb_renvois + 1));
  }
  Affiche_erreurs();
  // Over a modem, what the earlier attempt left in reception is dropped before the frame goes
  // again.
  if (Etat_liaison.Type_liaison == Type_liaison_t::Modem) Vide_reception();
  if (Renvoi_trame() && Etat_liaison.Dialogue_actif == 1) Trame_envoyee(true);
}

void Session_comm::Timer_fin_commTimer() {
  auto& e = Etat_liaison;
  Timer_fin_comm->arrete();
  // The end waits for the modem to hang up (Fin_raccrochage).
  fin_attend_raccrochage_ = Modem && Modem->Raccrochage_en_cours();
  if (fin_attend_raccrochage_) return;
  if (e.Type_liaison == Type_liaison_t::Serie || e.Type_liaison == Type_liaison_t::Tcp)
    e.Type_liaison = Type_liaison_t::Fermee;
  Ferme_transport();
  Arrete_timers_echange();
  Timer_fin_comm->arrete();
  Timer_double_appel->arrete();
  e.Num_trame = 0;
  if (Modem) Modem->Reinitialise();
  Liberation_en_cours = 0;
  if (Recepteur_courant() == this) Abonne_reception(nullptr);
  if (!compteurs_affiches_) Affiche_compteurs();
  // A failure ends the dialog as Resultat_abandon, any other end as Resultat_annule.
  resultat_fin_ = echec_ ? Resultat_abandon : Resultat_annule;
  if (vue_ && vue_->Est_visible()) {
    // A short pause to read the last text; the window keeps answering.
    vue_->Ajoute_info_comm(QStringLiteral(" Déconnexion du système terminée"));
    pause_fin_->arme(Pause_fin_ms);
    return;
  }
  Termine_vue(resultat_fin_);
}

void Session_comm::Timer_double_appelTimer() {
  // Each tick hands the double call to the modem; without one the timer stops.
  if (Modem)
    Modem->Double_appel(*this);
  else
    Timer_double_appel->arrete();
}

// --- Receive path ---

void Session_comm::Donnees_recues() { Lecture(); }

void Session_comm::Lecture() {
  // A static guard against re-entry: the event waits and message boxes reached from a handler can
  // deliver bytes again before it returns.
  static bool en_cours = false;
  if (en_cours) return;
  en_cours = true;
  // Only new bytes count; the answer is dispatched only while still undecided, and later bytes are
  // just counted until the next send clears reponse_decidee_.
  const int n = Lit_reception();
  if (n > 0) {
    Compteurs_changes();
    if (!reponse_decidee_) {
      switch (Etat_liaison.Action_liaison) {
        case Action_liaison_t::Transmission:
          Reponse_transmission();
          break;
        case Action_liaison_t::Acquisition:
          Reponse_acquisition();
          break;
        case Action_liaison_t::Exploitation:
          Reponse_engagement();
          break;
        default:
          break;
      }
    }
  }
  en_cours = false;
}

// Error answers count for the whole transfer (Nb_erreurs is cleared when a
// connection starts); resends on silence, per frame.
void Session_comm::Reponse_acceptee() {
  // The resend count starts again from the first for the next frame, and illisible_ is cleared so
  // a later failure names its own cause.
  Nb_renvois = 0;
  echange_->Prise();
  illisible_ = false;
}

void Session_comm::Erreur_reponse() {
  qCDebug(Journal_liaison, "réponse refusée ou erronée (%d dans ce transfert)",
          echange_->Refus() + 1);
  // The sixth ends the transfer (Echec_echange).
  if (!echange_->Refusee()) return;
  Etat_liaison.Nb_erreurs = uint8_t(echange_->Refus());
  Affiche_erreurs();
  if (vue_) vue_->Erreurs_en_rouge();
}

void Session_comm::Code_errone() {
  // The outcome is fixed, the link released and Connexion given back so a corrected code can be
  // sent.
  Fixe_issue();
  Issue(QStringLiteral("Code d'accès erroné, veuillez le modifier"));
  Libere_liaison();
  if (vue_) vue_->Active_connexion(true);
}

void Session_comm::Centrale_bloquee() {
  Fixe_issue();
  Issue(QStringLiteral("Central bloquée, trop de faux codes, patienter"));
  Libere_liaison();
  if (vue_) vue_->Active_connexion(true);
}

// --- Transmission ---

void Session_comm::Reponse_transmission() {
  auto& e = Etat_liaison;
  const uint8_t b = Recu()[0];
  reponse_decidee_ = true;
  // While the access answer is awaited, only OK starts the first configuration frame; a repeat
  // request is an error without being unreadable, so the frame goes again.
  if (e.Attente_connexion == 1) {
    switch (b) {
      case Reponse_ok:
        e.Code_accepte = 1;
        e.Attente_connexion = 0;
        e.Derniere_trame = 0;
        Reponse_acceptee();
        Envoi_trame_config();
        break;
      case Reponse_code_errone:
        Code_errone();
        break;
      case Reponse_centrale_bloquee:
        Centrale_bloquee();
        break;
      default:
        if (b != Reponse_repetition) Illisible();
        Erreur_reponse();
        break;
    }
    return;
  }
  if (b != Reponse_ok) {
    if (b != Reponse_repetition) Illisible();
    Erreur_reponse();
    return;
  }
  Reponse_acceptee();
  Progression(progression_ + 1);
  // Envoi_trame_config set Derniere_trame when the frame it sent was the last, so this OK
  // acknowledges the whole image.
  if (e.Derniere_trame == 1) {
    // Every frame is taken: the end byte goes with the release, and nothing
    // after it (hanging up included) changes this outcome.
    Fixe_issue();
    Issue(QStringLiteral("Téléchargement terminé"));
    Progression(Progression_max);
    Libere_liaison();
  } else {
    Envoi_trame_config();
  }
}

void Session_comm::Envoi_trame_config() {
  auto& e = Etat_liaison;
  // The image goes in two halves of 256 frames of 32 bytes. After frame n = 256 of the first half,
  // the second half starts at n = 0, offset 8192, number 257; e.g. second-half n = 3 gives offset
  // 8288, number 260, sub-code 3.
  int n = e.Num_trame;
  e.Num_trame = n + 1;
  if (n == 256 && e.Seconde_moitie == 0) {
    e.Seconde_moitie = 1;
    e.Num_trame = 1;
    n = 0;
  }
  uint8_t code;
  int offset;
  int numero;
  if (e.Seconde_moitie == 0) {
    code = Code_config_1;
    offset = 32 * n;
    numero = n + 1;
  } else {
    // Past 256 frames in the second half nothing is sent; the transfer is only marked as at its
    // last frame.
    if (n >= 256) {
      e.Derniere_trame = 1;
      return;
    }
    code = Code_config_2;
    offset = 8192 + 32 * n;
    numero = n + 257;
  }
  trame_en_cours_ = numero;
  Info_trame(QStringLiteral("Transmission du paramètrage, trame : ") + QString::number(numero),
             false);
  // A frame at or past Position_derniere_trame is the last; its OK ends the transmission.
  if (offset >= Position_derniere_trame) e.Derniere_trame = 1;
  // A copy padded with zeros: the last frame reaches one byte past the image.
  uint8_t donnees[32] = {};
  // Bytes past Taille_config stay zero; the count is clamped to 0..32 so the copy never reads past
  // the image.
  const int nb = std::clamp(Taille_config - offset, 0, 32);
  std::memcpy(donnees, Octets_config() + offset, size_t(nb));
  Apres_envoi(Envoi_trame(code, uint8_t(n), 32, donnees));
}

// --- Acquisition ---

bool Session_comm::Demande_trame(uint8_t code) {
  auto& e = Etat_liaison;
  // Num_trame advances even when no request goes out; beyond 256 the request is refused and false
  // returned.
  const int n = e.Num_trame;
  e.Num_trame = n + 1;
  if (n > 256) return false;
  const int numero = code == Code_config_1 ? n + 1 : n + 257;
  trame_en_cours_ = numero;
  Info_trame(QStringLiteral("Acquisition du paramètrage, trame : ") + QString::number(numero),
             true);
  Apres_envoi(Envoi_requete(code, uint8_t(n)));
  return true;
}

void Session_comm::Reponse_acquisition() {
  auto& e = Etat_liaison;
  const uint8_t b = Recu()[0];
  if (e.Attente_connexion == 1) {
    reponse_decidee_ = true;
    switch (b) {
      case Reponse_ok:
        e.Code_accepte = 1;
        Reponse_acceptee();
        e.Num_trame = 0;
        if (Demande_trame(Code_config_1)) {
          // The access wait ends only when the first request went out; otherwise there is nothing
          // to acquire and the link is released.
          e.Attente_connexion = 0;
        } else {
          Info(QStringLiteral("Aucune donnée à acquérir"));
          Libere_liaison();
        }
        break;
      case Reponse_code_errone:
        Code_errone();
        break;
      case Reponse_centrale_bloquee:
        Centrale_bloquee();
        break;
      default:
        // Ignored: the resend and time-out go on.
        if (b != Reponse_repetition) Illisible();
        break;
    }
    return;
  }
  // Only the answer to the request sent is looked at; any other code is
  // ignored and the request goes again.
  if (b != uint8_t(e.Code_renvoi | Bit_reponse)) {
    reponse_decidee_ = true;
    if (b != Reponse_repetition) Illisible();
    return;
  }
  // An incomplete frame leaves the answer undecided so the next read checks it again with more
  // bytes.
  switch (Verifie_trame(Recu(), e.Nb_recus, Longueur_max_trame)) {
    case Etat_reponse::Incomplete:
      return;
    case Etat_reponse::Erronee:
      reponse_decidee_ = true;
      Illisible();
      Erreur_reponse();
      return;
    case Etat_reponse::Valide:
      break;
  }
  reponse_decidee_ = true;
  // The sub-code must be the frame asked for: request n = 4 advanced Num_trame to 5, so byte 2
  // must be 4.
  if (Recu()[2] != uint8_t(e.Num_trame - 1)) {
    Erreur_reponse();
    return;
  }
  Reponse_acceptee();
  // The answer's code tells the half: Code_config_2 marks the second.
  Recoit_acquisition(b == uint8_t(Code_config_2 | Bit_reponse));
}

void Session_comm::Recoit_acquisition(bool seconde) {
  auto& e = Etat_liaison;
  Progression(progression_ + 1);
  const int sous = Recu()[2];
  const uint8_t* donnees = Recu() + 3;
  if (!seconde) {
    std::memcpy(acquis_.data() + 32 * sous, donnees, 32);
    // After the sub-code 255 request Num_trame is 256, so the counter restarts at 0 for the first
    // request of the second half.
    if (e.Num_trame > 255) {
      e.Num_trame = 0;
      Demande_trame(Code_config_2);
    } else {
      Demande_trame(Code_config_1);
    }
    return;
  }
  const int base = 8192 + 32 * sous;
  for (int i = 0; i < 32; ++i) {
    const int k = base + i;
    // Second-half bytes are stored up to the end of the image; the byte at Taille_config - 1
    // completes the acquisition.
    if (k >= Taille_config) break;
    acquis_[size_t(k)] = donnees[i];
    if (k == Taille_config - 1) {
      e.Acquisition_complete = 1;
      break;
    }
  }
  if (e.Acquisition_complete != 1) {
    Demande_trame(Code_config_2);
    return;
  }
  // Every frame came: the acquired image replaces the one in memory.
  std::memcpy(Octets_config(), acquis_.data(), size_t(Taille_config));
  Config_centrale.Index_modifies[0] = 0;
  Memorise_image_acquise();
  // The acquired image is on no disk: it stays a change to save until a
  // save takes it as the reference.
  Config_sans_nom = 1;
  // Nothing is in flight while the rights are applied; the factory code's
  // box waits until the connection dialog has closed.
  Arrete_timers_echange();
  // From here the action is Exploitation, so any stop goes through Issue_arret's branch that keeps
  // "Acquisition terminée".
  e.Action_liaison = Action_liaison_t::Exploitation;
  Charge_droits_defaut();
  Applique_droits(Annonce_usine::Apres_liaison);
  Fin_acquisition();
}

void Session_comm::Fin_acquisition() {
  auto& e = Etat_liaison;
  // Without live supervision the last answer fixes the outcome.
  if (e.Avec_exploitation != 1) Fixe_issue();
  Issue(QStringLiteral("Acquisition terminée"));
  Ecrit_statut_liaison(QStringLiteral("Acquisition terminée"));
  Progression(Progression_max);
  Acquisition_faite = 1;
  Enregistrement_radio = 0;
  Affiche_titre_liaison();
  if (e.Avec_exploitation != 1) {
    Libere_liaison();
    return;
  }
  e.Action_liaison = Action_liaison_t::Exploitation;
  Ecrit_statut_liaison(QStringLiteral("Engagement en exploitation"));
  // The engagement request is Code_exploitation with sub-code 0; its answer goes to
  // Reponse_engagement.
  Apres_envoi(Envoi_requete(Code_exploitation, 0));
}

// --- Engagement ---

void Session_comm::Reponse_engagement() {
  const uint8_t b = Recu()[0];
  // A repeat request counts as an error without being unreadable; the stop byte of the central
  // fixes the outcome, appended after the acquisition's.
  if (b == Reponse_repetition) {
    reponse_decidee_ = true;
    Erreur_reponse();
  } else if (b == Reponse_arret) {
    reponse_decidee_ = true;
    Fixe_issue();
    Issue_arret(QStringLiteral("Le système a stoppé la communication"));
    Libere_liaison();
  } else if (b != uint8_t(Code_exploitation | Bit_reponse)) {
    reponse_decidee_ = true;
    Illisible();
    Erreur_reponse();
  } else {
    Verifie_engagement();
  }
}

void Session_comm::Verifie_engagement() {
  const Etat_reponse etat = Verifie_trame_exploitation(Recu(), Etat_liaison.Nb_recus);
  // An incomplete answer waits for more bytes.
  if (etat == Etat_reponse::Incomplete) return;
  reponse_decidee_ = true;
  if (etat == Etat_reponse::Erronee) {
    Illisible();
    Erreur_reponse();
    // The failure is added once to the outcome, and the dialog ends as abandoned.
    if (!issue_fixee_) {
      Fixe_issue();
      Complete_issue_liaison(
          Texte_echec(QStringLiteral("Erreur de communication avec le système Oxlo"), {}));
    }
    Termine_vue(Resultat_abandon);
    return;
  }
  Reponse_acceptee();
  Arrete_timers_echange();
  Enregistrement_radio = 0;
  // The answer stays in Tampon_reception for the live side.
  if (Recepteur_courant() == this) Abonne_reception(nullptr);
  Termine_vue(Resultat_ok);
}
