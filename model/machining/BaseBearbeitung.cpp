#include "model/machining/BaseBearbeitung.h"

IMPLEMENT_SERIAL(CBaseBearbeitung, CDialogTarget, VERSIONABLE_SCHEMA | 1)

namespace
{
int s_nErzeugt = 0;
} // namespace

CBaseBearbeitung::CBaseBearbeitung() : m_nNummer(++s_nErzeugt) {}
