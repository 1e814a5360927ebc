// Entry point of the devices module: the one symbol the program looks up.
#include <QtGlobal>

#include "platform/module_es/Implementations.h"

extern "C" Q_DECL_EXPORT const es::Module* brivane_module_es() {
  static const es::Module module{
      .revision = es::Revision_module,
      .Cree_socket_tcp = es_module::Cree_socket_tcp,
      .Cree_port_serie = es_module::Cree_port_serie,
      .Cree_socket_udp = es_module::Cree_socket_udp,
      .Analyse_adresse = es_module::Analyse_adresse,
      .Cherche_hote = es_module::Cherche_hote,
      .Decode_jpeg = es_module::Decode_jpeg,
      .Decode_jpeg_dans = es_module::Decode_jpeg_dans,
  };
  return &module;
}
