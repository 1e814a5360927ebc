/*
 * Builds French display texts from 4-byte event records, where the low bits of each byte hold the
 * date and time and the high bits hold the details. Texte_evenement selects the event kind from
 * the top three bits of byte 0. An alarm is described by Texte_alarme for its type and
 * Texte_origine for its source, both keyed by the type k and the record's detail bits. The Ligne_*
 * functions prefix these texts with the date. Names come from the image passed in.
 */
#include "core/Textes_evenements.h"

#include "core/Noms_points.h"
#include "core/Utilisateurs_acces.h"

namespace {

// The top three bits of byte 0 times 16, plus the high nibble of byte 1, give 0-127. For example,
// f[0]=0x40 and f[1]=0x30 give 2*16+3 = 35, which is shown as 36.
int Origine(const uint8_t* f) { return (f[0] >> 5) * 16 + (f[1] >> 4); }
// The high nibble of byte 1 times 8, plus the top three bits of byte 2, give 0-127.
int Index_evenement(const uint8_t* f) { return (f[1] >> 4) * 8 + (f[2] >> 5); }
// Builds a group mask from three places: bits 4-7 come from byte 1, bits 1-3 from byte 2's top
// three bits, and bit 0 from byte 3's top bit. For example, f[1]=0x10, f[2]=0 and f[3]=0x80 give
// 0x11, which is groups 1 and 5.
int Groupes_evenement(const uint8_t* f) { return (f[1] & 0xF0) | ((f[2] >> 5) << 1) | (f[3] >> 7); }

QString N(int n) { return QString::number(n); }

// "n [name]" from a Libelle table; a number beyond the table shows " []".
template <std::size_t T>
QString Numero_nom(const uint8_t (&table)[T], int n) {
  return N(n) + QStringLiteral(" [") + Libelle_borne(table, n) + u']';
}

QString Numero_utilisateur(const Image_centrale& c, int n) {
  return N(n) + QStringLiteral(" [") + Nom_utilisateur_acces(c, n) + u']';
}

QString Deux_chiffres(int v) { return v < 10 ? u'0' + N(v) : N(v); }

// These masks keep only the date and time bits; the upper bits of the same bytes carry the details
// read above.
int Jour(const uint8_t* f) { return f[0] & 0x1F; }
int Mois(const uint8_t* f) { return f[1] & 0x0F; }
int Heure(const uint8_t* f) { return f[2] & 0x1F; }
int Minute(const uint8_t* f) { return f[3] & 0x3F; }

// Bit i stands for group i+1. Groups are listed in ascending order, and a mask of 0 gives an empty
// text.
QString Liste_groupes(const Image_centrale& c, int groupes) {
  QString t;
  for (int i = 0; i < 8; ++i) {
    if (!(groupes & (1 << i))) continue;
    if (!t.isEmpty()) t += QStringLiteral(", ");
    t += Numero_nom(c.Noms_groupes, i + 1);
  }
  return t;
}

QString Numero_cycle(const uint8_t* f) {
  // Bits 4-5 of byte 1 give the number (1-4) and bits 6-7 give the cycle (1-4). For example, 0x90
  // gives "2 du cycle 3".
  return N(((f[1] >> 4) & 3) + 1) + QStringLiteral(" du cycle ") + N((f[1] >> 6) + 1);
}

QString Sonde(const Image_centrale& c, const QString& debut, int k) {
  const QString t =
      QStringLiteral("Alarme seuil ") + debut + QStringLiteral(" de la sonde de température ");
  // k=0 is the outside probe; 1-8 are the zone probes.
  return k == 0 ? t + QStringLiteral("Extérieure")
                : t + QStringLiteral("N°") + Numero_nom(c.Noms_zones, k);
}

}  // namespace

