/*
 * Builds the network group box: four dotted-address rows, the addressing radio buttons, the port
 * and SMTP fields and, in the installer's variant only, a permission box, each bound through one
 * Liaisons object that stores when edited. Charge runs every binding under the page's loading
 * guard, then either greys the whole block for a user without the permission or checks the radio
 * button that matches the stored address and enables the address fields to match. The two click
 * handlers return at once while the guard is set; otherwise they rewrite the stored address bytes
 * and change field states while holding the guard themselves, so bindings that check it treat the
 * programmatic texts as a load.
 */
#include "kit/Bloc_reseau.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Regles_telephonie.h"
#include "kit/Champ_secret.h"
#include "kit/Champs_adresse.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Page.h"

namespace {
// Address of byte `octet` inside the image's Param_IP block; the param_ip constants are offsets
// into that block.
Adresse A_ip(int octet) { return A_champ(&Image_centrale::Param_IP, octet); }
}  // namespace

Bloc_reseau::Bloc_reseau(Drapeau_chargement& chargement, Variante variante, QWidget* parent)
    : QGroupBox(parent), chargement_(chargement), variante_(variante) {
  // The variant picks the object names and captions; the same widgets carry different names on the
  // two pages.
  const bool inst = variante == Installateur;
  setObjectName(inst ? "Reseau_IP" : "Configuration_reseau");
  setTitle(inst ? " Configuration du réseau IP " : "Configuration réseau");
  // The bindings share the page's loading flag and are owned by the box; every binding below
  // registers with it, so the single Liaisons_->Charge() call fills them all.
  Liaisons_ = new Liaisons(chargement, this);
  Liaisons& l = *Liaisons_;
  auto* g = new QGridLayout(this);
  int rang = 0;
  // Puts the variant's caption in column 0 and the given layout across columns 1-2 of row `rang`,
  // then advances `rang`; it captures by reference, so each call takes the next row.
  auto ligne = [&](const char* legende_inst, const char* legende_util, QLayout* champ) {
    g->addWidget(Legende(QString::fromUtf8(inst ? legende_inst : legende_util), this), rang, 0);
    g->addLayout(champ, rang++, 1, 1, 2);
  };
  // Builds four octet fields named `nom` plus a placeholder left for Cree_ligne_ip, and copies
  // their pointers into the member array so that Active_adresses can reach them later.
  auto adresse = [&](const char* nom, Adresse a, std::array<QLineEdit*, 4>& champs) {
    Ligne_ip r = Cree_ligne_ip(l, QString::fromUtf8(nom) + QStringLiteral("%1"), a);
    r.disposition->addStretch();
    champs = r.octets;
    return r.disposition;
  };
  ligne("Adresse IP de la centrale sur le réseau :", "Adresse IP de la centrale :",
        adresse("ip_octet", A_ip(param_ip::Adresse), ip_octet));
  ligne("Masque de sous-réseau :", "Masque de sous-réseau :",
        adresse("masc_octet", A_ip(param_ip::Masque), masc_octet));
  ligne("Adresse IP de la Passerelle / Routeur :", "Passerelle / Routeur :",
        adresse("passerelle_octet", A_ip(param_ip::Passerelle), passerelle_octet));
  // The DNS server is a separate image field, not part of Param_IP.
  ligne("Adresse IP du serveur DNS :", "Serveur DNS :",
        adresse("dns_octet", A_champ(&Image_centrale::IP_DNS), dns_octet));

  DHCP = Radio(inst ? "DHCP" : "radio_DHCP", "Automatique (DHCP)", this);
  Manuel = Radio(inst ? "Manuel" : "radio_Manuel", "Manuelle", this);
  auto* choix = new QHBoxLayout;
  choix->addWidget(DHCP);
  choix->addWidget(Manuel);
  choix->addStretch();
  g->addLayout(choix, rang++, 0, 1, 3);
  connect(DHCP, &QRadioButton::clicked, this, &Bloc_reseau::DHCPClick);
  connect(Manuel, &QRadioButton::clicked, this, &Bloc_reseau::ManuelClick);

  // Caption plus a line edit in column 1 only, leaving column 2 free; the password row uses it for
  // its "En clair" box.
  auto champ = [&](const char* legende_inst, const char* legende_util, const char* nom) {
    g->addWidget(Legende(QString::fromUtf8(inst ? legende_inst : legende_util), this), rang, 0);
    auto* e = Nomme(new QLineEdit(this), QString::fromUtf8(nom));
    g->addWidget(e, rang++, 1);
    return e;
  };
  Port_Xport = champ("Port de la centrale :", "Port de la centrale :", "Port_Xport");
  Lie_port(l, Port_Xport, A_ip(param_ip::Port));
  email_source = champ("Adresse email source :", "Adresse email source :", "email_source");
  Lie_texte_immediat(l, email_source, A_champ(&Image_centrale::Email_expediteur),
                     Taille_email_source);
  serveur_smtp = champ("Serveur SMTP :", "Serveur SMTP :", "serveur_smtp");
  Lie_texte_immediat(l, serveur_smtp, A_champ(&Image_centrale::Serveur_SMTP), Taille_serveur_SMTP);
  SMTPUser = champ("Utilisateur de connexion (login) smtp :", "Login SMTP :", "SMTPUser");
  Lie_texte_immediat(l, SMTPUser, A_champ(&Image_centrale::Utilisateur_SMTP),
                     Taille_utilisateur_SMTP);
  SMTPPassword = champ("Mot de passe smtp :", "Mot de passe :", "SMTPPassword");
  SMTP_clair = Case(inst ? "SMTP_clair" : "SMTP_code", "En clair", this);
  // `champ` has already advanced `rang`, so `rang - 1` is the password's row.
  g->addWidget(SMTP_clair, rang - 1, 2);
  Lie_texte_secret(l, SMTPPassword, SMTP_clair, A_champ(&Image_centrale::Mot_passe_SMTP),
                   Taille_mot_passe_SMTP);
  SMTPPort = champ("Port SMTP :", "Port SMTP :", "SMTPPort");
  Lie_port(l, SMTPPort, A_champ(&Image_centrale::Port_SMTP));
  g->addWidget(Legende("Type d'Authentification :", this), rang, 0);
  TypeAuthentification = Liste_deroulante("TypeAuthentification", {"Aucune", "SMTP"}, this);
  l.Champ(TypeAuthentification, A_champ(&Image_centrale::Authentification_SMTP), 0,
          Largeur_authentification);
  g->addWidget(TypeAuthentification, rang++, 1);
  PortWeb = champ("Port du serveur Web :", "Port du serveur Web :", "PortWeb");
  Lie_port(l, PortWeb, A_champ(&Image_centrale::Port_web));
  if (inst) {
    Modif_config_reso =
        Case("Modif_config_reso", "Configuration réseau modifiable du menu Utilisateur :", this);
    Modif_config_reso->setProperty("Tag", Bit_reseau_modifiable + 1);
    Texte_a_gauche(Modif_config_reso);
    l.Bit(Modif_config_reso, A_champ(&Image_centrale::Cycles_appel, cycle::Drapeaux),
          Bit_reseau_modifiable);
    g->addWidget(Modif_config_reso, rang++, 0, 1, 3);
  }
}

