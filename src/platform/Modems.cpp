/*
 * Parses the modem declaration into lines, then keeps only the lines whose device path exists. A
 * test may install a function that replaces the whole list.
 */
#include "platform/Modems.h"

#include <QFileInfo>

namespace {

std::function<QList<Ligne_modem>()>& Remplacement() {
  static std::function<QList<Ligne_modem>()> f;
  return f;
}

}  // namespace

QList<Ligne_modem> Lit_declaration_modems(const QString& declaration) {
  QList<Ligne_modem> r;
  const QStringList entrees = declaration.split(u';');
  // The id is the entry's index in the split, empty entries included, so "A;;B" gives ids 0 and 2.
  for (int id = 0; id < entrees.size(); ++id) {
    const QString entree = entrees[id].trimmed();
    if (entree.isEmpty()) continue;
    Ligne_modem l;
    l.id = id;
    QString chemin = entree;
    const qsizetype egal = entree.indexOf(u'=');
    if (egal >= 0) {
      l.nom = entree.left(egal).trimmed();
      chemin = entree.mid(egal + 1).trimmed();
    }
    l.vitesse_max = Vitesse_modem_defaut;
    // Only the last '@' splits off the rate, so "x@y@9600" keeps the path "x@y". A rate that is
    // not a positive number, as in "x@abc", leaves 19200.
    const qsizetype arobase = chemin.lastIndexOf(u'@');
    if (arobase >= 0) {
      bool ok = false;
      const int v = chemin.mid(arobase + 1).trimmed().toInt(&ok);
      if (ok && v > 0) l.vitesse_max = v;
      chemin = chemin.left(arobase).trimmed();
    }
    // An entry with only a name or only a rate is skipped, but its index stays used.
    if (chemin.isEmpty()) continue;
    l.chemin = chemin;
    // For example, "/dev/ttyUSB0" with no name is shown as "ttyUSB0".
    if (l.nom.isEmpty()) l.nom = QFileInfo(chemin).fileName();
    r.append(l);
  }
  return r;
}

QList<Ligne_modem> Liste_modems() {
  if (Remplacement()) return Remplacement()();
  QList<Ligne_modem> r;
  const QString declaration = qEnvironmentVariable("BRIVANE_MODEMS");
  for (const Ligne_modem& l : Lit_declaration_modems(declaration))
    if (QFileInfo::exists(l.chemin)) r.append(l);
  return r;
}

void Remplace_liste_modems(std::function<QList<Ligne_modem>()> liste) {
  Remplacement() = std::move(liste);
}
