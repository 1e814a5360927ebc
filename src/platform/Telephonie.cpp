/*
 * Drives a Hayes modem on a serial device as a state machine with no blocking waits. Bytes go from
 * readyRead through Lit_port to Traite, which splits result lines in command mode and hands
 * everything after a CONNECT to Traite_donnees. Result lines reach Suite while an opening or
 * hang-up step is under way, and otherwise the dial logic in Traite_resultat. Suite is also called
 * with an empty line when the step timer runs out. Every signal is queued on the event loop and
 * stamped with a generation (appel_ or ouverture_), so signals from a dropped call or a closed
 * line are discarded.
 */
#include "platform/Telephonie.h"

#include <QIODevice>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/Minuterie.h"
#include "platform/Module_es.h"
#include "platform/Ports_serie.h"

namespace {

// Serves both as a result line and as the text searched for in the data stream; its size also sets
// how many trailing data bytes queue_ keeps.
const QByteArray Pas_de_porteuse = QByteArrayLiteral("NO CARRIER");

bool Commence(const QByteArray& ligne, const char* mot) { return ligne.startsWith(mot); }

}  // namespace

Telephonie::Telephonie(QObject* parent) : QObject(parent) {
  delai_appel_ = new Minuterie(this, 0);
  connect(delai_appel_, &Minuterie::timeout, this, &Telephonie::Fin_delai_appel);
  // There is a single step timer. When it fires it is stopped and Suite gets an empty result,
  // which each step reads as "no answer in time".
  delai_etape_ = new Minuterie(this, 0);
  connect(delai_etape_, &Minuterie::timeout, this, [this] {
    delai_etape_->arrete();
    Suite({});
  });
}

Telephonie::~Telephonie() {
  if (port_) {
    port_->Sur_erreur = nullptr;
    port_->Flux()->close();
  }
}

bool Telephonie::Initialise() {
  peripheriques_ = Liste_modems();
  return !peripheriques_.isEmpty();
}

void Telephonie::Arrete() {
  Coupe();
  peripheriques_.clear();
}

bool Telephonie::Ligne_ouverte() const { return mode_ != Mode::Fermee; }
bool Telephonie::Connecte() const { return mode_ == Mode::Donnees; }

// Example: "+1-555" gives ",1W555". "-+" gives "W,", which has no digit and so becomes empty. Any
// other character is skipped.
QByteArray Telephonie::Chaine_numerotation(const QString& numero) {
  QByteArray r;
  for (QChar c : numero) {
    if (c >= u'0' && c <= u'9')
      r.append(char(c.unicode()));
    else if (c == u'-')
      r.append('W');
    else if (c == u'+')
      r.append(',');
  }
  // Waits and pauses alone dial nobody.
  if (std::none_of(r.begin(), r.end(), [](char c) { return c >= '0' && c <= '9'; })) r.clear();
  return r;
}

// --- Line ---

