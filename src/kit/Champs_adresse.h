// IPv4 address and port fields bound to the image, stored at every edit.
//
//   Lie_octet(l, ip1_1, A_champ(&Image_centrale::Managers_SNMP));
//   Lie_port(l, SNMPPortAuthentification, A_champ(&Image_centrale::Port_code_SNMP));
//   Ligne_ip ligne = Cree_ligne_ip(l, "syslog_ip%1", A_champ(&Image_centrale::IP_syslog_1));
//
// Octet field: three digit positions; the digits typed are the number,
// blanks ignored ("1" stores 1, "20" stores 20). Each edit stores it; a key
// that would make it more than 255 is refused with a hint beside the field,
// so the field always shows what is stored. Entering the field selects its
// text (kit/Saisie_masquee.h). In a row, "." or "," goes to the next octet,
// a digit typed after a full octet goes on in the next one, and an address
// pasted ("192.168.1.20") fills the octets from the one it is pasted in,
// each replaced whole wherever the cursor stood (one octet pasted replaces
// its octet); a paste that is no such address, or does not fit the octets
// left, is refused whole and told. Port field: a whole
// number with an optional sign, clamped to 0-65535 and stored big-endian
// (high byte first); text that is no number is refused the same way. When
// editing ends the field shows the stored value again: an octet on three
// digits ("007"), a port in plain decimal ("80").
// Loading shows the stored values and writes nothing; a field whose address
// is null (no record selected) is neither loaded nor written.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "kit/Liaisons_controles.h"

class QHBoxLayout;
class QLineEdit;

// What an octet field's text and a port field's text store: false when the
// text is refused. Octet: 3 positions, the digits in order, blanks ignored,
// at most 255; port: blanks
// around, optional sign, decimal digits (leading zeros allowed), clamped.
bool Lit_octet_champ(const QString& texte, uint8_t* octet);
bool Lit_port_champ(const QString& texte, uint16_t* port);

// A field of a value stored at every edit: `analyse` reads the text (false:
// refused), `ecrit` stores the value, `lit` reads the stored value, `texte`
// shows it. The value held when the typing began is stored again while the
// text is refused; the end of an edit shows the stored value, and when the
// text typed was refused then, says `fin_refusee` beside the field (when
// given). The octet, port, code and number fields are made this way.
// Returns what shows the stored value.
struct Format_champ {
  std::function<int64_t(const uint8_t*)> lit;
  std::function<void(uint8_t*, int64_t)> ecrit;
  std::function<bool(const QString&, int64_t*)> analyse;
  std::function<QString(int64_t)> texte;
  QString fin_refusee = {};
};
std::function<void()> Lie_champ(Liaisons& l, QLineEdit* e, Adresse a, Format_champ f,
                                Liaisons::Apres apres = {});

// Makes `e` an octet field of the image byte `a` (three digit positions).
void Lie_octet(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres = {});
// Makes `e` a port field of the two bytes at `a`.
void Lie_port(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres = {});

// Four octet fields named `nom` with %1 = 1..4, separated by "." captions,
// bound to four bytes from `a`, first octet first.
struct Ligne_ip {
  std::array<QLineEdit*, 4> octets{};
  QHBoxLayout* disposition = nullptr;
};
Ligne_ip Cree_ligne_ip(Liaisons& l, const QString& nom, Adresse a, Liaisons::Apres apres = {});
