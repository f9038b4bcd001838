// The default drawing layer and pen of each member kind, which the positions' faces and the
// members take when nothing of their own is set.
#pragma once

#include "platform/base/Types.h"

// The default drawing layer and pen of a member kind (a kind-name id); 1 and 0 for a kind not in
// the table.
WORD StandardLayerNachArt(UINT nArt);
WORD StandardStiftNachArt(UINT nArt);