void Bloc_reseau::Active_adresses(bool actif) {
  // Disabled fields take the box's own window colour so they blend in; enabled ones are white.
  const QColor parent = palette().color(QPalette::Window);
  for (auto* champs : {&ip_octet, &masc_octet, &passerelle_octet})
    for (QLineEdit* e : *champs) {
      e->setEnabled(actif);
      Colore_fond(e, actif ? QColor(Qt::white) : parent);
    }
  // The DNS fields are reset to enabled and white on every call, whichever addressing mode is
  // chosen.
  for (QLineEdit* e : dns_octet) {
    e->setEnabled(true);
    Colore_fond(e, Qt::white);
  }
}

void Bloc_reseau::Charge() {
  // The guard is held for the whole load, so neither the binding fills nor the radio checks below
  // store anything.
  Garde_chargement garde(chargement_);
  Liaisons_->Charge();
  if (variante_ == Utilisateur && !Reseau_modifiable_utilisateur()) {
    setEnabled(false);
    // Neither addressing choice shows.
    DHCP->setAutoExclusive(false);
    Manuel->setAutoExclusive(false);
    DHCP->setChecked(false);
    Manuel->setChecked(false);
    DHCP->setAutoExclusive(true);
    Manuel->setAutoExclusive(true);
    return;
  }
  setEnabled(true);
  // Decides the mode from the four stored address bytes that start at this pointer.
  const bool automatique = Adressage_automatique(Config_centrale.Param_IP + param_ip::Adresse);
  (automatique ? DHCP : Manuel)->setChecked(true);
  Active_adresses(!automatique);
}

void Bloc_reseau::DHCPClick() {
  // Does nothing during a load.
  if (chargement_) return;
  Garde_chargement garde(chargement_);
  // Clears the four stored address bytes; the fields keep showing whatever text they had.
  std::fill_n(Config_centrale.Param_IP + param_ip::Adresse, 4, uint8_t(0));
  Active_adresses(false);
}

void Bloc_reseau::ManuelClick() {
  if (chargement_) return;
  Garde_chargement garde(chargement_);
  // Seeds the first two octet fields; the last two keep their current text and are stored as they
  // stand.
  ip_octet[0]->setText(QStringLiteral("192"));
  ip_octet[1]->setText(QStringLiteral("168"));
  // Read as the octet fields read a typing; a refused text keeps the octet.
  for (int k = 0; k < 4; ++k)
    Lit_octet_champ(Texte_masque(ip_octet[k]), &Config_centrale.Param_IP[param_ip::Adresse + k]);
  Active_adresses(true);
}
