/*
 * Builds the modal dialog that starts an exchange with the central unit, and the owner that keeps
 * at most one such dialog. The constructor lays out three group boxes (action, mode, progress) and
 * the two buttons, wires the controls to handlers, and attaches itself as the Session_comm view.
 * FormCreate then loads the saved settings into the controls while Chargement_ mutes the handlers.
 * The handlers write each choice straight into the shared Param_logiciel and Etat_liaison and
 * reset Code_accepte when the route changes. "Connexion" goes through Avant_acquisition to
 * Demarre_action, which starts the session's connection sequence; the session reports back through
 * the Vue_liaison methods.
 */
#include "app/Lance_Comm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cstring>

#include "core/Codecs.h"
#include "core/Droits.h"
#include "core/Param_logiciel.h"
#include "kit/Champ_secret.h"
#include "kit/Numero_telephone.h"
#include "kit/Pages.h"
#include "link/Decouverte.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "platform/Dialogues.h"
#include "platform/Minuterie.h"
#include "platform/Module_es.h"

// Set by each constructor and cleared by a destructor only while it still points to that dialog,
// so a newer dialog is never cleared by an older one.
TForm_Lance_Comm* Form_Lance_Comm = nullptr;

namespace {

const QString Texte_auto = QStringLiteral("Auto-detectées :");
const QString Texte_blanc = QStringLiteral(" ");
const QString Texte_recherche = QStringLiteral("Recherche des centrales sur le réseau...");

// Returns the pointer it was given, so a widget can be created, named and stored in one
// expression.
template <typename T>
T* Nomme(T* w, const char* nom) {
  w->setObjectName(QString::fromLatin1(nom));
  return w;
}

// Edits a copy of the palette and changes only the WindowText role; the widget's other colours
// stay as they were.
void Couleur_texte(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

}  // namespace

TForm_Lance_Comm::TForm_Lance_Comm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form_Lance_Comm"));
  setWindowTitle(QStringLiteral("Communication avec le système Zorvan3"));
  // Drops the "?" button from the title bar.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setModal(true);

  auto* fond = new QVBoxLayout(this);
  // The dialog always takes its layout's size hint, so showing or hiding the double-call warning
  // resizes the window.
  fond->setSizeConstraint(QLayout::SetFixedSize);

  // Action.
  Action = Nomme(new QGroupBox(QStringLiteral("Action"), this), "Action");
  auto* la = new QHBoxLayout(Action);
  exploit = Nomme(new QRadioButton(QStringLiteral("Exploitation"), Action), "exploit");
  acqu = Nomme(new QRadioButton(QStringLiteral("Acquisition seule"), Action), "acqu");
  trans = Nomme(new QRadioButton(QStringLiteral("Transmission"), Action), "trans");
  exploit->setChecked(true);
  // Left disabled here; FormCreate enables it from the user's rights.
  trans->setEnabled(false);
  Util_Code = Nomme(new QLineEdit(Action), "Util_Code");
  Util_Code->hide();
  la->addWidget(exploit);
  la->addWidget(acqu);
  la->addWidget(trans);
  fond->addWidget(Action);

  // Mode de communication.
  Mode = Nomme(new QGroupBox(QStringLiteral("Mode de Communication"), this), "Mode");
  auto* lm = new QGridLayout(Mode);
  Connex_locale =
      Nomme(new QRadioButton(QStringLiteral("Liaison série locale"), Mode), "Connex_locale");
  Connex_distante =
      Nomme(new QRadioButton(QStringLiteral("Téléphone RTC / GSM"), Mode), "Connex_distante");
  Connex_ip = Nomme(new QRadioButton(QStringLiteral("TCP/IP"), Mode), "Connex_ip");
  Connex_locale->setChecked(true);
  lm->addWidget(Connex_locale, 0, 0);
  lm->addWidget(Connex_distante, 1, 0);
  lm->addWidget(Connex_ip, 2, 0);