QString Texte_alarme(const Image_centrale& c, int k, const uint8_t* f) {
  // Types 0-31 are technical inputs 1-32. Types 32-39 are groups 1-8, where byte 3's top bit tells
  // a scenario alarm from an intrusion. Types 42-50 and 51-59 are probes, with the first of each
  // run being the outside probe.
  if (k >= 0 && k <= 31)
    return QStringLiteral("Alarme seuil entrée technique ") + Numero_nom(c.Noms_aut_tech, k + 1);
  if (k >= 32 && k <= 39)
    return ((f[3] & 0x80) ? QStringLiteral("Alarme (par scénario) du groupe ")
                          : QStringLiteral("Alarme effraction du groupe ")) +
           Numero_nom(c.Noms_groupes, k - 31);
  if (k >= 42 && k <= 50) return Sonde(c, QStringLiteral("bas"), k - 42);
  if (k >= 51 && k <= 59) return Sonde(c, QStringLiteral("haut"), k - 51);
  switch (k) {
    case 40:
      return QStringLiteral("Alarme auto-protection");
    case 41:
      return QStringLiteral("Alarme détresse");
    case 60:
      return QStringLiteral("Alarme manque secteur");
    case 61:
      return QStringLiteral("Alarme batterie basse");
    case 62:
      return QStringLiteral("Alarme pile faible");
    case 63:
      return QStringLiteral("Alarme supervision");
    case 64:
      return QStringLiteral("Alarme auto coupure, vérifier l'horloge du système");
    case 65:
      return QStringLiteral("Alarme contrainte");
    case 66:
      return QStringLiteral("Alarme défaut appel téléphonique");
    default:
      return QStringLiteral("Alarme inconnue");
  }
}

QString Texte_origine(const Image_centrale& c, int k, const uint8_t* f) {
  // The origin number is computed for every type, but only the cases below use it.
  const int n = Origine(f) + 1;
  const QString vol = QStringLiteral("du détecteur vol N°") + Numero_nom(c.Noms_boucles, n);
  const QString technique =
      QStringLiteral("du détecteur technique N°") + Numero_nom(c.Noms_aut_tech, n);
  const QString pendentif = QStringLiteral("du pendentif Détresse N°") + N(n);
  // This is the same byte 3 bit that Texte_alarme uses, so the origin is a scenario or a detector,
  // matching the alarm text.
  if (k >= 32 && k <= 39)
    return (f[3] & 0x80) ? QStringLiteral("par le scénario : ") + Numero_nom(c.Noms_scenarios, n)
                         : QStringLiteral("par le détecteur : ") + Numero_nom(c.Noms_boucles, n);
  switch (k) {
    case 40:
      // The top two bits of byte 3 select the tamper source. Source 3 numbers the remote unit from
      // byte 2's top three bits instead of the origin.
      switch (f[3] >> 6) {
        case 0:
          return QStringLiteral("TOR de l'Unité Centrale ou extérieure");
        case 1:
          return QStringLiteral("boucle équilibrée par court-circuit N° ") +
                 Numero_nom(c.Noms_boucles, n);
        case 2:
          return QStringLiteral("du détecteur radio N° ") + Numero_nom(c.Noms_boucles, n);
        default:
          return QStringLiteral("TOR de l'Unité Déportée N° ") + N((f[2] >> 5) + 1);
      }
    case 41:
      // Origin 1 is the remote control; any other origin is a distress pendant.
      return n == 1 ? QStringLiteral("de la técommande Talven") : pendentif;
    case 62:
      // The top three bits of byte 2 select the source; values 4-7 have no text.
      switch (f[2] >> 5) {
        case 0:
          return QStringLiteral("de la télécommande Talven");
        case 1:
          return pendentif;
        case 2:
          return vol;
        case 3:
          return technique;
        default:
          return {};
      }
    case 63:
      switch (f[2] >> 6) {
        case 0:
          return vol;
        case 1:
          return technique;
        case 2:
          return QStringLiteral("de l'Unité Déporté N°") + N(n);
        default: {
          // s counts from 0: 0-2 are THR 1-3, 3-7 are THGR 1-5, 8 is U-V, and anything higher is
          // the anemometer.
          const int s = n - 1;
          const QString sonde = QStringLiteral("de la sonde Oregon ");
          if (s <= 2) return sonde + QStringLiteral("THR ") + N(s + 1);
          if (s <= 7) return sonde + QStringLiteral("THGR ") + N(s - 2);
          return sonde + (s == 8 ? QStringLiteral("U-V") : QStringLiteral("Anémomètre"));
        }
      }
    case 65:
      return QStringLiteral("de l'utilisateur N° ") + Numero_utilisateur(c, n);
    case 66:
      return QStringLiteral("du numéro : ") + Numero_cycle(f);
    default:
      return {};
  }
}

