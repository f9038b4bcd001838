#include "core/RefObjectArray.h"

CRefObjectArray<CRefObject> g_DeferredRelease;
