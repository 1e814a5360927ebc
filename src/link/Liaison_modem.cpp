/*
 * Drives a telephone call as the link: it opens the modem's line and waits for the line to be
 * ready, then dials and waits for the connection and the answer while the event loop keeps taking
 * input, and finally wraps the connected call in a Transport_modem passed to Installe_transport.
 * The telephony object's signals feed Rappel_ligne, which turns call states into dialog texts and
 * into the four public flags that the wait predicates poll. Closing the transport calls back
 * Libere_ligne, which takes the data port away first and then closes the line in the background.
 * Ligne_fermee later clears raccrochage_ and, when asked to, tells the exchange through
 * Fin_raccrochage. Double_appel either hangs up the first call and arms the double-call timer, or
 * runs the whole connection sequence again.
 */
#include "link/Liaison_modem.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QTimer>
#include <functional>
#include <utility>

#include "core/Codecs.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "link/Journal_liaison.h"
#include "link/Liaison.h"
#include "link/Trame.h"
#include "link/Transport.h"
#include "platform/Attente_evenements.h"
#include "platform/Minuterie.h"

// The data port of a connected call. The device stays the line's: closing
// the link ends the call and closes the line.
class Transport_modem : public Transport {
 public:
  // fermeture_ runs at most once, on the first Ferme; data arriving on the telephony object is
  // relayed as this transport's own Donnees_recues signal.
  Transport_modem(Telephonie& tel, std::function<void()> fermeture)
      : tel_(&tel), fermeture_(std::move(fermeture)) {
    connect(&tel, &Telephonie::Donnees_recues, this, &Transport::Donnees_recues);
  }

  Type_liaison_t Type() const override { return Type_liaison_t::Modem; }
  // tel_ is a QPointer, so every accessor checks it: once the telephony object is gone, or after
  // Ferme, the port reads as closed and Lit and En_attente return 0.
  bool Ouvert() const override { return !ferme_ && tel_ && tel_->Connecte(); }
  bool Ecrit(const uint8_t* octets, int n) override {
    return Ouvert() && tel_->Ecrit_donnees(octets, n);
  }
  int Lit(uint8_t* dest, int max) override {
    return ferme_ || !tel_ || max <= 0 ? 0 : tel_->Lit_donnees(dest, max);
  }
  qint64 En_attente() const override { return ferme_ || !tel_ ? 0 : tel_->Donnees_en_attente(); }
  void Vide() override {
    if (!ferme_ && tel_) tel_->Vide_donnees();
  }
  void Ferme() override {
    if (ferme_) return;
    ferme_ = true;
    disconnect(tel_, nullptr, this, nullptr);
    // ferme_ is set and the callback emptied before the call, so a Ferme reached again from inside
    // the callback returns at once and the callback cannot run twice.
    if (auto f = std::exchange(fermeture_, nullptr)) f();
  }
  // The call ended at the far end: the next write fails.
  void Perdu() { emit Coupure(); }
  // Closing no longer ends the call (it is being ended).
  void Detache() { fermeture_ = nullptr; }

 private:
  QPointer<Telephonie> tel_;
  std::function<void()> fermeture_;
  bool ferme_ = false;
};

// Created on the heap and parented to the application object by the constructor, so Qt destroys it
// with the application; the destructor then uninstalls it if it is still the installed modem.
Liaison_modem_at& Liaison_modem_at::Instance() {
  static Liaison_modem_at* m = new Liaison_modem_at;
  return *m;
}

Liaison_modem_at::Liaison_modem_at() {
  setParent(QCoreApplication::instance());
  connect(&tel_, &Telephonie::Etat_appel_change, this, &Liaison_modem_at::Rappel_ligne);
  connect(&tel_, &Telephonie::Etat_ligne_change, this,
          &Liaison_modem_at::Rappel_ligne_peripherique);
  connect(&tel_, &Telephonie::Reponse, this, [this] { Reponse_ligne = 1; });
  connect(&tel_, &Telephonie::Ligne_fermee, this, &Liaison_modem_at::Ligne_fermee);
  // The time the dial has waited, each second, in the scale of the dial's
  // own delay.
  compte_appel_ = new Minuterie(this, 1000);
  // Counts only while a dial is waited, the call is alive and no data port is obtained yet; after
  // 12 ticks, with Delai_appel_ms at 60000, the text would read "Appel en cours (12 s sur 60 s)".
  connect(compte_appel_, &Minuterie::timeout, this, [this] {
    if (!attente_appel_ || Appel_actif != 1 || Port_modem_pret == 1) return;
    ++secondes_appel_;
    Session_comm::Instance().Info(QStringLiteral(" Appel en cours (%1 s sur %2 s)")
                                      .arg(secondes_appel_)
                                      .arg(Telephonie::Delai_appel_ms / 1000));
  });
}