bool Telephonie::Ouvre_ligne(int id) {
  raison_.clear();
  // Checked before Coupe, which would otherwise cut short a hang-up that is still running.
  if (Fermeture_en_cours()) {
    raison_ = QStringLiteral("le modem raccroche encore");
    return false;
  }
  // Drops any device already open without a hang-up. No Ligne_fermee results from it, because no
  // closing is under way at this point.
  Coupe();
  const auto it = std::find_if(peripheriques_.begin(), peripheriques_.end(),
                               [id](const Ligne_modem& l) { return l.id == id; });
  if (it == peripheriques_.end() || it->chemin.isEmpty()) {
    raison_ = QStringLiteral("le modem choisi est absent");
    return false;
  }
  chemin_ = it->chemin;
  port_ = es::Cree_port_serie(this);
  if (!port_) {
    raison_ = chemin_ + QStringLiteral(" : ") + es::Erreur_module();
    return false;
  }
  if (!port_->Ouvre(chemin_)) {
    raison_ = chemin_ + QStringLiteral(" : ") + Raison_echec_ouverture(*port_, chemin_);
    delete port_;
    port_ = nullptr;
    return false;
  }
  // A listed speed of 0 or less falls back to the default.
  port_->Regle(it->vitesse_max > 0 ? it->vitesse_max : Vitesse_modem_defaut);
  // A pseudo-terminal has no modem lines.
  port_->Dtr(true);
  port_->Efface_erreur();
  port_->Vide_files();
  connect(port_->Flux(), &QIODevice::readyRead, this, &Telephonie::Lit_port);
  port_->Sur_erreur = [this](es::Erreur_port e) { Peripherique_en_erreur(e); };
  // Line states queued for an earlier opening are dropped from now on.
  ++ouverture_;
  mode_ = Mode::Commande;
  ligne_.clear();
  donnees_.clear();
  // A failed write closes the device at once, and Ligne_prete is not emitted.
  if (!Ecrit("AT\r")) {
    raison_ = QStringLiteral("le modem ne répond pas (") + chemin_ + u')';
    Ferme_peripherique();
    return false;
  }
  // Suite then treats "OK" as success, and "ERROR" or the 2000 ms timeout as failure; other lines
  // are ignored.
  Passe(Etape::Attente_ok, Delai_reponse_ms);
  return true;
}

void Telephonie::Fin_ouverture(bool ok) {
  etape_ = Etape::Aucune;
  delai_etape_->arrete();
  if (!ok) Ferme_peripherique();
  // Queued, so the caller of Ouvre_ligne always returns before the signal arrives.
  QTimer::singleShot(0, this, [this, ok] { emit Ligne_prete(ok); });
}

void Telephonie::Ferme_ligne() {
  if (Fermeture_en_cours()) return;
  delai_appel_->setEnabled(false);
  // States of the call being dropped are of no interest any more.
  ++appel_;
  // While an opening step is still running, the line is treated as Commande, so it is simply
  // closed with raccroche true.
  switch (etape_ == Etape::Aucune ? mode_ : Mode::Commande) {
    case Mode::Numerotation:
      // Any character ends the dial; the modem then answers.
      mode_ = Mode::Commande;
      ligne_.clear();
      if (!Ecrit("\r")) return Fin_fermeture(false);
      // Whatever answer comes, or the timeout, Suite then sends "ATH".
      return Passe(Etape::Fin_numerotation, Delai_reponse_ms);
    case Mode::Donnees:
      // Silence, "+++", silence: the modem is back in command mode; what
      // comes from it is read as results from now on.
      mode_ = Mode::Commande;
      ligne_.clear();
      donnees_.clear();
      essais_echappement_ = 0;
      // Sequence: 1000 ms of silence, then "+++", then up to 3000 ms (guard plus answer) waiting
      // for "OK". If nothing comes, one more round runs before "ATH" is sent anyway, so "+++" is
      // sent at most twice.
      return Passe(Etape::Silence_avant, Garde_echappement_ms);
    default:
      // No call (or an opening left half-way): only the device to close.
      return Fin_fermeture(true);
  }
}

void Telephonie::Echappe() {
  if (!Ecrit("+++")) return Fin_fermeture(false);
  Passe(Etape::Echappement, Garde_echappement_ms + Delai_reponse_ms);
}

void Telephonie::Envoie_ath() {
  if (!Ecrit("ATH\r")) return Fin_fermeture(false);
  Passe(Etape::Raccrochage, Delai_reponse_ms);
}

void Telephonie::Fin_fermeture(bool raccroche) {
  Ferme_peripherique();
  QTimer::singleShot(0, this, [this, raccroche] { emit Ligne_fermee(raccroche); });
}

void Telephonie::Coupe() {
  // Read before Ferme_peripherique resets etape_. Only a hang-up under way gets its (unconfirmed)
  // Ligne_fermee.
  const bool fermeture = Fermeture_en_cours();
  Ferme_peripherique();
  if (fermeture) QTimer::singleShot(0, this, [this] { emit Ligne_fermee(false); });
}