QString Texte_evenement(const Image_centrale& c, const uint8_t* f) {
  // The user, event or scenario number, counted from 1.
  const int u = Index_evenement(f) + 1;
  // Kinds 0-6 are listed below; kind 7 is a scenario run.
  switch (f[0] >> 5) {
    case 0:
      // The top bit of byte 3 tells a badge from a typed code.
      return ((f[3] & 0x80) ? QStringLiteral("Présentation du badge")
                            : QStringLiteral("Frappe du code d'accès")) +
             QStringLiteral(" de l'utilisateur ") + Numero_utilisateur(c, u);
    case 1:
      // Bit 6 of byte 3 tells arming from disarming.
      return ((f[3] & 0x40) ? QStringLiteral("Mise En surveillance du groupe : ")
                            : QStringLiteral("Mise Hors surveillance des groupes : ")) +
             Liste_groupes(c, Groupes_evenement(f));
    case 2:
      return QStringLiteral("Ouverture gâche des groupes : ") +
             Liste_groupes(c, Groupes_evenement(f));
    case 3:
      return ((f[2] & 0x80) ? QStringLiteral("Apparition") : QStringLiteral("Disparition")) +
             QStringLiteral(" du tarif EDF");
    case 4:
      return QStringLiteral("Délestage de l'installation");
    case 5: {
      static const char* const Voies[8] = {"locale ",
                                           "distante via IP ",
                                           "distante via Modem RTC ",
                                           "vocale ",
                                           "distante via GSM ",
                                           "",
                                           "",
                                           ""};
      // byte 2 shifted right by five is always 0-7, so the index stays within Voies. The empty
      // entries give "Connexion au système".
      return QStringLiteral("Connexion ") + QString::fromUtf8(Voies[f[2] >> 5]) +
             QStringLiteral("au système");
    }
    case 6:
      return QStringLiteral("Renvoi d'alarme au numéro : ") + Numero_cycle(f);
    default:
      return QStringLiteral("Traitement du scénario n°") + Numero_nom(c.Noms_scenarios, u);
  }
}

QString Texte_date_evenement(const QString& texte, const uint8_t* f) {
  return texte + Deux_chiffres(Jour(f)) + u'/' + Deux_chiffres(Mois(f)) + QStringLiteral(" à ") +
         Deux_chiffres(Heure(f)) + u'H' + Deux_chiffres(Minute(f));
}

QString Texte_date_csv(const uint8_t* f) {
  return Deux_chiffres(Jour(f)) + u'/' + Deux_chiffres(Mois(f));
}

QString Texte_heure_csv(const uint8_t* f) {
  return Deux_chiffres(Heure(f)) + u':' + Deux_chiffres(Minute(f));
}

QString Ligne_evenement(const Image_centrale& c, const uint8_t* f) {
  return Texte_date_evenement(QStringLiteral("Le "), f) + QStringLiteral(" : ") +
         Texte_evenement(c, f);
}

QString Ligne_evt_fil(const Image_centrale& c, const uint8_t* r) {
  // Byte 0 is 0 for a plain event. Otherwise it holds the alarm type plus 1, and the record
  // follows at byte 1.
  if (r[0] == 0) return Ligne_evenement(c, r + 1);
  const int t = r[0] - 1;
  return Texte_date_evenement(QStringLiteral("Le "), r + 1) + QStringLiteral(" : ALARME ! ") +
         Texte_alarme(c, t, r + 1) + u' ' + Texte_origine(c, t, r + 1);
}

QString Ligne_memoire_alarme(const Image_centrale& c, int k, const uint8_t* s) {
  QString t = Texte_date_evenement(QStringLiteral("Le "), s) + QStringLiteral(" : ") +
              Texte_alarme(c, k, s) + u' ' + Texte_origine(c, k, s);
  // The second half of the slot holds the last occurrence. A nonzero byte 0 there means one was
  // recorded, and that line is appended.
  const uint8_t* derniere = s + Taille_fiche_evenement;
  if (derniere[0] != 0)
    t += Texte_date_evenement(QStringLiteral(" ---> Derniere apparition le "), derniere) + u' ' +
         Texte_origine(c, k, derniere);
  return t;
}
