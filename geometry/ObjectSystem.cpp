/*
 * Registers the shared rotation with the archive's runtime classes under schema 1.
 */
#include "geometry/ObjectSystem.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CObjectSystem, CRefObject, 1)
