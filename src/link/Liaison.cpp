/*
 * Holds the process-wide link globals: the current transport, the receiver and live engine
 * registered by their owners, and callbacks installed for status, title, info, messages, dialog
 * release and link release or stop. Each forwarding function calls its callback only when one is
 * set, so calls made before installation do nothing. Note_issue_liaison and Complete_issue_liaison
 * build a timestamped outcome text that is kept until Oublie_issue_liaison.
 */
#include "link/Liaison.h"

#include <QPointer>
#include <QTime>

#include "link/Transport.h"

int Nb_renvois = 0;
int Total_octets_envoyes = 0;
int Total_octets_recus = 0;
int Acquisition_faite = 0;

namespace {

// A QPointer turns null if the transport object is destroyed elsewhere, so Transport_courant then
// returns nullptr.
QPointer<Transport> Courant;
Recepteur_liaison* Recepteur = nullptr;
Moteur_exploitation* Moteur = nullptr;
std::function<void(const QString&)> Statut;
std::function<void()> Titre;
std::function<void(const QString&)> Info;
std::function<void(const QString&)> Message;
QString Issue_gardee;

}  // namespace

Transport* Transport_courant() { return Courant.data(); }

void Installe_transport(std::unique_ptr<Transport> t) {
  // Any previous transport is closed first, so at most one is ever current.
  Ferme_transport();
  Courant = t.release();
  // The lambdas read Recepteur only when a signal arrives, so a receiver registered after
  // installation is reached, and with none the signal is dropped.
  QObject::connect(Courant.data(), &Transport::Donnees_recues, [] {
    if (Recepteur) Recepteur->Donnees_recues();
  });
  QObject::connect(Courant.data(), &Transport::Coupure, [] {
    if (Recepteur) Recepteur->Liaison_coupee();
  });
}

void Ferme_transport() {
  if (!Courant) return;
  Transport* t = Courant.data();
  // Courant is cleared and the signals are disconnected before Ferme, so anything the transport
  // emits while closing reaches no receiver.
  Courant = nullptr;
  QObject::disconnect(t, nullptr, nullptr, nullptr);
  t->Ferme();
  // deleteLater defers destruction to the event loop, so a caller still inside one of the
  // transport's signals keeps a live object.
  t->deleteLater();
}

void Abonne_reception(Recepteur_liaison* r) { Recepteur = r; }
Recepteur_liaison* Recepteur_courant() { return Recepteur; }

void Enregistre_moteur_exploitation(Moteur_exploitation* m) { Moteur = m; }
Moteur_exploitation* Moteur_exploitation_courant() { return Moteur; }

void Regle_affichage_liaison(std::function<void(const QString&)> statut,
                             std::function<void()> titre,
                             std::function<void(const QString&)> info) {
  Statut = std::move(statut);
  Titre = std::move(titre);
  Info = std::move(info);
}

namespace {
std::function<void()> Liberation_dialogue;
}  // namespace

void Regle_liberation_dialogue(std::function<void()> liberation) {
  Liberation_dialogue = std::move(liberation);
}

void Libere_dialogue_connexion() {
  if (Liberation_dialogue) Liberation_dialogue();
}

void Ecrit_info_liaison(const QString& texte) {
  if (Info) Info(texte);
}

void Ecrit_statut_liaison(const QString& texte) {
  if (Statut) Statut(texte);
}

void Affiche_titre_liaison() {
  if (Titre) Titre();
}

namespace {
std::function<void()> Liberation;
std::function<void()> Arret;
}  // namespace

void Regle_liberation_liaison(std::function<void()> libere, std::function<void()> arrete) {
  Liberation = std::move(libere);
  Arret = std::move(arrete);
}

void Libere_liaison() {
  if (Liberation) Liberation();
}
void Arret_liaison() {
  if (Arret) Arret();
}

void Regle_message_liaison(std::function<void(const QString&)> ecrit) {
  Message = std::move(ecrit);
}

namespace {
QString Garde_issue(const QString& texte) {
  Issue_gardee = texte;
  // Every kept outcome is also handed to the message callback when one is set.
  if (Message) Message(texte);
  return texte;
}
}  // namespace

QString Note_issue_liaison(const QString& texte) {
  // The trimmed text is kept after the current time, formatted as HH:mm:ss, and a space.
  return Garde_issue(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + u' ' +
                     texte.trimmed());
}

QString Complete_issue_liaison(const QString& texte) {
  // With nothing kept, the text starts a new timestamped outcome; otherwise it is appended after "
  // ; " with no second time, giving for example "... Time-out ; Link lost".
  if (Issue_gardee.isEmpty()) return Note_issue_liaison(texte);
  return Garde_issue(Issue_gardee + QStringLiteral(" ; ") + texte.trimmed());
}

QString Issue_liaison() { return Issue_gardee; }
void Oublie_issue_liaison() { Issue_gardee.clear(); }