void Telephonie::Ferme_peripherique() {
  // Bumping both generations drops every state already queued, whether for a call or for the line.
  ++ouverture_;
  ++appel_;
  mode_ = Mode::Fermee;
  etape_ = Etape::Aucune;
  delai_etape_->arrete();
  delai_appel_->setEnabled(false);
  if (port_) {
    // This may run from one of its callbacks: the callback is dropped (its
    // call ends without touching it), the device freed later.
    port_->Sur_erreur = nullptr;
    disconnect(port_->Flux(), nullptr, this, nullptr);
    port_->Flux()->close();
    port_->Flux()->deleteLater();
    port_ = nullptr;
  }
  ligne_.clear();
  donnees_.clear();
  queue_.clear();
  saute_lf_ = false;
}

// --- Steps ---

void Telephonie::Passe(Etape e, int delai_ms) {
  etape_ = e;
  // Each call replaces the previous step's deadline on the one step timer.
  delai_etape_->arme(std::max(1, delai_ms));
}

void Telephonie::Suite(const QByteArray& r) {
  const bool ok = r == "OK";
  const bool fin_appel = r == Pas_de_porteuse;
  // Traite never passes an empty line, so an empty value can only mean a timeout.
  const bool muet = r.isEmpty();  // the step's time ran out
  switch (etape_) {
    case Etape::Aucune:
      return;
    case Etape::Attente_ok:
      if (ok) {
        if (!Ecrit("ATE0V1Q0X4\r")) return Fin_ouverture(true);
        return Passe(Etape::Reglages, Delai_reponse_ms);
      }
      if (muet || r == "ERROR") {
        raison_ = QStringLiteral("le modem ne répond pas (") + chemin_ + u')';
        return Fin_ouverture(false);
      }
      // Other lines, such as unsolicited results, leave the step waiting.
      return;
    case Etape::Reglages:
      // Results in words, no echo; busy and dial-tone results when the
      // modem has them (a refusal changes nothing).
      if (ok || muet || r == "ERROR") Fin_ouverture(true);
      return;
    case Etape::Fin_numerotation:
      return Envoie_ath();
    case Etape::Silence_avant:
      if (fin_appel) return Fin_fermeture(true);
      if (muet) Echappe();
      return;
    case Etape::Echappement:
      if (fin_appel) return Fin_fermeture(true);
      if (ok) return Envoie_ath();
      if (!muet) return;
      // A second escape when the modem did not say it took the first.
      if (++essais_echappement_ < 2) return Passe(Etape::Silence_avant, Garde_echappement_ms);
      return Envoie_ath();
    case Etape::Raccrochage:
      if (ok || fin_appel) return Fin_fermeture(true);
      // Any other line leaves the step waiting for its answer or its timeout.
      if (muet || r == "ERROR") Fin_fermeture(false);
      return;
  }
}

// --- Call ---

bool Telephonie::Appelle(const QString& numero) {
  // Refused during any step, the opening or a hang-up included.
  if (mode_ != Mode::Commande || etape_ != Etape::Aucune) return false;
  const QByteArray chaine = Chaine_numerotation(numero);
  if (chaine.isEmpty()) return false;
  // Pending bytes are read first. With no dial under way, Traite_resultat ignores them, so old
  // results cannot be taken as this dial's result.
  Lit_port();
  ligne_.clear();
  // States still queued from a previous call are dropped.
  ++appel_;
  if (!Ecrit("ATD" + chaine + "\r")) return false;
  mode_ = Mode::Numerotation;
  delai_appel_->setInterval(Delai_appel_ms);
  delai_appel_->setEnabled(true);
  // Queued in order with the same generation, so Reponse arrives before Numerotation, which
  // arrives before Progression.
  Signale_reponse();
  Signale(Etat_appel::Numerotation);
  Signale(Etat_appel::Progression);
  return true;
}

