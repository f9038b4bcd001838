// A family of classes whose every object a load makes is kept by a list from its making on: the
// typed values' copies, which the load keeps until its archives close in any case. They hold and
// register nothing while they are read, so that their read takes neither the hold of a shared object
// nor the load's listener, and while kept they stay out of the living list (core/LivingObjects.h):
// the list lets go of them all at once, and one that another holder still keeps then is listed
// again, so that the live-object report still sees it.
#pragma once

#include "core/KeptObjects.h"
#include "platform/base/Object.h"

// The objects of pBase and of the classes derived from it, whose reference part pfnRefPart finds,
// are kept by list as a read makes them. One family; registered during static initialization,
// before any archive reads; answers true, so that a static initialization can register.
bool KeepOnRead(const CRuntimeClass* pBase, CKeptObjects& list, CBaseRefObject& (*pfnRefPart)(CObject&));
