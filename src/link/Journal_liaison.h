// Diagnostics of the link, in one logging category that is off by default
// (QT_LOGGING_RULES="brivane.liaison.debug=true" turns it on): open failures
// with the system's reason, frame headers, resends, time-outs, lost links.
// Never a frame's data: the login frame hides the access code, and the
// configuration holds the users' codes.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(Journal_liaison)
