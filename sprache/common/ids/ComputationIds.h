// Resource ids of the building computation's messages to the user.
#pragma once

// A step of the computation, or a repair of the model it made, did not end as it should
#define IDS_BERECHNUNG_UNVOLLSTAENDIG 7145