void Telephonie::Fin_delai_appel() {
  delai_appel_->setEnabled(false);
  // A result that already ended the dial makes this late timeout a no-op.
  if (mode_ != Mode::Numerotation) return;
  // Any character ends the dial.
  Ecrit("\r");
  mode_ = Mode::Commande;
  // Any later result is ignored, because Traite_resultat only acts while dialling.
  Signale(Etat_appel::Repos, Cause::Delai);
}

// --- Data port ---

bool Telephonie::Ecrit_donnees(const uint8_t* octets, int n) {
  if (mode_ != Mode::Donnees) return false;
  return Ecrit(QByteArray(reinterpret_cast<const char*>(octets), n));
}

int Telephonie::Lit_donnees(uint8_t* dest, int max) {
  Lit_port();
  // Example: with max 10 and 4 bytes buffered, 4 bytes are copied and removed. Bytes read before
  // "NO CARRIER" stay readable after the call ends.
  const int n = int(std::min<qsizetype>(max, donnees_.size()));
  if (n <= 0) return 0;
  std::copy_n(donnees_.constData(), n, reinterpret_cast<char*>(dest));
  donnees_.remove(0, n);
  return n;
}

qint64 Telephonie::Donnees_en_attente() {
  Lit_port();
  return donnees_.size();
}

void Telephonie::Vide_donnees() {
  Lit_port();
  donnees_.clear();
}

// --- Input ---

void Telephonie::Lit_port() {
  if (!port_ || !port_->Flux()->isOpen()) return;
  // Everything available is taken at once, and Traite splits it.
  if (port_->Flux()->bytesAvailable() <= 0) return;
  Traite(port_->Flux()->readAll());
}

void Telephonie::Traite(const QByteArray& recu) {
  qsizetype i = 0;
  const int ouverture = ouverture_;
  // Stops when a handler closed or reopened the line, so the remaining bytes never reach the new
  // state.
  while (i < recu.size() && ouverture == ouverture_) {
    if (mode_ == Mode::Donnees) {
      // Everything after the CONNECT line goes to the data stream in one piece.
      Traite_donnees(recu.mid(i));
      return;
    }
    const char c = recu[i++];
    if (c != '\r' && c != '\n') {
      // Characters beyond 256 are dropped until the line ends.
      if (ligne_.size() < 256) ligne_.append(c);
      continue;
    }
    const QByteArray ligne = ligne_.trimmed();
    ligne_.clear();
    if (ligne.isEmpty()) continue;
    Traite_resultat(ligne);
    if (mode_ == Mode::Donnees && c == '\r') {
      // The line feed that ends "CONNECT" is not data.
      if (i < recu.size()) {
        if (recu[i] == '\n') ++i;
      } else {
        // The CR was the last byte of this read, so the next read's leading LF is dropped in
        // Traite_donnees.
        saute_lf_ = true;
      }
    }
  }
}

void Telephonie::Traite_donnees(QByteArray recu) {
  if (recu.isEmpty()) return;
  if (saute_lf_) {
    saute_lf_ = false;
    if (recu[0] == '\n') recu.remove(0, 1);
    if (recu.isEmpty()) return;
  }
  // queue_ holds the tail of earlier data, so a "NO CARRIER" split across two reads is still
  // found.
  const QByteArray vu = queue_ + recu;
  const qsizetype k = vu.indexOf(Pas_de_porteuse);
  if (k >= 0) {
    // The far end hung up: what came before the result is still data.
    QByteArray avant = recu.left(std::max<qsizetype>(0, k - queue_.size()));
    if (avant.endsWith("\r\n")) avant.chop(2);
    donnees_ += avant;
    queue_.clear();
    ligne_.clear();
    mode_ = Mode::Commande;
    Signale(Etat_appel::Deconnecte, Cause::Pas_de_porteuse);
    if (!avant.isEmpty()) emit Donnees_recues();
    return;
  }
  // Keeps 12 bytes, which is the result plus a CRLF.
  queue_ = vu.right(Pas_de_porteuse.size() + 2);
  donnees_ += recu;
  emit Donnees_recues();
}

