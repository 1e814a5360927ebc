// The link in use and who listens to it. The link object lives for the whole
// run: windows attach to it and detach when they close, so ending a link
// never touches a freed window.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class Transport;

// Counters of the connection dialog, and whether an acquisition succeeded in
// this run.
extern int Nb_renvois;
extern int Total_octets_envoyes;
extern int Total_octets_recus;
extern int Acquisition_faite;

// The transport in use (owned here), nullptr when no link is open.
Transport* Transport_courant();
// Makes `t` the link in use, closing any other.
void Installe_transport(std::unique_ptr<Transport> t);
// Closes the link in use at once; the object is freed later, so this may run
// from inside one of its signals.
void Ferme_transport();

// Whoever reads the answers: the connection dialog's exchange while it runs,
// the live poll engine once engaged. It is told when bytes arrive and reads
// them with Lit_reception (Trame.h).
class Recepteur_liaison {
 public:
  virtual ~Recepteur_liaison() = default;
  virtual void Donnees_recues() = 0;
  // The peer closed the link or the device failed; the next send fails.
  virtual void Liaison_coupee() {}
};
// nullptr: nobody; bytes then wait, and the next send drains them. A
// receiver must detach (nullptr) before it is destroyed.
void Abonne_reception(Recepteur_liaison* r);
Recepteur_liaison* Recepteur_courant();

// The live side: the poll engine, registered when it is created (by the
// supervision window that owns it) and unregistered (nullptr) when it goes.
// The main window drives it through this.
class Moteur_exploitation {
 public:
  virtual ~Moteur_exploitation() = default;
  // The engagement was accepted and its answer is in Tampon_reception:
  // restart the status animation, decode the answer and start the poll
  // (Relance_scrutation), enable the clock editors, the memory buttons and
  // the link timers.
  virtual void Engage() = 0;
  // Arret_communication(texte). Also called when no link is open.
  virtual void Arret_communication(const QString& texte) = 0;
  // After a manual stop: disable the clock editors and the two memory
  // buttons, restart Timer_fin_comm with 1000 ms.
  virtual void Arret_manuel() = 0;
  // A stop is in progress (the live side's Timer_fin_comm runs).
  virtual bool Deconnexion_en_cours() const = 0;
};
void Enregistre_moteur_exploitation(Moteur_exploitation* m);
Moteur_exploitation* Moteur_exploitation_courant();

// What the link shows in the main window: panel 2 of the status bar, the
// caption, the information line. The main window installs them; without them
// nothing is shown.
void Regle_affichage_liaison(std::function<void(const QString&)> statut,
                             std::function<void()> titre, std::function<void(const QString&)> info);
void Ecrit_statut_liaison(const QString& texte);
void Affiche_titre_liaison();
void Ecrit_info_liaison(const QString& texte);

// What stays on screen of the last link action once its window is gone: a
// transfer's result, the cause of a failure or of a stop nobody asked for,
// a call's outcome. It goes to panel 1 of the status bar with the time it
// happened and stays until the user's next connection or disconnection.
// The main window installs the writer; without it nothing is shown.
void Regle_message_liaison(std::function<void(const QString&)> ecrit);
// Writes "HH:mm:ss texte" (texte without its outer blanks) and keeps it;
// returns what was written.
QString Note_issue_liaison(const QString& texte);
// Trouble that followed: appended to what is kept ("... ; texte"), or
// noted alone when nothing is.
QString Complete_issue_liaison(const QString& texte);
// What is kept, as written; empty when none.
QString Issue_liaison();
void Oublie_issue_liaison();

// Frees the connection dialog that a modem link keeps after it closes (the
// call is ended through it); the dialog's owner installs this.
void Regle_liberation_dialogue(std::function<void()> liberation);
void Libere_dialogue_connexion();

// Release of the link (the connection dialog's Annuler, every error path and
// the end of each action, a failed write) and the stop of the link. They are
// the exchange's (Session_comm), which installs them when it is created;
// before that they do nothing.
void Libere_liaison();
void Arret_liaison();
void Regle_liberation_liaison(std::function<void()> libere, std::function<void()> arrete);
