// Serial port of the module.
#include <QSerialPort>

#include "platform/module_es/Implementations.h"

namespace es_module {

namespace {

// Every code not listed here becomes Autre.
es::Erreur_port Erreur_de(QSerialPort::SerialPortError e) {
  switch (e) {
    case QSerialPort::NoError:
      return es::Erreur_port::Aucune;
    case QSerialPort::DeviceNotFoundError:
      return es::Erreur_port::Absent;
    case QSerialPort::PermissionError:
      return es::Erreur_port::Permission;
    case QSerialPort::OpenError:
      return es::Erreur_port::Deja_ouvert;
    case QSerialPort::ResourceError:
      return es::Erreur_port::Ressource;
    case QSerialPort::ReadError:
      return es::Erreur_port::Lecture;
    default:
      return es::Erreur_port::Autre;
  }
}

// One object is both the Qt device and the module's interface; Flux hands out the device side for
// reading and writing.
class Port_serie_qt final : public QSerialPort, public es::Port_serie {
 public:
  explicit Port_serie_qt(QObject* parent) : QSerialPort(parent) {
    // Errors reach Sur_erreur only while it is set; using `this` as context ties the connection to
    // the object's life.
    connect(this, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
      if (Sur_erreur) Sur_erreur(Erreur_de(e));
    });
  }

  // The base's destructor closes the device and may signal it: not to
  // callbacks gone with this part of the object.
  ~Port_serie_qt() override { QObject::disconnect(this, nullptr, this, nullptr); }

  QIODevice* Flux() override { return this; }
  bool Ouvre(const QString& chemin) override {
    setPortName(chemin);
    return open(QIODevice::ReadWrite);
  }
  bool Regle(qint32 vitesse) override {
    // Each setting tried, whatever the one before gave.
    bool ok = setBaudRate(vitesse);
    ok = setDataBits(Data8) && ok;
    ok = setParity(NoParity) && ok;
    ok = setStopBits(OneStop) && ok;
    ok = setFlowControl(NoFlowControl) && ok;
    // A refused setting, such as an unsupported speed, still leaves the later ones applied and
    // makes the result false.
    return ok;
  }
  bool Dtr(bool actif) override { return setDataTerminalReady(actif); }
  void Efface_erreur() override { clearError(); }
  // Discards pending data in both the input and output buffers.
  void Vide_files() override { clear(AllDirections); }
  bool Vide_ecriture() override { return flush(); }
  qint64 A_ecrire() const override { return bytesToWrite(); }
  // A closed port gives -1, never the handle of an earlier opening.
  int Descripteur() const override { return isOpen() ? int(handle()) : -1; }
  // The last error stays in place until Efface_erreur clears it.
  es::Erreur_port Erreur() const override { return Erreur_de(error()); }
  QString Texte_erreur() const override { return errorString(); }
};

}  // namespace

es::Port_serie* Cree_port_serie(QObject* parent) { return new Port_serie_qt(parent); }

}  // namespace es_module