  lm->addWidget(new QLabel(QStringLiteral("Code de connexion :"), Mode), 0, 1);
  Connex_code = Nomme(new QLineEdit(Mode), "Connex_code");
  Connex_code->setMaxLength(5);
  // Accepts up to five digits or spaces: "12 34" passes, "12a" is refused as it is typed.
  Connex_code->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,5}")), this));
  Masque_diese(Connex_code);
  Connex_code->setToolTip(QStringLiteral("Tapez le code de connexion général"));
  lm->addWidget(Connex_code, 0, 2);

  lm->addWidget(new QLabel(QStringLiteral("N° Téléphone RTC / GSM :"), Mode), 1, 1);
  Num_tel = Nomme(new QLineEdit(Mode), "Num_tel");
  Saisie_numero_tel(Num_tel);
  Num_tel->setToolTip(QStringLiteral("Tapez le numéro de téléphone pour une connexion distante"));
  lm->addWidget(Num_tel, 1, 2);

  Groupe_double_appel = Nomme(new QGroupBox(QStringLiteral(" Double appel (seulement RTC) "), Mode),
                              "Groupe_double_appel");
  auto* ld = new QHBoxLayout(Groupe_double_appel);
  Simple_appel =
      Nomme(new QRadioButton(QStringLiteral("Non"), Groupe_double_appel), "Simple_appel");
  Double_appel =
      Nomme(new QRadioButton(QStringLiteral("Oui"), Groupe_double_appel), "Double_appel");
  Simple_appel->setChecked(true);
  ld->addWidget(Simple_appel);
  ld->addWidget(Double_appel);
  lm->addWidget(Groupe_double_appel, 1, 3);

  lm->addWidget(new QLabel(QStringLiteral("URL ou Adresse IP :"), Mode), 2, 1);
  choix = Nomme(new QComboBox(Mode), "choix");
  choix->setEditable(true);
  choix->setMinimumWidth(200);
  lm->addWidget(choix, 2, 2);
  rafraichir = Nomme(new QPushButton(QStringLiteral("Rafraîchir"), Mode), "rafraichir");
  lm->addWidget(rafraichir, 2, 3);
  lm->addWidget(new QLabel(QStringLiteral("Port :"), Mode), 3, 1);
  // Placeholder only; FormCreate replaces it with the saved port.
  Port_routeur = Nomme(new QLineEdit(QStringLiteral("10001"), Mode), "Port_routeur");
  lm->addWidget(Port_routeur, 3, 2);

  Avertissement_double_appel = Nomme(
      new QLabel(QStringLiteral("Double appel : attendez au moins une minute avant d'acquérir ou "
                                "de transmettre à nouveau."),
                 Mode),
      "Avertissement_double_appel");
  Avertissement_double_appel->setWordWrap(true);
  Couleur_texte(Avertissement_double_appel, Qt::red);
  Avertissement_double_appel->hide();
  // Row 4, spanning all four columns under the mode controls.
  lm->addWidget(Avertissement_double_appel, 4, 0, 1, 4);
  fond->addWidget(Mode);

  // Progression.
  Progression =
      Nomme(new QGroupBox(QStringLiteral("Progression de la Communication"), this), "Progression");
  auto* lp = new QGridLayout(Progression);
  ProgressBar1 = Nomme(new QProgressBar(Progression), "ProgressBar1");
  // The bar uses the session's own scale, so values from Affiche_progression need no conversion.
  ProgressBar1->setRange(0, Session_comm::Progression_max);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  lp->addWidget(ProgressBar1, 0, 0, 1, 6);
  Info_comm = Nomme(new QLabel(Progression), "Info_comm");
  Info_comm->setWordWrap(true);
  Info_comm->setMinimumHeight(36);
  lp->addWidget(Info_comm, 1, 0, 1, 6);
  lp->addWidget(new QLabel(QStringLiteral("Octets reçus :"), Progression), 2, 0);
  Oct_rec = Nomme(new QLabel(QStringLiteral("0"), Progression), "Oct_rec");
  lp->addWidget(Oct_rec, 2, 1);
  lp->addWidget(new QLabel(QStringLiteral("Octets envoyés :"), Progression), 2, 2);
  Oct_env = Nomme(new QLabel(QStringLiteral("0"), Progression), "Oct_env");
  lp->addWidget(Oct_env, 2, 3);
  lp->addWidget(new QLabel(QStringLiteral("Erreurs :"), Progression), 2, 4);
  Cp_erreur = Nomme(new QLabel(QStringLiteral("0"), Progression), "Cp_erreur");
  lp->addWidget(Cp_erreur, 2, 5);
  fond->addWidget(Progression);

  auto* lb = new QHBoxLayout;
  Connexion = Nomme(new QPushButton(QStringLiteral("Connexion"), this), "Connexion");
  Annuler = Nomme(new QPushButton(QStringLiteral("Annuler"), this), "Annuler");
  // Without this, Enter in a field of the dialog would press a button.
  Connexion->setAutoDefault(false);
  Annuler->setAutoDefault(false);
  lb->addStretch(1);
  lb->addWidget(Connexion);
  lb->addWidget(Annuler);
  fond->addLayout(lb);

  Timer_connect = new Minuterie(this, 0);
  Timer_connect->setObjectName(QStringLiteral("Timer_connect"));

  connect(Connex_locale, &QRadioButton::clicked, this, &TForm_Lance_Comm::Connex_localeClick);
  connect(Connex_distante, &QRadioButton::clicked, this, &TForm_Lance_Comm::Connex_distanteClick);
  connect(Connex_ip, &QRadioButton::clicked, this, &TForm_Lance_Comm::Connex_ipClick);
  connect(Simple_appel, &QRadioButton::clicked, this, &TForm_Lance_Comm::Simple_appelClick);
  connect(Double_appel, &QRadioButton::clicked, this, &TForm_Lance_Comm::Double_appelClick);
  connect(acqu, &QRadioButton::clicked, this, &TForm_Lance_Comm::acquClick);
  connect(exploit, &QRadioButton::clicked, this, &TForm_Lance_Comm::exploitClick);
  connect(trans, &QRadioButton::clicked, this, &TForm_Lance_Comm::transClick);
  connect(Num_tel, &QLineEdit::textEdited, this, &TForm_Lance_Comm::Num_telChange);
  // The end of the edit shows the number kept.
  connect(Num_tel, &QLineEdit::editingFinished, this,
          [this] { Num_tel->setText(Tel_vers_numero(Param_logiciel.Tel_distant)); });
  connect(Connex_code, &QLineEdit::textEdited, this, &TForm_Lance_Comm::Connex_codeChange);
  connect(Port_routeur, &QLineEdit::textEdited, this, &TForm_Lance_Comm::Port_routeurChange);
  // Typing a name and picking an entry from the list both go through choixChange.
  connect(choix, &QComboBox::editTextChanged, this, &TForm_Lance_Comm::choixChange);
  connect(choix, &QComboBox::textActivated, this, &TForm_Lance_Comm::choixChange);
  connect(rafraichir, &QPushButton::clicked, this, &TForm_Lance_Comm::rafraichirClick);
  // Cancelling asks the session to stop; the dialog is not closed here.
  connect(Annuler, &QPushButton::clicked, this, &TForm_Lance_Comm::Button1Click);
  connect(Connexion, &QPushButton::clicked, this, &TForm_Lance_Comm::LMDButton1Click);

  // With tracking on, MouseMove arrives with no button pressed, which the hover highlight in
  // eventFilter needs.
  setMouseTracking(true);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Action),
                     static_cast<QWidget*>(Mode), static_cast<QWidget*>(Progression)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }

  // The view is attached before FormCreate, so Session_comm::Initialise runs with this dialog as
  // its view.
  Form_Lance_Comm = this;
  Session_comm::Instance().Attache_vue(this);
  FormCreate();
}

