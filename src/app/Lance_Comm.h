// Connection dialog: what to do with the central unit (live supervision,
// acquisition, transmission), how to reach it (serial, telephone, TCP/IP),
// the access code, the progress of the exchange. The exchange itself is
// Session_comm, which this dialog drives and shows.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "link/Session_comm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Minuterie;
class Decouverte_centrales;

class TForm_Lance_Comm : public QDialog, public Vue_liaison {
  Q_OBJECT
 public:
  explicit TForm_Lance_Comm(QWidget* parent = nullptr);
  ~TForm_Lance_Comm() override;

  QGroupBox* Action = nullptr;
  QRadioButton* exploit = nullptr;
  QRadioButton* acqu = nullptr;
  QRadioButton* trans = nullptr;
  QLineEdit* Util_Code = nullptr;  // hidden, takes no part

  QGroupBox* Mode = nullptr;
  QRadioButton* Connex_locale = nullptr;
  QRadioButton* Connex_distante = nullptr;
  QRadioButton* Connex_ip = nullptr;
  QLineEdit* Connex_code = nullptr;
  QLineEdit* Num_tel = nullptr;
  QGroupBox* Groupe_double_appel = nullptr;
  QRadioButton* Simple_appel = nullptr;
  QRadioButton* Double_appel = nullptr;
  QComboBox* choix = nullptr;
  QPushButton* rafraichir = nullptr;
  QLineEdit* Port_routeur = nullptr;
  QLabel* Avertissement_double_appel = nullptr;

  QGroupBox* Progression = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Info_comm = nullptr;
  QLabel* Oct_rec = nullptr;
  QLabel* Oct_env = nullptr;
  QLabel* Cp_erreur = nullptr;

  QPushButton* Connexion = nullptr;
  QPushButton* Annuler = nullptr;

  Minuterie* Timer_connect = nullptr;  // never started

  // Asked when "Connexion" starts an action that brings the unit's image
  // into memory (acquisition, live supervision): false stops it with nothing
  // sent. The main window offers there to save a changed configuration.
  std::function<bool(QWidget* devant)> Avant_acquisition;

  // Handlers.
  void Connex_localeClick();
  void Connex_distanteClick();
  void Connex_ipClick();
  void Simple_appelClick();
  void Double_appelClick();
  void acquClick();
  void exploitClick();
  void transClick();
  void Num_telChange();
  void Connex_codeChange();
  void Port_routeurChange();
  void choixChange();
  void rafraichirClick();
  void Button1Click();     // Annuler
  void LMDButton1Click();  // Connexion
  // Fills `choix`: Nom_hote, " ", "Auto-detectées :", then starts the search
  // of the central units on the network, which adds each one as it answers;
  // "Rafraîchir" is disabled and Info_comm says so while it runs.
  void Remplit_choix();
  // The search is over (or abandoned).
  void Fin_recherche();
  Decouverte_centrales* Decouverte = nullptr;

  // Vue_liaison.
  void Ecrit_info_comm(const QString& texte) override;
  void Ajoute_info_comm(const QString& texte) override;
  void Affiche_octets_recus(int n) override;
  void Affiche_octets_envoyes(int n) override;
  void Affiche_erreurs(int n) override;
  void Erreurs_en_rouge() override;
  void Affiche_progression(int valeur) override;
  void Active_connexion(bool actif) override;
  bool Double_appel_choisi() const override;
  bool Est_visible() const override;
  void Termine(int resultat) override;
  void Ecrit_titre_mode(const QString& texte) override;
  void Relance_connexion(Session_comm& s) override;

  void done(int r) override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormCreate();
  // The chosen action, started: the link opens and the login goes.
  void Demarre_action();
  void Survol(QGroupBox* panneau);
  bool Chargement_ = true;
  int Nb_changements_code = 0;
  bool Avertissement_trans_montre_ = false;
  // The replacement of the image in memory was accepted (asked once).
  bool Remplacement_accepte_ = false;
  bool Ferme_ = false;
};

// The dialog that exists, if any (its own pointer: it owns nothing).
extern TForm_Lance_Comm* Form_Lance_Comm;

// The one owner of the main window's connection dialog: a new dialog for
// each connection, freed once it closed, except over the modem, where it
// stays (the call is ended through it) until the end of the call
// (Libere_dialogue_connexion) or the next connection. A dialog being shown
// is never freed under it.
class Dialogue_connexion {
 public:
  // `parent`: the window the dialog is centred on.
  explicit Dialogue_connexion(QWidget* parent);
  ~Dialogue_connexion();
  Dialogue_connexion(const Dialogue_connexion&) = delete;
  Dialogue_connexion& operator=(const Dialogue_connexion&) = delete;

  // Frees a kept dialog and creates the next one; nullptr while one is
  // shown.
  TForm_Lance_Comm* Cree();
  // Shows the dialog modally; once it closed, frees it unless the link is
  // a modem's. Its result.
  int Execute();
  // Frees a kept dialog; does nothing while one is shown.
  void Libere();
  TForm_Lance_Comm* Dialogue() const { return dialogue_.get(); }

 private:
  QWidget* parent_;
  std::unique_ptr<TForm_Lance_Comm> dialogue_;
  bool montre_ = false;
};
