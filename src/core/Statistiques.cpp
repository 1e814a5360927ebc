/*
 * Reads and clears the run-hour counters kept in the image for heating, cooling, water heaters and
 * universal outputs, reads their declared powers, and formats hours and energy. Each kind has its
 * own slice of the day and night counter tables, two big-endian bytes per item.
 */
#include "core/Statistiques.h"

namespace {

// Offsets within Compteurs_jour / Compteurs_nuit of item 0.
int Debut_compteurs(int genre) {
  // Slices: heating bytes 0-15, cooling 16-31, water heaters 32-39, universal outputs from 40 on.
  switch (genre) {
    case Stats_chauffage:
      return 0;
    case Stats_climatisation:
      return 16;
    case Stats_cumulus:
      return 32;
    default:
      return 40;
  }
}

// Unknown kinds have zero items, so every index is rejected for them.
bool Dans(int genre, int i) { return i >= 0 && i < Nb_items_stats(genre); }

// Declared powers of a kind other than the universal outputs.
const uint8_t* Puissances(const Image_centrale& c, int genre) {
  switch (genre) {
    case Stats_chauffage:
      return c.Puissances_chauffage;
    case Stats_climatisation:
      return c.Puissances_climatisation;
    default:
      return c.Puissances_cumulus;
  }
}

uint8_t* Compteurs(Image_centrale& c, bool nuit) {
  return nuit ? c.Compteurs_nuit : c.Compteurs_jour;
}

}  // namespace

int Nb_items_stats(int genre) {
  switch (genre) {
    case Stats_cumulus:
      return 4;
    case Stats_chauffage:
    case Stats_climatisation:
      return 8;
    case Stats_universelle:
      return 48;
    default:
      return 0;
  }
}

uint16_t Compteur_stats(const Image_centrale& c, int genre, int i, bool nuit) {
  if (!Dans(genre, i)) return 0;
  const uint8_t* p = (nuit ? c.Compteurs_nuit : c.Compteurs_jour) + Debut_compteurs(genre) + 2 * i;
  return uint16_t(p[0] << 8 | p[1]);
}

int Puissance_stats(const Image_centrale& c, int genre, int i) {
  if (!Dans(genre, i) || genre == Stats_universelle) return 0;
  const uint8_t* p = Puissances(c, genre) + 2 * i;
  // The power has 13 bits, because the top three bits of the first byte are dropped: 0x21 0x2C
  // gives 0x12C = 300.
  return (p[0] & 0x1F) << 8 | p[1];
}

void Efface_compteurs_stats(Image_centrale& c, int genre, int i) {
  if (!Dans(genre, i)) return;
  // Both the day and the night counter of the item are zeroed.
  for (bool nuit : {false, true}) {
    uint8_t* p = Compteurs(c, nuit) + Debut_compteurs(genre) + 2 * i;
    p[0] = p[1] = 0;
  }
}

QString Texte_heures_stats(uint16_t heures) { return QString::number(heures) + u'h'; }

QString Texte_energie_stats(uint16_t heures, int puissance) {
  // The product is in hundredths: 12 h at 250 gives 3000, which reads "30.00kWh", and 7 h at 15
  // gives 105, which reads "1.05kWh".
  const int64_t centiemes = int64_t(heures) * puissance;
  return QString::number(centiemes / 100) + u'.' +
         QStringLiteral("%1").arg(int(centiemes % 100), 2, 10, QLatin1Char('0')) +
         QStringLiteral("kWh");
}
