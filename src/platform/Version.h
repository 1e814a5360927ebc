// Version text of the program, shown in the caption and the About box.
#pragma once

#include <QString>

QString Lit_version_logiciel();
