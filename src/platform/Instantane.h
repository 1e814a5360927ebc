// Snapshot file of a camera still: "a.b.c.d-port.jpg", the raw body of the
// last answer, replaced whole at every still.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// File name from the four octets and the port, written in decimal.
QString Instantane_camera(const uint8_t ip[4], uint16_t port);

// Writes `corps` into the file `chemin` through a temporary file of the same
// directory renamed over it, so the file is never seen half written. False
// (the old file left as it was) when it could not be written.
bool Ecrit_instantane(const QString& chemin, const QByteArray& corps);