Liaison_modem_at::~Liaison_modem_at() {
  if (Liaison_modem_installee() == this) Installe_liaison_modem(nullptr);
}

void Installe_modem_telephonique() { Installe_liaison_modem(&Liaison_modem_at::Instance()); }

// Puts the flags back to their start: no data port, call alive, no answer and no proceeding state.
// Double_appel uses this before its second call.
void Liaison_modem_at::Reinitialise() {
  Port_modem_pret = 0;
  Appel_actif = 1;
  Reponse_ligne = 0;
  Appel_progression = 0;
}

// --- Opening and call ---

bool Liaison_modem_at::Ouvre_modem(Session_comm& s) {
  auto& e = Etat_liaison;
  // A link of any kind already open refuses the modem.
  if (e.Type_liaison != Type_liaison_t::Fermee) {
    if (s.Vue()) s.Vue()->Active_connexion(false);
    s.Info(QStringLiteral("Le port modem est déjà ouvert en communication"));
    return false;
  }
  // The call of an earlier connection may still be hanging up.
  if (raccrochage_) {
    s.Info(QStringLiteral("Raccrochage du modem en cours, veuillez patienter"));
    // Waits, taking input, until Ligne_fermee clears raccrochage_ or the user abandons; an abandon
    // returns without touching the line.
    Attente_evenements(
        -1, [&] { return !raccrochage_ || s.Ouverture_abandonnee(); }, Saisie::Prise);
    if (s.Ouverture_abandonnee()) return false;
  }
  // If initialization fails, the reason goes to the session and the telephony layer is stopped
  // before returning.
  if (!tel_.Initialise()) {
    s.Info(QStringLiteral("erreur à l'initialisation de la ligne"));
    s.Info(QStringLiteral("vérifiez les branchements et votre matériel"));
    s.Raison_ouverture(QStringLiteral("aucun modem disponible"));
    s.Modem_inutilisable();
    tel_.Arrete();
    return false;
  }
  // The connection sequence releases the link after a failed opening.
  if (!tel_.Ouvre_ligne(Num_modem())) {
    s.Raison_ouverture(tel_.Raison_echec());
    s.Modem_inutilisable();
    return false;
  }
  // The modem's "OK" to "AT" (its own delay bounds the wait), while the
  // window takes input: Annuler ends the wait.
  bool fini = false, pret = false;
  // The lambda captures locals by reference; it is disconnected right after the wait, so a late
  // Ligne_prete cannot write into a dead frame.
  const auto c = connect(&tel_, &Telephonie::Ligne_prete, this, [&](bool ok) {
    fini = true;
    pret = ok;
  });
  // The wait also ends if the line closes under it; pret then stays false and the reason comes
  // from the telephony layer.
  const auto termine = [&] { return fini || s.Ouverture_abandonnee() || !tel_.Ligne_ouverte(); };
  Attente_evenements(-1, termine, Saisie::Prise);
  disconnect(c);
  if (!pret) {
    // An abandon cuts the line without giving a reason; any other failure reports one.
    if (s.Ouverture_abandonnee()) {
      tel_.Coupe();
      return false;
    }
    s.Raison_ouverture(tel_.Raison_echec());
    s.Modem_inutilisable();
    return false;
  }
  if (s.Vue()) s.Vue()->Active_connexion(false);
  // Only now is the link type Modem; no data can flow until Appel_modem installs the transport.
  e.Type_liaison = Type_liaison_t::Modem;
  return true;
}