TForm_Lance_Comm::~TForm_Lance_Comm() {
  // Detaches only while the session still shows this dialog, because a later dialog may have
  // attached itself.
  if (Session_comm::Instance().Vue() == this) Session_comm::Instance().Attache_vue(nullptr);
  if (Form_Lance_Comm == this) Form_Lance_Comm = nullptr;
}

// --- Owner ---

namespace {
// The owner the end of a modem call reaches.
Dialogue_connexion* Proprietaire = nullptr;
}  // namespace

Dialogue_connexion::Dialogue_connexion(QWidget* parent) : parent_(parent) {
  // Only the latest owner is reachable. The lambda reads Proprietaire when it is called, so after
  // that owner is destroyed it does nothing.
  Proprietaire = this;
  Regle_liberation_dialogue([] {
    if (Proprietaire) Proprietaire->Libere();
  });
}

Dialogue_connexion::~Dialogue_connexion() {
  if (Proprietaire == this) Proprietaire = nullptr;
}

TForm_Lance_Comm* Dialogue_connexion::Cree() {
  if (montre_) return nullptr;
  // The old dialog is destroyed before the new one is constructed, so its destructor has cleared
  // Form_Lance_Comm and the session view before the new constructor sets them.
  dialogue_.reset();
  dialogue_ = std::make_unique<TForm_Lance_Comm>(parent_);
  return dialogue_.get();
}

