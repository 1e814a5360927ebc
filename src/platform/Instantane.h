// Snapshot file of a camera still: "a.b.c.d-port.jpg", the raw body of the
// last answer, rewritten at every still.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// File name from the four octets and the port, written in decimal.
QString Instantane_camera(const uint8_t ip[4], uint16_t port);

// Writes `corps` into the file `chemin`, created when missing, rewritten in
// place and cut to the length of `corps` otherwise (one writer at a time in
// the program; a reader elsewhere may see it half written, as with any
// rewrite). False when it could not be written; a symbolic link or anything
// but a plain file at that name is refused and left as it is.
bool Ecrit_instantane(const QString& chemin, const QByteArray& corps);