// Returns 0 when the dial fails or the wait ends (call dead, release under way, dialog gone), 2
// when the user chose the double call during call proceeding, and 1 with the transport installed
// once the port is ready and the dial was answered.
int Liaison_modem_at::Appel_modem(Session_comm& s) {
  auto& e = Etat_liaison;
  // The number shown in the dialog, whether typed now or kept from before.
  Texte_vers_tel(Tel_vers_texte(Param_logiciel.Tel_distant), e.Tel_appel);
  if (!tel_.Appelle(Tel_vers_texte(e.Tel_appel))) {
    if (Vue_liaison* v = s.Vue()) v->Ecrit_titre_mode(QStringLiteral("makecall pas cool"));
    s.Modem_inutilisable();
    return 0;
  }
  // Cleared before waiting, so only a Connecte state reaching Startup can set it for this call.
  Port_modem_pret = 0;
  // The dialog closed, or a release: the wait ends.
  auto fin = [&s, this] { return Appel_actif == 0 || s.Liberation_en_cours == 1 || !s.Vue(); };
  // The guard sets attente_appel_, zeroes the seconds and starts the counter; its destructor
  // undoes this on every return path below.
  struct Attente_appel {
    Liaison_modem_at* m;
    explicit Attente_appel(Liaison_modem_at* l) : m(l) {
      m->attente_appel_ = true;
      m->secondes_appel_ = 0;
      m->compte_appel_->setEnabled(true);
    }
    ~Attente_appel() {
      m->attente_appel_ = false;
      m->compte_appel_->setEnabled(false);
    }
  } attente(this);
  // The window takes input meanwhile (Annuler, the double-call box).
  const auto double_appel = [&] {
    // Evaluated only after fin() is false, so s.Vue() is non-null here.
    return Appel_progression == 1 && s.Vue()->Double_appel_choisi() && e.Etat_double_appel == 0;
  };
  Attente_evenements(
      -1, [&] { return Port_modem_pret == 1 || fin() || double_appel(); }, Saisie::Prise);
  // Without a port, the wait ended either by fin() or by the double-call choice; that choice
  // clears Appel_progression and sets Etat_double_appel to 1 so that Double_appel hangs up and
  // redials.
  if (Port_modem_pret != 1) {
    if (fin()) return 0;
    Appel_progression = 0;
    e.Etat_double_appel = 1;
    return 2;
  }
  // Second wait, for Reponse_ligne, which the telephony layer's Reponse signal sets.
  Attente_evenements(
      -1, [&] { return Reponse_ligne == 1 || fin(); }, Saisie::Prise);
  if (Reponse_ligne != 1) return 0;
  // The call may have dropped between the two waits.
  if (Port_modem_pret != 1 || !tel_.Connecte()) return 0;
  // The close callback is Libere_ligne(true), so closing the link from anywhere hangs up and
  // reports the end; donnees_ is a QPointer and turns null if the transport object is deleted.
  auto t = std::make_unique<Transport_modem>(tel_, [this] { Libere_ligne(true); });
  donnees_ = t.get();
  Installe_transport(std::move(t));
  return 1;
}

// On connection, a call whose data port is available marks the port ready; otherwise the call
// counts as dead.
void Liaison_modem_at::Startup() {
  if (tel_.Connecte())
    Port_modem_pret = 1;
  else
    Appel_actif = 0;
}

// Only causes that end a dial have texts; Aucune gives an empty string.
QString Liaison_modem_at::Texte_fin_appel(Telephonie::Cause c) {
  using C = Telephonie::Cause;
  switch (c) {
    case C::Occupe:
      return QStringLiteral(" Ligne occupée");
    case C::Pas_de_reponse:
      return QStringLiteral("Pas de réponse");
    case C::Pas_de_tonalite:
      return QStringLiteral("Pas de tonalité");
    case C::Pas_de_porteuse:
      return QStringLiteral("Porteuse perdue");
    case C::Erreur:
      return QStringLiteral("Appel refusé par le modem");
    case C::Delai:
      return QStringLiteral("Pas de réponse au bout de %1 s")
          .arg(Telephonie::Delai_appel_ms / 1000);
    case C::Peripherique_perdu:
      return QStringLiteral("Modem débranché");
    case C::Aucune:
      break;
  }
  return QString();
}

void Liaison_modem_at::Issue_appel(Telephonie::Cause cause) {
  auto& s = Session_comm::Instance();
  // A lost device also marks the modem unusable before the text goes to Issue.
  if (cause == Telephonie::Cause::Peripherique_perdu) s.Modem_inutilisable();
  s.Issue(Texte_fin_appel(cause));
}

