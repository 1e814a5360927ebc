// The network and e-mail sending block: the central unit's address, mask,
// gateway and DNS server, automatic or manual addressing, its TCP port, the
// SMTP settings and the web server's port. The installer's and the user's
// pages place the same block:
//
//   Reseau = new Bloc_reseau(Chargement, Bloc_reseau::Installateur, this);
//   disposition->addWidget(Reseau);
//   ...
//   Reseau->Charge();   // when the page opens, its loading guard set or not
//
// Every field stores at once (octet and port fields of kit/Champs_adresse.h,
// text slots, the password as a secret field with its "En clair" box).
// Loading shows the stored values; address 0.0.0.0 selects "Automatique
// (DHCP)" and disables the address, mask and gateway fields, any other
// address selects "Manuelle". "Automatique (DHCP)" stores 0.0.0.0 (the
// fields keep their text); "Manuelle" puts 192.168 in the first two fields
// and stores the four. The installer's variant has the check box
// Modif_config_reso (bit 6 of cycle 1's flag byte: the user may change the
// block); the user's variant names its radio buttons radio_DHCP and
// radio_Manuel, its "En clair" box SMTP_code, and is wholly disabled, with
// neither addressing chosen, while that bit is clear.
#pragma once

#include <QGroupBox>
#include <array>

class Drapeau_chargement;
class Liaisons;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class Bloc_reseau : public QGroupBox {
  Q_OBJECT
 public:
  enum Variante { Installateur, Utilisateur };
  Bloc_reseau(Drapeau_chargement& chargement, Variante variante, QWidget* parent = nullptr);

  std::array<QLineEdit*, 4> ip_octet{};
  std::array<QLineEdit*, 4> masc_octet{};
  std::array<QLineEdit*, 4> passerelle_octet{};
  std::array<QLineEdit*, 4> dns_octet{};
  QRadioButton* DHCP = nullptr;    // radio_DHCP on the user's page
  QRadioButton* Manuel = nullptr;  // radio_Manuel on the user's page
  QLineEdit* Port_Xport = nullptr;
  QLineEdit* email_source = nullptr;
  QLineEdit* serveur_smtp = nullptr;
  QLineEdit* SMTPUser = nullptr;
  QLineEdit* SMTPPassword = nullptr;
  QCheckBox* SMTP_clair = nullptr;  // SMTP_code on the user's page
  QLineEdit* SMTPPort = nullptr;
  QComboBox* TypeAuthentification = nullptr;
  QLineEdit* PortWeb = nullptr;
  QCheckBox* Modif_config_reso = nullptr;  // installer's variant only

  // Fills the block from the image and applies the user's gate, then the
  // addressing rule. Writes nothing.
  void Charge();

  void DHCPClick();
  void ManuelClick();

 private:
  // Address, mask and gateway fields enabled (white) or not (parent colour);
  // the DNS fields always enabled.
  void Active_adresses(bool actif);
  Drapeau_chargement& chargement_;
  Variante variante_;
  Liaisons* Liaisons_ = nullptr;
};
