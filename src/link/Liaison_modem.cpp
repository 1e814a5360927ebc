#include "link/Liaison_modem.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QTimer>
#include <functional>

#include "core/Codecs.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "link/Trame.h"
#include "link/Transport.h"
#include "platform/Minuterie.h"

// The data port of a connected call. The device stays the line's: closing
// the link ends the call and closes the line.
class Transport_modem : public Transport {
 public:
  Transport_modem(Telephonie& tel, std::function<void()> fermeture)
      : tel_(&tel), fermeture_(std::move(fermeture)) {
    connect(&tel, &Telephonie::Donnees_recues, this, &Transport::Donnees_recues);
  }

  int Type() const override { return 2; }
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

namespace {

void Relance(Minuterie* t, int ms) {
  t->setInterval(ms);
  t->setEnabled(true);
}

void Arrete(Minuterie* t) { t->setEnabled(false); }

// Serves the windows, user input included (Annuler must get through).
void Traite_messages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace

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
}

Liaison_modem_at::~Liaison_modem_at() {
  if (Liaison_modem_installee() == this) Installe_liaison_modem(nullptr);
}

void Installe_modem_telephonique() { Installe_liaison_modem(&Liaison_modem_at::Instance()); }

void Liaison_modem_at::Reinitialise() {
  Port_modem_pret = 0;
  Appel_actif = 1;
  Reponse_ligne = 0;
  Appel_progression = 0;
}

// --- Opening and call ---

bool Liaison_modem_at::Ouvre_modem(Session_comm& s) {
  auto& e = Etat_liaison;
  if (e.Type_liaison != 0) {
    if (s.Vue()) s.Vue()->Active_connexion(false);
    s.Info(QStringLiteral("Le port modem est déjà ouvert en communication"));
    return false;
  }
  if (!tel_.Initialise()) {
    s.Info(QStringLiteral("erreur à l'initialisation de la ligne"));
    s.Info(QStringLiteral("vérifiez les branchements et votre matériel"));
    tel_.Arrete();
    return false;
  }
  // The connection sequence releases the link after a failed opening.
  if (!tel_.Ouvre_ligne(Num_modem())) {
    tel_.Arrete();
    return false;
  }
  if (s.Vue()) s.Vue()->Active_connexion(false);
  e.Type_liaison = 2;
  return true;
}

int Liaison_modem_at::Appel_modem(Session_comm& s) {
  auto& e = Etat_liaison;
  // The number shown in the dialog, whether typed now or kept from before.
  Texte_vers_tel(Tel_vers_texte(Param_logiciel.Tel_distant), e.Tel_appel);
  if (!tel_.Appelle(Tel_vers_texte(e.Tel_appel))) {
    if (Vue_liaison* v = s.Vue()) v->Ecrit_titre_mode(QStringLiteral("makecall pas cool"));
    return 0;
  }
  Port_modem_pret = 0;
  // The dialog closed, or a release: the wait ends.
  auto fin = [&s, this] { return Appel_actif == 0 || s.Liberation_en_cours == 1 || !s.Vue(); };
  QTimer reveil;
  reveil.start(10);
  for (;;) {
    Traite_messages();
    if (Port_modem_pret == 1) break;
    if (fin()) return 0;
    if (Appel_progression == 1 && s.Vue()->Double_appel_choisi() && e.Etat_double_appel == 0) {
      Appel_progression = 0;
      e.Etat_double_appel = 1;
      return 2;
    }
  }
  while (Reponse_ligne != 1) {
    if (fin()) return 0;
    Traite_messages();
  }
  if (Port_modem_pret != 1 || !tel_.Connecte()) return 0;
  auto t = std::make_unique<Transport_modem>(tel_, [this] { Libere_ligne(); });
  donnees_ = t.get();
  Installe_transport(std::move(t));
  return 1;
}

void Liaison_modem_at::Startup() {
  if (tel_.Connecte())
    Port_modem_pret = 1;
  else
    Appel_actif = 0;
}

void Liaison_modem_at::Rappel_ligne(Telephonie::Etat_appel etat) {
  auto& s = Session_comm::Instance();
  using E = Telephonie::Etat_appel;
  switch (etat) {
    case E::Repos:
      s.Info(QStringLiteral(" Défaut de Communication"));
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
      Appel_actif = 0;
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
  Vide_reception();
  tel_.Vide_donnees();
  tel_.Ecrit_donnees(Etat_liaison.Tampon_emission, n);
}

void Liaison_modem_at::Libere_ligne() {
  if (liberation_ligne_) return;
  liberation_ligne_ = true;
  // The frame layer loses the data port before the call is dropped.
  if (Transport_modem* t = donnees_.data()) {
    t->Detache();
    if (Transport_courant() == t) Ferme_transport();
  }
  donnees_ = nullptr;
  Port_modem_pret = 0;
  tel_.Raccroche();
  tel_.Ferme_ligne();
  tel_.Arrete();
  liberation_ligne_ = false;
}

void Liaison_modem_at::Raccroche(Session_comm& s) {
  if (s.Vue()) s.Vue()->Ajoute_info_comm(QStringLiteral(", Libération du Modem"));
  if (Port_modem_pret == 1) {
    Debut_trame();
    Etat_liaison.Tampon_emission[0] = Octet_fin;
    Ecrit_modem(1);
  }
  Libere_ligne();
  Relance(s.Timer_fin_comm, Session_comm::Delai_fin_comm_ms);
  Etat_liaison.Type_liaison = 0;
}

void Liaison_modem_at::Liberation_exploitation(Session_comm& s) {
  auto& e = Etat_liaison;
  s.Liberation_en_cours = 1;
  if (Port_modem_pret == 1) {
    e.Tampon_emission[0] = Octet_fin;
    Ecrit_modem(1);
  }
  Libere_ligne();
  // With the dialog hidden, the live side's end timer finishes the stop.
  if (s.Vue() && s.Vue()->Est_visible()) {
    s.Vue()->Ajoute_info_comm(QStringLiteral(", Libération du Modem"));
    if (e.Etat_double_appel == 2) e.Etat_double_appel = 0;
    Arrete(s.Timer_double_appel);
    Relance(s.Timer_fin_comm, Session_comm::Delai_fin_comm_ms);
    e.Type_liaison = 0;
  }
}

// --- Double call ---

void Liaison_modem_at::Double_appel(Session_comm& s) {
  auto& e = Etat_liaison;
  if (e.Etat_double_appel == 1) {
    if (Appel_actif == 1) {
      s.Info(
          QStringLiteral("Raccrochage pour procédure de double appel, veuillez patienter 1 "
                         "minute"));
      Libere_ligne();
      e.Num_trame = 0;
      e.Mode_distant = 0;
      Reinitialise();
      s.Liberation_en_cours = 0;
      Relance(s.Timer_double_appel, Attente_second_appel_ms);
      e.Etat_double_appel = 2;
    } else {
      Appel_actif = 1;
      s.Libere_liaison();
    }
    return;
  }
  Arrete(s.Timer_erreur_bis);
  Arrete(s.Timer_double_appel);
  e.Type_liaison = 0;
  // The whole connection sequence again, as the dialog's Connexion does.
  if (Vue_liaison* v = s.Vue())
    v->Relance_connexion(s);
  else
    s.Sequence_connexion();
}