int Dialogue_connexion::Execute() {
  // With no dialog created, this reports Rejected without showing anything.
  if (!dialogue_) return QDialog::Rejected;
  // montre_ stays true during the modal loop, so Cree and Libere leave the running dialog alone.
  montre_ = true;
  const int resultat = dialogues::Execute(*dialogue_);
  montre_ = false;
  // Over a modem the dialog is kept, because the call is ended through it.
  if (Etat_liaison.Type_liaison != Type_liaison_t::Modem) dialogue_.reset();
  return resultat;
}

void Dialogue_connexion::Libere() {
  if (!montre_) dialogue_.reset();
}

// --- Dialog ---

void TForm_Lance_Comm::FormCreate() {
  // setEditText on choix emits editTextChanged; without this flag, choixChange would write the
  // host back while it is being loaded.
  Chargement_ = true;
  Session_comm::Instance().Initialise();
  Nb_changements_code = 0;

  // Only the value 1 selects the double call; any other value shows a simple call.
  const bool double_appel = Param_logiciel.Double_appel_actif == 1;
  switch (Param_logiciel.Type_connexion) {
    case Type_connexion_t::Telephone:
      Connex_distante->setChecked(true);
      Num_tel->setEnabled(true);
      Simple_appel->setEnabled(true);
      Double_appel->setEnabled(true);
      (double_appel ? Double_appel : Simple_appel)->setChecked(true);
      Avertissement_double_appel->setVisible(double_appel);
      choix->setEnabled(false);
      rafraichir->setEnabled(false);
      Port_routeur->setEnabled(false);
      break;
    case Type_connexion_t::Tcp_ip:
      Connex_ip->setChecked(true);
      Num_tel->setEnabled(false);
      Simple_appel->setEnabled(false);
      Double_appel->setEnabled(false);
      choix->setEnabled(true);
      rafraichir->setEnabled(true);
      Port_routeur->setEnabled(true);
      Remplit_choix();
      break;
    // Serial and any other stored type fall here, with every route-specific control disabled.
    default:
      Connex_locale->setChecked(true);
      Num_tel->setEnabled(false);
      Simple_appel->setEnabled(false);
      Double_appel->setEnabled(false);
      choix->setEnabled(false);
      rafraichir->setEnabled(false);
      Port_routeur->setEnabled(false);
      break;
  }
  Num_tel->setText(Tel_vers_numero(Param_logiciel.Tel_distant));
  choix->setEditText(Nom_hote());
  // Five digits padded with zeros: port 80 shows as "00080", port 10001 as "10001".
  Port_routeur->setText(QStringLiteral("%1").arg(Port_tcp(), 5, 10, QLatin1Char('0')));
  Etat_liaison.Code_accepte = 0;
  // Transmission is offered after the factory code, or with transmission rights 0x40 once an
  // acquisition has been done.
  trans->setEnabled(Code_usine_saisi == 1 ||
                    (Droits_courants.Droit_transmission == 0x40 && Acquisition_faite == 1));
  Chargement_ = false;
}

void TForm_Lance_Comm::showEvent(QShowEvent* e) {
  // Each showing starts with the double-call state at 0 and marks the dialog as active for the
  // link code.
  Etat_liaison.Etat_double_appel = 0;
  Etat_liaison.Dialogue_actif = 1;
  QDialog::showEvent(e);
}

void TForm_Lance_Comm::done(int r) {
  // Ferme_ is never reset, so the settings are written and the view detached once, even when done
  // is reached twice (Termine, then a close).
  if (!Ferme_) {
    Ferme_ = true;
    Etat_liaison.Dialogue_actif = 0;
    Ecrit_param_logiciel();
    // The exchange stops with the dialog; the link itself is ended by its
    // release or by the main window.
    if (Session_comm::Instance().Vue() == this) Session_comm::Instance().Attache_vue(nullptr);
  }
  QDialog::done(r);
}

