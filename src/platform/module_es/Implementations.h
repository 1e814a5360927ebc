// What each file of the module gives its entry point.
#pragma once

#include "platform/Module_es.h"

namespace es_module {

es::Socket_tcp* Cree_socket_tcp(QObject* parent);
es::Port_serie* Cree_port_serie(QObject* parent);
es::Socket_udp* Cree_socket_udp(QObject* parent);
es::Genre_adresse Analyse_adresse(const QString& texte, quint32* ipv4);
void Cherche_hote(const QString& nom, QObject* contexte,
                  std::function<void(const QList<quint32>& ipv4, const QString& erreur)> fin);
QImage Decode_jpeg(const uchar* donnees, qsizetype taille, QSize cible, QString* erreur);
bool Decode_jpeg_dans(QImage& image, const uchar* donnees, qsizetype taille, QSize cible,
                      QString* erreur);
// The French cause of libjpeg's message `code`, its words `mots` as detail.
QString Cause_libjpeg(int code, const QString& mots);

}  // namespace es_module
