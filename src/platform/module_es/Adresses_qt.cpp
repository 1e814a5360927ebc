// Literal addresses and name lookups of the module.
#include <QHostAddress>
#include <QHostInfo>

#include "platform/module_es/Implementations.h"

namespace es_module {

// Parses a literal address only and never looks up a name; only an IPv4 address fills *ipv4 (which
// may be null), and a valid IPv6 text gives Autre_protocole.
es::Genre_adresse Analyse_adresse(const QString& texte, quint32* ipv4) {
  QHostAddress a;
  if (!a.setAddress(texte)) return es::Genre_adresse::Pas_une_adresse;
  if (a.protocol() != QAbstractSocket::IPv4Protocol) return es::Genre_adresse::Autre_protocole;
  if (ipv4) *ipv4 = a.toIPv4Address();
  return es::Genre_adresse::Ipv4;
}

void Cherche_hote(const QString& nom, QObject* contexte,
                  std::function<void(const QList<quint32>& ipv4, const QString& erreur)> fin) {
  // The lookup is asynchronous, and `fin` is not run if `contexte` is destroyed first; non-IPv4
  // results are dropped, so success can still bring an empty list, and the error text is empty
  // only on success.
  QHostInfo::lookupHost(nom, contexte, [fin = std::move(fin)](const QHostInfo& info) {
    QList<quint32> adresses;
    for (const QHostAddress& a : info.addresses())
      if (a.protocol() == QAbstractSocket::IPv4Protocol) adresses.append(a.toIPv4Address());
    fin(adresses, info.error() == QHostInfo::NoError ? QString() : info.errorString());
  });
}

}  // namespace es_module