void TForm_Lance_Comm::reject() {
  // While the link opens, closing is Annuler: the release ends the opening
  // and then the dialog.
  if (Session_comm::Instance().Ouverture_en_cours()) {
    Button1Click();
    return;
  }
  QDialog::reject();
}

// --- Handlers ---

void TForm_Lance_Comm::Connex_localeClick() {
  if (Chargement_) return;
  // Stops a network search that a TCP/IP choice may have started.
  Fin_recherche();
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
  Avertissement_double_appel->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{Num_tel, Simple_appel, Double_appel, choix,
                                                    rafraichir, Port_routeur})
    w->setEnabled(false);
  Etat_liaison.Code_accepte = 0;
}

void TForm_Lance_Comm::Connex_distanteClick() {
  if (Chargement_) return;
  Fin_recherche();
  Param_logiciel.Type_connexion = Type_connexion_t::Telephone;
  Num_tel->setEnabled(true);
  Simple_appel->setEnabled(true);
  Double_appel->setEnabled(true);
  // The double-call warning reappears only if "Oui" was already checked.
  Avertissement_double_appel->setVisible(Double_appel->isChecked());
  choix->setEnabled(false);
  rafraichir->setEnabled(false);
  Port_routeur->setEnabled(false);
  Etat_liaison.Code_accepte = 0;
}

void TForm_Lance_Comm::Connex_ipClick() {
  if (Chargement_) return;
  Param_logiciel.Type_connexion = Type_connexion_t::Tcp_ip;
  Avertissement_double_appel->hide();
  Num_tel->setEnabled(false);
  Simple_appel->setEnabled(false);
  Double_appel->setEnabled(false);
  choix->setEnabled(true);
  rafraichir->setEnabled(true);
  Port_routeur->setEnabled(true);
  // No Fin_recherche here: Remplit_choix refills the list and starts a new search.
  Remplit_choix();
  Etat_liaison.Code_accepte = 0;
}

void TForm_Lance_Comm::Simple_appelClick() {
  if (Chargement_) return;
  Avertissement_double_appel->hide();
  Param_logiciel.Double_appel_actif = 0;
}

void TForm_Lance_Comm::Double_appelClick() {
  if (Chargement_) return;
  Avertissement_double_appel->show();
  Param_logiciel.Double_appel_actif = 1;
}

void TForm_Lance_Comm::acquClick() {
  if (Chargement_) return;
  Etat_liaison.Avec_exploitation = 0;
}

void TForm_Lance_Comm::exploitClick() {
  if (Chargement_) return;
  Etat_liaison.Avec_exploitation = 1;
}

void TForm_Lance_Comm::transClick() {
  if (Chargement_) return;
  // Transmission is refused only after a radio device or badge was recorded (Enregistrement_radio
  // == 1); otherwise the choice stands.
  if (Enregistrement_radio != 1) return;
  // The warning is shown once per dialog; later clicks switch silently.
  if (!Avertissement_trans_montre_) {
    Avertissement_trans_montre_ = true;
    dialogues::Avertissement(
        this, QStringLiteral("Brivane"),
        QStringLiteral("Il est interdit de 'transmettre' après l'enregistrement d'un périphérique "
                       "radio ou d'un badge afin de ne pas écraser l'information dans la "
                       "centrale"));
  }
  // setChecked emits no clicked signal, so acquClick is called by hand to clear Avec_exploitation.
  acqu->setChecked(true);
  acquClick();
}

void TForm_Lance_Comm::Num_telChange() {
  if (Chargement_) return;
  Etat_liaison.Code_accepte = 0;
  // A buffer the size of the stored number; on a failed conversion nothing is stored, and the
  // field is rewritten from the kept number when editing ends.
  uint8_t tel[sizeof Param_logiciel.Tel_distant];
  if (!Numero_vers_tel(Num_tel->text(), tel)) return;
  // The accepted number goes both to the link state used for dialing and to the settings saved on
  // close.
  std::memcpy(Etat_liaison.Tel_appel, tel, sizeof tel);
  std::memcpy(Param_logiciel.Tel_distant, tel, sizeof tel);
}