void Telephonie::Traite_resultat(const QByteArray& ligne) {
  // Echoes come back only before "ATE0" is taken, or from a modem that ignores it.
  if (Commence(ligne, "AT") || Commence(ligne, "at")) return;  // echo
  // A step under way takes every result line, even during a dial.
  if (etape_ != Etape::Aucune) return Suite(ligne);
  if (mode_ != Mode::Numerotation) return;
  Etat_appel etat = Etat_appel::Deconnecte;
  Cause cause = Cause::Aucune;
  if (Commence(ligne, "CONNECT")) {
    mode_ = Mode::Donnees;
    donnees_.clear();
    queue_.clear();
    etat = Etat_appel::Connecte;
  } else if (ligne == "BUSY") {
    etat = Etat_appel::Occupe;
    cause = Cause::Occupe;
  } else if (ligne == Pas_de_porteuse) {
    cause = Cause::Pas_de_porteuse;
  } else if (ligne == "NO ANSWER") {
    cause = Cause::Pas_de_reponse;
  } else if (ligne == "NO DIALTONE" || ligne == "NO DIAL TONE") {
    cause = Cause::Pas_de_tonalite;
  } else if (ligne == "ERROR") {
    etat = Etat_appel::Repos;
    cause = Cause::Erreur;
  } else {
    // The dial timer keeps running.
    return;  // RING, OK and the like
  }
  delai_appel_->setEnabled(false);
  if (etat != Etat_appel::Connecte) mode_ = Mode::Commande;
  Signale(etat, cause);
}

void Telephonie::Peripherique_en_erreur(es::Erreur_port erreur) {
  // Reads that fail on a line said to have data: a hung-up device too.
  if ((erreur != es::Erreur_port::Ressource && erreur != es::Erreur_port::Lecture) ||
      mode_ == Mode::Fermee)
    return;
  // The device went away (unplugged, other end closed).
  switch (etape_) {
    case Etape::Attente_ok:
    case Etape::Reglages:
      raison_ = chemin_ + QStringLiteral(" : périphérique perdu");
      return Fin_ouverture(false);
    case Etape::Aucune:
      break;
    default:
      // A hang-up under way ends unconfirmed.
      return Fin_fermeture(false);
  }
  // A call under way ends with the cause; otherwise the line says it.
  if (mode_ == Mode::Numerotation || mode_ == Mode::Donnees)
    Signale(Etat_appel::Deconnecte, Cause::Peripherique_perdu);
  else
    Signale_ligne(Etat_ligne::Retiree);
  delai_appel_->setEnabled(false);
  mode_ = Mode::Commande;
  // Only the stream is closed. port_ stays, so Ligne_ouverte stays true until Ferme_ligne or
  // Coupe.
  if (port_) port_->Flux()->close();
}

// --- Output ---

bool Telephonie::Ecrit(const QByteArray& octets) {
  if (!port_ || !port_->Flux()->isOpen()) return false;
  // A short write counts as a failure.
  if (port_->Flux()->write(octets) != octets.size()) return false;
  // Handed to the system now; nothing waits for the line to drain.
  port_->Vide_ecriture();
  return true;
}

// --- Events, delivered from the event loop ---

void Telephonie::Signale(Etat_appel e, Cause c) {
  const int g = appel_;
  // The check runs on delivery, so a call dropped in between suppresses the state.
  QTimer::singleShot(0, this, [this, g, e, c] {
    if (g == appel_) emit Etat_appel_change(e, c);
  });
}

void Telephonie::Signale_ligne(Etat_ligne e) {
  const int g = ouverture_;
  // Keyed to the line, not the call: only closing or reopening the line drops it.
  QTimer::singleShot(0, this, [this, g, e] {
    if (g == ouverture_) emit Etat_ligne_change(e);
  });
}

void Telephonie::Signale_reponse() {
  const int g = appel_;
  QTimer::singleShot(0, this, [this, g] {
    if (g == appel_) emit Reponse();
  });
}
