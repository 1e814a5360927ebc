/*
 * Defines the link's logging category, which shows warnings and above by default.
 */
#include "link/Journal_liaison.h"

Q_LOGGING_CATEGORY(Journal_liaison, "brivane.liaison", QtWarningMsg)