void Liaison_modem_at::Rappel_ligne(Telephonie::Etat_appel etat, Telephonie::Cause cause) {
  auto& s = Session_comm::Instance();
  using E = Telephonie::Etat_appel;
  // The end of the dial, named; a connected call that ends is a lost link,
  // which the exchange names.
  const bool issue = attente_appel_ && cause != Telephonie::Cause::Aucune && !donnees_;
  switch (etat) {
    case E::Repos:
      if (issue)
        Issue_appel(cause);
      else
        s.Info(QStringLiteral(" Défaut de Communication"));
      // Any return to rest ends both the data port and the call.
      Port_modem_pret = 0;
      Appel_actif = 0;
      break;
    case E::Offre:
      s.Info(QStringLiteral("détection d'un appel entrant"));
      break;
    case E::Accepte:
      s.Info(QStringLiteral("Appel accepté"));
      break;
    case E::Tonalite:
      s.Info(QStringLiteral("Tonalité détectée"));
      break;
    case E::Numerotation:
      s.Info(QStringLiteral("Numérotation en cours"));
      break;
    case E::Sonnerie_distante:
      s.Info(QStringLiteral("Sonne chez vous"));
      break;
    case E::Occupe:
      if (issue)
        Issue_appel(cause);
      else
        s.Info(QStringLiteral(" Ligne occupée"));
      Appel_actif = 0;
      break;
    case E::Info_speciale:
      s.Info(QStringLiteral("LINECALLSTATE_SPECIALINFO"));
      break;
    case E::Connecte:
      Startup();
      break;
    case E::Progression:
      s.Info(QStringLiteral(" Appel en cours "));
      // Lets Appel_modem's wait offer the double call.
      Appel_progression = 1;
      break;
    case E::Attente:
      s.Info(QStringLiteral(" Vérifiez les branchements de votre modem"));
      Appel_actif = 0;
      break;
    case E::Conference:
      s.Info(QStringLiteral("LINECALLSTATE_CONFERENCED"));
      break;
    case E::Attente_conference:
      s.Info(QStringLiteral("LINECALLSTATE_ONHOLDPENDCONF"));
      break;
    case E::Attente_transfert:
      s.Info(QStringLiteral("LINECALLSTATE_ONHOLDPENDTRANSFER"));
      break;
    case E::Deconnecte:
      if (issue) Issue_appel(cause);
      Appel_actif = 0;
      // A connected call that ends makes the transport emit Coupure, so the receiver learns that
      // the next send fails.
      if (donnees_) donnees_->Perdu();
      break;
    case E::Inconnu:
      s.Info(QStringLiteral("LINECALLSTATE_UNKNOWN"));
      Appel_actif = 0;
      break;
  }
}

void Liaison_modem_at::Rappel_ligne_peripherique(Telephonie::Etat_ligne etat) {
  using E = Telephonie::Etat_ligne;
  // Only some line states are named; for Sonnerie and Autre nothing is shown.
  const char* nom = nullptr;
  switch (etat) {
    case E::Ouverte:
      nom = "LINEDEVSTATE_OPEN";
      break;
    case E::Nb_appels:
      nom = "LINEDEVSTATE_NUMCALLS";
      break;
    case E::Signal:
      nom = "LINEDEVSTATE_SIGNAL";
      break;
    case E::Verrou:
      nom = "LINEDEVSTATE_LOCK";
      break;
    case E::Capacites:
      nom = "LINEDEVSTATE_CAPSCHANGE";
      break;
    case E::Configuration:
      nom = "LINEDEVSTATE_CONFIGCHANGE";
      break;
    case E::Traduction:
      nom = "LINEDEVSTATE_TRANSLATECHANGE";
      break;
    case E::Completion_annulee:
      nom = "LINEDEVSTATE_COMPLCANCEL";
      break;
    case E::Retiree:
      nom = "LINEDEVSTATE_REMOVED";
      break;
    case E::Sonnerie:
    case E::Autre:
      break;
  }
  if (nom) Session_comm::Instance().Info(QString::fromLatin1(nom));
}

// --- Hang-up ---

void Liaison_modem_at::Ecrit_modem(int n) {
  // Old input is dropped both on the frame layer's side and on the port before the bytes go out.
  Vide_reception();
  tel_.Vide_donnees();
  tel_.Ecrit_donnees(Etat_liaison.Tampon_emission, n);
}

