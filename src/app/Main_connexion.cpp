// Connexion button and "Acquérir / Transmettre" of the main window.
#include <QByteArray>
#include <QPointer>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "app/Accueil.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "kit/Pages.h"
#include "kit/Saisie_en_cours.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "link/Trame.h"
#include "platform/Dialogues.h"
#include "screens/Util_Dessins.h"
#include "supervision/Exploitation.h"

namespace {

// Tag of the Connexion button: 1 while live supervision runs.
int Tag_connexion(const QToolButton* b) { return b->property("Tag").toInt(); }

// Ends a link nobody else drives: the end byte, then the port or socket.
void Fin_liaison_directe() {
  if (Transport_courant()) Envoi_octet(Octet_fin);
  Ferme_transport();
  auto& e = Etat_liaison;
  e.Type_liaison = Type_liaison_t::Fermee;
  e.Action_liaison = Action_liaison_t::Aucune;
  e.Num_trame = 0;
  e.Avec_exploitation = 0;
}

void Arret_communication(const QString& texte) {
  if (Moteur_exploitation* m = Moteur_exploitation_courant()) {
    m->Arret_communication(texte);
    return;
  }
  if (Etat_liaison.Type_liaison != Type_liaison_t::Fermee && MainForm)
    MainForm->Ecrit_statut(2, texte);
  Fin_liaison_directe();
}

// What the last link action left in status panel 1 goes with the user's next
// connection or disconnection.
void Oublie_issue(TMainForm& f) {
  const QString gardee = Issue_liaison();
  if (!gardee.isEmpty() && f.Texte_statut(1) == gardee) f.Ecrit_statut(1, QString());
  Oublie_issue_liaison();
  if (Form_Exploitation) Form_Exploitation->Moteur->Cause_arret.clear();
}

void Installe_affichage(TMainForm* f) {
  QPointer<TMainForm> p(f);
  Regle_affichage_liaison(
      [p](const QString& t) {
        if (p) p->Ecrit_statut(2, t);
      },
      [p] {
        if (p) p->Affiche_titre();
      },
      [p](const QString& t) {
        if (p) p->Ecrit_info(t);
      });
}

}  // namespace

void TMainForm::ConnexionClick() {
  // A transmission sends the image: the value being typed goes with it.
  Confirme_saisie(this);
  Installe_affichage(this);
  if (!Form_Exploitation) Ajoute_fenetre(new TForm_Exploitation);
  // Before the disconnect question the window in front stays: it goes only
  // once the user confirms.
  if (Tag_connexion(Connexion) == 0 && Form_Accueil) Form_Accueil->Maximise();

  Moteur_exploitation* moteur = Moteur_exploitation_courant();
  const bool arret_en_cours =
      moteur ? moteur->Deconnexion_en_cours()
             : (Form_Exploitation && Form_Exploitation->Moteur->Deconnexion_en_cours());
  if (arret_en_cours) {
    Ecrit_statut(2, QStringLiteral("Veuillez patienter, déconnexion en cours"));
    return;
  }

  auto& e = Etat_liaison;
  if (Tag_connexion(Connexion) == 0) {
    // What the last link action left on screen goes with the new
    // connection.
    Oublie_issue(*this);
    // A modem dialog kept from an earlier connection has nothing left to do.
    if (!Dialogue_connexion_) Dialogue_connexion_ = std::make_unique<Dialogue_connexion>(this);
    TForm_Lance_Comm* dialogue = Dialogue_connexion_->Cree();
    if (!dialogue) return;
    // An acquisition never replaces unsaved work without asking.
    dialogue->Avant_acquisition = [this](QWidget* devant) { return Remplacement_accepte(devant); };
    Ecrit_statut(2, QStringLiteral("Connexion au système"));
    e.Requete_en_attente = 0;
    auto& c = e.Commandes_en_attente;
    c.Groupes_bascule = 0;
    std::fill(std::begin(c.Derogations_zones), std::end(c.Derogations_zones), 0);
    c.Gaches_ouvrir = 0;
    c.Derogation_ecs = 0;
    c.Scenario_lancer = 0;
    c.Commande_x10 = 0;
    std::fill(c.Ordres_sorties, c.Ordres_sorties + 6, 0);

    // The drawings being edited go with a transmission; no autosave may
    // overwrite what an acquisition brings.
    if (Form_Util_Dessins) Form_Util_Dessins->Suspend_sauvegarde(true);
    Annonce_usine_due = 0;
    const QByteArray image_avant(reinterpret_cast<const char*>(Octets_config()), Taille_config);
    // Afterwards a modem dialog stays: hanging up goes through it.
    const int resultat = Dialogue_connexion_->Execute();
    if (Form_Util_Dessins) Form_Util_Dessins->Suspend_sauvegarde(false);
    Vues_suivent_image();
    // A page left open under live supervision shows the image the acquisition
    // replaced: it goes, and its tab opens it again on the new one.
    if (std::memcmp(image_avant.constData(), Octets_config(), size_t(Taille_config)) != 0 &&
        (!Form_Util_Dessins || Fenetre_page(Page_active) != Form_Util_Dessins))
      Ferme_page_active();
    e.Dialogue_actif = 0;

    moteur = Moteur_exploitation_courant();
    if (resultat == Resultat_ok) {
      Ecrit_statut(2, QStringLiteral("Exploitation en cours -"));
      Affiche_titre();
      e.Requete_en_attente = 0;
      if (moteur) {
        Charge_image(Connexion, "IMG_COMM_PC_OXLO");
        Connexion->setProperty("Tag", 1);
        moteur->Engage();
        Montre_vue_direct();
      } else {
        // No live side to hand the link to.
        Arret_communication(QStringLiteral("Pas connecté au système"));
      }
    } else {
      Ecrit_statut(2, resultat == Resultat_abandon
                          ? QStringLiteral("Erreur de communication, pas connecté")
                          : QStringLiteral("Pas connecté au système"));
      Arret_communication(QStringLiteral("Pas connecté au système"));
    }
    // The factory code in force over the acquired users, once the link no
    // longer waits on the dialog (live supervision goes on under the box).
    Annonce_usine_differee();
    return;
  }

  if (dialogues::Question(this, QString::fromUtf8(Titre_message),
                          QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                          dialogues::Oui | dialogues::Non) != dialogues::Oui)
    return;
  Oublie_issue(*this);
  if (Form_Accueil) Form_Accueil->Maximise();
  e.Requete_en_attente = 0x10;
  Arret_communication(QStringLiteral("Arrêt manuel de la communication"));
  Ecrit_statut(2, QStringLiteral("Arrêt manuel de la communication"));
  if (moteur) moteur->Arret_manuel();
  Connexion->setProperty("Tag", 0);
}

void TMainForm::Acqurir1Click() { ConnexionClick(); }
