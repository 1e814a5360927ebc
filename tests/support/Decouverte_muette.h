// Aims the connection dialog's network search at a loopback port that this
// process holds and never answers: no query leaves loopback, and none can
// reach another test's responder (a central's TCP port number may well be a
// UDP responder's port in another process).
#pragma once

void Decouverte_sans_reponse();