void Liaison_modem_at::Libere_ligne(bool signale) {
  // The frame layer loses the data port before the call is dropped.
  if (Transport_modem* t = donnees_.data()) {
    // The pointer is cleared and the transport detached first, so that closing it here does not
    // call Libere_ligne again.
    donnees_ = nullptr;
    t->Detache();
    if (Transport_courant() == t) Ferme_transport();
  }
  Port_modem_pret = 0;
  if (raccrochage_) {
    // A hang-up already under way only widens signale_: a request to report is never lost.
    signale_ = signale_ || signale;
    return;
  }
  // With no open line there is nothing to hang up, and raccrochage_ stays false.
  if (!tel_.Ligne_ouverte()) return;
  raccrochage_ = true;
  signale_ = signale;
  interrompu_ = false;
  tel_.Ferme_ligne();
}

void Liaison_modem_at::Ligne_fermee(bool raccroche) {
  // Ignores line closes that Libere_ligne did not start.
  if (!raccrochage_) return;
  raccrochage_ = false;
  const bool signale = std::exchange(signale_, false);
  // Cut short by the user: nothing to report.
  if (std::exchange(interrompu_, false)) raccroche = true;
  if (signale) Session_comm::Instance().Fin_raccrochage(raccroche);
}

void Liaison_modem_at::Interrompt_raccrochage() {
  if (!raccrochage_) return;
  qCDebug(Journal_liaison, "raccrochage du modem interrompu");
  // Coupe cuts the line; the later Ligne_fermee sees interrompu_ and reports it as a clean
  // hang-up.
  interrompu_ = true;
  tel_.Coupe();
}

void Liaison_modem_at::Raccroche(Session_comm& s) {
  if (s.Vue()) s.Vue()->Ajoute_info_comm(QStringLiteral(", Libération du Modem"));
  // While the data port is ready, a single Octet_fin frame is written before the call is dropped;
  // the end timer is then armed and the link marked closed.
  if (Port_modem_pret == 1) {
    Debut_trame();
    Etat_liaison.Tampon_emission[0] = Octet_fin;
    Ecrit_modem(1);
  }
  Libere_ligne(true);
  s.Timer_fin_comm->arme(Session_comm::Delai_fin_comm_ms);
  Etat_liaison.Type_liaison = Type_liaison_t::Fermee;
}

void Liaison_modem_at::Liberation_exploitation(Session_comm& s) {
  auto& e = Etat_liaison;
  // Marks the release first, so Appel_modem's fin() ends any dial wait.
  s.Liberation_en_cours = 1;
  if (Port_modem_pret == 1) {
    e.Tampon_emission[0] = Octet_fin;
    Ecrit_modem(1);
  }
  Libere_ligne(true);
  // With the dialog hidden, the live side's end timer finishes the stop.
  if (s.Vue() && s.Vue()->Est_visible()) {
    s.Vue()->Ajoute_info_comm(QStringLiteral(", Libération du Modem"));
    // A double call waiting for its second call (state 2) returns to 0, and its timer stops.
    if (e.Etat_double_appel == 2) e.Etat_double_appel = 0;
    s.Timer_double_appel->arrete();
    s.Timer_fin_comm->arme(Session_comm::Delai_fin_comm_ms);
    e.Type_liaison = Type_liaison_t::Fermee;
  }
}

// --- Double call ---

void Liaison_modem_at::Double_appel(Session_comm& s) {
  auto& e = Etat_liaison;
  // State 1 is the first phase: hang up and wait. Any other state runs the second call.
  if (e.Etat_double_appel == 1) {
    if (Appel_actif == 1) {
      s.Info(
          QStringLiteral("Raccrochage pour procédure de double appel, veuillez patienter 1 "
                         "minute"));
      // false: the end of the first call is not reported to the exchange.
      Libere_ligne(false);
      e.Num_trame = 0;
      e.Mode_distant = 0;
      Reinitialise();
      s.Liberation_en_cours = 0;
      // Attente_second_appel_ms (20000) before the second call, with the state moving to 2.
      s.Timer_double_appel->arme(Attente_second_appel_ms);
      e.Etat_double_appel = 2;
    } else {
      // The call is already dead: the flag is restored and the link released instead.
      Appel_actif = 1;
      s.Libere_liaison();
    }
    return;
  }
  // Stops the exchange and the double-call timer and marks the link closed before the sequence
  // restarts.
  s.Arrete_echange();
  s.Timer_double_appel->arrete();
  e.Type_liaison = Type_liaison_t::Fermee;
  // The whole connection sequence again, as the dialog's Connexion does.
  if (Vue_liaison* v = s.Vue())
    v->Relance_connexion(s);
  else
    s.Sequence_connexion();
}
