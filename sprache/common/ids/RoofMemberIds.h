// The roof members' texts: hip and valley rafters.
#pragma once

// The width split of a hip or valley rafter by its two roof pitches could not be computed.
#define IDS_GRATVERSCHIEBUNG_UNMOEGLICH 8029