void TForm_Lance_Comm::Connex_codeChange() {
  if (Chargement_) return;
  Etat_liaison.Code_accepte = 0;
  Texte_vers_code(Connex_code->text(), Etat_liaison.Code_liaison);
  // The counter goes from 0 to 5 over five edits; the sixth edit finds 5, moves focus to
  // "Connexion" and starts again from 0.
  if (Nb_changements_code == 5) {
    Connexion->setFocus();
    Nb_changements_code = 0;
  } else {
    ++Nb_changements_code;
  }
}

void TForm_Lance_Comm::Port_routeurChange() {
  if (Chargement_) return;
  bool ok = false;
  const qlonglong v = Port_routeur->text().toLongLong(&ok);
  // Text that is not a number or is negative empties the field; an empty field also lands here.
  if (!ok || v < 0) {
    Port_routeur->clear();
    return;
  }
  // Values above 65535 are clamped: "70000" saves 65535. setText emits no textEdited, so rewriting
  // the field does not re-enter.
  const uint16_t port = uint16_t(std::min<qlonglong>(v, 65535));
  Ecrit_port_tcp(port);
  const QString texte = QString::number(port);
  // Also normalises the text: "00080" becomes "80".
  if (Port_routeur->text() != texte) Port_routeur->setText(texte);
}

void TForm_Lance_Comm::choixChange() {
  if (Chargement_) return;
  const QString texte = choix->currentText();
  // The blank and "Auto-detectées :" entries are not host names; choosing one puts the saved host
  // back in the edit field.
  if (texte != Texte_auto && texte != Texte_blanc)
    Ecrit_nom_hote(texte.left(254));
  else
    choix->setEditText(Nom_hote());
}

void TForm_Lance_Comm::rafraichirClick() { Remplit_choix(); }

void TForm_Lance_Comm::Remplit_choix() {
  // Saves the flag and restores it afterwards, so a call made from FormCreate leaves Chargement_
  // true.
  const bool chargement = Chargement_;
  Chargement_ = true;
  choix->clear();
  // Entry 0 is the saved host, selected below so the edit text keeps it.
  choix->addItem(Nom_hote());
  choix->addItem(Texte_blanc);
  choix->addItem(Texte_auto);
  choix->setCurrentIndex(0);
  Chargement_ = chargement;
  // The answers fill the list as they come; the dialog keeps answering.
  if (!Decouverte) {
    // Created once and parented to the dialog; the connections are made only here, so a refresh
    // adds no duplicate handlers.
    Decouverte = new Decouverte_centrales(this);
    connect(Decouverte, &Decouverte_centrales::Trouvee, this, [this](quint32 a) {
      // Each answer is appended under the same guard, so adding an entry writes no host name.
      const bool c = Chargement_;
      Chargement_ = true;
      choix->addItem(es::Texte_ipv4(a));
      Chargement_ = c;
    });
    connect(Decouverte, &Decouverte_centrales::Finie, this, &TForm_Lance_Comm::Fin_recherche);
  }
  if (!Decouverte->Lance()) {
    // If the search cannot start, the refresh button is restored at once. The module error is
    // written after Fin_recherche, so it is not cleared.
    Fin_recherche();
    // No network without the devices module: said where the search is.
    if (!es::Module_es()) Info_comm->setText(es::Erreur_module());
    return;
  }
  rafraichir->setEnabled(false);
  Info_comm->setText(Texte_recherche);
}

void TForm_Lance_Comm::Fin_recherche() {
  // Refresh is re-enabled only in TCP/IP mode. The info line is cleared only if it still shows the
  // search text, so a session message written meanwhile stays.
  if (Decouverte) Decouverte->Arrete();
  rafraichir->setEnabled(Connex_ip->isChecked());
  if (Info_comm->text() == Texte_recherche) Info_comm->clear();
}

void TForm_Lance_Comm::Button1Click() { Session_comm::Instance().Annule(); }

void TForm_Lance_Comm::LMDButton1Click() {
  // Asked only for acquisition or supervision, only if a callback is set, and at most once per
  // dialog once accepted.
  if (!trans->isChecked() && !Remplacement_accepte_ && Avant_acquisition) {
    if (!Avant_acquisition(this)) {
      Info_comm->setText(
          QStringLiteral("Acquisition non lancée : la configuration en mémoire est gardée, rien "
                         "n'a été envoyé à la centrale"));
      return;
    }
    Remplacement_accepte_ = true;
  }
  Demarre_action();
}

void TForm_Lance_Comm::Demarre_action() {
  auto& e = Etat_liaison;
  // Supervision and plain acquisition both run an acquisition; only Avec_exploitation tells them
  // apart. With no action checked, Action_liaison keeps its previous value.
  if (acqu->isChecked()) {
    e.Action_liaison = Action_liaison_t::Acquisition;
    setWindowTitle(QStringLiteral("Acquérir le paramètrage de la centrale Zorvan3"));
    e.Avec_exploitation = 0;
    trans->setEnabled(false);
  } else if (exploit->isChecked()) {
    e.Action_liaison = Action_liaison_t::Acquisition;
    setWindowTitle(QStringLiteral("Connexion au système pour exploitation"));
    e.Avec_exploitation = 1;
    trans->setEnabled(false);
  } else if (trans->isChecked()) {
    setWindowTitle(QStringLiteral("Transmettre le paramètrage à la centrale Zorvan3"));
    e.Num_trame = 0;
    e.Action_liaison = Action_liaison_t::Transmission;
    e.Avec_exploitation = 0;
    exploit->setEnabled(false);
    acqu->setEnabled(false);
  }
  e.Seconde_moitie = 0;
  // Outside live supervision, the current photo screen is dropped and the open page is closed
  // before the unit's data arrives.
  if (e.Avec_exploitation != 1) {
    Ecran_perso_courant = -1;
    Ferme_page_active();
  }
  Session_comm::Instance().Sequence_connexion();
}

// --- Vue_liaison ---

void TForm_Lance_Comm::Ecrit_info_comm(const QString& texte) { Info_comm->setText(texte); }

void TForm_Lance_Comm::Ajoute_info_comm(const QString& texte) {
  // Appends to the current text; Ecrit_info_comm replaces it.
  Info_comm->setText(Info_comm->text() + texte);
}

void TForm_Lance_Comm::Affiche_octets_recus(int n) { Oct_rec->setText(QString::number(n)); }
void TForm_Lance_Comm::Affiche_octets_envoyes(int n) { Oct_env->setText(QString::number(n)); }
void TForm_Lance_Comm::Affiche_erreurs(int n) { Cp_erreur->setText(QString::number(n)); }
// Nothing in this dialog turns the count back to its normal colour.
void TForm_Lance_Comm::Erreurs_en_rouge() { Couleur_texte(Cp_erreur, Qt::red); }
void TForm_Lance_Comm::Affiche_progression(int valeur) { ProgressBar1->setValue(valeur); }
void TForm_Lance_Comm::Active_connexion(bool actif) { Connexion->setEnabled(actif); }
bool TForm_Lance_Comm::Double_appel_choisi() const { return Double_appel->isChecked(); }
bool TForm_Lance_Comm::Est_visible() const { return isVisible(); }
// Goes through done, so the settings write and view detach happen once.
void TForm_Lance_Comm::Termine(int resultat) { done(resultat); }

void TForm_Lance_Comm::Ecrit_titre_mode(const QString& texte) { Mode->setTitle(texte); }

// Restarts with the dialog's current choices; Avant_acquisition is not asked again.
void TForm_Lance_Comm::Relance_connexion(Session_comm&) { Demarre_action(); }

// --- Hover ---

void TForm_Lance_Comm::Survol(QGroupBox* panneau) {
  // Only the hovered panel is drawn with its frame. A null panel flattens all three and clears the
  // link info line.
  for (QGroupBox* p : {Action, Mode, Progression}) p->setFlat(p != panneau);
  if (!panneau) Ecrit_info_liaison(QString());
}

bool TForm_Lance_Comm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
    // Movement over the dialog's own background counts as leaving the panels; movement over a
    // group box highlights that box. The event is always passed on.
    if (o == this)
      Survol(nullptr);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
      Survol(g);
  }
  return QDialog::eventFilter(o, e);
}
